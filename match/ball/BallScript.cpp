/*
 * Steps the ball once a match frame and turns its physical contacts into referee calls.
 * UpdateMethod looks for outs first, then handles speed, overlap and trail, and ends with the
 * shadow and outline, which read the position reached by then. Between frames the contact and
 * trigger handlers pass landings to CheckOutOfBounds and antenna touches to the last hitter's
 * team. Both handlers act only on a free ball in play, so touching a held one decides nothing.
 * Catch and SettingThrowPosition make the collider a trigger, and CheckOverlap later makes it
 * solid again.
 */
#include "match/ball/BallScript.h"

#include <algorithm>

#include "data/tables/GameDataParams.h"
#include "data/tables/ResourceName.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshFilter.h"
#include "framework/audio/AudioManager.h"
#include "framework/widgets/ColorPalet.h"
#include "match/ball/BallManager.h"
#include "match/context/MatchContext.h"
#include "match/context/MatchHitter.h"
#include "match/context/MatchTeamControl.h"
#include "match/field/FieldManager.h"
#include "match/referee/MainGameManager.h"

using engine::Color;
using engine::Vector3;
using SE = AudioManager::SE_INDEX;
using Violation = MainGameManager::RuleViolationType;

namespace {
constexpr const char* TAG_CHARACTER = "Character";
constexpr const char* TAG_FIELD = "Field";
constexpr const char* TAG_OBJECT = "Object";
constexpr const char* TAG_ANTENNA = "Antenna";
constexpr const char* TAG_HORIZONTAL_WALL = "HorizontalWall";
constexpr const char* TAG_VERTICAL_WALL = "VerticalWall";
// The ball counts as in or out by its centre grown or shrunk by this part of its radius.
constexpr float kCourtMargin = 0.4f;

// Builds a bit mask with one bit per layer; a layer numbered 3, for example, adds 1 << 3 = 8.
int OverlapLayers() {
  int mask = 0;
  for (std::string_view name :
       {GameDataParams::LAYER_CHARACTER, GameDataParams::LAYER_GOAL, GameDataParams::LAYER_OBJECT}) {
    mask |= 1 << GameDataParams::ConvertLayerNo(name);
  }
  return mask;
}
}  // namespace

// Both hints start yellow, so a spike chance and a pass chance look alike unless the colours are
// set apart.
BallScript::BallScript() : outlineChangeColor{ColorPalet::yellow, ColorPalet::yellow} {}

void BallScript::Init() {
  rigid = gameObject().GetComponent<engine::Rigidbody>();
  collider = gameObject().GetComponent<engine::SphereCollider>();
  if (ballRenderer && ballRenderer->sharedMaterial()) outlineDefSize = ballRenderer->sharedMaterial()->GetFloat("_Outline");
  outlineChangeSize = outlineDefSize * 2.0f;
  // With all three equal, GetMoveVec(false) gives zero until the ball has moved.
  prevPos = nowPos = startPos = transform().position();
  // UpdateShadow rewrites the shadow's scale, so the built scale is kept as its base; scaling the
  // current one would shrink it further each frame.
  if (ballShadow) shadowBaseScale_ = ballShadow->transform().localScale();
  if (rigid) rigid->SetMaxAngularVelocity(MAX_ANGULAR_SPEED);
}

void BallScript::UpdateMethod() {
  CheckFellOff();
  if (InPlay()) {
    KeepMinimumSpeed();
    // InPlay has already vouched for the referee and the field, so both are used here without a
    // null check.
    if (!context->field->CheckOnDesk(transform().position(), 0.0f)) context->referee->OutCourt();
  }
  CheckOverlap();
  if (afterEffect) afterEffect->SetEmitting(manager && manager->CheckBallState(BallManager::BallState::FREE));
  // The old position must be saved before the new one is read: GetMoveVec(false) is the difference
  // between the two.
  prevPos = nowPos;
  nowPos = transform().position();
  UpdateShadow();
  UpdateOutline();
}

void BallScript::CheckFellOff() {
  if (!context || !context->field) return;
  // BallSize is the diameter, so with a radius of 0.3 the ball must sink 0.6 below the court's
  // centre height. isAir is cleared even when no rally is on.
  if (transform().position().y > context->field->fieldData.GetCenterPos().y - BallSize()) return;
  isAir = false;
  if (InPlay()) context->referee->OutCourt();
}

