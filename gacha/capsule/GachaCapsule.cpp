/*
 * Runs a capsule from its random tint through its collisions to its opening. Contacts go first to
 * hitCallBack and then to the capsule's own reactions, which depend on the other object's tag.
 * Opening is a timed routine that starts tweens and waits between them, with shorter waits when
 * five capsules are opened. The rare effects sit in one list, where entry 0 is the aura and entry
 * 1 the shot, and each use checks that its entry exists.
 */
#include "gacha/capsule/GachaCapsule.h"

#include <array>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/tween/Tween.h"
#include "framework/audio/AudioManager.h"
#include "framework/widgets/ColorPalet.h"

namespace {
using SE = AudioManager::SE_INDEX;
// Yellow is left out because ReactToBall uses it to show a rare capsule.
constexpr std::array<engine::Color, 5> kPalette{ColorPalet::red, ColorPalet::green, ColorPalet::blue, ColorPalet::cyan,
                                                ColorPalet::magenta};
constexpr float kAuraDelay = 0.7f;
constexpr engine::Vector3 kOpenTurn{0.0f, 0.0f, 45.0f};
constexpr engine::Vector3 kShake{-20.0f, -20.0f, 0.0f};
constexpr float kShakeTime = 0.6f;
constexpr float kLidMoveTime = 3.0f;
constexpr float kLidTurnTime = 0.05f;

void PlaySe(SE se, float volume = 1.0f) {
  if (auto audio = AudioManager::Instance()) audio->SePlay(se, false, 0.0f, volume);
}

void Reparent(engine::GameObject& object, engine::GameObject* parent) { object.SetParent(parent, true); }

void SetLayerRecursively(engine::GameObject& object, int layer) {
  object.SetLayer(layer);
  for (const auto& child : object.children()) SetLayerRecursively(*child, layer);
}
}  // namespace

engine::Color GachaCapsule::BlendColor(engine::Color palette, float colorCorr) {
  float white = 1.0f - colorCorr;
  return {palette.r * colorCorr + white, palette.g * colorCorr + white, palette.b * colorCorr + white,
          palette.a * colorCorr + white};
}

void GachaCapsule::Awake() {
  // The renderer must be found before the tint below, since SetColor does nothing without it.
  if (lowerLid) capsuleRenderer = lowerLid->GetComponent<engine::MeshRenderer>();
  isPocketIn = false;
  int k = engine::Random::Range(0, static_cast<int>(kPalette.size()));
  // The modulo keeps the index in range even for a draw equal to the palette size: 5 would wrap to
  // 0.
  SetColor(BlendColor(kPalette[static_cast<std::size_t>(k) % kPalette.size()], COLOR_CORR));
}

void GachaCapsule::Update() {
  if (isPocketIn) pocketInTime += engine::Time::DeltaTime();
}

void GachaCapsule::OnCollisionEnter(const engine::Collision& collision) {
  engine::GameObject& other = collision.gameObject();
  // The callback comes before ReactToBall changes the ball's tag, so a listener that tests for
  // "Ball" still recognises it.
  if (!isPocketIn && hitCallBack) hitCallBack(other);
  if (other.CompareTag("Ball")) ReactToBall(other);
  // Louder for harder landings: a vertical relative velocity of 5 gives a volume of 0.5.
  if (other.CompareTag("Field")) PlaySe(SE::RUN, collision.relativeVelocity.y / FLOOR_VOLUME_DIVISOR);
}

void GachaCapsule::OnTriggerEnter(engine::Collider& other) {
  if (!isPocketIn && hitCallBack) hitCallBack(other.gameObject());
}

void GachaCapsule::ReactToBall(engine::GameObject& ball) {
  // Each ball counts as a ball on its first contact only.
  ball.SetTag("Object");
  if (isRare) {
    PlaySe(SE::BALL_GAUGE_MAX);
    SetColor(ColorPalet::yellow);
    if (!rareEffect.empty() && rareEffect[0]) rareEffect[0]->gameObject().SetActive(true);
  }
  // A burst that is still playing is left alone, neither restarted nor moved again.
  if (hitEffect && !hitEffect->isPlaying()) PlayHitBurst();
}

void GachaCapsule::PlayHitBurst() {
  PlaySe(SE::CHARA_BREAK);
  hitEffect->Play();
  // The burst stays where it happened instead of following the capsule.
  engine::GameObject* parent = gameObject().parent();
  // The new parent is one level above the capsule's own parent, or none when the capsule has no
  // parent.
  Reparent(hitEffect->gameObject(), parent ? parent->parent() : nullptr);
}

void GachaCapsule::Open(OpenCallBack _OnOpenCapsule, bool _isFive) {
  // Colliders go off before the capsule is moved and enlarged, those on inactive children
  // included, so that it pushes nothing on its way.
  for (auto* collider : gameObject().GetComponentsInChildren<engine::Collider>(true)) collider->SetEnabled(false);
  OnOpenCapsule = std::move(_OnOpenCapsule);
  StartRoutine(_Open(_isFive));
}

