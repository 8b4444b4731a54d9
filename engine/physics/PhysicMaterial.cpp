/*
 * Blends one value from each of two touching surfaces into a single number.
 */
#include "engine/physics/PhysicMaterial.h"

#include <algorithm>

namespace engine {

float PhysicMaterial::Combine(float a, PhysicMaterialCombine ruleA, float b, PhysicMaterialCombine ruleB) {
  // Declaration order of the enumerators decides: Average against Multiply multiplies, so 0.6 and
  // 0.5 give 0.3.
  switch (std::max(ruleA, ruleB)) {
    case PhysicMaterialCombine::Average: return (a + b) * 0.5f;
    case PhysicMaterialCombine::Minimum: return std::min(a, b);
    case PhysicMaterialCombine::Multiply: return a * b;
    case PhysicMaterialCombine::Maximum: return std::max(a, b);
  }
  return (a + b) * 0.5f;
}

}  // namespace engine
