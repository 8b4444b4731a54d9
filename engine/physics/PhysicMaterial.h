#pragma once
#include <algorithm>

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

  // Inline: Bullet asks for it twice for every contact point it adds or refreshes.
  static float Combine(float a, PhysicMaterialCombine ruleA, float b, PhysicMaterialCombine ruleB) {
    // Tested in order of use: nearly every surface keeps the default.
    PhysicMaterialCombine rule = std::max(ruleA, ruleB);
    if (rule == PhysicMaterialCombine::Average) return (a + b) * 0.5f;
    if (rule == PhysicMaterialCombine::Minimum) return std::min(a, b);
    if (rule == PhysicMaterialCombine::Multiply) return a * b;
    if (rule == PhysicMaterialCombine::Maximum) return std::max(a, b);
    return (a + b) * 0.5f;
  }
};

}  // namespace engine
