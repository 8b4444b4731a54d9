/*
 * Moves, poses and steers one player in a match. Init must run first: it finds the body and
 * collider, measures the figure and records the limbs' built pose, on which all later poses rest.
 * UpdateMethod then carries the body through a frame: it notes the movement, runs the current
 * action state, lays the limb swing and applies gravity and the height limits. AiAction runs the
 * behaviour chosen by SetAction, and behaviours reach the body through MoveTarget and Move. The
 * figure `obj`, a child of the player, carries the collider and the collision layer.
 */
#include "match/character/CharacterScript.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "data/dressing/CharaUniform.h"
#include "data/save/GameSaveData.h"
#include "data/school/SchoolData.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/sprite/TextMesh.h"
#include "framework/audio/AudioManager.h"
#include "framework/core/CAC.h"
#include "framework/geometry/CalcManager.h"
#include "match/ball/BallManager.h"
#include "match/character/CharaMoveRules.h"
#include "match/context/MatchContext.h"
#include "match/context/MatchTeamControl.h"
#include "match/field/FieldManager.h"
#include "match/referee/MainGameManager.h"

using engine::Quaternion;
using engine::Vector3;

namespace {

constexpr float kAirHeightPer = 0.15f;
constexpr float kMoveRotSpeed = 20.0f;
constexpr float kFrontMovingLength = 0.1f;
constexpr float kInCourtAirRadiusPer = 0.4f;
constexpr float kRunSeVolume = 0.2f;
constexpr float kAirForcePer = 0.1f;
constexpr float kJumpCeilingDamp = 0.1f;
constexpr float kBenchHideDistance = 1.5f;
// A hair above the court's surface, which would otherwise hide half the shadow.
constexpr float kShadowLift = 0.02f;
// Slack of the test before the cast, well above the physics' collision margins.
constexpr float kCastMargin = 0.1f;

int LayerNo(std::string_view name) { return GameDataParams::ConvertLayerNo(name); }
int LayerBit(std::string_view name) { return 1 << LayerNo(name); }

// The layer table is fixed: the layers a player changes between every step, looked up by name once.
struct StepLayers {
  int character = LayerNo(GameDataParams::LAYER_CHARACTER);
  int invisible = LayerNo(GameDataParams::LAYER_INVISIBLE_CHARA);
  int noHit = LayerNo(GameDataParams::LAYER_NO_HIT);
  // The three fields above are layer numbers for SetLayer; this one is a set of bits for the
  // capsule cast, and the two must not be swapped.
  int playerMask = LayerBit(GameDataParams::LAYER_CHARACTER) | LayerBit(GameDataParams::LAYER_INVISIBLE_CHARA);
};
const StepLayers& Layers() {
  // Built on the first call rather than at program start, and shared by all players.
  static const StepLayers layers;
  return layers;
}
float Dt() { return engine::Time::DeltaTime(); }
int Index(CharaBodyPartsList part) { return static_cast<int>(part); }

// The figure is built facing -z under a half turn: a rotation or offset of the player's frame
// reads with x and z the other way round in the figure's.
// Turns about one axis, the same as Quaternion::Euler with the other two angles zero, from one
// half-angle sine and cosine instead of three.
Quaternion TurnAboutX(float degrees) {
  float half = degrees * engine::Mathf::Deg2Rad * 0.5f;
  return {std::sin(half), 0.0f, 0.0f, std::cos(half)};
}
Quaternion TurnAboutY(float degrees) {
  float half = degrees * engine::Mathf::Deg2Rad * 0.5f;
  return {0.0f, std::sin(half), 0.0f, std::cos(half)};
}

// The run swing and most poses turn a limb about x alone.
Quaternion FigureRotation(Vector3 e) {
  // A shoulder at x = 270 takes this short way and becomes a turn of -270 in the figure's frame.
  // The test is exact, so even a tiny y or z goes through the full conversion.
  if (e.y == 0.0f && e.z == 0.0f) return TurnAboutX(-e.x);
  return Quaternion::Euler(-e.x, e.y, -e.z);
}
Vector3 FigureOffset(Vector3 p) { return {-p.x, p.y, -p.z}; }
Vector3 Flat(Vector3 v) { return {v.x, 0.0f, v.z}; }

}  // namespace

// ---- Managers ----

bool CharacterScript::InPlay() const { return MGM() && MGM()->CheckInPlay(); }

bool CharacterScript::IsControlChara() const {
  return MCM() && MCM()->GetControlChara(teamNo) == static_cast<const MatchHitter*>(this);
}

Vector3 CharacterScript::TeamLocal(Vector3 world) const {
  // Without a field manager the parent's frame stands in for the team's, and without a parent the
  // world position is returned unchanged.
  return FM() ? FM()->ConvertLocalPos(world, teamNo) : transform().parent() ? transform().parent()->InverseTransformPoint(world) : world;
}

// ---- Set-up ----

void CharacterScript::Init(int _teamNo, int _charaNo, int _formationNo, engine::GameObject* _formationAnchor,
                           PositionState _positionState, GameDataParams::PositionType _positionType) {
  rigid = gameObject().GetComponent<engine::Rigidbody>();
  rigid->SetMaxAngularVelocity(JUMP_POWER);
  charaCollider = obj->GetComponent<engine::CapsuleCollider>();
  Vector3 scale = obj->transform().localScale();
  // The capsule's full width, not its radius. Distances below are multiples of it, so 0.75 of it
  // is one and a half radii.
  charaBodySize = charaCollider->radius() * scale.x * 2.0f;
  charaHeight = charaCollider->height() * scale.y;
  gameObject().SetName(gameObject().name() + std::to_string(_teamNo) + "_" + std::to_string(_charaNo));
  teamNo = _teamNo;
  charaNo = _charaNo;
  debugActionShown_ = false;
  formationNo = _formationNo;
  formationAnchor = _formationAnchor;
  positionState = _positionState;
  opponentTeamNo = teamNo == 0 ? 1 : 0;
  runCycle.runAnimationTime = 0.0f;
  // Zero rather than one, so the first movement after set-up sounds a footstep at once.
  runCycle.playSeRunCnt = 0;
  if (_formationAnchor) {
    rigid->SetPosition(_formationAnchor->transform().position());
    rigid->SetRotation(_formationAnchor->transform().rotation());
  }
  // Read after the body has been put on its anchor. Previous and current place start equal, so the
  // placing does not count as movement.
  defPos = prevPos = nowPos = transform().position();
  SettingLayer(GameDataParams::LAYER_CHARACTER);
  // Under the field's anchor the shadow no longer inherits the player's jumps and tilts;
  // UpdateShadowPos places it instead.
  if (shadow && FM() && FM()->objAnchor) shadow->transform().SetParent(&FM()->objAnchor->transform());
  SetPositionType(_positionType);
  // The limbs must still stand as built here, because what they hold now becomes the base of each
  // later pose.
  CaptureRestPose();
  // Needs the team and player numbers, the position type (for the libero's uniform) and
  // charaHeight (for the jump ceiling), all set above.
  SettingCharaParameter();
  SettingCollisionLayers();
  if (positionState == PositionState::BENCH) {
    ShowCharacter(false);
    if (FM() && FM()->GetBenchAnchor(teamNo)) rigid->SetPosition(FM()->GetBenchAnchor(teamNo)->transform().position());
  }
}

