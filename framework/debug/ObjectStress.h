#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"

// Lets a set of sprites swell and shrink gently without end; the pulse holds while the first
// finger rests on the object (its collider, as the touch picture sees it) and starts again from
// its beginning shortly after the release. Without a touch picture the object is never touched.
class ObjectStress : public engine::Component {
 public:
  void Awake() override;
  void Update() override;
  void ResetScale();

  // The sprites that pulse, by their objects.
  std::vector<engine::Ref<engine::GameObject>> mSprite;
  float STRESS_SPEED = 2.0f;
  float STRESS_SCALE = 1.2f;

  float PressInterval() const { return pressInterval; }
  float Time() const { return mTime; }

 private:
  std::vector<engine::Vector3> mSpriteSize;
  float mTime = 0.0f;
  float pressInterval = 0.0f;
};
