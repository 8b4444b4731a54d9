/*
 * Moves a text that fills or exceeds its box leftwards in a loop; OnEnable resets place and wait,
 * and Update calls it again when the text changes.
 */
#include "services/ads/NativeAdTextScroll.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void NativeAdTextScroll::Awake() { mPosXDef = transform().localPosition().x; }

void NativeAdTextScroll::OnEnable() {
  mStartInterval = START_INTERVAL;
  mShowText = mText ? mText->text() : std::string();
  engine::Vector3 at = transform().localPosition();
  transform().SetLocalPosition({mPosXDef, 0.0f, at.z});
}

float NativeAdTextScroll::TextWidth() const { return mText ? mText->size().x : 0.0f; }

void NativeAdTextScroll::Update() {
  if (!mText) return;
  if (mText->text() != mShowText) {
    OnEnable();
    return;
  }
  if (TextWidth() < BOX_WIDTH) return;
  if (mStartInterval >= 0.0f) {
    mStartInterval -= engine::Time::DeltaTime();
    return;
  }
  transform().Translate({-SCROLL_SPEED * engine::Time::DeltaTime(), 0.0f, 0.0f});
  engine::Vector3 at = transform().localPosition();
  // With a 500 wide text starting at 0, passing -500 puts it at 400, the box width, and it scrolls
  // on without another wait.
  if (at.x - mPosXDef <= -TextWidth()) transform().SetLocalPosition({BOX_WIDTH, 0.0f, at.z});
}