// The waits add up to 1.3 seconds for one of five (0.3 + 0.2 + 0.8) and 3.6 for a single capsule
// (2.0 + 0.6 + 1.0).
engine::Routine GachaCapsule::_Open(bool _isFive) {
  float t1 = _isFive ? 0.2f : 1.0f;
  engine::GameObject& self = gameObject();
  if (moveAnchor.size() >= 2) {
    // The capsule opens where its prize shows, and is drawn by the camera that shows it.
    SetLayerRecursively(self, moveAnchor[0]->layer());
    transform().SetPosition(moveAnchor[0]->transform().position());
    transform().SetLocalScale({EXPAND_SCALE, EXPAND_SCALE, EXPAND_SCALE});
    engine::Tween::MoveTo(self, moveAnchor[1]->transform().position()).Time(t1).Ease(engine::EaseType::easeOutQuad);
  }
  if (isRare && !rareEffect.empty() && rareEffect[0]) rareEffect[0]->Play();
  engine::Tween::RotateTo(self, kOpenTurn).Time(t1);
  // Called as the flight begins, before the first wait, and not when the lids part.
  if (OnOpenCapsule) OnOpenCapsule();
  co_await engine::Wait(_isFive ? 0.3f : 2.0f);
  StopRareAuraEffect();
  if (!_isFive) engine::Tween::System().ShakePosition(self, kShake).Time(kShakeTime);
  co_await engine::Wait(_isFive ? 0.2f : 0.6f);
  if (upperLid && lowerLid) {
    using engine::EaseType;
    // The lids drift for 3 seconds, longer than the last wait, so the routine ends while they are
    // still moving.
    engine::Tween::MoveTo(*upperLid, {0.03f, 4.0f, 0.0f}).Time(kLidMoveTime).Ease(EaseType::easeOutExpo).Local();
    engine::Tween::RotateTo(*upperLid, {12.0f, 359.0f, 0.0f}).Time(kLidTurnTime).Ease(EaseType::easeOutExpo).Local();
    engine::Tween::MoveTo(*lowerLid, {0.0f, -4.0f, -0.03f}).Time(kLidMoveTime).Ease(EaseType::easeOutExpo).Local();
    engine::Tween::RotateTo(*lowerLid, {324.0f, 330.0f, 10.0f}).Time(kLidTurnTime).Ease(EaseType::easeOutExpo).Local();
  }
  co_await engine::Wait(_isFive ? 0.8f : 1.0f);
}

void GachaCapsule::Freeze() { SetKinematic(true); }

void GachaCapsule::SetKinematic(bool _value) {
  if (Rigid) Rigid->SetIsKinematic(_value);
}

engine::GameObject& GachaCapsule::GetMoveAnchor(int _index) const {
  // at() throws for an index past the end, and for a negative one too, which the cast turns into a
  // huge value.
  return *moveAnchor.at(static_cast<std::size_t>(_index));
}

bool GachaCapsule::CheckPocketIn() const { return isPocketIn && pocketInTime >= POCKET_IN_TIME; }

void GachaCapsule::SetColor(engine::Color _col) {
  if (!capsuleRenderer) return;
  if (auto* material = capsuleRenderer->material()) material->SetColor("_Color", _col);
}

engine::Color GachaCapsule::GetColor() const {
  // White stands in when there is no renderer or material to read.
  if (!capsuleRenderer || capsuleRenderer->sharedMaterials().empty()) return engine::Color::white();
  return capsuleRenderer->sharedMaterial()->GetColor("_Color");
}

void GachaCapsule::PlayRareAuraEffect() {
  Invoke("DelayRareAuraEffect", kAuraDelay, [this] { DelayRareAuraEffect(); });
}

void GachaCapsule::DelayRareAuraEffect() {
  if (!rareEffect.empty() && rareEffect[0]) rareEffect[0]->Play();
  PlaySe(SE::GACHA_RARE_AURA);
}

void GachaCapsule::StopRareAuraEffect() {
  if (!rareEffect.empty() && rareEffect[0]) rareEffect[0]->Stop();
}

void GachaCapsule::PlayRareShootEffect() {
  if (rareEffect.size() > 1 && rareEffect[1]) rareEffect[1]->Play();
}

engine::Routine GachaCapsule::RareEffectAdjustDirection(bool _isFive) {
  if (rareEffect.empty() || !rareEffect[0]) co_return;
  engine::GameObject& effect = rareEffect[0]->gameObject();
  engine::GameObject* aura = effect.Child(0);
  if (aura) {
    // Moved out from under the effect first, so that switching the effect off below does not hide
    // the aura as well.
    aura->SetParent(&gameObject(), true);
    aura->transform().SetLocalScale({0.5f, 0.5f, 0.5f});
  }
  effect.SetActive(false);
  effect.transform().SetLocalScale({0.5f, 0.5f, 0.5f});
  // The effect stays off for one frame, so that it comes back on as a fresh activation with the
  // new scale.
  co_await engine::NextFrame();
  effect.SetActive(true);
  rareEffect[0]->Play();
  co_await engine::Wait(_isFive ? 0.3f : 2.0f);
  rareEffect[0]->Stop();
  if (aura) aura->SetActive(false);
}