void CharacterScript::SettingCharaParameter() {
  charaParam = SchoolData::GetCommonCharaStatus(teamNo, charaNo);
  // The tutorial replaces the stored points, so both sides play alike: 3 points are 0.3 of a step,
  // which makes moveSpeed 365.
  if (GameSaveData::CheckSelectMainGameMode(GameSaveData::MainGameMode::TUTORIAL)) charaParam = {3, 3, 3, 3};
  name = SchoolData::GetCommonCharacterName(teamNo, charaNo);
  uniformNumber = SchoolData::GetCommonCharacterUniformNumber(teamNo, charaNo);
  if (auto catalogue = CAC::ULM(); catalogue && bodyParts.bodyAnchor) {
    bool girl = SchoolData::GetCommonGenderType(teamNo) == SchoolTeamStore::GenderType::FEMALE;
    CharaUniform::ChangeMaterial(*catalogue, bodyParts.bodyAnchor->transform(), SchoolData::GetCommonUniformNo(teamNo),
                                 girl, false, IsLibero(), teamNo);
  }
  for (auto* number : gameObject().GetComponentsInChildren<engine::TextMesh>(true))
    number->SetText(std::to_string(uniformNumber));
  statusData = paramColcData.Calc(charaParam, charaHeight);
}

void CharacterScript::SettingCollisionLayers() {
  // The pairs belong to the physics as a whole, not to one player. Each Init names the same ones,
  // so repeating them changes nothing. "Character" against itself is not among them, so ordinary
  // players still block each other.
  const int character = LayerNo(GameDataParams::LAYER_CHARACTER);
  const int invisible = LayerNo(GameDataParams::LAYER_INVISIBLE_CHARA);
  const int ignoreBall = LayerNo(GameDataParams::LAYER_CHARA_IGNORE_BALL);
  const int noHit = LayerNo(GameDataParams::LAYER_NO_HIT);
  const int ball = LayerNo(GameDataParams::LAYER_BALL);
  // Players out of the rally's way walk through every player and through the net, so one in the
  // other half gets home; a spiker lets the ball by; the obstacle test's own body touches
  // nothing that moves.
  for (int other : {character, invisible, ignoreBall, noHit}) {
    engine::Physics::IgnoreLayerCollision(invisible, other);
    engine::Physics::IgnoreLayerCollision(noHit, other);
  }
  engine::Physics::IgnoreLayerCollision(invisible, LayerNo(GameDataParams::LAYER_WALL));
  engine::Physics::IgnoreLayerCollision(ignoreBall, ball);
  engine::Physics::IgnoreLayerCollision(noHit, ball);
}

// ---- Per frame ----

void CharacterScript::UpdateMethod() {
  const float dt = Dt();
  UpdateDebugActionState();
  UpdateShadowPos();
  // The old place must be saved before the new one is read, or the frame's movement would be lost.
  prevPos = nowPos;
  nowPos = transform().position();
  if (InPlay()) UpdateOverNetLayer();
  // While a hit pose is held the frame ends early: no state step, added gravity, height limit or
  // timers. The waits in CountDownTimers therefore stand still for that time.
  if (throwAnimationTime > 0.0f) {
    throwAnimationTime -= dt;
    if (throwAnimationTime <= 0.0f) ResetMotion();
    LaySwing();
    return;
  }
  RunStateMethod();
  // Comes after the state method, which may ask for a new swing. Requests made since the last
  // laying collapse into the latest angle, so the limbs are turned once.
  LaySwing();
  AddGravity(1.0f);
  UpdateRunEffect();
  LimitJumpAndFloor();
  CountDownTimers(dt);
}

// The text without a behaviour is built from numbers.
void CharacterScript::WriteDebugActionState(AiActionMethod shown) {
  debugActionShown_ = true;
  debugActionMethod_ = shown;
  if (!shown)
    debugActionState = "行動が設定されていません : チーム " + std::to_string(teamNo) + " : No." + std::to_string(charaNo);
  else
    debugActionState = ActionName(shown);
}

void CharacterScript::RunStateMethod() {
  switch (action.actionState) {
    // Move limits the force it adds, but speed already gained could still carry a server out of
    // the zone, so the velocity is limited here as well.
    case ActionState::SERVE_WAIT: rigid->SetVelocity(ConvertServeMoveLimit(rigid->velocity())); break;
    case ActionState::TOSS:
    case ActionState::DIVING_TOSS:
    case ActionState::DIVING_ATTACK:
    case ActionState::ATTACK:
    case ActionState::SPIKE_AFTER:
    case ActionState::FREEZE: OnActionEvent(action.Step(Dt())); break;
    // Reached in other states too, but MoveAnimation itself turns away all except STANDARD and
    // SERVE_WAIT.
    default: MoveAnimation(); break;
  }
}

void CharacterScript::OnActionEvent(CharaActionClock::Event event) {
  switch (event) {
    case CharaActionClock::Event::NONE: break;
    case CharaActionClock::Event::SPIKE_AFTER_ENDED:
      // A spiker may be on the layer that lets the ball by; back on "Character" it can meet the
      // ball again.
      SettingLayer(GameDataParams::LAYER_CHARACTER);
      SetAction(nullptr, true, true);
      break;
    case CharaActionClock::Event::WINDOW_RAN_OUT: SetAction(nullptr, true, true); break;
    // Unlike the two cases above, which leave the player without a behaviour, this one goes back
    // to standing by.
    case CharaActionClock::Event::FREEZE_ENDED: ChangeStandardState(); break;
  }
}

void CharacterScript::UpdateOverNetLayer() {
  if (!FM()) return;
  float centreZ = FM()->fieldData.GetCenterPos().z;
  float z = transform().position().z;
  // Team 0 owns the low z side. With the centre at 0, its player at z = 0.3 is across, while one
  // exactly on the line still counts as at home.
  if (teamNo == 0 ? z > centreZ : z < centreZ) {
    // Never cleared: from the first crossing on the player is put back on "Character" every
    // frame it stands on its own side.
    isMoveOverNet = true;
    obj->SetLayer(Layers().invisible);
  } else if (isMoveOverNet) {
    obj->SetLayer(Layers().character);
  }
}

void CharacterScript::UpdateRunEffect() {
  if (!runEffect || !MCM()) return;
  // Just the looping is switched off when the player stops or loses the ball; the effect is not
  // stopped here.
  runEffect->loop = MCM()->CheckHaveBall(*this) && GetMoveVec().Magnitude() >= CharaRunCycle::MOVE_THRESHOLD;
  if (runEffect->loop && !runEffect->isPlaying()) runEffect->Play();
}

