#include "engine/physics/BoxCollider.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
// Flat boxes (a tap area of zero depth) keep a sliver of thickness so rays still find them.
constexpr float kMinHalfExtent = 5e-4f;
}  // namespace

void BoxCollider::SetSize(Vector3 size) {
  size_ = {std::fabs(size.x), std::fabs(size.y), std::fabs(size.z)};
  ShapeChanged();
}

std::unique_ptr<btCollisionShape> BoxCollider::CreateShape(Vector3 s) const {
  auto half = [](float size, float scale) { return std::max(std::fabs(size * scale) * 0.5f, kMinHalfExtent); };
  btVector3 h(half(size_.x, s.x), half(size_.y, s.y), half(size_.z, s.z));
  auto box = std::make_unique<btBoxShape>(h);
  // Bullet keeps its margin inside the box; a small box needs a small margin.
  box->setMargin(std::clamp(h.minAxis() * 0.1f, 1e-4f, 0.04f));
  return box;
}

}  // namespace engine
