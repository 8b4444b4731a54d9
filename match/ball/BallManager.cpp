/*
 * Runs the match ball: who holds it, how long it has been in each state, how each shot sends it
 * off and where it will land. Most shots take a target from the field, let the planner turn it
 * into a flight, apply that through Launch and then refresh the landing prediction, which reads
 * back the ball's velocity and the gravity just set. That order has to hold, or the mark and the
 * distance queries describe the previous flight. Init comes before any shot, since it builds the
 * planner from the starting gravity, the speed factor and the ball size.
 */
#include "match/ball/BallManager.h"

#include <algorithm>

#include "data/catalogue/BallListManager.h"
#include "data/save/GameSaveData.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "framework/widgets/ColorPalet.h"
#include "match/ball/BallArt.h"
#include "match/ball/BallTemplate.h"
#include "match/context/MatchContext.h"
#include "match/context/MatchDisplay.h"
#include "match/context/MatchHitter.h"
#include "match/context/MatchTeamControl.h"
#include "match/field/FieldManager.h"
#include "match/referee/MainGameManager.h"

using engine::Vector3;

namespace {
// Ball height at which the landing mark stops growing.
constexpr float kMarkGrowHeight = 6.0f;
// Growth added at full height: a ball at height 3 gives a factor of 1 + 1.5 * 0.5 = 1.75, and from
// 6 upwards it stays at 2.5.
constexpr float kMarkGrow = 1.5f;
constexpr float kSpeedScale = 0.075f;

// Team 1 looks down the court the other way.
float Depth(const FieldManager& field, Vector3 pos, int team) { return field.ConvertLocalPos(pos, team).z; }
}  // namespace

void BallManager::Init() {
  if (ball) {
    ball->context = context;
    ball->manager = this;
    ball->Init();
  }
  // Read before any shot, because Launch overwrites the engine's gravity; ResetGravity puts this
  // value back.
  defGravity = engine::Physics::gravity();
  ballTypeSpeedMag = GameSaveData::GetSelectBallSpeedMag(static_cast<int>(GameSaveData::GetSelectMainGameMode()));
  if (dropPrediPosMark[0]) dropPrediPosMarkDefAlpha = dropPrediPosMark[0]->color().a;
  planner = FlightPlanner(defGravity, ballTypeSpeedMag, GetBallSize());
  // Raised by the ball's radius, so that it rests on the court instead of being sunk into it.
  if (context && context->field) PlaceAt(context->field->fieldData.GetCenterPos() + Vector3::up() * GetBallSize());
  ShowDropPrediPos(false);
}

void BallManager::UpdateMethod() {
  if (ball) ball->UpdateMethod();
  float dt = engine::Time::DeltaTime();
  // MAX stands for no state and has no timer, so it must not be used as an index.
  if (ballState != BallState::MAX) stateTime_[static_cast<int>(ballState)] += dt;
  ballControlTime += dt;
}

// The look and the speed factor are both read from the ball saved for the mode (ball 2
// when none is saved), so what the player sees is what flies.
void BallManager::SetBallLook(int ballNo, const std::vector<engine::Color>& outlineColors) {
  // Stops at the shorter of the two lists; outline entries beyond the given colours keep their old
  // value.
  for (std::size_t i = 0; i < outlineColors.size() && ball && i < ball->outlineChangeColor.size(); ++i)
    ball->outlineChangeColor[i] = outlineColors[i];
  auto catalogue = BallListManager::Instance();
  if (!ball || !catalogue || catalogue->GetNum() == 0) return;
  // The mesh is built at the collider's radius, so look and contact agree. It has two sub-meshes,
  // which the two materials on the next line match in order.
  ball->SetMesh(BallArt::BallMesh(GetBallSize()));
  ball->SetMaterial(BallArt::BallMaterials(catalogue->GetMaterial(ballNo), BallTemplate::OUTLINE_WIDTH));
}

void BallManager::ResetLastBallData() {
  if (!ball) return;
  ball->lastHitChara = nullptr;
  ball->lastControlChara = nullptr;
}

void BallManager::ResetGravity() { engine::Physics::SetGravity(defGravity); }

void BallManager::PlaceAt(Vector3 position) {
  if (!ball) return;
  ball->ResetVelocity();
  ball->transform().SetPosition(position);
  // Both positions are set together so that the jump does not count as movement; otherwise
  // GetBallSpeed(false) would report the whole distance as speed.
  ball->nowPos = ball->prevPos = position;
}

