/*
 * Times the launches, clones a drawn template into the container and keeps a list of the live
 * copies. Update does the timing and hands over to Launch, which draws the kind, places, paints
 * and activates the copy and restarts the timer. createEffectList is what Clear and FadeOut work
 * through, and PruneDestroyed drops the copies that have ended by themselves.
 */
#include "tournament/fireworks/FireWorksManager.h"

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "framework/audio/AudioManager.h"

void FireWorksManager::Awake() {
  // Starting at a full interval (10 s at createRate 1) avoids a long first wait; the test is
  // strict, so the launch comes one frame later.
  nowTime = Interval();
  isCreateEffective.assign(static_cast<std::size_t>(FireworksTypeNum()), true);
}

void FireWorksManager::SetIsPlay(bool value) {
  // A fresh start forgets earlier copies without destroying them: they live out their own time,
  // and Clear and FadeOut no longer reach them.
  if (value && !isPlay) createEffectList.clear();
  isPlay = value;
}

void FireWorksManager::Clear() {
  for (auto it = createEffectList.rbegin(); it != createEffectList.rend(); ++it) {
    if (*it && !(*it)->gameObject().IsDestroying()) gameObject().engine().Destroy(&(*it)->gameObject());
  }
  createEffectList.clear();
}

// Acts on the copies listed now; the launcher plays on, and later copies start unfaded.
void FireWorksManager::FadeOut(float _speed) {
  for (auto it = createEffectList.rbegin(); it != createEffectList.rend(); ++it) {
    if (*it) (*it)->FadeOut(_speed);
  }
}

void FireWorksManager::SetIsCreateEffective(bool _effective, int _index) {
  const int count = FireworksTypeNum();
  if (count == 0) return;
  // An index out of range is logged and then clamped: with five kinds, 9 sets kind 4.
  if (_index < 0 || _index >= count) engine::Log::Write(LOG_TAG, "index is out of range : " + std::to_string(_index));
  isCreateEffective.resize(static_cast<std::size_t>(count), true);
  isCreateEffective[static_cast<std::size_t>(std::clamp(_index, 0, count - 1))] = _effective;
}

void FireWorksManager::Update() {
  if (!isPlay) return;
  createTime -= engine::Time::DeltaTime();
  // createTime limits a run that doesn't loop; with isLoop set its value no longer matters.
  if (createTime <= 0.0f && !isLoop) return;
  width = areaSize.x * 0.5f;
  height = areaSize.y;
  // With no kind enabled the draw would never end; the launcher waits instead.
  if (nowTime > Interval() && AnyKindEnabled()) Launch();
  nowTime += engine::Time::DeltaTime();
  PruneDestroyed();
}

bool FireWorksManager::AnyKindEnabled() const {
  const auto count = static_cast<std::size_t>(FireworksTypeNum());
  for (std::size_t i = 0; i < count && i < isCreateEffective.size(); ++i)
    if (isCreateEffective[i]) return true;
  return false;
}

// Redraws until an enabled kind comes up, so call it only after AnyKindEnabled has answered true.
int FireWorksManager::DrawKind() const {
  int kind = 0;
  do {
    kind = engine::Random::Range(0, FireworksTypeNum());
  } while (static_cast<std::size_t>(kind) >= isCreateEffective.size() || !isCreateEffective[static_cast<std::size_t>(kind)]);
  return kind;
}

void FireWorksManager::Launch() {
  createFirworksType = DrawKind();
  FireWorksEffect* original = fireWorksList->GetFireworks(createFirworksType);
  if (!original) return;
  const float x = engine::Random::Range(-width, width);
  const float y = engine::Random::Range(0.0f, height);
  engine::GameObject* container = fireWorksCreate ? fireWorksCreate.get() : &gameObject();
  engine::GameObject* copy = gameObject().engine().templates().Clone(original->gameObject(), container);
  copy->transform().SetPosition(transform().position() + engine::Vector3{x, y, 0.0f});
  copy->transform().SetRotation(rotate);
  auto* effect = copy->GetComponent<FireWorksEffect>();
  createEffectList.emplace_back(*effect);
  // Init must precede every use of the systems, because the clone's references may still point
  // into the template.
  effect->Init();

  engine::ParticleSystem* rocket = effect->GetParticleNum() > 0 ? effect->GetParticle()[0].get() : nullptr;
  effectData.Reset(rocket);
  // Stretched before the copy is activated, as its systems play on awake; the explosion sound
  // below gets the same stretched lifetime.
  if (rocket) rocket->startLifetime *= engine::Random::Range(ExplosionRangeMin, ExplosionRangeMax);
  PaintColours(*effect);

  copy->SetActive(true);
  if (auto audio = AudioManager::Instance()) {
    audio->SePlay(AudioManager::SE_INDEX::FIREWORKS_SHOOT_UP, false, 0, 0.25f);
    audio->SePlay(AudioManager::SE_INDEX::FIREWORKS_EXPLO, false, 0, 1, 1, rocket ? rocket->startLifetime : 0.0f);
  }
  nowTime = 0.0f;
}

// A template system left white takes the colour of the system before it; any other colour
// asks for a fresh one.
void FireWorksManager::PaintColours(FireWorksEffect& effect) {
  startColor = DrawColour();
  effect.SetColor(0, startColor);
  for (int j = 1; j < effect.GetParticleNum(); ++j) {
    // The template colour is read before it is overwritten. For a white rocket, a tinted burst and
    // a white burst, the rocket gets one colour and both bursts share a second.
    engine::Color own = effect.GetColor(j);
    if (!(own.r == 1.0f && own.g == 1.0f && own.b == 1.0f)) startColor = DrawColour();
    effect.SetColor(j, startColor);
  }
}

engine::Color FireWorksManager::DrawColour() {
  const float r = engine::Random::Range(redColorMin, redColorMax);
  const float g = engine::Random::Range(greenColorMin, greenColorMax);
  const float b = engine::Random::Range(blueColorMin, blueColorMax);
  return {r, g, b, 1.0f};
}

void FireWorksManager::PruneDestroyed() {
  // Walking backwards keeps the indices still to be visited valid after an erase.
  for (std::size_t i = createEffectList.size(); i-- > 0;) {
    const auto& effect = createEffectList[i];
    if (!effect || effect->gameObject().IsDestroying()) createEffectList.erase(createEffectList.begin() + static_cast<long>(i));
  }
}
