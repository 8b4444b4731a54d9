#pragma once

namespace engine {

// How two surfaces' values meet. When the two sides ask for different rules, the one later in
// this list wins (so Maximum beats Multiply beats Minimum beats Average).
enum class PhysicMaterialCombine { Average, Minimum, Multiply, Maximum };

// Surface of a collider. One friction coefficient (Bullet has no separate static friction);
// bounciness 0 keeps nothing of the approach speed, 1 keeps all of it. Bounces only happen above
// a closing speed of 0.2 units/s, so resting bodies settle.
struct PhysicMaterial {
  float friction = 0.6f;
  float bounciness = 0.0f;
  PhysicMaterialCombine frictionCombine = PhysicMaterialCombine::Average;
  PhysicMaterialCombine bounceCombine = PhysicMaterialCombine::Average;

  static float Combine(float a, PhysicMaterialCombine ruleA, float b, PhysicMaterialCombine ruleB);
};

}  // namespace engine