// The size is a radius, not a diameter; the template's value stands in while there is no collider.
float BallManager::GetBallSize() const { return ball && ball->collider ? ball->collider->radius() : BallTemplate::RADIUS; }

Vector3 BallManager::GetVelocity() const { return ball && ball->rigid ? ball->rigid->velocity() : Vector3{}; }

const MatchChara* BallManager::LastHitChara() const { return ball ? ball->lastHitChara : nullptr; }

const MatchChara* BallManager::LastControlChara() const { return ball ? ball->lastControlChara : nullptr; }

void BallManager::SetBallState(BallState state) {
  // Only the entered state's timer restarts, even when it was already the current state. The other
  // timers keep the time they had gathered.
  if (state != BallState::MAX) stateTime_[static_cast<int>(state)] = 0.0f;
  ballState = state;
  if (ball) ball->isAir = state == BallState::FREE;
}

float BallManager::GetStateTime(BallState state) const {
  // MAX asks for the current state's time, and gives 0 if the ball is in no state either.
  if (state == BallState::MAX) state = ballState;
  return state == BallState::MAX ? 0.0f : stateTime_[static_cast<int>(state)];
}

void BallManager::Catch(const MatchHitter& chara) {
  SetBallState(BallState::KEEP);
  if (ball) ball->Catch(chara);
}

void BallManager::Release(const MatchHitter* releaseChara) {
  if (!ball || !context) return;
  if (context->field && context->field->objAnchor) ball->gameObject().SetParent(context->field->objAnchor.get(), true);
  // Hands the ball back to the physics, so that gravity and the next shot's velocity can move it.
  if (ball->rigid) ball->rigid->SetIsKinematic(false);
  ball->isBound = false;
  // With a releasing player the team's time limit ends and the team is told of the release;
  // without one the holder is simply reset.
  if (releaseChara) {
    if (context->display) context->display->FinishTimeLimit(releaseChara->GetTeamNo());
    if (context->team) context->team->HaveBallCharaBallRelease();
  } else if (context->team) {
    context->team->ResetHaveBallChara();
  }
  // Forgets the last hitter and controller, so CheckLastHitTeam is false for both teams until a
  // hitter is recorded again.
  ResetLastBallData();
  SetBallState(BallState::FREE);
  ball->ChangeOutline(ColorPalet::black, false);
}

bool BallManager::CheckLastHitTeam(int team) const {
  return ball && ball->lastHitChara && ball->lastHitChara->GetTeamNo() == team;
}

bool BallManager::CheckLastHitChara(const MatchHitter& chara) const { return ball && ball->lastHitChara == &chara; }

void BallManager::MoveServePos(int team) {
  if (!ball || !context || !context->field) return;
  engine::GameObject* anchor = context->field->GetServeAnchor(team);
  if (!anchor) return;
  ball->SetGhost(true);
  ball->gameObject().SetParent(anchor, false);
  // Set after the parenting because it is relative to the serve anchor: half a radius above it, so
  // 0.1 for a radius of 0.2.
  ball->transform().SetLocalPosition(Vector3::up() * (GetBallSize() * 0.5f));
  ball->ResetVelocity();
}

Vector3 BallManager::GetBallPos(bool offset, bool local, bool haveCheck) const {
  if (!ball) return {};
  Vector3 pos = local ? ball->transform().localPosition() : ball->transform().position();
  // While the ball is held, the controlling player's position replaces the ball's own, even if a
  // local position was asked for.
  if (haveCheck && ballState == BallState::KEEP && ball->lastControlChara) pos = ball->lastControlChara->GetPos();
  // Offset replaces the height instead of adding to it: a ball at (1, 3, 2) over a court at height
  // 0 gives (1, 0, 2). A local position gets height 0.
  if (offset) pos.y = local || !context || !context->field ? 0.0f : context->field->fieldData.GetCenterPos().y;
  return pos;
}

float BallManager::GetUpperNetBorder() const {
  float top = context && context->field ? context->field->fieldData.GetNetTopPos().y : 0.0f;
  // Three radii above the net's top: a top of 2.4 and a radius of 0.2 give 3.0.
  return top + 3.0f * GetBallSize();
}

