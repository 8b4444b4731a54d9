#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"

namespace engine {
namespace {

Vector3 Wrap360(Vector3 e) {
  return {Mathf::WrapAngle360(e.x), Mathf::WrapAngle360(e.y), Mathf::WrapAngle360(e.z)};
}

Vector3 SafeDivide(Vector3 v, Vector3 s) {
  auto d = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
  return {d(v.x, s.x), d(v.y, s.y), d(v.z, s.z)};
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
  localEulerHint_ = Wrap360(degrees);
  MarkWorldStale();
}

void Transform::MarkWorldStale() {
  if (worldStale_) return;
  worldStale_ = true;
  for (const auto& child : owner_->children()) child->transform().MarkWorldStale();
}

// The same arithmetic as walking the chain at each query, so cached and fresh values agree to
// the bit and a match plays the same with or without the cache.
void Transform::RefreshWorld() const {
  if (!worldStale_) return;
  if (Transform* p = parent()) {
    p->RefreshWorld();
    worldPosition_ = p->TransformPoint(localPosition_);
    worldRotation_ = (p->worldRotation_ * localRotation_).Normalized();
    worldScale_ = Vector3::Scale(p->worldScale_, localScale_);
  } else {
    worldPosition_ = localPosition_;
    worldRotation_ = localRotation_;
    worldScale_ = localScale_;
  }
  worldStale_ = false;
}

Vector3 Transform::position() const {
  RefreshWorld();
  return worldPosition_;
}

void Transform::SetPosition(Vector3 world) {
  Transform* p = parent();
  SetLocalPosition(p ? p->InverseTransformPoint(world) : world);
}

Quaternion Transform::rotation() const {
  RefreshWorld();
  return worldRotation_;
}

void Transform::SetRotation(Quaternion world) {
  Transform* p = parent();
  SetLocalRotation(p ? p->rotation().Inverse() * world : world);
}

Vector3 Transform::lossyScale() const {
  RefreshWorld();
  return worldScale_;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
  Vector3 inParent = localPosition_ + localRotation_ * Vector3::Scale(localScale_, local);
  Transform* p = parent();
  return p ? p->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  Transform* p = parent();
  Vector3 inParent = p ? p->InverseTransformPoint(world) : world;
  return SafeDivide(localRotation_.Inverse() * (inParent - localPosition_), localScale_);
}

void Transform::Translate(Vector3 delta, Space space) {
  SetPosition(position() + (space == Space::Self ? rotation() * delta : delta));
}

void Transform::Rotate(Vector3 eulerDegrees, Space space) {
  Quaternion r = Quaternion::Euler(eulerDegrees);
  if (space == Space::Self) {
    SetLocalRotation(localRotation_ * r);
  } else {
    SetRotation(r * rotation());
  }
}

void Transform::LookAt(Vector3 worldTarget, Vector3 worldUp) {
  Vector3 dir = worldTarget - position();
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