// A moving free ball never slows below the least speed, so it cannot come to rest on a body.
void BallScript::KeepMinimumSpeed() {
  if (!manager || !manager->CheckBallState(BallManager::BallState::FREE) || !rigid) return;
  Vector3 v = rigid->velocity();
  float speed = v.Magnitude();
  // Scales the velocity and keeps its direction: at speed 0.05 the factor is 2, giving 0.1. A
  // speed of zero is left alone, as it has no direction and would divide by zero.
  if (speed <= MIN_SPEED && speed > 0.0f) rigid->SetVelocity(v * (MIN_SPEED / speed));
}

// Reads the physics gravity of the moment, which differs from shot to shot. With y at -9.81, true
// returns -9.81 and false returns 9.81.
float BallScript::GetBallGravity(bool isMinus) const {
  float g = engine::Physics::gravity().y;
  return isMinus ? g : -g;
}

// Two different measures: the body's velocity times 0.075 (a speed of 10 gives 0.75), or the
// distance covered between the last two match frames.
Vector3 BallScript::GetMoveVec(bool useRigid) const {
  if (useRigid) return rigid ? rigid->velocity() * 0.075f : Vector3{};
  return nowPos - prevPos;
}

void BallScript::SetGhost(bool flag) {
  SetIsTrigger(flag);
  if (rigid) rigid->SetUseGravity(!flag);
}

// The body is kinematic while its speeds are cleared, then gets its former mode back, so a held
// ball stays kinematic.
void BallScript::ResetVelocity() {
  if (!rigid) return;
  bool wasKinematic = rigid->isKinematic();
  if (!wasKinematic) rigid->SetIsKinematic(true);
  rigid->SetVelocity({});
  rigid->SetAngularVelocity({});
  if (!wasKinematic) rigid->SetIsKinematic(false);
}

void BallScript::SetIsTrigger(bool flag) {
  if (collider) collider->SetIsTrigger(flag);
}

void BallScript::StartOverlapCheck() {
  isOverlap = true;
  overlapCheckTime = OVERLAP_CHECK_TIME;
  SetIsTrigger(true);
}

// The place in the hands depends on the manager's state, so that state must be set before this
// call; in states other than KEEP and THROW_IN the stand place is not applied.
void BallScript::Catch(const MatchHitter& chara) {
  StartOverlapCheck();
  if (rigid) {
    rigid->SetVelocity({});
    rigid->SetAngularVelocity({});
    rigid->SetIsKinematic(true);
  }
  gameObject().SetParent(&chara.GetRoot(), false);
  isBound = false;
  if (manager && (manager->CheckBallState(BallManager::BallState::KEEP) ||
                  manager->CheckBallState(BallManager::BallState::THROW_IN))) {
    transform().SetLocalPosition(catchPos.stand);
  }
  // Written after the stand place, so a successful catch wins over it.
  if (chara.IsCatchSuccess()) transform().SetLocalPosition(catchPos.catchSuccess);
  SetAfterEffectColor(ColorPalet::white);
  // The players are pointed to, not owned, and must outlive their use here. lastHitChara later
  // decides whose body OnCollisionEnter ignores and which team pays for an antenna touch.
  lastHitChara = &chara;
  lastControlChara = &chara;
}

// catchPos.shoot is a local place, so the ball must still hang on its holder. The overlap check
// starts afresh because the ball is moved.
void BallScript::SettingThrowPosition() {
  StartOverlapCheck();
  transform().SetLocalPosition(catchPos.shoot);
}

// Asked every step: the materials are written only when the outline changes.
void BallScript::ChangeOutline(Color color, bool thickLine) {
  if (!ballRenderer) return;
  float width = thickLine ? outlineChangeSize : outlineDefSize;
  if (outlineWritten_ && color == outlineColor_ && width == outlineWidth_) return;
  for (engine::Material* material : ballRenderer->materials()) {
    material->SetColor("_OutlineColor", color);
    material->SetFloat("_Outline", width);
  }
  outlineWritten_ = true;
  outlineColor_ = color;
  outlineWidth_ = width;
}

// A held, thrown-up or placed ball passes through bodies until it is clear of them.
void BallScript::CheckOverlap() {
  if (!isOverlap) return;
  overlapCheckTime -= engine::Time::DeltaTime();
  if (overlapCheckTime > 0.0f) return;
  // Rearmed before the test, so a ball still inside a body is tested again after 0.05 seconds, not
  // on the next frame.
  overlapCheckTime = OVERLAP_CHECK_TIME;
  float radius = collider ? collider->radius() : 0.0f;
  for (engine::Collider* other : engine::Physics::OverlapSphere(transform().position(), radius, OverlapLayers())) {
    // One foreign collider is enough to stay a trigger; the ball's own is skipped, or it could
    // block itself.
    if (other != collider.get()) return;
  }
  isOverlap = false;
  SetIsTrigger(false);
}

