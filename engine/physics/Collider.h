#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "engine/math/Bounds.h"
#include "engine/physics/PhysicMaterial.h"

class btCollisionShape;

namespace engine {

class PhysicsWorld;
class Rigidbody;
namespace detail {
struct ColliderEntry;
}

// A shape on a scene object. It belongs to the nearest rigid body on its object or a parent;
// without one it is static (it may still be moved through its transform). Sizes are in the
// object's local space and grow with its world scale (lossyScale). The collider's layer is its
// object's layer. A trigger reports overlaps and pushes nothing.
class Collider : public Component {
 public:
  Collider() = default;
  Collider(const Collider& other);
  ~Collider() override;

  Vector3 center() const { return center_; }
  void SetCenter(Vector3 center);
  bool isTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool trigger);
  const PhysicMaterial& material() const { return material_; }
  void SetMaterial(const PhysicMaterial& material);

  // World-space box around the shape; empty at the object's position while not registered.
  Bounds bounds() const;
  Rigidbody* attachedRigidbody() const;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  // Subclasses call this when a size changes; the world rebuilds the shape before its next use.
  void ShapeChanged();

 private:
  friend class PhysicsWorld;

  // The shape at the given world scale; null when there is nothing to collide with.
  virtual std::unique_ptr<btCollisionShape> CreateShape(Vector3 lossyScale) const = 0;

  struct Link {
    PhysicsWorld* world = nullptr;
    detail::ColliderEntry* entry = nullptr;
    Link() = default;
    Link(const Link&) {}
    Link& operator=(const Link&) { return *this; }
    void Reset() { world = nullptr; entry = nullptr; }
  };

  Vector3 center_;
  bool isTrigger_ = false;
  PhysicMaterial material_;
  Link link_;
};

}  // namespace engine
