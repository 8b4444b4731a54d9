#pragma once
#include <cstdint>
#include <optional>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class GameObject;

enum class Space { World, Self };

// Position, rotation and scale of one scene object relative to its parent.
// World values are derived through the parent chain and kept until a local value of this object
// or of an ancestor changes, or the object changes parent: a change marks the object and its
// descendants stale, and the next world query recomputes them from the parent's cached ones.
// Besides position, rotation and scale, the cache holds the local-to-world matrix (the parent's
// times the local rotation and scale, made on first use after a change), so TransformPoint costs
// one matrix product, not a walk up the chain, and, made on first use, its inverse for
// InverseTransformPoint (a zero scale factor maps its axis to 0, as dividing by it safely would).
class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(&owner) {}

  GameObject& gameObject() const { return *owner_; }
  Transform* parent() const;
  // Moves the object under a new parent (nullptr: to the top level).
  void SetParent(Transform* parent, bool worldPositionStays = true);

  Vector3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vector3 p);
  Quaternion localRotation() const { return localRotation_; }
  void SetLocalRotation(Quaternion q);
  // Both at once, as SetLocalPosition then SetLocalRotation would set them, with one change stamp.
  void SetLocalPositionAndRotation(Vector3 p, Quaternion q);
  Vector3 localScale() const { return localScale_; }
  void SetLocalScale(Vector3 s);
  Vector3 localEulerAngles() const;
  void SetLocalEulerAngles(Vector3 degrees);

  // Inline, as most reads find the cached values fresh.
  Vector3 position() const {
    RefreshWorld();
    return worldPosition_;
  }
  void SetPosition(Vector3 world);
  Quaternion rotation() const {
    RefreshWorld();
    return worldRotation_;
  }
  void SetRotation(Quaternion world);
  // Both at once, as SetPosition then SetRotation would set them, with one change stamp.
  void SetPositionAndRotation(Vector3 world, Quaternion worldRotation);
  Vector3 eulerAngles() const { return rotation().EulerAngles(); }
  void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
  Vector3 lossyScale() const {
    RefreshWorld();
    return worldScale_;
  }

  Vector3 forward() const { return rotation() * Vector3::forward(); }
  Vector3 up() const { return rotation() * Vector3::up(); }
  Vector3 right() const { return rotation() * Vector3::right(); }

  Vector3 TransformPoint(Vector3 local) const { return LocalToWorld().Apply(local); }
  Vector3 InverseTransformPoint(Vector3 world) const { return WorldToLocal().Apply(world); }
  Vector3 TransformDirection(Vector3 local) const { return rotation() * local; }
  Vector3 InverseTransformDirection(Vector3 world) const { return rotation().Inverse() * world; }

  void Translate(Vector3 delta, Space space = Space::Self);
  void Rotate(Vector3 eulerDegrees, Space space = Space::Self);
  void LookAt(Vector3 worldTarget, Vector3 worldUp = Vector3::up());

  void CopyLocalFrom(const Transform& other);

  // Marks the world values of this object and its descendants stale (the game object calls it
  // when the parent changes).
  void MarkWorldStale();

  // Change stamps, drawn from one counter every transform shares, so that one remembered stamp
  // tells of a whole chain of objects whether any of them changed since: localStamp() moves on
  // whenever this object's local values or its parent change, worldStamp() whenever its world
  // values are recomputed. An unchanged stamp means unchanged values; a new one only that they
  // may have changed.
  uint64_t localStamp() const { return localStamp_; }
  uint64_t worldStamp() const {
    RefreshWorld();
    return worldStamp_;
  }
  // The newest stamp handed out so far.
  static uint64_t LatestStamp();

 private:
  // An affine map: x' = axes[0]·x.x + axes[1]·x.y + axes[2]·x.z + origin.
  struct Affine {
    Vector3 axes[3]{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    Vector3 origin{};
    Vector3 Apply(Vector3 v) const { return origin + Turn(v); }
    Vector3 Turn(Vector3 v) const { return axes[0] * v.x + axes[1] * v.y + axes[2] * v.z; }
  };

  // Brings the cached world values up to date, the ancestors' first.
  void RefreshWorld() const {
    if (worldStale_) RecomputeWorld();
  }
  void RecomputeWorld() const;
  void MarkSubtreeStale();
  const Affine& LocalToWorld() const {
    RefreshWorld();
    if (matrixStale_) RebuildMatrix();
    return localToWorld_;
  }
  const Affine& WorldToLocal() const {
    RefreshWorld();
    if (inverseStale_) RebuildInverse();
    return worldToLocal_;
  }
  void RebuildMatrix() const;
  void RebuildInverse() const;

  GameObject* owner_;
  Vector3 localPosition_{};
  Quaternion localRotation_{};
  Vector3 localScale_{1, 1, 1};
  // Euler angles as last written, so reading them back gives the same numbers.
  std::optional<Vector3> localEulerHint_;
  // Cached world values, valid while worldStale_ is false. A stale object's descendants are
  // stale too, so marking stops at an object already stale.
  mutable bool worldStale_ = true;
  mutable Vector3 worldPosition_{};
  mutable Quaternion worldRotation_{};
  mutable Vector3 worldScale_{1, 1, 1};
  mutable Affine localToWorld_;  // its origin is worldPosition_'s value
  mutable bool matrixStale_ = true;  // localToWorld_'s axes, made on demand
  mutable bool inverseStale_ = true;
  mutable Affine worldToLocal_;
  uint64_t localStamp_ = 0;
  mutable uint64_t worldStamp_ = 0;
};

}  // namespace engine