void BallScript::UpdateShadow() {
  if (!ballShadow || !obj || !context || !context->field) return;
  float localHeight = transform().localPosition().y;
  Vector3 pos = obj->transform().position();
  bool show = obj->activeInHierarchy() && localHeight >= 0.0f && context->field->CheckOnDesk(pos, 0.0f);
  ballShadow->gameObject().SetActive(show);
  if (!show) return;
  Vector3 at = ballShadow->transform().position();
  ballShadow->transform().SetPosition({pos.x, at.y, pos.z});
  // Fades with height above the resting centre. With a diameter of 0.6, a local height of 0.3
  // gives 1, and 2.3 gives 1 - 2.0 * 0.25 = 0.5. The scale then stops at 0.8 and the alpha at 0.3,
  // since 0.5 * 0.55 is only 0.275.
  float d = 1.0f - std::min((localHeight - BallSize() * 0.5f) * 0.25f, 1.0f);
  float scale = std::max(d, SHADOW_SIZE_MIN.x);
  ballShadow->transform().SetLocalScale(Vector3::Scale(shadowBaseScale_, {scale, scale, 1.0f}));
  Color c = ballShadow->color();
  c.a = std::max(d * SHADOW_ALPHA_DFE, 0.3f);
  ballShadow->SetColor(c);
}

// The outline tells the human side when a spike or a pass can be played.
void BallScript::UpdateOutline() {
  if (!InPlayAndFree() || !context->team) return ChangeOutline(ColorPalet::black, false);
  int team = context->team->BallControllTeam();
  const MatchHitter* chara = context->team->GetControlChara(team);
  if (!context->team->IsPlayer(team) || !chara) return ChangeOutline(ColorPalet::black, false);
  float y = transform().position().y;
  // The spike is asked first, so it wins when both hints hold.
  if (IsSpikeHint(*chara, team, y)) return ChangeOutline(outlineChangeColor[0], true);
  if (IsPassHint(*chara, y)) return ChangeOutline(outlineChangeColor[1], true);
  ChangeOutline(ColorPalet::black, false);
}

// True between the net border and the player's highest reach, or below the border when
// CheckLastTouch holds for the team. With the court at 0, a jump of 1, a height of 1.8 and a ball
// of 0.6, the reach is 3.4. The caller must have checked context->team and manager.
bool BallScript::IsSpikeHint(const MatchHitter& chara, int team, float y) const {
  if (isServeBall || chara.IsLibero()) return false;
  float border = manager->GetUpperNetBorder();
  float reach = context->field->fieldData.GetCenterPos().y + chara.GetJumpHeight() + chara.GetCharaHeight() + BallSize();
  return (border < y && y < reach) || (context->team->CheckLastTouch(team) && y < border);
}

// The band runs from two ball diameters above the player's head up to the net border, ends
// included. It is empty if that lower edge lies above the border.
bool BallScript::IsPassHint(const MatchHitter& chara, float y) const {
  float low = chara.GetPos().y + chara.GetCharaHeight() + BallSize() * 2.0f;
  return low <= y && y <= manager->GetUpperNetBorder();
}

void BallScript::Show(bool flag) {
  gameObject().SetActive(flag);
  // The shadow is not a child of the ball, so it has to be switched separately.
  if (ballShadow) ballShadow->gameObject().SetActive(flag);
}

void BallScript::SetMesh(std::shared_ptr<engine::Mesh> mesh) {
  engine::MeshFilter* filter = ballRenderer ? ballRenderer->gameObject().GetComponentInChildren<engine::MeshFilter>() : nullptr;
  if (!filter) {
    engine::Log::Write(LOG_TAG, "MeshFilterが見つかりません");
    return;
  }
  filter->SetSharedMesh(std::move(mesh));
}

void BallScript::SetMaterial(std::vector<std::shared_ptr<engine::Material>> materials) {
  if (!ballRenderer) return;
  ballRenderer->SetSharedMaterials(std::move(materials));
  // New materials carry their own outline; without this reset ChangeOutline could take the old
  // values as already written and skip them.
  outlineWritten_ = false;
  if (ballRenderer->sharedMaterial()) outlineDefSize = ballRenderer->sharedMaterial()->GetFloat("_Outline");
  outlineChangeSize = outlineDefSize * 2.0f;
}

