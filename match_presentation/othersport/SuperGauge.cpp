/*
 * Turns a gauge value into a material cutoff that falls from 1 when empty to 0.25 when full.
 * AddGauge changes the value, Update lets the cutoff follow it, and StartMax switches to the full
 * state with its mark, effects and sounds. From then on Update only pulses the mark, until
 * ResetGauge starts over. The tap handler works only in the full state.
 */
#include "match_presentation/othersport/SuperGauge.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/render/Material.h"
#include "engine/sprite/SpriteCollection.h"
#include "framework/audio/AudioManager.h"
#include "framework/core/StateBaseClass.h"

namespace {
using SE = AudioManager::SE_INDEX;
constexpr engine::Vector3 kTwoPlayerPos{-225.5f, 224.2f, 0.0f};
constexpr engine::Vector3 kPos{-292.2f, 512.6f, 0.0f};
constexpr float kMaxVolume = 0.7f;
}  // namespace

void SuperGauge::Init() {
  // Only member 1 of a two-player game gets the other corner, with the gauge turned upside down.
  bool turned = isTwoPlayer && memberNo == 1;
  transform().SetLocalPosition(turned ? kTwoPlayerPos : kPos);
  transform().SetLocalEulerAngles({0.0f, 0.0f, turned ? 180.0f : 0.0f});
  ResetGauge();
}

void SuperGauge::ResetGauge() {
  cutoff_ = 1.0f;
  gaugeValue = 0.0f;
  isMax_ = false;
  isUseSuperShot = false;
  if (gauge && gauge->material()) {
    gauge->material()->SetFloat(CUTOFF, cutoff_);
    gauge->material()->SetColor(gaugeColor[0]);
  }
  if (maxMark) maxMark->gameObject().SetActive(false);
  for (auto& effect : maxGaugeEffect)
    if (effect) effect->loop = false;
}

void SuperGauge::AddGauge(float value, bool setting) {
  gaugeValue = std::min(gaugeValue + value, gaugeMaxVal);
  // With setting the full state begins at once; otherwise the next Update finds the full value and
  // begins it. The isMax_ test keeps the effects and sounds from starting twice.
  if (setting && gaugeValue >= gaugeMaxVal && !isMax_) StartMax();
}

void SuperGauge::Update() {
  float dt = engine::Time::DeltaTime();
  if (isMax_) {
    pulseTime_ += PULSE_SPEED * dt;
    // The sine is shifted to 0..2, so the scale swings between 1.0 and 1.2 and never drops below
    // normal size.
    float s = 1.0f + 0.1f * (std::sin(pulseTime_) + 1.0f);
    if (maxMark) maxMark->transform().SetLocalScale({s, s, 1.0f});
    return;
  }
  // A half-full gauge of 0.45 gives 1 - 0.75 * 0.45 / 0.9 = 0.625.
  float target = gaugeValue >= gaugeMaxVal ? gaugeMaxCut : 1.0f - (1.0f - gaugeMaxCut) * gaugeValue / gaugeMaxVal;
  // A full gauge skips the smoothing, which would only creep towards 0.25; the exact value makes
  // the test below succeed in the same frame.
  cutoff_ = gaugeValue >= gaugeMaxVal ? gaugeMaxCut : engine::Mathf::Lerp(cutoff_, target, fluctuationSpeed * dt);
  if (gauge && gauge->material()) gauge->material()->SetFloat(CUTOFF, cutoff_);
  if (cutoff_ <= gaugeMaxCut) StartMax();
}

void SuperGauge::StartMax() {
  isMax_ = true;
  cutoff_ = gaugeMaxCut;
  pulseTime_ = 0.0f;
  if (gauge && gauge->material()) gauge->material()->SetColor(gaugeColor[1]);
  SetMark(MARK_MAX);
  for (auto& effect : maxGaugeEffect) {
    if (!effect) continue;
    effect->loop = true;
    effect->Play();
  }
  if (auto audio = AudioManager::Instance()) {
    audio->SePlay(SE::BALL_GAUGE_MAX_2);
    audio->SePlay(SE::MAX_GAUGE, true, 0.0f, kMaxVolume);
  }
}

void SuperGauge::SetMark(const char* name) {
  if (!maxMark) return;
  maxMark->gameObject().SetActive(true);
  if (auto collection = maxMark->collection()) maxMark->SetSprite(collection->Resolve(name));
}

void SuperGauge::ClickChangeUseSuperShot() {
  if (StateBaseClass::CheckPauseFlg(StateBaseClass::PAUSE_LEVEL::GAME) || !isPlayer || !isMax_) return;
  isUseSuperShot = !isUseSuperShot;
  SetMark(isUseSuperShot ? MARK_SHOT : MARK_MAX);
  if (isUseSuperShot) {
    if (superShotReady) superShotReady(memberNo);
    if (auto audio = AudioManager::Instance()) audio->SePlay(SE::BALL_GAUGE_MAX);
  } else if (superShotCancel) {
    superShotCancel(memberNo);
  }
}
