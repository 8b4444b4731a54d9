#pragma once
#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collision.h"
#include "engine/physics/RaycastHit.h"

class btDefaultCollisionConfiguration;
class btCollisionDispatcher;
class btBroadphaseInterface;
class btSequentialImpulseConstraintSolver;
class btDiscreteDynamicsWorld;
class btCollisionShape;
class btCollisionObject;
class btRigidBody;
class btTransform;

namespace engine {

class BulletWorld;
class Collider;
class GameObject;
class Transform;
class ListenerCache;
class Rigidbody;
struct ContactPoint;
namespace detail {
struct Proxy;
struct Pose;
struct ColliderEntry;
struct BodyEntry;
}  // namespace detail

// The rigid-body simulation, on Bullet. Add one to the engine before building the scene
// (engine.AddSystem(std::make_unique<PhysicsWorld>())); rigid bodies and colliders register
// with it as they become live and leave it as they stop being live. Either may outlive the other.
//
// Each fixed step: transforms moved by code since the last step are pushed to Bullet (a teleport),
// layer and shape changes are applied, one Bullet substep of exactly the fixed step is taken
// (semi-implicit Euler: the velocity is updated first, then the position with the new velocity,
// so a free flight from v0 under gravity g is at x0 + v0·t + ½·g·t·(t + dt) after t = n·dt, half a
// step's worth of velocity below the exact parabola), body poses are written back to the
// transforms, and contact and trigger callbacks are delivered. The same inputs give the same
// results, step for step. Bodies get no gyroscopic torque (a spinning box keeps its axis).
//
// What a step costs beyond Bullet's own work is kept small: colliders at rest keep their bounds,
// a collider whose transforms' change stamps stood still since the last refresh is not compared
// again (its pose and scale cannot have changed), and when no stamp at all was handed out since
// the world last looked or wrote its bodies' poses only the bodies' own triggers are looked at;
// contact records are written over in place, and they, the delivered Collision's points and each
// collider's listener lookup are kept from step to step; a collider found without listeners (or
// without any for Stay) is not looked at again until a listener is made, a body Bullet did not
// turn needs no rotation conversion, and a contact is turned into a Collision only for a side
// that has a listener (bench/PhysicsBench.cpp times and counts the step against a bare Bullet
// world given the same collision algorithms and settings).
//
// Layers 0..31 (the object's layer; anything else counts as 0) meet according to the collision
// matrix; a layer change counts from the next step and the next query. Queries see transforms as
// they are at the call.
class PhysicsWorld : public EngineSystem {
 public:
  static constexpr int kAllLayers = -1;
  static constexpr int kIgnoreRaycastLayer = 2;
  static constexpr int kDefaultRaycastLayers = ~(1 << kIgnoreRaycastLayer);
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();
  // Two solid colliders closer than this count as touching.
  static constexpr float kContactOffset = 0.01f;

  PhysicsWorld();
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // The world of the current engine, or null.
  static PhysicsWorld* Current();

  void FixedStep(float fixedDeltaTime) override;

  Vector3 gravity() const { return gravity_; }
  void SetGravity(Vector3 gravity) { gravity_ = gravity; }

  // The contact solver stops iterating once no constraint's impulse changed by more than the
  // square root of this in the last pass (Bullet's least-squares residual; 0, the default, always
  // runs every pass). Resting contacts settle in a pass or two; the later passes only move bits.
  void SetSolverResidualThreshold(float squaredImpulse);
  float solverResidualThreshold() const;

  // Bodies of one upright capsule standing on the flat top of a static box (turning about the up
  // axis only) get that contact from the world itself instead of Bullet's narrow phase and solver:
  // the same point, solved by the same rules, for a fraction of the work (engine/physics/README.md).
  // Off by default; results differ from Bullet's only in rounding.
  void SetFlatGroundContacts(bool on);
  bool flatGroundContacts() const;

  void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
  bool GetIgnoreLayerCollision(int layerA, int layerB) const;

