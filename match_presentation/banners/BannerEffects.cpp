/*
 * Sets up the banners that depart from the common course: some start late, others fill in their
 * texts in Play and then call BeginSequence themselves.
 */
#include "match_presentation/banners/BannerEffects.h"

#include "engine/tween/Tween.h"

void DelayedBannerEffect::SetDelay(float d) {
  delayTime = d;
  // A clock that starts below zero reaches EFFECT_TIME that much later: with a delay of 1.5 and a
  // life of 2 the banner goes after 3.5 seconds.
  effectTime = -d;
}

AdditionalTimeEffect::AdditionalTimeEffect() : BannerEffect({2.0f, 1.0f, 0.5f, 0.5f, 1.0f}) { startOnCreate = false; }

void AdditionalTimeEffect::Play(int time, bool japanese) {
  if (timeText) {
    timeText->SetText(japanese ? "残り時間  " + std::to_string(time) + " 分" : std::to_string(time) + " minutes remain");
  }
  BeginSequence();
}

GoalEffect::GoalEffect() : BannerEffect({2.0f, 1.0f, 0.5f, 0.25f, 1.75f}) { startOnCreate = false; }

void GoalEffect::Play(const std::string& shooter, bool own, bool threePoint) {
  if (ownGoalObject) ownGoalObject->SetActive(own);
  if (shooterObject) shooterObject->SetActive(!own);
  if (!own && shooterText) shooterText->SetText(shooter);
  if (threePoint && threePointObject) {
    threePointObject->SetActive(true);
    // 1800 degrees are five full turns, so the object ends facing as it began.
    engine::Tween::RotateBy(*threePointObject, {1800.0f, 0.0f, 0.0f}).Time(1.0f).Ease(engine::EaseType::easeOutCubic);
  }
  BeginSequence();
}