void CharacterScript::LimitJumpAndFloor() {
  Vector3 v = rigid->velocity();
  // Rising speed alone is cut, to a tenth each frame: 5 becomes 0.5, then 0.05. The player tops
  // out just above the ceiling without a hard stop, and a fall is left alone.
  if (v.y > 0.0f && TeamLocal(transform().position()).y > statusData.jumpHeight)
    rigid->SetVelocity({v.x, v.y * kJumpCeilingDamp, v.z});
  if (!FM()) return;
  float centreY = FM()->fieldData.GetCenterPos().y;
  Vector3 p = transform().position();
  // Half a body height of sinking is tolerated before the player is lifted back to court level; x
  // and z are kept.
  if (p.y < centreY - charaHeight * 0.5f) rigid->SetPosition({p.x, centreY, p.z});
}

void CharacterScript::CountDownTimers(float dt) {
  // The timers run on below zero, so readers must test for zero or less, as MoveTarget does with
  // movePosChangeInterval.
  controlInterval -= dt;
  moveDelay -= dt;
  movePosChangeInterval -= dt;
}

// ---- Appearance and layers ----

void CharacterScript::ShowCharacter(bool _show) {
  gameObject().SetActive(_show);
  // The shadow hangs under the field, not the player, so hiding the player does not hide it.
  if (shadow) shadow->gameObject().SetActive(_show);
}

void CharacterScript::SettingLayer(std::string_view _layer) { obj->SetLayer(LayerNo(_layer)); }

bool CharacterScript::CheckLayer(std::string_view _layer) const { return obj->layer() == LayerNo(_layer); }

void CharacterScript::UpdateShadowPos() {
  if (!shadow || !FM() || !FM()->objAnchor) return;
  // The figure stands in the player's own frame but for a dive or a knock-back: the player's
  // pose, which the physics keeps up to date, then stands for the figure's, so the figure's own
  // is never built for the shadow alone.
  const engine::Transform& figure = obj->transform();
  // ResetObjPosition puts back exactly these values, so the exact comparison holds again after a
  // dive.
  bool inFrame = figure.localPosition() == Vector3{} && figure.localRotation() == Quaternion::identity();
  const engine::Transform& model = inFrame ? transform() : figure;
  // Half a height along the figure's own up axis is its middle, so a lying figure has its shadow
  // under the body rather than under the feet. The height is then replaced by the court's.
  Vector3 p = model.position() + model.up() * (charaHeight * 0.5f);
  p.y = FM()->objAnchor->transform().position().y + kShadowLift;
  // Most steps most players stand still: the shadow is placed again only when its place, its
  // own transform or its parent's changed since it was last placed.
  engine::Transform& placed = shadow->gameObject().transform();
  const engine::Transform* parent = placed.parent();
  uint64_t parentStamp = parent ? parent->worldStamp() : 0;
  if (shadowPlaced_ && p == shadowPos_ && placed.localStamp() == shadowStamp_ && parentStamp == shadowParentStamp_) return;
  placed.SetPosition(p);
  shadowPlaced_ = true;
  shadowPos_ = p;
  // Taken after SetPosition, which changes the stamp itself; an earlier reading would never match
  // on the next step.
  shadowStamp_ = placed.localStamp();
  shadowParentStamp_ = parentStamp;
}

// ---- Poses ----

void CharacterScript::CaptureRestPose() {
  for (int i = 0; i < Index(BodyPartsList::MAX); ++i) {
    engine::Transform& t = Parts(i);
    limbs_.of[static_cast<std::size_t>(i)] = &t;
    restRotation_[static_cast<std::size_t>(i)] = t.localRotation();
    restPosition_[static_cast<std::size_t>(i)] = t.localPosition();
  }
  // Forgetting what was laid makes the ResetMotion below write each limb it names, even where the
  // angles equal those from before.
  poseLaid_.fill(false);
  shoulderSwing_.held = legSwing_.held = false;
  // The figure is built with its limbs straight; the stored player stands in the neutral pose.
  ResetMotion();
}

engine::Transform& CharacterScript::Parts(BodyPartsList _part) const {
  return bodyParts.rendererList[static_cast<std::size_t>(Index(_part))]->transform();
}

void CharacterScript::ApplyLimbPoses(std::span<const CharaPoseTable::LimbPose> poses) {
  // A swing still waiting goes in first, so the pose wins on the limbs it names. Left waiting, it
  // would be laid at the end of the frame over the new pose.
  LaySwing();
  LayLimbPoses(poses);
}

void CharacterScript::LaySwing() {
  if (!shoulderSwing_.pending && !legSwing_.pending) return;
  using L = CharaPoseTable::LimbPose;
  std::array<L, 4> poses;
  std::size_t count = 0;
  // Standing players lay the same angles step after step: a pair laid already is left alone.
  auto laid = [&](BodyPartsList part, float angle) {
    auto i = static_cast<std::size_t>(Index(part));
    // Compares x alone, because a swing keeps the y and z the limb was last given.
    return poseLaid_[i] && poseEuler_[i] == Vector3{angle, poseEuler_[i].y, poseEuler_[i].z};
  };
  // A pair that holds the angle it was last given, which no pose has laid over since, needs no
  // look at its limbs either.
  auto add = [&](PendingSwing& swing, BodyPartsList left, BodyPartsList right) {
    if (!swing.pending) return false;
    swing.pending = false;
    if (swing.held && swing.heldAngle == swing.angle) return false;
    // The right limb takes the opposite angle: a swing of 20 puts the left at 20 and the right at
    // -20. If one of them is off, both are sent, and LayLimbPoses skips the one already in place.
    if (!laid(left, swing.angle) || !laid(right, -swing.angle)) {
      poses[count++] = {left, L::Kind::ROTATION_X, {swing.angle, 0.0f, 0.0f}};
      poses[count++] = {right, L::Kind::ROTATION_X, {-swing.angle, 0.0f, 0.0f}};
    }
    // Also true when both limbs already stood right, so that the pair is marked as held below and
    // the next step can skip the comparison.
    return true;
  };
  bool shoulders = add(shoulderSwing_, BodyPartsList::SHOULDER_L, BodyPartsList::SHOULDER_R);
  bool legs = add(legSwing_, BodyPartsList::LEG_L, BodyPartsList::LEG_R);
  if (count > 0) LayLimbPoses(std::span(poses).first(count));
  // Marked after the laying, because LayLimbPoses clears `held` for any swinging limb it turns,
  // these included. Set earlier, the mark would be lost at once.
  for (auto [taken, swing] : {std::pair{shoulders, &shoulderSwing_}, std::pair{legs, &legSwing_}}) {
    if (!taken) continue;
    swing->held = true;
    swing->heldAngle = swing->angle;
  }
}

// Both limbs of a pair share one record, so a pose on either side makes the whole pair be looked
// at again. Limbs that do not swing have none.
CharacterScript::PendingSwing* CharacterScript::SwingOf(BodyPartsList part) {
  switch (part) {
    case BodyPartsList::SHOULDER_L:
    case BodyPartsList::SHOULDER_R: return &shoulderSwing_;
    case BodyPartsList::LEG_L:
    case BodyPartsList::LEG_R: return &legSwing_;
    default: return nullptr;
  }
}

