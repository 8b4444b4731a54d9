#pragma once
#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class PhysicsWorld;
namespace detail {
struct BodyEntry;
}

enum class ForceMode {
  Force,           // mass × distance / time², spread over the next step
  Acceleration,    // distance / time², spread over the next step, whatever the mass
  Impulse,         // mass × distance / time, all at the next step
  VelocityChange,  // distance / time, all at the next step, whatever the mass
};

// Axes a body may not move along or turn about, in world space. Values as bit flags.
enum class RigidbodyConstraints : int {
  None = 0,
  FreezePositionX = 2,
  FreezePositionY = 4,
  FreezePositionZ = 8,
  FreezeRotationX = 16,
  FreezeRotationY = 32,
  FreezeRotationZ = 64,
  FreezePosition = 14,
  FreezeRotation = 112,
  FreezeAll = 126,
};

constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
  return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasConstraint(RigidbodyConstraints set, RigidbodyConstraints flag) {
  return (static_cast<int>(set) & static_cast<int>(flag)) == static_cast<int>(flag);
}

// A body moved by the physics world. Its colliders are the ones on its object and on children
// that have no body of their own nearer to them. The centre of mass is the object's origin;
// the inertia comes from the first solid collider's shape.
//
// Forces and impulses are gathered and applied at the next fixed step, so setting the velocity
// after adding an impulse in the same frame keeps both. Drag damps as v ← v / (1 + drag × dt)
// at the start of each step (angular drag likewise); 0 disables it. The angular speed is capped
// at maxAngularVelocity (radians per second, default 7) after every step.
//
// While the component is not live (inactive object, no physics world) the values are kept and
// applied when it is registered; forces are then ignored.
class Rigidbody : public Component {
 public:
  Rigidbody() = default;
  Rigidbody(const Rigidbody& other);
  ~Rigidbody() override;

  float mass() const { return mass_; }
  void SetMass(float mass);
  float drag() const { return drag_; }
  void SetDrag(float drag) { drag_ = drag < 0.0f ? 0.0f : drag; }
  float angularDrag() const { return angularDrag_; }
  void SetAngularDrag(float drag) { angularDrag_ = drag < 0.0f ? 0.0f : drag; }
  bool useGravity() const { return useGravity_; }
  void SetUseGravity(bool use);
  bool isKinematic() const { return isKinematic_; }
  void SetIsKinematic(bool kinematic);
  RigidbodyConstraints constraints() const { return constraints_; }
  void SetConstraints(RigidbodyConstraints constraints);
  float maxAngularVelocity() const { return maxAngularVelocity_; }
  void SetMaxAngularVelocity(float radiansPerSecond);
  // Swept collision against fast motion (off by default, as a discrete step is cheaper).
  bool continuousCollision() const { return continuous_; }
  void SetContinuousCollision(bool on);

  Vector3 velocity() const;
  void SetVelocity(Vector3 velocity);
  // Radians per second about each world axis.
  Vector3 angularVelocity() const;
  void SetAngularVelocity(Vector3 radiansPerSecond);

  // The body's pose. Setting it moves the object's transform at once (a teleport).
  // Setting the rotation a teleport in this step already gave it (and nothing moved since) does
  // nothing.
  Vector3 position() const;
  void SetPosition(Vector3 position);
  Quaternion rotation() const;
  void SetRotation(Quaternion rotation);
  // Moves the body to the pose during the next step: a kinematic body pushes what is in the way.
  void MovePosition(Vector3 position);
  void MoveRotation(Quaternion rotation);

  void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
  void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);

  void Sleep();
  void WakeUp();
  bool IsSleeping() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;

  // Registration is never copied with the component: a clone registers on its own.
  struct Link {
    PhysicsWorld* world = nullptr;
    detail::BodyEntry* entry = nullptr;
    Link() = default;
    Link(const Link&) {}
    Link& operator=(const Link&) { return *this; }
    void Reset() { world = nullptr; entry = nullptr; }
  };

  void MarkDirty();

  float mass_ = 1.0f;
  float drag_ = 0.0f;
  float angularDrag_ = 0.05f;
  bool useGravity_ = true;
  bool isKinematic_ = false;
  bool continuous_ = false;
  RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
  float maxAngularVelocity_ = 7.0f;
  Vector3 velocity_;
  Vector3 angularVelocity_;
  Link link_;
};

}  // namespace engine