float BallManager::GetBallDropPrediPosDistance(Vector3 pos, bool isPlane) const {
  // Taking over the landing point's height leaves only the horizontal distance: a player 3 and 4
  // units away and 2 higher is 5 away, not about 5.4.
  if (isPlane) pos.y = dropPrediPos.y;
  return Vector3::Distance(dropPrediPos, pos);
}

float BallManager::GetBallDropPrediPosGroundDistance(Vector3 pos, bool isPlane) const {
  if (isPlane) pos.y = dropPrediPosGround.y;
  return Vector3::Distance(dropPrediPosGround, pos);
}

float BallManager::GetBallSpeed(bool useRigid) const {
  // The two results are on different scales: this one is the body's velocity times 0.075, so 20
  // gives 1.5, while the other is the plain distance between the last two stored positions.
  if (useRigid) return GetVelocity().Magnitude() * kSpeedScale;
  return ball ? (ball->nowPos - ball->prevPos).Magnitude() : 0.0f;
}

// ---- Shots ----

void BallManager::ServeToss(const MatchHitter& actionChara, Vector3 dir, float gaugeValue, bool isStand) {
  if (!ball || !context || !context->field) return;
  ball->gameObject().SetParent(&actionChara.GetRoot(), false);
  ball->SettingThrowPosition();
  ball->gameObject().SetParent(context->field->objAnchor.get(), true);
  // Has to come before the impulse, as a kinematic body does not respond to forces. The toss
  // bypasses Launch, so gravity stays as it was and the landing prediction is not refreshed.
  ball->rigid->SetIsKinematic(false);
  FlightPlanner::ServeTossPush push =
      planner.ServeToss(dir, gaugeValue, isStand, static_cast<float>(actionChara.GetJumpParam()), actionChara.GetRight());
  ball->rigid->AddForce(push.impulse, engine::ForceMode::Impulse);
  ball->rigid->SetAngularVelocity(push.spin);
}

// Aims at the other team's side. It uses the field without a test, so callers check the context
// first.
Vector3 BallManager::CalcServeTagetPos(const MatchHitter& actionChara, Vector3 vec) const {
  return context->field->GetTargetPos(1 - actionChara.GetTeamNo(), vec, 0.0f, GetBallSize());
}

float BallManager::CalcTimeDistanceCorr(int team, Vector3 charaPos, Vector3 targetPos) const {
  const FieldManager& field = *context->field;
  // The hitter is given the target's height, so the two depths are compared on one level. Both are
  // taken from the hitter's side of the court, where the opponent's half lies deeper.
  Vector3 hitter{charaPos.x, targetPos.y, charaPos.z};
  Vector3 d = targetPos - charaPos;
  // Height is left out: offsets of 3 and 4 across the floor count as 5 whatever the drop.
  float distance = std::sqrt(d.x * d.x + d.z * d.z);
  return planner.CalcTimeDistanceCorr(HalfDepth(), Depth(field, hitter, team), Depth(field, targetPos, team), distance);
}

void BallManager::StandServe(const MatchHitter& actionChara, Vector3 vec) {
  if (!ball || !context || !context->field) return;
  Vector3 target = CalcServeTagetPos(actionChara, vec);
  float corr = CalcTimeDistanceCorr(actionChara.GetTeamNo(), actionChara.GetPos(), target);
  Launch(planner.StandServe(GetBallPos(), target, corr, ball->rigid->angularVelocity()));
  // A serve records its player both as hitter and as controller, while toss, spike and attack
  // below record only the controller.
  ball->lastHitChara = &actionChara;
  ball->lastControlChara = &actionChara;
  UpdateDropPrediPos();
}

void BallManager::JumpServe(const MatchHitter& actionChara, float gaugeValue, Vector3 vec) {
  if (!ball || !context || !context->field) return;
  // The wobble goes in before the time correction, so the flight time is worked out for the spot
  // really aimed at.
  Vector3 target = planner.JumpServeWobble(CalcServeTagetPos(actionChara, vec), gaugeValue, IsTutorial(),
                                           actionChara.GetJumpServeShufflePer());
  float corr = CalcTimeDistanceCorr(actionChara.GetTeamNo(), actionChara.GetPos(), target);
  Launch(planner.JumpServe(GetBallPos(), target, gaugeValue, corr, static_cast<float>(actionChara.GetOffense()),
                           ball->rigid->angularVelocity()));
  ball->lastHitChara = &actionChara;
  ball->lastControlChara = &actionChara;
  UpdateDropPrediPos();
}