void CharacterScript::LayLimbPoses(std::span<const CharaPoseTable::LimbPose> poses) {
  using Kind = CharaPoseTable::LimbPose::Kind;
  for (const CharaPoseTable::LimbPose& pose : poses) {
    auto i = static_cast<std::size_t>(Index(pose.part));
    engine::Transform& limb = limbs_.of[i] ? *limbs_.of[i] : Parts(pose.part);
    if (pose.kind == Kind::POSITION) {
      // The table's position counts as an offset from its neutral place, added to the limb's built
      // place. A pose 0.2 higher and 0.1 further forward than neutral moves the limb by +0.2 in y
      // and -0.1 in z, since the figure faces the other way.
      Vector3 place = restPosition_[i] + FigureOffset(pose.value - CharaPoseTable::RestPosition(pose.part));
      if (limb.localPosition() != place) limb.SetLocalPosition(place);
      continue;
    }
    Vector3 euler = pose.value;
    // y and z come from the last angles laid, so a swing does not undo a sideways turn given by a
    // pose.
    if (pose.kind == Kind::ROTATION_X) euler = {pose.value.x, poseEuler_[i].y, poseEuler_[i].z};
    if (poseLaid_[i] && euler == poseEuler_[i]) continue;
    poseEuler_[i] = euler;
    poseLaid_[i] = true;
    // A pose has turned a swinging limb, so the next swing must be laid even if its angle is
    // unchanged.
    if (PendingSwing* swing = SwingOf(pose.part)) swing->held = false;
    // Built up from the rest rotation, not from the current one, so poses do not add up and zero
    // angles give the built limb back.
    limb.SetLocalRotation(restRotation_[i] * FigureRotation(euler));
  }
}

void CharacterScript::ApplyPose(CharaPoseTable::Pose pose) { ApplyLimbPoses(CharaPoseTable::Get(pose)); }
void CharacterScript::ResetMotion() { ApplyPose(CharaPoseTable::Pose::RESET); }

void CharacterScript::ServeStandbyMotion() {
  // The serve pose names just its differences from neutral, so limbs left over from an earlier
  // pose must be cleared first.
  ResetMotion();
  ApplyPose(CharaPoseTable::Pose::SERVE_STANDBY);
}

void CharacterScript::SpikeChargeMotion() { ApplyPose(CharaPoseTable::Pose::SPIKE_CHARGE); }

void CharacterScript::SpikeShotMotion() {
  ApplyPose(CharaPoseTable::Pose::SPIKE_SHOT);
  // Starts the hold: until it runs out, UpdateMethod skips the state step, and Move and
  // MoveAnimation do nothing.
  throwAnimationTime = CharaPoseTable::SPIKE_SHOT_HOLD_TIME;
}

void CharacterScript::BlockMotion() { ApplyPose(CharaPoseTable::Pose::BLOCK); }
void CharacterScript::TossStandbyMotion() { ApplyPose(CharaPoseTable::Pose::TOSS_STANDBY); }
void CharacterScript::TossAfterMotion() { ApplyPose(CharaPoseTable::Pose::TOSS_AFTER); }
void CharacterScript::UnderTossMotion() { ApplyPose(CharaPoseTable::Pose::UNDER_TOSS); }
void CharacterScript::UnderTossAfterMotion() { ApplyPose(CharaPoseTable::Pose::UNDER_TOSS_AFTER); }

void CharacterScript::DivingTossStandbyMotion(bool _isRightDiving) {
  engine::Transform& model = obj->transform();
  // The figure alone is lifted and laid over, while the player's own transform stays as it is.
  // ResetObjPosition takes this back, and UpdateShadowPos follows the figure meanwhile.
  model.SetLocalPosition({0.0f, charaBodySize * model.localScale().x, 0.0f});
  model.SetLocalEulerAngles({_isRightDiving ? 225.0f : 315.0f, 90.0f, 90.0f});
  ApplyLimbPoses(CharaPoseTable::DivingToss(_isRightDiving));
}

void CharacterScript::MoveAnimation() {
  bool serveWait = CheckActionState(ActionState::SERVE_WAIT);
  if ((!serveWait && !CheckActionState(ActionState::STANDARD)) || throwAnimationTime > 0.0f) return;
  const float a = runCycle.SwingAngle();
  // While waiting to serve, the arms keep the pose they were given and just the legs swing.
  if (!serveWait) shoulderSwing_.Pend(a);
  legSwing_.Pend(a);
  // Both RunStateMethod and Move come here, and each call advances the phase, so dropping either
  // one slows the legs. The swing asked for above belongs to the phase before this step.
  if (runCycle.Step(GetMoveVec().Magnitude(), Dt())) PlaySeRun();
}

void CharacterScript::PlaySeRun() {
  if (!IsControlChara()) return;
  if (auto audio = CAC::AM()) audio->SePlay(AudioManager::SE_INDEX::RUN, false, 0.0f, kRunSeVolume);
}

void CharacterScript::ResetObjPosition() {
  obj->transform().SetLocalPosition({});
  obj->transform().SetLocalRotation(Quaternion::identity());
  // Keeps the heading and removes any tilt; the constraints below then stop the body from
  // toppling, while it can still turn about the vertical.
  rigid->SetRotation(Quaternion::Euler(0.0f, transform().eulerAngles().y, 0.0f));
  ResetMotion();
  rigid->SetConstraints(engine::RigidbodyConstraints::FreezeRotationX | engine::RigidbodyConstraints::FreezeRotationZ);
}

// ---- State ----

void CharacterScript::ChangeStandardState(bool) {
  action.actionState = ActionState::STANDARD;
  ResetObjPosition();
  // Forced and immediate, since a plain request would be dropped if the player already stood by or
  // had changed behaviour a moment ago.
  SetAction(&CharacterScript::AiStandby, true, true);
}

void CharacterScript::ChangeFreezeState(float _time) {
  action.EnterFreeze(_time);
  // With no behaviour set, AiAction has nothing to run until the clock reports the end of the
  // freeze.
  SetAction(nullptr, true, true);
}

void CharacterScript::SetPositionType(GameDataParams::PositionType _type) {
  positionType = _type;
  // The action clock keeps its own copy, so the type should be changed through this method and not
  // by writing the field.
  action.isLibero = IsLibero();
}

void CharacterScript::SetFormation(int _formationNo, engine::GameObject* _formationAnchor) {
  formationNo = _formationNo;
  formationAnchor = _formationAnchor;
}

// For use after a jump in place, which would otherwise read as one frame of very fast movement.
void CharacterScript::ResetPosData() { prevPos = nowPos = transform().position(); }

Vector3 CharacterScript::GetPos(bool _isLocal) const {
  return _isLocal ? transform().localPosition() : transform().position();
}

Vector3 CharacterScript::ConvertWordVec(Vector3 _vec) const {
  // Team 1 faces the other way, so its vectors get a half turn: (1, 0, 2) becomes (-1, 0, -2).
  // Applying it twice gives the first vector back.
  return teamNo == 1 ? Vector3{-_vec.x, _vec.y, -_vec.z} : _vec;
}