  bool Raycast(Vector3 origin, Vector3 direction, RaycastHit* hit, float maxDistance = kInfinity,
               int layerMask = kDefaultRaycastLayers, bool queryTriggers = true);
  // Every hit along the ray, nearest first.
  std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance = kInfinity,
                                     int layerMask = kDefaultRaycastLayers, bool queryTriggers = true);
  // Colliders touching or inside the sphere, each once, in registration order.
  std::vector<Collider*> OverlapSphere(Vector3 center, float radius, int layerMask = kAllLayers,
                                       bool queryTriggers = true);
  // Sweeps a capsule (the segment point1–point2 grown by radius) along direction. Colliders it
  // already overlaps where it starts are not reported.
  bool CapsuleCast(Vector3 point1, Vector3 point2, float radius, Vector3 direction, RaycastHit* hit,
                   float maxDistance = kInfinity, int layerMask = kDefaultRaycastLayers, bool queryTriggers = true);
  bool SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit* hit, float maxDistance = kInfinity,
                  int layerMask = kDefaultRaycastLayers, bool queryTriggers = true) {
    return CapsuleCast(origin, origin, radius, direction, hit, maxDistance, layerMask, queryTriggers);
  }

  // Pushes moved transforms and changed shapes to Bullet now (queries do this themselves).
  void SyncTransforms() { Refresh(false); }

  std::size_t BodyCount() const { return bodies_.size(); }
  std::size_t ColliderCount() const { return colliders_.size(); }

 private:
  friend class Collider;
  friend class Rigidbody;
  struct Filter;
  struct ContactPair;
  struct ContactRecord;
  struct FoundPoint;
  struct ListenerCall;
  enum class ContactPhase { Enter, Stay, Exit };

  void Register(Collider& collider);
  void Unregister(Collider& collider);
  void Register(Rigidbody& body);
  void Unregister(Rigidbody& body);
  void RefreshCollider(detail::ColliderEntry& entry);
  void Teleport(detail::BodyEntry& entry);
  void RenewStaleBounds(bool stepping);
  bool TeleportedTo(const detail::BodyEntry& entry, Quaternion rotation) const;

  void Refresh(bool refreshLayers);
  void RebuildCollider(detail::ColliderEntry& entry);
  void Place(detail::ColliderEntry& entry);
  void Unplace(detail::ColliderEntry& entry);
  void RebuildBody(detail::BodyEntry& entry);
  void DetachBody(detail::BodyEntry& entry);
  void ReaddObject(btCollisionObject& object);
  detail::BodyEntry* FindBody(Collider& collider) const;
  detail::Pose LocalPose(const detail::BodyEntry& body, const Collider& collider) const;
  static detail::Pose WorldPose(const Collider& collider);
  bool ChainUnchanged(const detail::BodyEntry& body, const detail::ColliderEntry& entry) const;
  bool PlacementMayHaveChanged(const detail::ColliderEntry& entry) const;
  static bool StillTopLevel(const detail::BodyEntry& entry);
  static bool TopLevel(const detail::BodyEntry& entry);
  static Vector3 BodyScale(const detail::BodyEntry& entry);
  static void SeeBodyPose(detail::BodyEntry& entry, const Transform& t);
  static bool MovedByCode(const detail::BodyEntry& entry, const Transform& t);
  void PushBodyPose(detail::BodyEntry& entry, bool applyMoves, bool quiet);
  void PushColliderPose(detail::ColliderEntry& entry);
  void PrepareBodies(float dt);
  void FinishBodies();
  static void WriteBodyPose(detail::BodyEntry& entry, Vector3 position, Quaternion rotation, bool sameBasis);
  static void HoldFrozenAxes(detail::BodyEntry& entry);
  void GatherContacts();
  void GatherGroundContacts(std::size_t& last);
  void PlaceLatePoints();
  static std::size_t FindPair(const std::vector<ContactRecord>& records, std::size_t count, const ContactPair& pair,
                              std::size_t guess);
  std::size_t RecordFor(detail::ColliderEntry& a, detail::ColliderEntry& b, bool trigger, std::size_t hint,
                        bool isNew);
  void DeliverContacts();
  static bool MayBeHeard(const ContactRecord& record, ContactPhase phase);
  void Deliver(const ContactRecord& record, const std::vector<ContactPoint>& points, ContactPhase phase);
  static bool MayHear(const Collider& self, ContactPhase phase, bool trigger);
  bool FindListeners(Collider& self, ContactPhase phase, bool trigger);
  bool AddListeners(ListenerCache& cache, const GameObject& object, ContactPhase phase, bool trigger);
  float QueryLength(Vector3 origin, float maxDistance) const;
  std::vector<detail::ColliderEntry*> Overlapping(const btCollisionShape& shape, const btTransform& pose,
                                                  int layerMask, bool queryTriggers);
  bool Accepts(const detail::ColliderEntry& entry, int layerMask, bool queryTriggers) const;
  bool LayersCollide(int a, int b) const;

  std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
  std::unique_ptr<btCollisionDispatcher> dispatcher_;
  std::unique_ptr<btBroadphaseInterface> broadphase_;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
  std::unique_ptr<BulletWorld> world_;
  std::unique_ptr<Filter> filter_;
  std::unique_ptr<btCollisionShape> emptyShape_;
  std::vector<std::unique_ptr<detail::ColliderEntry>> colliders_;
  std::vector<std::unique_ptr<detail::BodyEntry>> bodies_;
  // The last step's contacts and points; the fresh ones are filled by the next step (buffers
  // kept from step to step, so a steady scene allocates nothing here).
  std::vector<ContactRecord> contacts_;
  std::vector<ContactPoint> contactPoints_;
  std::vector<ContactRecord> freshContacts_;
  std::vector<ContactPoint> freshPoints_;
  std::size_t freshCount_ = 0;             // records of the step being gathered so far
  std::vector<FoundPoint> latePoints_;     // points of a pair that came after another pair's
  std::vector<FoundPoint> foundPoints_;
  std::vector<detail::ColliderEntry*> movedObjects_;  // own objects a refresh found may have moved
  std::vector<detail::BodyEntry*> staleBounds_;       // teleported bodies whose bounds wait to be renewed
  std::vector<ListenerCall> listening_;  // who hears the contact being delivered
  Collision delivered_;  // what they hear; its point buffer is kept from one delivery to the next
  // The newest transform stamp when the last refresh had compared every collider's pose and scale:
  // what has not moved on since is skipped.
  uint64_t checkedStamp_ = 0;
  // The newest stamp when the world had last looked at everything or written its bodies' poses
  // (with nothing else moved in between); a component registered or unregistered since, too.
  uint64_t quietStamp_ = std::numeric_limits<uint64_t>::max();
  bool registrationsChanged_ = true;
  uint64_t steps_ = 0;  // fixed steps begun
  Vector3 gravity_{0.0f, -9.81f, 0.0f};
  std::array<uint32_t, 32> ignored_{};  // bit b of row a: layers a and b pass through each other
};

}  // namespace engine