Vector3 BallManager::GetTossTargetPos(const MatchHitter& actionChara, Vector3 vec) const {
  int team = actionChara.GetTeamNo();
  // A toss stays on the player's own side, so the team number is not flipped as it is for a serve.
  return context->field->GetTargetPos(team, FlightPlanner::GetTossDirection(team, vec), 0.0f, GetBallSize());
}

void BallManager::Toss(const MatchHitter& actionChara, float gaugeValue, Vector3 vec, bool noRotation) {
  if (!ball || !context || !context->field) return;
  Vector3 target = GetTossTargetPos(actionChara, vec);
  // Planned with the gravity now in force, which may still be the one an earlier shot set, not the
  // one saved by Init.
  Launch(planner.Toss(actionChara.GetPos(), GetBallPos(), target, gaugeValue, noRotation, engine::Physics::gravity(),
                      ball->rigid->angularVelocity()));
  ball->lastControlChara = &actionChara;
  UpdateDropPrediPos();
}

Vector3 BallManager::CalcSpikeTargetPos(const MatchHitter& actionChara, float gaugeValue, Vector3 vec) const {
  const FieldManager& field = *context->field;
  int team = actionChara.GetTeamNo();
  engine::GameObject* attackLine = field.GetAttackLineAnchor(team);
  // Without an attack line anchor the planner gets a depth of 0.
  float attackDepth = attackLine ? attackLine->transform().localPosition().z : 0.0f;
  Vector3 aim = planner.CalcSpikeAim(team, vec, gaugeValue, actionChara.IsBackZone(), HalfDepth(), attackDepth,
                                     actionChara.GetForward().z);
  // The aim is given as fractions of the court, here the opponent's, and the field turns it into a
  // position.
  return field.GetTargetPosByPer(1 - team, aim, GetBallSize(), GetBallSize());
}

void BallManager::Spike(const MatchHitter& actionChara, float gaugeValue, Vector3 vec) {
  if (!ball || !context || !context->field) return;
  int team = actionChara.GetTeamNo();
  Vector3 target = CalcSpikeTargetPos(actionChara, gaugeValue, vec);
  float corr = CalcTimeDistanceCorr(team, actionChara.GetPos(), target);
  ball->ResetVelocity();
  Launch(planner.Spike(GetBallPos(), target, gaugeValue, corr, HalfDepth(), Depth(*context->field, actionChara.GetPos(), team),
                       GetUpperNetBorder(), actionChara.IsBackZone(), static_cast<float>(actionChara.GetOffense())));
  ball->lastControlChara = &actionChara;
  UpdateDropPrediPos();
}

void BallManager::Attack(const MatchHitter& actionChara, float gaugeValue, Vector3 vec) {
  if (!ball || !context || !context->field) return;
  Vector3 aim = planner.CalcAttackAim(vec, gaugeValue, actionChara.GetForward().z);
  Vector3 target = context->field->GetTargetPos(1 - actionChara.GetTeamNo(), aim, 0.0f, GetBallSize());
  // Unlike serves and spikes, this flight gets no time correction for distance.
  Launch(planner.Attack(GetBallPos(), target, engine::Physics::gravity()));
  ball->lastControlChara = &actionChara;
  UpdateDropPrediPos();
}

void BallManager::Block(const MatchHitter& actionChara, float gaugeValue, Vector3 vec, bool nice, bool miss) {
  if (!ball || !ball->rigid) return;
  // The new velocity is worked out from the incoming one, so that is read before being
  // overwritten. Launch is not used: gravity and spin carry on from the blocked shot.
  ball->rigid->SetVelocity(planner.Block(vec, actionChara.GetForward(), ball->rigid->velocity(), gaugeValue, nice, miss));
  UpdateDropPrediPos();
}

void BallManager::MissTouch(const MatchHitter& actionChara) {
  if (!ball || !context || !context->field) return;
  Vector3 target = planner.MissTouchTarget(actionChara.GetPos(), context->field->fieldData.HalfCourtSize());
  Launch(planner.MissTouch(GetBallPos(), target, engine::Physics::gravity()));
  // No player is recorded for a missed touch, so the last hitter and controller stay as they were.
  UpdateDropPrediPos();
}