// ---- Behaviours ----

void CharacterScript::SetAction(AiActionMethod _action, bool _immediate, bool _forcibly) {
  // Asking again for the running behaviour is ignored, because a restart would clear its progress
  // and its waypoints.
  if (!aiActionMethod.empty() && aiActionMethod.front() == _action && !_forcibly) return;
  // Shortly after a change, further changes are refused unless they are immediate, which keeps a
  // player from flickering between two behaviours.
  if (actionChangeInterval > 0.0f && !_immediate) return;
  aiActionMethod.assign(1, _action);
  aiActionTime = 0.0f;
  actionChangeInterval = ACTION_CHANGE_LOCK;
  // A behaviour finds this flag down on its first run and can do its set-up then, as AiReturnBench
  // does.
  isInitAiAction = false;
  isCallAiAction = false;
  // The goal is now the origin. A caller with a destination must set it after SetAction, and a
  // behaviour that uses waypoints must set its own before moving.
  movePoslist.Reset({});
}

void CharacterScript::AiAction() {
  const float dt = Dt();
  SightBall();
  if (!aiActionMethod.empty() && aiActionMethod.back()) {
    AiActionMethod current = aiActionMethod.back();
    // The name is looked up again just when the behaviour changes.
    if (current != aiStateMethod_) {
      AiState = ActionName(current);
      aiStateMethod_ = current;
    }
    (this->*current)();
    isCallAiAction = true;
    aiActionTime += dt;
    ignoreObstacleTime -= dt;
  }
  // Counts down even without a behaviour, so the lock from SetAction always runs out.
  // ignoreObstacleTime, by contrast, falls only while a behaviour runs.
  actionChangeInterval -= dt;
}

// ---- Movement ----

bool CharacterScript::CheckAir() const { return TeamLocal(transform().position()).y >= kAirHeightPer * charaHeight; }

void CharacterScript::Move(Vector3 _moveDir, float _moveSpeed, float _speedMag, bool _moveRot) {
  bool air = CheckAir();
  // A player in the air over the court cannot steer, so a jump keeps its course. Outside the court
  // it still can, with a tenth of the force.
  if (air && FM() && FM()->CheckInCourt(transform().position(), kInCourtAirRadiusPer * charaBodySize)) return;
  if (throwAnimationTime > 0.0f) return;
  float tier = CharaMoveRules::SpeedTier(_moveSpeed);
  // Nothing here brings the direction to unit length, so callers pass a normalized one; any upward
  // part of it is dropped and weakens the push.
  Vector3 force = Flat(_moveDir) * (tier * statusData.moveSpeed * _speedMag);
  if (air) force *= kAirForcePer;
  // The small downward pull is added after the serve limit, so the limit does not touch it. As an
  // acceleration, the push does not depend on the body's mass.
  rigid->AddForce(ConvertServeMoveLimit(force) + Vector3{0.0f, -1.0f, 0.0f}, engine::ForceMode::Acceleration);
  if (_moveRot) MoveRot(_moveDir);
  MoveAnimation();
  // The cap grows with the same factor as the force, so a hurried run to the bench may exceed
  // normal running speed.
  rigid->SetVelocity(CharaMoveRules::CapSpeed(rigid->velocity(), statusData.moveSpeedMax * _speedMag));
}

void CharacterScript::TurnTowards(float yaw, bool immediate) {
  rot = {0.0f, yaw, 0.0f};
  Quaternion target = TurnAboutY(yaw);
  // Each call covers a share of the angle still left: at 0.02 s a frame that is 0.4, so a turn of
  // 90 degrees goes 36 first and then about 22.
  FaceRotation(immediate ? target : Quaternion::Slerp(transform().rotation(), target, kMoveRotSpeed * Dt()));
}

void CharacterScript::FaceRotation(Quaternion rotation) {
  // The current rotation is compared as well as the target, so a player turned by something else
  // is set again although the target is the same.
  if (faced_ && rotation == facedTarget_ && transform().rotation() == facedRotation_) return;
  rigid->SetRotation(rotation);
  faced_ = true;
  facedTarget_ = rotation;
  facedRotation_ = transform().rotation();
}

void CharacterScript::MoveRot(Vector3 _moveDir, bool _immediate, bool _isCanStop) {
  // The direction of a player who hardly moves says little about where it is heading, so the
  // facing is kept unless the caller allows turning on the spot.
  if (!_isCanStop && GetMoveVec().Magnitude() <= CharaRunCycle::MOVE_THRESHOLD) return;
  TurnTowards(CalcManager::Rot(_moveDir, CalcManager::AXIS::Y), _immediate);
}

void CharacterScript::LookTarget(Vector3 _pos, bool _immediate) {
  Vector3 v = Flat(_pos - transform().position());
  // No way to face the point one stands on.
  if (v.SqrMagnitude() < 1e-12f) return;
  TurnTowards(CalcManager::Rot(v, CalcManager::AXIS::Y), _immediate);
}

void CharacterScript::LookForward(bool _isImmediately) {
  static const Quaternion kFacing[2] = {Quaternion::Euler(0.0f, 0.0f, 0.0f), Quaternion::Euler(0.0f, 180.0f, 0.0f)};
  // Team 0 faces +z and the other team -z, each towards the net.
  const Quaternion& forward = kFacing[teamNo == 0 ? 0 : 1];
  if (_isImmediately) transform().SetRotation(forward);
  FaceRotation(forward);
}

void CharacterScript::LookBall(bool _immediate, bool _ballPosUpdate) {
  // Adding the ball's movement aims the look slightly ahead of it. Without an update the player
  // keeps looking at the place remembered last.
  if (_ballPosUpdate && BM() && BM()->GetBall()) lookBallPos = BM()->GetBallPos(true) + BM()->GetBall()->GetMoveVec(false);
  Vector3 v = Flat(lookBallPos - transform().position());
  TurnTowards(CalcManager::Rot(v, CalcManager::AXIS::Y), _immediate);
}

void CharacterScript::AddGravity(float _mag) {
  // Scaling the impulse by the frame time makes it a steady force: two frames of 0.01 s add as
  // much speed as one of 0.02 s.
  rigid->AddForce({0.0f, -ADD_GRAVITY * _mag * Dt(), 0.0f}, engine::ForceMode::Impulse);
}

// The body stays unmoved by forces until CharaStop, SettingReturnBench or StartMovePos switches
// this off again. CharaStop, by contrast, leaves the player free to move at once.
void CharacterScript::RigidStop() { rigid->SetIsKinematic(true); }

void CharacterScript::CharaStop() {
  rigid->SetIsKinematic(true);
  rigid->SetVelocity({});
  rigid->SetAngularVelocity({});
  rigid->SetIsKinematic(false);
}

