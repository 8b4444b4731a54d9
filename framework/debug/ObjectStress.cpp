/*
 * Scales sprites along a sine wave, relative to the sizes Awake recorded. A touch, and the short
 * wait after it, leaves them at their current scale.
 */
#include "framework/debug/ObjectStress.h"

#include <cmath>

#include "engine/core/Time.h"
#include "framework/input/TouchManager.h"

void ObjectStress::Awake() {
  mTime = 0.0f;
  mSpriteSize.clear();
  // An empty entry still records a size, so both lists keep the same indexes.
  for (const auto& sprite : mSprite) mSpriteSize.push_back(sprite ? sprite->transform().localScale() : engine::Vector3{1, 1, 1});
}

void ObjectStress::ResetScale() {
  mTime = 0.0f;
  for (size_t i = 0; i < mSprite.size() && i < mSpriteSize.size(); ++i) {
    if (mSprite[i]) mSprite[i]->transform().SetLocalScale(mSpriteSize[i]);
  }
}

void ObjectStress::Update() {
  const float dt = engine::Time::DeltaTime();
  engine::Ref<TouchManager> touch = TouchManager::Instance();
  if (touch && touch->CheckHitObject(&gameObject())) {
    if (touch->CheckTouchUp()) {
      pressInterval = 0.2f;
      mTime = 0.0f;
    }
    return;
  }
  if (pressInterval > 0.0f) {
    pressInterval -= dt;
    return;
  }
  mTime += dt;
  // With STRESS_SCALE at 1.2 the factor runs between 1.0 and 1.12 and starts at 1.06 when mTime is
  // 0.
  const float factor = 1.0f + 0.05f * STRESS_SCALE * (1.0f + std::sin(mTime * STRESS_SPEED));
  for (size_t i = 0; i < mSprite.size() && i < mSpriteSize.size(); ++i) {
    if (mSprite[i]) mSprite[i]->transform().SetLocalScale(mSpriteSize[i] * factor);
  }
}
