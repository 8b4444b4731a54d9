#pragma once
// Internal to the physics module: what the world keeps in Bullet for each component.
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/ListenerCache.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
class Collider;
class Transform;
}

namespace engine::detail {

inline btVector3 ToBt(Vector3 v) { return {v.x, v.y, v.z}; }
inline Vector3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBt(Quaternion q) { return {q.x, q.y, q.z, q.w}; }
inline Quaternion FromBt(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }

// A pose as the scene's transforms give it; compared before it is converted for Bullet.
struct Pose {
  Vector3 position;
  Quaternion rotation;
  bool operator==(const Pose&) const = default;
};

inline btTransform ToBt(const Pose& p) { return btTransform(ToBt(p.rotation), ToBt(p.position)); }

struct BodyEntry;

// What every Bullet object of ours points back to (its user pointer). The filter values are
// copies taken when the object was (re)added, so the broadphase never reads a live component.
struct Proxy {
  bool isBody = false;
  bool trigger = false;
  bool dynamic = false;     // moved by the solver: a non-kinematic body
  bool collides = true;     // false for a body without solid colliders
  int layer = 0;
  PhysicMaterial material;
  BodyEntry* owner = nullptr;  // the body itself, or the body a collider belongs to
};

struct ColliderEntry : Proxy {
  Collider* collider = nullptr;
  Transform* transform = nullptr;  // the collider's, kept: asked for on every step
  uint64_t id = 0;
  std::unique_ptr<btCollisionShape> shape;
  // Own object for static colliders and for triggers (a body's triggers follow its pose).
  std::unique_ptr<btCollisionObject> object;
  int childIndex = -1;  // place in the body's compound for a body's solid colliders
  Vector3 builtScale;
  Pose lastPose;  // the own object's pose as last given to Bullet
  uint64_t seenWorldStamp = 0;  // the own object's world stamp when its pose and scale were last compared
  bool dirty = true;
  bool mayHaveMoved = true;  // as the current refresh found: its pose or scale may have changed
  ListenerCache ownListeners;   // on the collider's object
  ListenerCache bodyListeners;  // on its body's object, when that is another one
  // What the last look-ups found, valid while CollisionListener::MadeCount() stands at the value
  // kept: no listener on either object; none that hears collision Stay; none that hears trigger
  // Stay. kNotKnown until looked.
  static constexpr uint64_t kNotKnown = std::numeric_limits<uint64_t>::max();
  uint64_t silentAt = kNotKnown;
  uint64_t deafToCollisionStayAt = kNotKnown;
  uint64_t deafToTriggerStayAt = kNotKnown;
};

struct BodyEntry : Proxy {
  Rigidbody* rigidbody = nullptr;
  Transform* transform = nullptr;  // the body's, kept: asked for on every step
  std::unique_ptr<btRigidBody> body;
  std::unique_ptr<btCompoundShape> compound;
  std::vector<ColliderEntry*> solids;
  std::vector<Pose> childPoses;  // each solid collider's pose in the body's frame
  // The body's world scale when its solids' poses were last checked; with the local stamps of the
  // objects between each solid and the body it tells that a pose and scale cannot have changed.
  Vector3 checkedScale{std::numeric_limits<float>::quiet_NaN(), 0.0f, 0.0f};
  Vector3 givenGravity;  // the gravity Bullet has, while gravityGiven
  bool gravityGiven = false;
  Vector3 pendingDeltaV;
  Vector3 pendingDeltaW;
  Vector3 lastPosition;  // the transform as the world last wrote or saw it
  Quaternion lastRotation;
  uint64_t seenLocalStamp = 0;  // its local stamp then
  bool seenTopLevel = false;    // and whether it had no parent
  uint64_t teleportStep = std::numeric_limits<uint64_t>::max();  // the world's step count at the last teleport
  btTransform lastWorld = btTransform::getIdentity();  // Bullet's pose at that moment
  // The rotation read from lastWorld's basis; while rotationWritten, the transform was last given
  // it by the world, so a basis the step leaves alone needs neither a conversion nor a write.
  Quaternion bulletRotation;
  bool rotationWritten = false;
  bool movePosition = false;
  bool moveRotation = false;
  Vector3 targetPosition;
  Quaternion targetRotation;
  Vector3 preStepVelocity;
  btVector3 preStepPosition{0, 0, 0};
  bool inWorld = false;
  bool dirty = true;
  bool boundsStale = false;  // teleported since its broadphase bounds were last renewed
};

inline btVector3 Mask(bool x, bool y, bool z) { return {x ? 0.0f : 1.0f, y ? 0.0f : 1.0f, z ? 0.0f : 1.0f}; }

inline btVector3 LinearFactor(RigidbodyConstraints c) {
  return Mask(HasConstraint(c, RigidbodyConstraints::FreezePositionX), HasConstraint(c, RigidbodyConstraints::FreezePositionY),
              HasConstraint(c, RigidbodyConstraints::FreezePositionZ));
}

inline btVector3 AngularFactor(RigidbodyConstraints c) {
  return Mask(HasConstraint(c, RigidbodyConstraints::FreezeRotationX), HasConstraint(c, RigidbodyConstraints::FreezeRotationY),
              HasConstraint(c, RigidbodyConstraints::FreezeRotationZ));
}

}  // namespace engine::detail