Vector3 CharacterScript::ConvertServeMoveLimit(Vector3 _vec) const {
  // Outside the serve wait the vector passes unchanged, so callers need not check the state. Both
  // forces and velocities are sent through here.
  if (!CheckActionState(ActionState::SERVE_WAIT) || !FM()) return _vec;
  CharaMoveRules::ServeZone zone;
  zone.teamNo = teamNo;
  zone.worldX = transform().position().x;
  zone.rightX = FM()->fieldData.backRight->transform().position().x;
  zone.leftX = FM()->fieldData.frontLeft->transform().position().x;
  // The sideways limits are in world x, but depth is measured in the team's own frame, so one rule
  // serves both ends of the court.
  zone.depth = TeamDepth();
  zone.serveDepth = TeamLocal(FM()->GetServeAnchor(teamNo)->transform().position()).z;
  return CharaMoveRules::ServeMoveLimit(_vec, zone);
}

// True means still on the way, false that the goal is reached. A call that passes a detour point
// gives no push; the next one heads for the entry before it.
bool CharacterScript::MoveTarget(float _maxSpeed, float _stopDistance, float _speedMag) {
  Vector3 position = transform().position();
  switch (movePoslist.CheckArrival(position, _stopDistance)) {
    case CharaWaypoints::Arrival::DETOUR_PASSED: return true;
    case CharaWaypoints::Arrival::ARRIVED: return false;
    case CharaWaypoints::Arrival::ON_THE_WAY: break;
  }
  // Looks for obstacles only once both waits are over, so a player keeps to a new detour for a
  // while instead of choosing again each frame.
  if (movePosChangeInterval <= 0.0f && ignoreObstacleTime <= 0.0f) SearchDetour();
  Vector3 toward = movePoslist.Last() - position;
  // The speed asked for is never more than the distance left, so the player slows down near the
  // point.
  Move(toward.Normalized(), std::min(toward.Magnitude(), _maxSpeed), _speedMag, true);
  return true;
}

void CharacterScript::SearchDetour() {
  Vector3 position = transform().position();
  // Captured by reference, so the test fits in the std::function without an allocation.
  movePoslist.PruneDetours(position, charaBodySize, [this, &position](Vector3 point) {
    Vector3 v = point - position;
    // A point is clear when no other player stands between here and it; what lies beyond it does
    // not matter.
    return !CheckCharacterFront(v, v.Magnitude());
  });
  Vector3 detour = movePoslist.Last();
  if (IsControlChara()) {
    SyncLikeDetourSweep(detour);
    return;
  }
  // On success `detour` has been overwritten with the way round. Appended, it becomes the last
  // entry and so the next one to head for, while the goal stays beneath it.
  if (CheckChangeTargetPos(detour)) {
    movePoslist.Append(detour);
    movePosChangeInterval = MOVE_POS_CHANGE_INTERVAL;
  }
}

// The player in charge takes no detour, so its sweep is not made; but a sweep brings the physics
// world's poses up to date before it looks, and the rally's physics follows that timing, so the
// update is kept wherever the sweep would have been made.
void CharacterScript::SyncLikeDetourSweep(Vector3 goal) {
  Vector3 toGoal = goal - transform().position();
  // The same length as in CheckChangeTargetPos. The two must stay equal, or the update would
  // happen at other times than the sweep it stands for.
  if (!MayHitPlayer(toGoal, std::max(toGoal.Magnitude(), 3.0f * charaBodySize))) return;
  if (toGoal.Normalized() != Vector3{}) engine::Physics::SyncTransforms();  // a cast needs a direction
}

std::vector<CharacterScript*>& CharacterScript::ShownPlayers() {
  // The pointers are borrowed: a player enters in OnEnable and must leave in OnDisable before it
  // goes away. Hidden players are thus not tested.
  static std::vector<CharacterScript*> players;
  return players;
}

void CharacterScript::OnEnable() { ShownPlayers().push_back(this); }

void CharacterScript::OnDisable() { std::erase(ShownPlayers(), this); }

// A cheap test on the ground plane before the real cast. It may say yes where the cast then finds
// nothing, but a no must be certain, so it errs on the wide side. Heights are ignored.
bool CharacterScript::MayHitPlayer(Vector3 dir, float distance) const {
  Vector3 from = Flat(transform().position());
  Vector3 sweep = Flat(dir.Normalized()) * distance;
  float reach = 0.75f * charaBodySize + kCastMargin;
  float lengthSq = sweep.SqrMagnitude();
  const int kCharacter = Layers().character, kInvisible = Layers().invisible;
  for (const CharacterScript* other : ShownPlayers()) {
    if (other == this || !other->obj) continue;
    int layer = other->obj->layer();
    if (layer != kCharacter && layer != kInvisible) continue;
    Vector3 p = Flat(other->transform().position()) - from;
    // The swept radius plus slack plus the other's radius: for two bodies of width 1, 0.75 + 0.1 +
    // 0.5 = 1.35.
    float near = reach + other->charaBodySize * 0.5f;
    // Most players stand well off the sweep's box: no nearer point to look for.
    if (p.x < std::min(sweep.x, 0.0f) - near || p.x > std::max(sweep.x, 0.0f) + near ||
        p.z < std::min(sweep.z, 0.0f) - near || p.z > std::max(sweep.z, 0.0f) + near)
      continue;
    // Finds the nearest point of the sweep, held between its ends. For a sweep of (0, 0, 3) and a
    // player at (1, 0, 2), t is 6 / 9, the nearest point (0, 0, 2) and the gap 1, within 1.35. A
    // sweep without length is tested as a point.
    float t = lengthSq > 0.0f ? std::clamp(Vector3::Dot(p, sweep) / lengthSq, 0.0f, 1.0f) : 0.0f;
    // Squares, not a root: the slack above dwarfs the rounding either way.
    if ((p - sweep * t).SqrMagnitude() <= near * near) return true;
  }
  return false;
}

bool CharacterScript::CheckCharacterFront(Vector3 _dir, float _checkDistance) {
  if (!MayHitPlayer(_dir, _checkDistance)) return false;
  const int ownLayer = obj->layer();
  // The player's own capsule would otherwise be in the mask and could be hit first. The old layer
  // must be back before any return below.
  obj->SetLayer(Layers().noHit);
  Vector3 position = transform().position();
  // The capsule's lower end is a quarter of a body width above the player's position, clear of the
  // court, and it reaches past twice the body height, so jumping players are found too.
  Vector3 bottom = position + Vector3::up() * charaBodySize;
  Vector3 top = position + Vector3::up() * (2.0f * charaHeight);
  int mask = Layers().playerMask;
  engine::RaycastHit hit;
  bool found = engine::Physics::CapsuleCast(bottom, top, 0.75f * charaBodySize, _dir.Normalized(), hit, _checkDistance,
                                            mask, false);
  obj->SetLayer(ownLayer);
  // These early answers leave frontCharacter as it was, so it may be read only after a true
  // result.
  if (!found || !hit.collider || !hit.collider->gameObject().CompareTag(GameDataParams::TAG_CHARACTER)) return false;
  // The collider sits on the figure, and its parent is the object that holds the script.
  engine::GameObject* owner = hit.collider->gameObject().parent();
  frontCharacter = owner ? owner->GetComponent<CharacterScript>() : nullptr;
  return frontCharacter.get() != nullptr;
}

