/*
 * Treats the local pose as the source and derives world values from it on demand. World setters
 * convert into the parent's space and go through the local setters, which end in MarkWorldStale
 * for a new stamp and stale flags. A later world read recomputes the pose through the parent,
 * while the matrix axes and the inverse have flags of their own and are rebuilt when a point or a
 * child needs them.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"

#include <atomic>

namespace engine {
namespace {

std::atomic<uint64_t> stamps{0};

// The first stamp is 1, so 0 means none yet. Relaxed order is enough, as stamps need only be
// unique and increasing and guard no other data.
uint64_t NextStamp() { return stamps.fetch_add(1, std::memory_order_relaxed) + 1; }

Vector3 Wrap360(Vector3 e) {
  return {Mathf::WrapAngle360(e.x), Mathf::WrapAngle360(e.y), Mathf::WrapAngle360(e.z)};
}

float SafeInverse(float s) { return s == 0.0f ? 0.0f : 1.0f / s; }

Vector3 OnAxis(int axis, float length) {
  return {axis == 0 ? length : 0.0f, axis == 1 ? length : 0.0f, axis == 2 ? length : 0.0f};
}

}  // namespace

Transform* Transform::parent() const {
  GameObject* p = owner_->parent();
  return p ? &p->transform() : nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  owner_->SetParent(newParent ? &newParent->gameObject() : nullptr, worldPositionStays);
}

void Transform::SetLocalPosition(Vector3 p) {
  localPosition_ = p;
  MarkWorldStale();
}

void Transform::SetLocalRotation(Quaternion q) {
  localRotation_ = q.Normalized();
  // The angles last written no longer describe this rotation.
  localEulerHint_.reset();
  MarkWorldStale();
}

void Transform::SetLocalPositionAndRotation(Vector3 p, Quaternion q) {
  localPosition_ = p;
  localRotation_ = q.Normalized();
  localEulerHint_.reset();
  MarkWorldStale();
}

void Transform::SetLocalScale(Vector3 s) {
  localScale_ = s;
  MarkWorldStale();
}

Vector3 Transform::localEulerAngles() const {
  return localEulerHint_ ? *localEulerHint_ : localRotation_.EulerAngles();
}

void Transform::SetLocalEulerAngles(Vector3 degrees) {
  localRotation_ = Quaternion::Euler(degrees);
  // Kept because many angle triples give one rotation, and converting back could return another.
  localEulerHint_ = Wrap360(degrees);
  MarkWorldStale();
}

uint64_t Transform::LatestStamp() { return stamps.load(std::memory_order_relaxed); }

void Transform::MarkWorldStale() {
  // Taken even if the object is already stale, so two moves with no read between them still give
  // two stamps.
  localStamp_ = NextStamp();
  MarkSubtreeStale();
}

void Transform::MarkSubtreeStale() {
  if (worldStale_) return;
  worldStale_ = true;
  // The matrix flag is left to RecomputeWorld, which runs before the matrix can be read.
  inverseStale_ = true;
  for (const auto& child : owner_->children()) child->transform().MarkSubtreeStale();
}

// The pose needs only the parent's matrix: this object's own is built when a point is placed or
// a child asks for it, which most moving objects never do between two moves.
void Transform::RecomputeWorld() const {
  if (Transform* p = parent()) {
    // LocalToWorld refreshes the parent first; the next two lines read its cached fields directly
    // and depend on that.
    localToWorld_.origin = p->LocalToWorld().Apply(localPosition_);
    worldRotation_ = (p->worldRotation_ * localRotation_).Normalized();
    worldScale_ = Vector3::Scale(p->worldScale_, localScale_);
  } else {
    localToWorld_.origin = localPosition_;
    worldRotation_ = localRotation_;
    worldScale_ = localScale_;
  }
  worldPosition_ = localToWorld_.origin;
  matrixStale_ = true;
  worldStale_ = false;
  worldStamp_ = NextStamp();
}

void Transform::RebuildMatrix() const {
  const float scale[3]{localScale_.x, localScale_.y, localScale_.z};
  const Transform* p = parent();
  const Affine* up = p ? &p->LocalToWorld() : nullptr;
  for (int axis = 0; axis < 3; ++axis) {
    // Each column is where a unit axis lands. With local scale (2, 1, 1), no rotation and a parent
    // scaled by 3, the first is (6, 0, 0). Turn leaves out the origin, as directions do not shift.
    Vector3 local = localRotation_ * OnAxis(axis, scale[axis]);
    localToWorld_.axes[axis] = up ? up->Turn(local) : local;
  }
  matrixStale_ = false;
}

// The parent's inverse followed by this object's: x ↦ S⁻¹·R⁻¹·(x − p).
void Transform::RebuildInverse() const {
  Quaternion back = localRotation_.Inverse();
  Vector3 inverseScale{SafeInverse(localScale_.x), SafeInverse(localScale_.y), SafeInverse(localScale_.z)};
  auto own = [&](Vector3 v) { return Vector3::Scale(inverseScale, back * v); };
  if (Transform* p = parent()) {
    const Affine& up = p->WorldToLocal();
    for (int axis = 0; axis < 3; ++axis) worldToLocal_.axes[axis] = own(up.axes[axis]);
    // With an unrotated, unscaled parent at x = 10, local x = 3 and scale 2, this gives (-10 - 3)
    // / 2 = -6.5; world x = 15 then maps to 7.5 - 6.5 = 1.
    worldToLocal_.origin = own(up.origin - localPosition_);
  } else {
    for (int axis = 0; axis < 3; ++axis) worldToLocal_.axes[axis] = own(OnAxis(axis, 1.0f));
    worldToLocal_.origin = own(-localPosition_);
  }
  inverseStale_ = false;
}

void Transform::SetPosition(Vector3 world) {
  Transform* p = parent();
  SetLocalPosition(p ? p->InverseTransformPoint(world) : world);
}

void Transform::SetRotation(Quaternion world) {
  Transform* p = parent();
  // World rotation is parent times local, so the parent's inverse goes on the left.
  SetLocalRotation(p ? p->rotation().Inverse() * world : world);
}

void Transform::SetPositionAndRotation(Vector3 world, Quaternion worldRotation) {
  Transform* p = parent();
  if (!p) {
    SetLocalPositionAndRotation(world, worldRotation);
    return;
  }
  SetLocalPositionAndRotation(p->InverseTransformPoint(world), p->rotation().Inverse() * worldRotation);
}

void Transform::Translate(Vector3 delta, Space space) {
  // A Self delta is turned but not scaled: (1, 0, 0) moves one world unit even on an object scaled
  // by 2.
  SetPosition(position() + (space == Space::Self ? rotation() * delta : delta));
}

void Transform::Rotate(Vector3 eulerDegrees, Space space) {
  Quaternion r = Quaternion::Euler(eulerDegrees);
  if (space == Space::Self) {
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    SetLocalRotation(localRotation_ * r);
  } else {
    SetRotation(r * rotation());
  }
}

void Transform::LookAt(Vector3 worldTarget, Vector3 worldUp) {
  Vector3 dir = worldTarget - position();
  // A target within about 1e-6 units gives no usable direction, so the rotation stays.
  if (dir.SqrMagnitude() > 1e-12f) SetRotation(Quaternion::LookRotation(dir, worldUp));
}

void Transform::CopyLocalFrom(const Transform& other) {
  localPosition_ = other.localPosition_;
  localRotation_ = other.localRotation_;
  localScale_ = other.localScale_;
  localEulerHint_ = other.localEulerHint_;
  MarkWorldStale();
}

}  // namespace engine