void BallScript::SetAfterEffectColor(Color color) {
  if (!afterEffect) return;
  afterEffect->SetStartColor({color.r, color.g, color.b, 0.01f});
  afterEffect->SetEndColor({color.r, color.g, color.b, 0.0f});
}

// Also the null guard for context, referee and field. It does not cover context->team, which
// UpdateOutline tests itself.
bool BallScript::InPlay() const {
  return context && context->referee && context->field && context->referee->CheckInPlay();
}

bool BallScript::InPlayAndFree() const {
  return InPlay() && manager && manager->CheckBallState(BallManager::BallState::FREE);
}

void BallScript::CheckOutOfBounds() {
  if (!InPlay()) return;
  Vector3 pos = transform().position();
  float radius = collider ? collider->radius() : 0.0f;
  // With a radius of 0.3 the margin is 0.12, so a ball just over the line still counts as in.
  if (context->field->CheckInCourt(pos, kCourtMargin * radius)) {
    int side = pos.z > context->field->fieldData.GetCenterPos().z ? 1 : 0;
    if (isPassingOutAntenna) {
      // The fault goes to the team opposite the landing side: a ball down on side 1 is charged to
      // team 0. This path returns before the whistle below.
      context->referee->RuleViolation(Violation::OUT_OF_BOUNDS, 1 - side);
      return;
    }
    context->referee->InCourt(side);
  } else {
    context->referee->OutCourt();
  }
  PlaySe(static_cast<int>(SE::WHISTLE_SHORT));
}

void BallScript::OnCollisionEnter(const engine::Collision& collision) {
  if (!InPlayAndFree()) return;
  const engine::GameObject& other = collision.gameObject();
  bool isCharacter = other.CompareTag(TAG_CHARACTER);
  // Must come before the gravity reset, so that brushing the hitter's own body does not spoil the
  // flight just launched.
  if (isCharacter && lastHitChara && &other == &lastHitChara->GetBody()) return;
  manager->ResetGravity();
  isAir = false;
  PlaySe(static_cast<int>(isCharacter ? SE::CHARA_HIT : SE::COURT_HIT));
  if (other.CompareTag(TAG_ANTENNA)) return ReportOutOfBoundsByLastHitter();
  bool isField = other.CompareTag(TAG_FIELD);
  if (!isField && !other.CompareTag(TAG_OBJECT)) return;
  float radius = collider ? collider->radius() : 0.0f;
  // An object touched well inside the court does not end the rally; here the margin is negative,
  // -0.12 for a radius of 0.3.
  if (!isField && context->field->CheckInCourt(transform().position(), -kCourtMargin * radius)) return;
  // Only a first bounce on the field makes a wave. Touching an object outside also sets isBound,
  // and Catch clears it.
  if (isField && !isBound) BuildWaveEffect();
  isBound = true;
  CheckOutOfBounds();
}

void BallScript::OnTriggerEnter(engine::Collider& other) {
  if (!InPlayAndFree()) return;
  const engine::GameObject& object = other.gameObject();
  if (object.CompareTag(TAG_ANTENNA)) return ReportOutOfBoundsByLastHitter();
  // Reaching a wall is judged by position like a landing, but without the contact sound, the
  // gravity reset or isBound.
  if (object.CompareTag(TAG_HORIZONTAL_WALL) || object.CompareTag(TAG_VERTICAL_WALL)) CheckOutOfBounds();
}

// Nobody is at fault for a ball no one has played.
void BallScript::ReportOutOfBoundsByLastHitter() {
  if (lastHitChara) context->referee->RuleViolation(Violation::OUT_OF_BOUNDS, lastHitChara->GetTeamNo());
}

// Hung on the court's anchor, not on the ball, so the wave stays where the ball landed. The
// template must have been registered by BallTemplate::Register.
void BallScript::BuildWaveEffect() {
  engine::GameObject* anchor = context->field->objAnchor.get();
  gameObject().engine().templates().Instantiate(ResourceName::EFFECT_WAVE, transform().position(),
                                                engine::Quaternion::identity(), anchor);
}

// Takes an int so that the header needs no AudioManager type; without an audio manager nothing is
// played.
void BallScript::PlaySe(int seIndex) const {
  if (auto audio = AudioManager::Instance()) audio->SePlay(static_cast<SE>(seIndex));
}