bool CharacterScript::CheckChangeTargetPos(Vector3& _movePos) {
  Vector3 position = transform().position();
  Vector3 toGoal = _movePos - position;
  // Looks at least three body widths ahead, even past a nearer goal. The position passed in is
  // changed only when the answer is true.
  if (!CheckCharacterFront(toGoal, std::max(toGoal.Magnitude(), 3.0f * charaBodySize))) return false;
  if (debugShowData.moveTargetPos)
    engine::Log::Write(LOG_TAG, "前方に選手検知(" + std::to_string(teamNo) + "," + std::to_string(charaNo) + ") : チーム" +
                                    std::to_string(frontCharacter->teamNo) + "No." + std::to_string(frontCharacter->charaNo));
  CharaMoveRules::FrontInfo front;
  Vector3 frontPos = frontCharacter->transform().position();
  front.distance = Vector3::Distance(position, frontPos);
  Vector3 frontMove = frontCharacter->GetMoveVec();
  front.isMoving = frontMove.Magnitude() >= kFrontMovingLength;
  // For a moving player the side it is heading to counts, seen from this player's own direction of
  // travel; for a standing one, the side it stands on.
  if (front.isMoving) {
    float ownYaw = CalcManager::Rot(GetMoveVec(), CalcManager::AXIS::Y);
    front.onRight = CalcManager::PosRotation2D(frontMove, {}, ownYaw, CalcManager::AXIS::Y).x > 0.0f;
  } else {
    front.onRight = ConvertLocalPos(frontPos).x > 0.0f;
  }
  float angle = CharaMoveRules::DetourAngle(front, charaBodySize);
  _movePos = CharaMoveRules::DetourPoint(position, toGoal, angle, charaBodySize);
  return true;
}

// Outside play the place is simply the anchor's, which must be set. In play the rules may shift
// it. formationPos is refreshed on each call in the anchor's parent frame, whichever form is
// returned.
Vector3 CharacterScript::GetFormationPos(bool _world) {
  Vector3 place = formationAnchor->transform().position();
  if (InPlay() && FM() && BM() && BM()->GetBall() && MCM()) {
    const BallScript& ball = *BM()->GetBall();
    CharaMoveRules::FormationInput in;
    in.inPlay = true;
    in.teamNo = teamNo;
    in.landingSide = MCM()->BallControllTeam() == teamNo;
    in.serveBall = ball.isServeBall;
    in.ballFree = BM()->CheckBallState(BallManager::BallState::FREE);
    // -1 equals neither team, so a ball nobody has touched counts for neither.
    in.lastTouchTeamNo = ball.lastHitChara ? ball.lastHitChara->GetTeamNo() : -1;
    in.frontZone = positionState == PositionState::FRONT_ZONE;
    in.lastTouch = MCM()->CheckLastTouch(teamNo);
    in.ballControlTime = BM()->GetBallControlTime();
    // The questions about a coming attack are asked only when the rule would use the answers;
    // otherwise both fields keep their defaults.
    if (CharaMoveRules::WeighsAttackComing(in)) {
      in.frontAttackComing = ball.lastHitChara && !ball.lastHitChara->IsBackZone() &&
                             FM()->CheckInFrontZone(TeamLocal(BM()->GetBallDropPrediPos()), teamNo);
      const MatchHitter* control = MCM()->GetControlChara(teamNo);
      in.controlCharaSpike = control && control->CheckActionState(ActionState::SPIKE);
    }
    switch (CharaMoveRules::ChooseFormationPull(in)) {
      case CharaMoveRules::FormationPull::NONE: break;
      case CharaMoveRules::FormationPull::MID_COURT: {
        // Depth is changed as a share of the court and converted back, so the player keeps its
        // place across the width.
        Vector3 per = FM()->ConvertLocalPosPer(place, teamNo);
        per.z = CharaMoveRules::PullToMidCourt(per.z);
        place = FM()->ConvertPosPerToWorld(per, teamNo);
        break;
      }
      case CharaMoveRules::FormationPull::NET: {
        Vector3 local = TeamLocal(place);
        // Only the depth is replaced, by the line one body width from the centre on the team's own
        // side.
        local.z = TeamLocal({0.0f, 0.0f, NetDepthWorldZ()}).z;
        place = FM()->ConvertWorldPos(local, teamNo);
        break;
      }
    }
    if (positionState == PositionState::BACK_ZONE) {
      // Applied after the pulls, so none of them brings a back player up to the attack line. With
      // the line at 0.6 the cap is 0.55, and a place at 0.7 is drawn back to it.
      float cap = FM()->AttackLineDepthPer(teamNo) - 0.05f;
      Vector3 per = FM()->ConvertLocalPosPer(place, teamNo);
      if (per.z > cap) {
        per.z = cap;
        place = FM()->ConvertPosPerToWorld(per, teamNo);
      }
    }
  }
  engine::Transform* parent = formationAnchor->transform().parent();
  formationPos = parent ? parent->InverseTransformPoint(place) : place;
  return _world ? place : formationPos;
}

float CharacterScript::NetDepthWorldZ() const {
  float centreZ = FM()->fieldData.GetCenterPos().z;
  // With the centre at 0 and a body width of 1, team 0 stands at -1 and the other team at +1.
  // Needs the field manager, which the callers check first.
  return teamNo == 0 ? centreZ - charaBodySize : centreZ + charaBodySize;
}

void CharacterScript::RunTo(Vector3 goal, Vector3 lookPos) {
  // Replaces the goal alone, so detours under way survive although this runs each frame.
  movePoslist.SetGoal(goal);
  float distance = Vector3::Distance(transform().position(), movePoslist.Goal());
  if (MoveTarget(std::min(distance, SYSTEM_MOVE_SPEED), STOP_CHECK_DISTANCE, 1.0f)) {
    LookTarget(lookPos);
  } else if (BM()) {
    // Once there, the player watches the ball instead of the place it was running to.
    LookTarget(BM()->GetBallPos(true));
  }
}

void CharacterScript::MoveBlockingPos() {
  if (!FM() || !BM() || !MCM()) return;
  Vector3 ground = BM()->GetBallDropPrediPosGround();
  int landing = MCM()->BallControllTeam();
  Vector3 goal;
  // The front zone is that of the side where the ball is expected, so blockers go to the net for a
  // ball dropping near it and otherwise hold formation.
  if (FM()->CheckInCourt(ground, 0.0f) && FM()->CheckInFrontZone(FM()->ConvertLocalPos(ground, landing), landing)) {
    goal = {BM()->GetBallDropPrediPos().x, transform().position().y, NetDepthWorldZ()};
  } else {
    goal = GetFormationPos(true);
  }
  RunTo(goal, BM()->GetBallDropPrediPos());
}

