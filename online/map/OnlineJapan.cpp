/*
 * Moves a crosshair over the map to a chosen marker, one axis after the other, then zooms the
 * picture in on it. SetAddress or SetAddressRandom picks the marker, Aim fixes the direction and
 * the first axis, and Update steps along until Arrive either picks the next marker or calls
 * playFase1. The steps work on targetPos and the four move flags; the crosshair object itself only
 * receives the result at the end of Update.
 */
#include "online/map/OnlineJapan.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/UiImage.h"
#include "engine/tween/Tween.h"
#include "framework/geometry/CalcManager.h"

namespace {

void PlaySe(AudioManager::SE_INDEX index) {
  if (auto audio = AudioManager::Instance()) audio->SePlay(index);
}

// A zero distance counts as negative: from 0 to 0 at speed 4 the first step lands on -4, still
// within ARRIVE_RANGE, so that leg ends at once.
float Toward(float from, float to, float speed) { return to - from > 0.0f ? speed : -speed; }

}  // namespace

void OnlineJapan::Start() {
  if (target) targetPos = target->transform().localPosition();
  targetMove = {0, 0, 0};
  // Replaces the x and y just read, so only the crosshair's own z survives from the line that read
  // it.
  DefaultPos();
  if (targetEffect) targetEffect->Stop();
  if (fadeEffect) fadeEffect->Stop();
  addressPos = {0, 0};
}

void OnlineJapan::DefaultPos() {
  targetPos = {DEFAULT_POS.x, DEFAULT_POS.y, targetPos.z};
  targetMove = {0, 0, 0};
  randomMode = false;
  MoveXFlg = false;
  MoveYFlg = false;
  MoveXEndFlg = true;
  MoveYEndFlg = true;
  randomInterval = 0.0f;
}

void OnlineJapan::SetAddressRandom() {
  address = engine::Random::Range(0, static_cast<int>(addressObject.size()));
  Aim(RANDOM_SPEED);
}

// After DefaultPos the interval is 0, so the next Update picks the first marker without a wait.
void OnlineJapan::RandomStart() { randomMode = true; }

void OnlineJapan::SetAddress(int _address) {
  PlaySe(AudioManager::SE_INDEX::ONLINE_TARGET1);
  randomMode = false;
  // A peer's record may carry any number: one outside the markers aims at the first.
  const int count = static_cast<int>(addressObject.size());
  address = _address >= 0 && _address < count ? _address : 0;
  Aim(TARGET_SPEED);
}

// The direction is fixed here for the whole trip. Neither speed exceeds ARRIVE_RANGE, so a step
// cannot jump over the window of 4 units on both sides of the marker. With no usable marker the
// aim is the map's centre, (0, 0).
void OnlineJapan::Aim(float speed) {
  MoveXFlg = false;
  MoveYFlg = false;
  MoveXEndFlg = false;
  MoveYEndFlg = false;
  addressPos = {0, 0};
  if (address >= 0 && address < static_cast<int>(addressObject.size()) && addressObject[address]) {
    engine::Vector3 marker = addressObject[address]->transform().localPosition();
    addressPos = {marker.x, marker.y};
  }
  targetMove = {Toward(targetPos.x, addressPos.x, speed), Toward(targetPos.y, addressPos.y, speed), 0};
  if (CalcManager::GetHalfProbability()) {
    MoveYFlg = true;
  } else {
    MoveXFlg = true;
  }
}

void OnlineJapan::Update() {
  // X comes before Y, so when the X leg ends first, the Y leg takes its first step in the same
  // frame; the other way round, X starts a frame later.
  if (MoveXFlg) StepX();
  if (MoveYFlg) StepY();
  if (randomMode) UpdateRandom();
  if (target) target->transform().SetLocalPosition(targetPos);
}

