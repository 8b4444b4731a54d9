/*
 * Draws three independent angles between 0 and 360 degrees and sets them as the local rotation,
 * replacing the one it had.
 */
#include "framework/effects/ParticleSystemRotation.h"

#include "engine/core/Random.h"
#include "framework/geometry/TransformExtension.h"

void ParticleSystemRotation::Start() {
  float x = engine::Random::Range(0.0f, 360.0f);
  float y = engine::Random::Range(0.0f, 360.0f);
  float z = engine::Random::Range(0.0f, 360.0f);
  TransformExtension::SetLocalEulerAngles(transform(), x, y, z);
}