bool CharacterScript::CheckMoveBallDropPorediPos() const {
  if (!MGM() || !MGM()->CheckGameState(MainGameManager::GameState::IN_PLAY)) return false;
  if (!MCM() || MCM()->CheckLastTouched() || !FM() || !BM() || !BM()->GetBall()) return false;
  const BallScript& ball = *BM()->GetBall();
  Vector3 drop = BM()->GetBallDropPrediPos();
  if (ball.lastHitChara) {
    bool own = FM()->CheckInCourt(drop, static_cast<float>(teamNo), 0.0f);
    // A ball last touched by the opponents is chased only when it will land in the own court.
    if (ball.lastHitChara->GetTeamNo() != teamNo && !own) return false;
    // After the own side's touch the ball is left if it drops in the other court; one going out on
    // neither side is still worth saving.
    if (ball.lastHitChara->GetTeamNo() == teamNo && !own &&
        FM()->CheckInCourt(drop, static_cast<float>(opponentTeamNo), 0.0f))
      return false;
  }
  bool otherControlled = ball.lastControlChara && ball.lastControlChara->GetTeamNo() != teamNo;
  // A serve is chased only if a player of the other team had control last, so a team does not run
  // after its own.
  if (!otherControlled && ball.isServeBall) return false;
  // The reaction delay must have run out first, except on a serve, which is chased at once.
  return moveDelay <= 0.0f || ball.isServeBall;
}

void CharacterScript::MoveBallDropPorediPos() {
  if (!FM() || !BM() || !BM()->GetBall()) return;
  Vector3 drop = BM()->GetBallDropPrediPos();
  // By its value this points from the player towards the centre. Subtracting it below moves the
  // goal away from the centre by half the ball's movement: a player behind the centre and a step
  // of 0.2 give a goal 0.1 further back than the drop.
  Vector3 awayFromCentre = (FM()->fieldData.GetCenterPos() - transform().position()).Normalized();
  float halfStep = BM()->GetBall()->GetMoveVec(false).Magnitude() * 0.5f;
  RunTo(drop - awayFromCentre * halfStep, drop);
}

void CharacterScript::MoveFormationPos() {
  Vector3 place = GetFormationPos(true);
  RunTo(place, place);
}

void CharacterScript::SettingReturnBench(Vector3 _benchPos) {
  // A kinematic body ignores forces, so without this Move could not bring the player home.
  rigid->SetIsKinematic(false);
  ResetObjPosition();
  returnBenchPos = _benchPos;
  SetAction(&CharacterScript::AiReturnBench, true, true);
}

void CharacterScript::AiReturnBench() {
  if (!isInitAiAction) {
    isInitAiAction = true;
    movePoslist.Reset(returnBenchPos);
    // On this layer the player passes through others and the net, so the straight run below needs
    // no detours.
    SettingLayer(GameDataParams::LAYER_INVISIBLE_CHARA);
  }
  Vector3 toward = returnBenchPos - transform().position();
  float distance = toward.Magnitude();
  // Hidden one and a half body widths short of the spot, so it need not be reached exactly.
  if (distance <= kBenchHideDistance * charaBodySize) {
    ShowCharacter(false);
    return;
  }
  Move(toward.Normalized(), std::min(distance, SYSTEM_MOVE_SPEED), std::clamp(distance, SYSTEM_SPEED_MIN, SYSTEM_SPEED_MAX));
}

void CharacterScript::AiReturnFromBench() {
  movePoslist.SetGoal(GetFormationPos(true));
  // The distance also serves as the speed factor, held within limits, so a player far from its
  // place hurries and slows on arrival.
  float distance = Vector3::Distance(transform().position(), movePoslist.Goal());
  if (!MoveTarget(RUN_SPEED, STOP_CHECK_DISTANCE, std::clamp(distance, SYSTEM_SPEED_MIN, SYSTEM_SPEED_MAX)))
    LookForward();
}

void CharacterScript::SettingGameStartPos(Vector3 _pos) {
  ResetObjPosition();
  gameStartStandbyPos = _pos;
  rigid->SetPosition(_pos);
  // Both places are set so that the move does not show up as a sprint in the next frame.
  prevPos = nowPos = _pos;
}

bool CharacterScript::CheckKickoffPosition() const {
  return Vector3::Distance(transform().position(), gameStartStandbyPos) <= STOP_CHECK_DISTANCE;
}

void CharacterScript::StartMovePos(Vector3 _pos, float, float _moveSpeedMag, bool _isReturn) {
  // Must come before the waypoints are filled further down, because it empties them.
  SetAction(&CharacterScript::AiMovePos, true, true);
  ResetObjPosition();
  movePos = _pos;
  if (BM()) movePos.y = BM()->GetBallPos(true).y;
  movePoslist.Reset(movePos);
  isMovePos = true;
  if (_isReturn) {
    isMoveReturn = true;
    // The starting point is kept here; AiMovePos uses it for the way back.
    moveReturnPos = transform().position();
  }
  rigid->SetIsKinematic(false);
  moveSpeedMag = _moveSpeedMag;
  engine::Log::Write(LOG_TAG, "移動先 = (" + std::to_string(movePos.x) + ", " + std::to_string(movePos.y) + ", " +
                                  std::to_string(movePos.z) + ")");
  // In this state MoveAnimation does nothing, so the limbs keep the neutral pose during the move.
  action.actionState = ActionState::MOVE_POS;
}

void CharacterScript::AiMovePos() {
  // The behaviour stays set after arrival, and this flag makes its further calls do nothing.
  if (!isMovePos) return;
  float distance = Vector3::Distance(transform().position(), movePos);
  if (MoveTarget(SYSTEM_MOVE_SPEED, STOP_CHECK_DISTANCE,
                 std::clamp(distance * moveSpeedMag, SYSTEM_SPEED_MIN, SYSTEM_SPEED_MAX)))
    return;
  isMovePos = false;
  // MoveTarget stops within a tolerance, so the last small gap is closed by placing the body.
  rigid->SetPosition(movePos);
  if (!isMoveReturn) return;
  // Cleared before the way back starts, and that trip asks for no return, so the player does not
  // shuttle to and fro.
  isMoveReturn = false;
  StartMovePos(moveReturnPos, 0.0f, moveSpeedMag, false);
}

// True means arrived, the reverse of MoveTarget. The run is straight, without waypoints or
// detours.
bool CharacterScript::RunTowardTarget(Vector3 _pos, float _maxSpeed, float _speedMag) {
  Vector3 toward = _pos - transform().position();
  float distance = toward.Magnitude();
  if (distance <= STOP_CHECK_DISTANCE) return true;
  Move(toward.Normalized(), std::min(distance, _maxSpeed), _speedMag);
  return false;
}

bool CharacterScript::RunTargetCertainTime(Vector3 _pos, float _time, float _moveSpeed) {
  // The time adds up over the calls. With 0.25 s a frame and a limit of 0.5 the player moves on
  // two calls; the third returns false and clears the count for the next run.
  runTime += Dt();
  if (runTime > _time) {
    runTime = 0.0f;
    return false;
  }
  Move((_pos - transform().position()).Normalized(), _moveSpeed);
  return true;
}