void OnlineJapan::StepX() {
  targetPos.x += targetMove.x;
  if (std::fabs(addressPos.x - targetPos.x) > ARRIVE_RANGE) return;
  MoveXFlg = false;
  // The flags are settled before Arrive, because when roaming it runs Aim, which sets them anew
  // for the next trip.
  if (MoveYEndFlg) {
    MoveYFlg = false;
    MoveXEndFlg = true;
    MoveYEndFlg = true;
    Arrive();
  } else {
    MoveYFlg = true;
    MoveXEndFlg = true;
    MoveYEndFlg = false;
  }
}

void OnlineJapan::StepY() {
  targetPos.y += targetMove.y;
  if (std::fabs(addressPos.y - targetPos.y) > ARRIVE_RANGE) return;
  if (MoveXEndFlg) {
    MoveXFlg = false;
    MoveYFlg = false;
    MoveXEndFlg = true;
    MoveYEndFlg = true;
    Arrive();
  } else {
    MoveXFlg = true;
    MoveYFlg = false;
    MoveXEndFlg = false;
    MoveYEndFlg = true;
  }
}

void OnlineJapan::Arrive() {
  if (randomMode) {
    RandomRetarget();
    return;
  }
  productionEnd = true;
  if (playFase1) playFase1();
}

void OnlineJapan::UpdateRandom() {
  if (randomInterval > 0.0f) {
    randomInterval -= engine::Time::DeltaTime();
  } else {
    // When the interval runs out, a new marker is chosen even in mid-trip; arriving sooner also
    // chooses one and restarts the interval.
    RandomRetarget();
  }
}

void OnlineJapan::RandomRetarget() {
  SetAddressRandom();
  randomInterval = engine::Random::Range(RANDOM_INTERVAL_MIN, RANDOM_INTERVAL_MAX);
}

void OnlineJapan::Zoom() {
  if (auto audio = AudioManager::Instance()) {
    audio->SeStop(AudioManager::SE_INDEX::ONLINE_TARGET1);
    audio->SePlay(AudioManager::SE_INDEX::ONLINE_TARGET2);
  }
  if (!japan || !target) return;
  engine::Vector3 at = target->transform().localPosition();
  // The crosshair's place becomes a fraction of the picture: (167.25, 140) gives 0.25 + 0.5 on
  // both axes, so pivot (0.75, 0.75). The origin then moves by (168.25, 141.75), which cancels the
  // shift of the pivot, and the scaling spreads from the crosshair.
  engine::Vector2 pivot{at.x / PIVOT_SIZE.x + 0.5f, at.y / PIVOT_SIZE.y + 0.5f};
  japan->SetPivot(pivot);
  engine::Transform& picture = japan->gameObject().transform();
  engine::Vector3 place{-OFFSET_SIZE.x * (0.5f - pivot.x), -OFFSET_SIZE.y * (0.5f - pivot.y),
                        picture.localPosition().z};
  picture.SetLocalPosition(place);
  // The markers hang under the picture: they stay where they were while its origin moves.
  if (japanContent) japanContent->transform().SetLocalPosition({-place.x, -place.y, 0});
  engine::Tween::ScaleTo(japan->gameObject(), {ZOOM_SCALE, ZOOM_SCALE, 1}, engine::Axes::XY)
      .Local()
      .Time(ZOOM_TIME)
      .Ease(engine::EaseType::linear);
}

void OnlineJapan::StartTargetEffect() {
  if (targetEffect) targetEffect->Play();
  StartRoutine(_SePlay(AudioManager::SE_INDEX::ONLINE_EFFECT1, TARGET_EFFECT_SE_WAIT));
}

void OnlineJapan::StartFadeEffect() {
  if (fadeEffect) fadeEffect->Play();
  StartRoutine(_SePlay(AudioManager::SE_INDEX::ONLINE_EFFECT2, FADE_EFFECT_SE_WAIT));
}

engine::Routine OnlineJapan::_SePlay(AudioManager::SE_INDEX _index, float _waitTime) {
  co_await engine::Wait(_waitTime);
  PlaySe(_index);
}
