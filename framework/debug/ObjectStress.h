#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"

// Lets a set of sprites swell and shrink gently without end; the pulse holds while the first
// finger rests on the object and starts again from its beginning shortly after the release.
class ObjectStress : public engine::Component {
 public:
  // What the touch manager answers for finger 0: does it hit this object, is it lifted in
  // this frame. Until the touch manager lands these are set by whoever places the component;
  // unset, the object is never touched.
  struct FingerProbe {
    std::function<bool(const engine::GameObject&)> CheckHitObject;
    std::function<bool()> CheckTouchUp;
  };

  void Awake() override;
  void Update() override;
  void ResetScale();

  // The sprites that pulse, by their objects.
  std::vector<engine::Ref<engine::GameObject>> mSprite;
  float STRESS_SPEED = 2.0f;
  float STRESS_SCALE = 1.2f;
  FingerProbe finger;

  float PressInterval() const { return pressInterval; }
  float Time() const { return mTime; }

 private:
  bool FingerOnObject() const;

  std::vector<engine::Vector3> mSpriteSize;
  float mTime = 0.0f;
  float pressInterval = 0.0f;
};