void BallManager::Launch(const Flight& flight) {
  // This is the gravity of the whole physics world, and it stays until the next Launch or
  // ResetGravity.
  engine::Physics::SetGravity(flight.gravity);
  ball->rigid->SetVelocity(flight.velocity);
  // A flight without spin of its own leaves the ball's present rotation alone.
  if (flight.hasSpin) ball->rigid->SetAngularVelocity(flight.spin);
}

// ---- Prediction and mark ----

void BallManager::UpdateDropPrediPos() {
  if (!ball || !context || !context->field) return;
  // Works from the ball's present motion, so it must be called again after anything that changes
  // velocity or gravity.
  DropPrediction p = FlightPlanner::PredictDrop(GetBallPos(), GetVelocity(), engine::Physics::gravity(), CourtHeight(),
                                                HeadHeight());
  dropPrediPosAir = p.air;
  dropPrediPosGround = p.ground;
  dropPrediPos = p.inUse;
}

void BallManager::ShowDropPrediPos(bool show) {
  engine::SpriteRenderer* mark = dropPrediPosMark[0].get();
  if (!mark) return;
  mark->gameObject().SetActive(show);
  if (!show) return;
  Vector3 at = mark->transform().position();
  // Follows the landing point across the floor but keeps the mark's own height.
  mark->transform().SetPosition({dropPrediPosGround.x, at.y, dropPrediPosGround.z});
  float grow = 1.0f + kMarkGrow * std::min(GetBallPos(false, true).y / kMarkGrowHeight, 1.0f);
  // Turns the wanted size into a sprite scale by dividing by the picture's size in units.
  float base = BallTemplate::DROP_MARK_SIZE / BallTemplate::ART_UNITS;
  mark->transform().SetLocalScale({base * grow, base * grow, base});
  if (engine::SpriteRenderer* ring = dropPrediPosMark[1].get()) {
    Vector3 e = ring->transform().localEulerAngles();
    // Turns by one frame's share on each call, so the ring spins at the set speed only when this
    // is called once per frame.
    ring->transform().SetLocalEulerAngles({e.x, e.y, e.z - dropPrediPosMarkRotSpeed * engine::Time::DeltaTime()});
    ring->SetColor(MarkColor(ring->color()));
  }
  engine::Color c = mark->color();
  // Only the alpha is put back to the value saved by Init; the mark's colour is kept, as the side
  // is shown by the ring.
  c.a = dropPrediPosMarkDefAlpha;
  mark->SetColor(c);
}

// Green over team 0's court, red over team 1's; off both courts, by the last hitter's side.
engine::Color BallManager::MarkColor(engine::Color current) const {
  const FieldManager& field = *context->field;
  // Lets a ball landing just over the line still count for that court: a radius of 0.2 gives 0.08.
  // A point within both margins turns green, since that court is tested first.
  float margin = 0.4f * GetBallSize();
  if (field.CheckInCourt(dropPrediPosGround, 0.0f, margin)) return ColorPalet::green;
  if (field.CheckInCourt(dropPrediPosGround, 1.0f, margin)) return ColorPalet::red;
  if (CheckLastHitTeam(1)) return ColorPalet::red;
  if (CheckLastHitTeam(0)) return ColorPalet::green;
  return current;
}

float BallManager::HalfDepth() const { return context->field->fieldData.HalfCourtSize().z; }

float BallManager::CourtHeight() const {
  const FieldManager& field = *context->field;
  // The anchor's height comes first, as the ball is parented to it in play; the court centre
  // serves when there is none.
  return field.objAnchor ? field.objAnchor->transform().position().y : field.fieldData.GetCenterPos().y;
}

// Head height of the player in charge where the ball is going; the court itself while no one is.
float BallManager::HeadHeight() const {
  float height = CourtHeight();
  MatchTeamControl* team = context->team;
  if (const MatchHitter* chara = team ? team->GetControlChara(team->BallControllTeam()) : nullptr)
    height += chara->GetCharaHeight();
  return height;
}

// Missing context or referee counts as a normal match, so the jump serve's wobble is planned
// without the tutorial setting.
bool BallManager::IsTutorial() const { return context && context->referee && context->referee->IsTutorial(); }
