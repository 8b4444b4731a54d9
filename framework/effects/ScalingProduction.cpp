/*
 * Computes the scale each frame from the base that Start stored, so the swing does not accumulate;
 * at speed 1 a cycle takes about 6.28 s.
 */
#include "framework/effects/ScalingProduction.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void ScalingProduction::Start() {
  mDefScale = transform().localScale();
  mScalingTime = 0.0f;
}

void ScalingProduction::Update() {
  mScalingTime += engine::Time::DeltaTime();
  transform().SetLocalScale(mDefScale + mScalingSize * std::sin(mScalingTime * mScalingSpeed));
}
