#include "engine/physics/PhysicsWorld.h"

#include <LinearMath/btAabbUtil2.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/physics/BulletWorld.h"
#include "engine/physics/CapsuleBoxCollision.h"
#include "engine/physics/OneChildCompoundCollision.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/CollisionListener.h"
#include "engine/physics/ListenerCache.h"
#include "engine/physics/PhysicsEntries.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SweptCapsule.h"

namespace engine {

using detail::BodyEntry;
using detail::ColliderEntry;
using detail::FromBt;
using detail::Proxy;
using detail::ToBt;

namespace {

const Proxy* ProxyOf(const btCollisionObject* object) {
  return object ? static_cast<const Proxy*>(object->getUserPointer()) : nullptr;
}

int LayerIndex(int layer) { return layer >= 0 && layer < 32 ? layer : 0; }
bool InMask(int layer, int mask) { return (static_cast<uint32_t>(mask) >> LayerIndex(layer)) & 1u; }

// The collider behind one Bullet object: a body's solid colliders are the children of its compound.
ColliderEntry* Resolve(const btCollisionObject* object, int childIndex) {
  const Proxy* p = ProxyOf(object);
  if (!p) return nullptr;
  if (!p->isBody) return const_cast<ColliderEntry*>(static_cast<const ColliderEntry*>(p));
  const auto& solids = static_cast<const BodyEntry*>(p)->solids;
  if (solids.empty()) return nullptr;
  if (childIndex < 0 || static_cast<std::size_t>(childIndex) >= solids.size()) return solids.front();
  return solids[static_cast<std::size_t>(childIndex)];
}

// The collider every contact point on this object resolves to (a static collider's or a
// trigger's own object, a body of one solid collider), or null.
ColliderEntry* OnlyCollider(const btCollisionObject* object) {
  const Proxy* p = ProxyOf(object);
  if (!p) return nullptr;
  if (!p->isBody) return const_cast<ColliderEntry*>(static_cast<const ColliderEntry*>(p));
  const auto& solids = static_cast<const BodyEntry*>(p)->solids;
  return solids.size() == 1 ? solids.front() : nullptr;
}

// Bullet asks with both objects, never null, for every contact point it adds or refreshes.
const Proxy* ProxyOfContact(const btCollisionObject* object) {
  return static_cast<const Proxy*>(object->getUserPointer());
}

btScalar CombinedFriction(const btCollisionObject* a, const btCollisionObject* b) {
  const Proxy* pa = ProxyOfContact(a);
  const Proxy* pb = ProxyOfContact(b);
  if (!pa || !pb) return a->getFriction() * b->getFriction();
  return PhysicMaterial::Combine(pa->material.friction, pa->material.frictionCombine, pb->material.friction,
                                 pb->material.frictionCombine);
}

btScalar CombinedRestitution(const btCollisionObject* a, const btCollisionObject* b) {
  const Proxy* pa = ProxyOfContact(a);
  const Proxy* pb = ProxyOfContact(b);
  if (!pa || !pb) return a->getRestitution() * b->getRestitution();
  return PhysicMaterial::Combine(pa->material.bounciness, pa->material.bounceCombine, pb->material.bounciness,
                                 pb->material.bounceCombine);
}

bool FreezesPosition(RigidbodyConstraints c) {
  return (static_cast<int>(c) & static_cast<int>(RigidbodyConstraints::FreezePosition)) != 0;
}
bool FreezesRotation(RigidbodyConstraints c) {
  return (static_cast<int>(c) & static_cast<int>(RigidbodyConstraints::FreezeRotation)) != 0;
}

btTransform ObjectPose(const Transform& t) { return btTransform(ToBt(t.rotation()), ToBt(t.position())); }

// Asked for twice on every contact of every step, from the gathering loop it is inlined into.
[[gnu::always_inline]] inline Vector3 BodyVelocity(const ColliderEntry& e) {
  if (!e.owner) return {};
  return e.owner->dynamic ? e.owner->preStepVelocity : FromBt(e.owner->body->getLinearVelocity());
}

}  // namespace

struct PhysicsWorld::Filter : btOverlapFilterCallback {
  const PhysicsWorld* world = nullptr;

  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    const Proxy* a = ProxyOf(static_cast<const btCollisionObject*>(p0->m_clientObject));
    const Proxy* b = ProxyOf(static_cast<const btCollisionObject*>(p1->m_clientObject));
    if (!a || !b) return true;
    if (!a->collides || !b->collides) return false;
    // A body and its own triggers, or two static colliders (neither has an owner).
    if (a->owner == b->owner) return false;
    if (!a->trigger && !b->trigger && !a->dynamic && !b->dynamic) return false;
    return world->LayersCollide(a->layer, b->layer);
  }
};

struct PhysicsWorld::ContactPair {
  uint64_t idA = 0;  // the lower instance id
  uint64_t idB = 0;
  bool trigger = false;
  bool operator==(const ContactPair&) const = default;
};

struct PhysicsWorld::ContactRecord {
  ContactPair pair;
  Ref<Collider> a;
  Ref<Collider> b;
  Vector3 velocityA;
  Vector3 velocityB;
  // Where this pair's points lie in its step's point list; normals point from b to a.
  std::size_t firstPoint = 0;
  std::size_t pointCount = 0;
  bool touchedBefore = false;  // the pair was in contact on the step before too
  bool touchesOn = false;      // (of a last step's pair) still in contact on this one
};

struct PhysicsWorld::FoundPoint {
  std::size_t record = 0;
  ContactPoint point;
};

struct PhysicsWorld::ListenerCall {
  Ref<Component> component;
  CollisionListener* listener = nullptr;
};

PhysicsWorld::PhysicsWorld()
    : configuration_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(configuration_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<BulletWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(), configuration_.get())),
      filter_(std::make_unique<Filter>()),
      emptyShape_(std::make_unique<btEmptyShape>()) {
  filter_->world = this;
  CapsuleBoxCollision::Register(*dispatcher_);
  OneChildCompoundCollision::Register(*dispatcher_);
  world_->getPairCache()->setOverlapFilterCallback(filter_.get());
  world_->setGravity(btVector3(0, 0, 0));  // each body gets its gravity before every step
  // Only awake objects get new bounds each step; whatever the world moves by hand (static
  // colliders, teleports, triggers) updates its own, so resting colliders cost nothing.
  world_->setForceUpdateAllAabbs(false);
  gCalculateCombinedFrictionCallback = &CombinedFriction;
  gCalculateCombinedRestitutionCallback = &CombinedRestitution;
}

PhysicsWorld::~PhysicsWorld() {
  // Components that outlive the world keep their values and forget it.
  for (auto& e : colliders_) {
    if (e->object) world_->removeCollisionObject(e->object.get());
    e->collider->link_.Reset();
  }
  for (auto& b : bodies_) {
    Rigidbody& rb = *b->rigidbody;
    rb.velocity_ = FromBt(b->body->getLinearVelocity());
    rb.angularVelocity_ = FromBt(b->body->getAngularVelocity());
    if (b->inWorld) world_->removeRigidBody(b->body.get());
    rb.link_.Reset();
  }
  colliders_.clear();
  bodies_.clear();
}

PhysicsWorld* PhysicsWorld::Current() {
  Engine* engine = Engine::CurrentOrNull();
  return engine ? engine->GetSystem<PhysicsWorld>() : nullptr;
}

// --- layers ---------------------------------------------------------------

bool PhysicsWorld::LayersCollide(int a, int b) const {
  return !((ignored_[static_cast<std::size_t>(LayerIndex(a))] >> LayerIndex(b)) & 1u);
}

void PhysicsWorld::SetSolverResidualThreshold(float squaredImpulse) {
  world_->getSolverInfo().m_leastSquaresResidualThreshold = std::max(squaredImpulse, 0.0f);
}

float PhysicsWorld::solverResidualThreshold() const { return world_->getSolverInfo().m_leastSquaresResidualThreshold; }

void PhysicsWorld::SetFlatGroundContacts(bool on) { world_->SetFlatGroundContacts(on); }

bool PhysicsWorld::flatGroundContacts() const { return world_->flatGroundContacts(); }

void PhysicsWorld::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
  if (layerA < 0 || layerA > 31 || layerB < 0 || layerB > 31) {
    Log::Write("Physics", "IgnoreLayerCollision: layers must be 0..31, got " + std::to_string(layerA) + " and " +
                              std::to_string(layerB));
    return;
  }
  auto set = [&](int row, int column) {
    uint32_t bit = 1u << column;
    auto& r = ignored_[static_cast<std::size_t>(row)];
    r = ignore ? (r | bit) : (r & ~bit);
  };
  set(layerA, layerB);
  set(layerB, layerA);
  // Pairs already found were filtered with the old matrix.
  for (auto& e : colliders_) e->dirty = true;
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layerA, int layerB) const { return !LayersCollide(layerA, layerB); }

// --- registration ---------------------------------------------------------

void PhysicsWorld::Register(Collider& collider) {
  registrationsChanged_ = true;
  auto entry = std::make_unique<ColliderEntry>();
  entry->collider = &collider;
  entry->transform = &collider.transform();
  entry->id = collider.InstanceId();
  collider.link_.world = this;
  collider.link_.entry = entry.get();
  colliders_.push_back(std::move(entry));
  RebuildCollider(*colliders_.back());
  for (auto& b : bodies_) {
    if (b->dirty) RebuildBody(*b);
  }
}

void PhysicsWorld::Unregister(Collider& collider) {
  registrationsChanged_ = true;
  ColliderEntry* e = collider.link_.entry;
  collider.link_.Reset();
  if (!e) return;
  Unplace(*e);
  std::erase_if(colliders_, [&](const auto& p) { return p.get() == e; });
}

void PhysicsWorld::Register(Rigidbody& rb) {
  registrationsChanged_ = true;
  auto entry = std::make_unique<BodyEntry>();
  BodyEntry& b = *entry;
  b.isBody = true;
  b.owner = &b;
  b.rigidbody = &rb;
  b.transform = &rb.transform();
  b.body = std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(rb.mass_, nullptr, emptyShape_.get()));
  b.body->setUserPointer(static_cast<Proxy*>(&b));
  b.body->setSleepingThresholds(0.1f, 0.1f);
  b.body->setDamping(0, 0);
  SeeBodyPose(b, rb.transform());
  btTransform pose(ToBt(b.lastRotation), ToBt(b.lastPosition));
  b.lastWorld = pose;
  b.body->setWorldTransform(pose);
  b.body->setInterpolationWorldTransform(pose);
  b.body->setLinearVelocity(ToBt(rb.velocity_));
  b.body->setAngularVelocity(ToBt(rb.angularVelocity_));
  rb.link_.world = this;
  rb.link_.entry = &b;
  bodies_.push_back(std::move(entry));
  // Colliders below it that were static (or belonged to an outer body) now belong to it.
  for (Collider* c : rb.gameObject().GetComponentsInChildren<Collider>(true)) {
    if (c->link_.entry && FindBody(*c) != c->link_.entry->owner) RebuildCollider(*c->link_.entry);
  }
  RebuildBody(b);
}

void PhysicsWorld::Unregister(Rigidbody& rb) {
  registrationsChanged_ = true;
  BodyEntry* b = rb.link_.entry;
  rb.link_.Reset();
  if (!b) return;
  rb.velocity_ = FromBt(b->body->getLinearVelocity());
  rb.angularVelocity_ = FromBt(b->body->getAngularVelocity());
  DetachBody(*b);
  std::erase(staleBounds_, b);
  // Its colliders find their new owner (an outer body, or none) before the world next uses them.
  for (auto& e : colliders_) {
    if (e->owner != b) continue;
    if (e->object) world_->removeCollisionObject(e->object.get());
    e->object.reset();
    e->owner = nullptr;
    e->childIndex = -1;
    e->dirty = true;
  }
  std::erase_if(bodies_, [&](const auto& p) { return p.get() == b; });
}

BodyEntry* PhysicsWorld::FindBody(Collider& collider) const {
  for (GameObject* o = &collider.gameObject(); o; o = o->parent()) {
    if (auto* rb = o->GetComponent<Rigidbody>(); rb && rb->link_.world == this) return rb->link_.entry;
  }
  return nullptr;
}

// --- building -------------------------------------------------------------

void PhysicsWorld::RefreshCollider(ColliderEntry& entry) {
  if (entry.collider->transform().lossyScale() != entry.builtScale) entry.dirty = true;
  if (!entry.dirty) return;
  RebuildCollider(entry);
  if (entry.owner && entry.owner->dirty) RebuildBody(*entry.owner);
}

void PhysicsWorld::RebuildCollider(ColliderEntry& e) {
  Unplace(e);
  Collider& c = *e.collider;
  e.layer = c.gameObject().layer();
  e.trigger = c.isTrigger();
  e.material = c.material();
  e.builtScale = c.transform().lossyScale();
  e.shape = c.CreateShape(e.builtScale);
  e.owner = FindBody(c);
  e.silentAt = e.deafToCollisionStayAt = e.deafToTriggerStayAt = ColliderEntry::kNotKnown;  // another body, maybe
  e.dirty = false;
  Place(e);
}

void PhysicsWorld::Place(ColliderEntry& e) {
  if (!e.shape) return;
  e.shape->setUserPointer(&e);
  if (e.owner && !e.trigger) {
    e.owner->solids.push_back(&e);
    DetachBody(*e.owner);
    e.owner->dirty = true;
    return;
  }
  auto object = std::make_unique<btCollisionObject>();
  object->setCollisionShape(e.shape.get());
  object->setUserPointer(static_cast<Proxy*>(&e));
  int flags = e.owner ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
  if (e.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  object->setCollisionFlags(flags);
  object->forceActivationState(e.owner ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
  e.lastPose = WorldPose(*e.collider);
  btTransform pose = ToBt(e.lastPose);
  object->setWorldTransform(pose);
  object->setInterpolationWorldTransform(pose);
  world_->addCollisionObject(object.get(), btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
  e.object = std::move(object);
}

void PhysicsWorld::Unplace(ColliderEntry& e) {
  if (e.object) {
    world_->removeCollisionObject(e.object.get());
    e.object.reset();
  }
  if (e.owner) {
    auto& solids = e.owner->solids;
    if (auto it = std::find(solids.begin(), solids.end(), &e); it != solids.end()) {
      solids.erase(it);
      // The compound still points at this shape: keep Bullet away from it until the rebuild.
      DetachBody(*e.owner);
      e.owner->dirty = true;
    }
  }
  e.childIndex = -1;
}

void PhysicsWorld::DetachBody(BodyEntry& b) {
  if (!b.inWorld) return;
  world_->removeRigidBody(b.body.get());
  b.inWorld = false;
}

// Composed from the local transforms between collider and body, the pose stays exactly the same
// while they do; taken from the two world poses it would carry rounding that changes as the body
// turns, and the compound would be updated on every step.
detail::Pose PhysicsWorld::LocalPose(const BodyEntry& b, const Collider& c) const {
  const Transform& body = b.rigidbody->transform();
  Vector3 position = c.center();
  Quaternion rotation;
  int levels = 0;
  const Transform* t = &c.transform();
  for (; t && t != &body; t = t->parent(), ++levels) {
    position = t->localPosition() + t->localRotation() * Vector3::Scale(t->localScale(), position);
    rotation = levels == 0 ? t->localRotation() : t->localRotation() * rotation;
  }
  if (!t) {  // moved out from under its body since the world last looked
    btTransform local = ObjectPose(body).inverse() * ToBt(WorldPose(c));
    return {FromBt(local.getOrigin()), FromBt(local.getRotation())};
  }
  // A single local rotation is already normalised; a product drifts.
  return {Vector3::Scale(body.lossyScale(), position), levels > 1 ? rotation.Normalized() : rotation};
}

detail::Pose PhysicsWorld::WorldPose(const Collider& c) {
  const Transform& t = c.transform();
  return {t.TransformPoint(c.center()), t.rotation()};
}

void PhysicsWorld::RebuildBody(BodyEntry& b) {
  DetachBody(b);
  b.gravityGiven = false;
  Rigidbody& rb = *b.rigidbody;
  btRigidBody& body = *b.body;
  auto compound = std::make_unique<btCompoundShape>(false, static_cast<int>(b.solids.size()));
  b.childPoses.clear();
  for (std::size_t i = 0; i < b.solids.size(); ++i) {
    detail::Pose local = LocalPose(b, *b.solids[i]->collider);
    compound->addChildShape(ToBt(local), b.solids[i]->shape.get());
    b.solids[i]->childIndex = static_cast<int>(i);
    b.childPoses.push_back(local);
  }
  body.setCollisionShape(b.solids.empty() ? emptyShape_.get() : compound.get());
  b.compound = std::move(compound);

  b.collides = !b.solids.empty();
  b.layer = b.solids.empty() ? rb.gameObject().layer() : b.solids.front()->layer;
  b.material = b.solids.empty() ? PhysicMaterial{} : b.solids.front()->material;
  b.dynamic = !rb.isKinematic_;

  if (rb.isKinematic_) {
    body.setMassProps(0, btVector3(0, 0, 0));
    body.forceActivationState(DISABLE_DEACTIVATION);
  } else {
    btVector3 inertia(0, 0, 0);
    if (b.solids.size() == 1) {
      b.solids.front()->shape->calculateLocalInertia(rb.mass_, inertia);
    } else if (!b.solids.empty()) {
      b.compound->calculateLocalInertia(rb.mass_, inertia);
    } else {
      inertia.setValue(rb.mass_ * 0.1f, rb.mass_ * 0.1f, rb.mass_ * 0.1f);
    }
    body.setMassProps(rb.mass_, inertia);
    // Leaving kinematic mode wakes the body; other rebuilds keep a sleeping body asleep.
    if (body.getActivationState() == DISABLE_DEACTIVATION) {
      body.forceActivationState(ACTIVE_TAG);
      body.activate(true);
    }
  }
  // setMassProps marks a massless body static; a kinematic one must stay kinematic only.
  int flags = body.getCollisionFlags() & ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
  if (rb.isKinematic_) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
  body.setCollisionFlags(flags);
  body.updateInertiaTensor();
  body.setLinearFactor(detail::LinearFactor(rb.constraints_));
  body.setAngularFactor(detail::AngularFactor(rb.constraints_));
  // No gyroscopic term: for the spheres and upright capsules a court holds it is zero, and it
  // costs a matrix decomposition per body per step.
  body.setFlags((body.getFlags() | BT_DISABLE_WORLD_GRAVITY) & ~BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY);
  if (rb.continuous_ && !b.solids.empty()) {
    btVector3 lo, hi;
    b.compound->getAabb(btTransform::getIdentity(), lo, hi);
    float extent = (hi - lo).minAxis() * 0.5f;
    body.setCcdMotionThreshold(extent * 0.5f);
    body.setCcdSweptSphereRadius(extent * 0.8f);
  } else {
    body.setCcdMotionThreshold(0);
  }
  world_->addRigidBody(&body, btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
  b.inWorld = true;
  b.dirty = false;
}

void PhysicsWorld::ReaddObject(btCollisionObject& object) {
  world_->removeCollisionObject(&object);
  world_->addCollisionObject(&object, btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
}

// --- syncing --------------------------------------------------------------

void PhysicsWorld::Refresh(bool refreshLayers) {
  // No stamp handed out since the world last looked or wrote its bodies' poses: nobody else has
  // moved, rescaled or reparented anything, so only a body's own triggers (which follow its pose)
  // can be out of place.
  bool quiet = !registrationsChanged_ && Transform::LatestStamp() == quietStamp_;
  // Nothing below moves a transform, so what this first pass finds unmoved stays so: the later
  // passes look only at what it found may have moved.
  movedObjects_.clear();
  for (auto& e : colliders_) {
    const Collider& c = *e->collider;
    if (refreshLayers && e->layer != c.gameObject().layer()) e->dirty = true;
    e->mayHaveMoved = e->dirty || (quiet ? e->object && e->owner : PlacementMayHaveChanged(*e));
    if (!e->dirty && e->mayHaveMoved && c.transform().lossyScale() != e->builtScale) e->dirty = true;
    if (e->dirty) RebuildCollider(*e);
    if (e->object && e->mayHaveMoved) movedObjects_.push_back(e.get());
  }
  for (auto& b : bodies_) {
    if (b->dirty || !b->inWorld) RebuildBody(*b);
  }
  for (auto& b : bodies_) {
    // Under a quiet refresh a top-level body with no move pending is where the world left it.
    if (quiet && StillTopLevel(*b) && !b->movePosition && !b->moveRotation) continue;
    PushBodyPose(*b, refreshLayers, quiet);
  }
  for (ColliderEntry* e : movedObjects_) {
    if (e->object) PushColliderPose(*e);
  }
  RenewStaleBounds(refreshLayers);
  checkedStamp_ = Transform::LatestStamp();
  quietStamp_ = checkedStamp_;
  registrationsChanged_ = false;
}

// No object from the collider up to its body has changed its local values or parent since the
// last refresh: its pose in the body's frame is the same.
bool PhysicsWorld::ChainUnchanged(const BodyEntry& b, const ColliderEntry& e) const {
  const Transform* t = e.transform;
  for (; t && t != b.transform; t = t->parent()) {
    if (t->localStamp() > checkedStamp_) return false;
  }
  return t != nullptr;
}

// Asked of every collider on every refresh that is not quiet, from the loop it is inlined into.
[[gnu::always_inline]] inline bool PhysicsWorld::PlacementMayHaveChanged(const ColliderEntry& e) const {
  if (e.object) return e.transform->worldStamp() != e.seenWorldStamp;
  if (!e.owner) return true;
  return BodyScale(*e.owner) != e.owner->checkedScale || !ChainUnchanged(*e.owner, e);
}

// A top-level body's world values are its local ones: read so, they need no refresh of the
// transform's world cache, which the world's own writes have just made stale. A local stamp that
// stood still since the world last looked means the same parent too.
bool PhysicsWorld::StillTopLevel(const BodyEntry& b) {
  return b.seenTopLevel && b.transform->localStamp() == b.seenLocalStamp;
}

// Whether the body's object has no parent; while its local stamp stands still, the world knows
// without asking the scene.
bool PhysicsWorld::TopLevel(const BodyEntry& b) {
  const Transform& t = *b.transform;
  return t.localStamp() == b.seenLocalStamp ? b.seenTopLevel : !t.parent();
}

// Asked twice for every body on every refresh that is not quiet, from the loops it is inlined into.
[[gnu::always_inline]] inline Vector3 PhysicsWorld::BodyScale(const BodyEntry& b) {
  const Transform& t = *b.transform;
  return TopLevel(b) ? t.localScale() : t.lossyScale();
}

void PhysicsWorld::SeeBodyPose(BodyEntry& b, const Transform& t) {
  bool top = !t.parent();
  b.lastPosition = top ? t.localPosition() : t.position();
  b.lastRotation = top ? t.localRotation() : t.rotation();
  b.seenLocalStamp = t.localStamp();
  b.seenTopLevel = top;
}

// Only code moves a transform between the world's writes; for a top-level body an unchanged
// local stamp says nobody did. Inlined into the refresh's loop over the bodies.
[[gnu::always_inline]] inline bool PhysicsWorld::MovedByCode(const BodyEntry& b, const Transform& t) {
  if (StillTopLevel(b)) return false;
  return t.position() != b.lastPosition || t.rotation() != b.lastRotation;
}

// The body was teleported to this rotation in this step and nothing has moved it since: another
// teleport would set the same pose, wake it as awake as it is and refresh its bounds for nothing.
bool PhysicsWorld::TeleportedTo(const BodyEntry& b, Quaternion rotation) const {
  if (b.teleportStep != steps_ || !StillTopLevel(b)) return false;
  if (b.dynamic && b.body->getActivationState() != ACTIVE_TAG) return false;
  return rotation.Normalized() == b.lastRotation;
}

void PhysicsWorld::Teleport(BodyEntry& b) {
  const Transform& t = *b.transform;
  SeeBodyPose(b, t);
  b.teleportStep = steps_;
  btTransform pose(ToBt(b.lastRotation), ToBt(b.lastPosition));
  b.lastWorld = pose;
  b.rotationWritten = false;
  b.body->setWorldTransform(pose);
  b.body->setInterpolationWorldTransform(pose);
  if (b.dynamic) b.body->activate(true);
  // Its bounds are renewed when they are next needed: a body teleported several times between
  // two steps (as players turned by code are) needs them once, and an awake one not at all,
  // since the step renews them itself.
  if (b.inWorld && !b.boundsStale) {
    b.boundsStale = true;
    staleBounds_.push_back(&b);
  }
}

void PhysicsWorld::RenewStaleBounds(bool stepping) {
  for (BodyEntry* b : staleBounds_) {
    b->boundsStale = false;
    if (!b->inWorld || (stepping && b->dynamic && b->body->isActive())) continue;
    // Its pose and interpolation pose are the same after a teleport: one box, not moved.
    world_->UpdateMovedAabb(*b->body, btVector3(0, 0, 0));
  }
  staleBounds_.clear();
}

// Inlined into the refresh's loop over the bodies.
[[gnu::always_inline]] inline void PhysicsWorld::PushBodyPose(BodyEntry& b, bool applyMoves, bool quiet) {
  const Transform& t = *b.transform;
  if (MovedByCode(b, t)) Teleport(b);
  btRigidBody& body = *b.body;
  if (applyMoves && (b.movePosition || b.moveRotation)) {
    btTransform target = body.getWorldTransform();
    if (b.movePosition) target.setOrigin(ToBt(b.targetPosition));
    if (b.moveRotation) target.setRotation(ToBt(b.targetRotation));
    body.setWorldTransform(target);
    // A kinematic body keeps its old pose as the start of the move, so Bullet gives it the velocity.
    if (b.dynamic) body.setInterpolationWorldTransform(target);
    body.activate(true);
    b.movePosition = b.moveRotation = false;
  }
  if (quiet) return;  // neither its scale nor its solids' places can have changed
  bool changed = false;
  Vector3 scale = BodyScale(b);
  bool sameScale = scale == b.checkedScale;
  b.checkedScale = scale;
  for (std::size_t i = 0; i < b.solids.size(); ++i) {
    if (sameScale && !b.solids[i]->mayHaveMoved) continue;
    detail::Pose local = LocalPose(b, *b.solids[i]->collider);
    if (local == b.childPoses[i]) continue;
    b.childPoses[i] = local;
    b.compound->updateChildTransform(static_cast<int>(i), ToBt(local), false);
    changed = true;
  }
  if (changed) b.compound->recalculateLocalAabb();
  if (changed && b.inWorld) world_->updateSingleAabb(&body);
}

void PhysicsWorld::PushColliderPose(ColliderEntry& e) {
  const Transform& t = *e.transform;
  if (t.worldStamp() == e.seenWorldStamp) return;
  detail::Pose now = WorldPose(*e.collider);
  e.seenWorldStamp = t.worldStamp();
  if (now == e.lastPose) return;
  e.lastPose = now;
  btTransform pose = ToBt(now);
  e.object->setWorldTransform(pose);
  e.object->setInterpolationWorldTransform(pose);
  world_->updateSingleAabb(e.object.get());
}

// --- stepping -------------------------------------------------------------

void PhysicsWorld::FixedStep(float dt) {
  if (dt <= 0.0f) return;
  ++steps_;
  Refresh(true);
  PrepareBodies(dt);
  world_->stepSimulation(dt, 0, dt);
  FinishBodies();
  GatherContacts();
  DeliverContacts();
}

void PhysicsWorld::PrepareBodies(float dt) {
  for (auto& b : bodies_) {
    btRigidBody& body = *b->body;
    Rigidbody& rb = *b->rigidbody;
    if (!b->dynamic) {
      b->pendingDeltaV = b->pendingDeltaW = {};
      continue;
    }
    // The body keeps the gravity it was given until a rebuild resets its mass (and with it the
    // force Bullet derived from the gravity).
    Vector3 gravity = rb.useGravity_ ? gravity_ : Vector3{};
    if (!b->gravityGiven || gravity != b->givenGravity) {
      body.setGravity(ToBt(gravity));
      b->givenGravity = gravity;
      b->gravityGiven = true;
    }
    btVector3 v = body.getLinearVelocity() + ToBt(b->pendingDeltaV);
    btVector3 w = body.getAngularVelocity() + ToBt(b->pendingDeltaW);
    b->pendingDeltaV = b->pendingDeltaW = {};
    // Factors of exactly 1 are left out: multiplying by them changes no bit. The body holds the
    // constraints' factors.
    if (rb.drag_ != 0.0f) v *= 1.0f / (1.0f + rb.drag_ * dt);
    w *= 1.0f / (1.0f + rb.angularDrag_ * dt);
    if (FreezesPosition(rb.constraints_)) v *= body.getLinearFactor();
    if (FreezesRotation(rb.constraints_)) w *= body.getAngularFactor();
    if (w.length() > rb.maxAngularVelocity_) w *= rb.maxAngularVelocity_ / w.length();
    body.setLinearVelocity(v);
    body.setAngularVelocity(w);
    b->preStepVelocity = FromBt(v);
    b->preStepPosition = body.getWorldTransform().getOrigin();
  }
}

// Contacts may still nudge a frozen axis; hold it where the step began.
void PhysicsWorld::HoldFrozenAxes(BodyEntry& b) {
  btRigidBody& body = *b.body;
  btVector3 free = detail::LinearFactor(b.rigidbody->constraints_);
  btTransform pose = body.getWorldTransform();
  btVector3 origin = pose.getOrigin();
  for (int axis = 0; axis < 3; ++axis) {
    if (free[axis] == 0.0f) origin[axis] = b.preStepPosition[axis];
  }
  if (origin != pose.getOrigin()) {
    pose.setOrigin(origin);
    body.setWorldTransform(pose);
  }
}

void PhysicsWorld::FinishBodies() {
  bool quiet = Transform::LatestStamp() == quietStamp_;
  for (auto& b : bodies_) {
    btRigidBody& body = *b->body;
    Rigidbody& rb = *b->rigidbody;
    if (b->dynamic) {
      btVector3 w = body.getAngularVelocity();
      if (w.length() > rb.maxAngularVelocity_) body.setAngularVelocity(w * (rb.maxAngularVelocity_ / w.length()));
      if (FreezesPosition(rb.constraints_)) HoldFrozenAxes(*b);
    }
    const btTransform& pose = body.getWorldTransform();
    bool basisKept = pose.getBasis() == b->lastWorld.getBasis();
    if (basisKept && pose.getOrigin() == b->lastWorld.getOrigin()) continue;  // spares the conversion
    // A basis the step left alone (a body not turning) gives the rotation read from it last time.
    bool sameBasis = b->rotationWritten && basisKept;
    b->lastWorld = pose;
    Vector3 p = FromBt(pose.getOrigin());
    Quaternion q = sameBasis ? b->bulletRotation : FromBt(pose.getRotation());
    b->bulletRotation = q;
    b->rotationWritten = sameBasis;
    if (p == b->lastPosition && q == b->lastRotation) continue;
    WriteBodyPose(*b, p, q, sameBasis);
    b->rotationWritten = true;
  }
  // These writes moved nothing the next refresh needs to look at.
  if (quiet) quietStamp_ = Transform::LatestStamp();
}

// Inlined into the loop over the bodies, which runs it for nearly every body on every step.
[[gnu::always_inline]] inline void PhysicsWorld::WriteBodyPose(BodyEntry& b, Vector3 position, Quaternion rotation,
                                                               bool sameBasis) {
  Transform& t = *b.transform;
  if (!TopLevel(b)) {
    t.SetPositionAndRotation(position, rotation);
    b.lastPosition = t.position();
    b.lastRotation = t.rotation();
    b.seenLocalStamp = t.localStamp();
    b.seenTopLevel = false;
    return;
  }
  // A root's world values are its local ones; it already holds the rotation it was given from
  // this same basis.
  if (sameBasis) {
    t.SetLocalPosition(position);
  } else {
    t.SetLocalPositionAndRotation(position, rotation);
  }
  b.lastPosition = t.localPosition();
  b.lastRotation = t.localRotation();
  b.seenLocalStamp = t.localStamp();
  b.seenTopLevel = true;
}

void PhysicsWorld::GatherContacts() {
  // The buffer still holds the step before last's records: they are written over in place.
  freshCount_ = 0;
  freshPoints_.clear();
  latePoints_.clear();
  std::size_t last = 0;
  int manifolds = dispatcher_->getNumManifolds();
  btPersistentManifold* const* all = dispatcher_->getInternalManifoldPointer();
  for (int i = 0; i < manifolds; ++i) {
    const btPersistentManifold* m = all[i];
    if (m->getNumContacts() == 0) continue;
    // Between two objects of one collider each, the manifold's points all belong to one pair that
    // no other manifold has: it is resolved once, and its record is new.
    ColliderEntry* only0 = OnlyCollider(m->getBody0());
    ColliderEntry* only1 = only0 ? OnlyCollider(m->getBody1()) : nullptr;
    bool single = only1 != nullptr;
    bool recorded = false;
    for (int j = 0; j < m->getNumContacts(); ++j) {
      const btManifoldPoint& cp = m->getContactPoint(j);
      ColliderEntry* e0 = single ? only0 : Resolve(m->getBody0(), cp.m_index0);
      ColliderEntry* e1 = single ? only1 : Resolve(m->getBody1(), cp.m_index1);
      if (!e0 || !e1 || e0 == e1) continue;
      bool trigger = e0->trigger || e1->trigger;
      if (cp.getDistance() > (trigger ? 0.0f : kContactOffset)) continue;
      if (!trigger && !(e0->owner && e0->owner->dynamic) && !(e1->owner && e1->owner->dynamic)) continue;
      bool swap = e1->id < e0->id;
      ColliderEntry* a = swap ? e1 : e0;
      ColliderEntry* b = swap ? e0 : e1;
      Vector3 normal = FromBt(cp.m_normalWorldOnB) * (swap ? -1.0f : 1.0f);  // from b towards a
      ContactPoint point{FromBt((cp.getPositionWorldOnA() + cp.getPositionWorldOnB()) * 0.5f), normal,
                         cp.getDistance()};
      last = single && recorded ? last : RecordFor(*a, *b, trigger, last, single);
      recorded = true;
      ContactRecord& r = freshContacts_[last];
      // The newest pair's points follow its first one; another's wait to be put beside theirs.
      if (last + 1 == freshCount_) {
        freshPoints_.push_back(point);
        ++r.pointCount;
      } else {
        latePoints_.push_back({last, point});
      }
    }
  }
  GatherGroundContacts(last);
  freshContacts_.resize(freshCount_);
  if (!latePoints_.empty()) PlaceLatePoints();
}

// Each ground contact is a pair of its own with one point, and no manifold has its pair.
void PhysicsWorld::GatherGroundContacts(std::size_t& last) {
  const FlatGroundContacts& ground = world_->groundContacts();
  for (int i = 0; i < ground.Count(); ++i) {
    const FlatGroundContacts::Contact& c = ground.At(i);
    ColliderEntry* e0 = OnlyCollider(c.body);
    ColliderEntry* e1 = OnlyCollider(c.ground);
    if (!e0 || !e1) continue;
    bool swap = e1->id < e0->id;
    ColliderEntry* a = swap ? e1 : e0;
    ColliderEntry* b = swap ? e0 : e1;
    Vector3 normal{0.0f, swap ? -1.0f : 1.0f, 0.0f};  // from b towards a
    last = RecordFor(*a, *b, false, last, true);
    freshPoints_.push_back({FromBt((c.onBody + c.onGround) * 0.5f), normal, c.distance});
    ++freshContacts_[last].pointCount;
  }
}

// Each pair's points side by side, in the order Bullet gave them: those that came while the pair
// was the newest first, then the ones that came after another pair's.
void PhysicsWorld::PlaceLatePoints() {
  std::vector<FoundPoint>& all = foundPoints_;
  all.clear();
  for (std::size_t i = 0; i < freshContacts_.size(); ++i) {
    const ContactRecord& r = freshContacts_[i];
    for (std::size_t k = 0; k < r.pointCount; ++k) all.push_back({i, freshPoints_[r.firstPoint + k]});
  }
  all.insert(all.end(), latePoints_.begin(), latePoints_.end());
  for (const FoundPoint& late : latePoints_) ++freshContacts_[late.record].pointCount;
  std::size_t next = 0;
  for (ContactRecord& r : freshContacts_) {
    r.firstPoint = next;
    next += r.pointCount;
    r.pointCount = 0;
  }
  freshPoints_.resize(next);
  for (const FoundPoint& found : all) {
    ContactRecord& r = freshContacts_[found.record];
    freshPoints_[r.firstPoint + r.pointCount++] = found.point;
  }
}

// Where the pair is among the first `count` records (`count` when it is not), looking at `guess` first.
// Inlined into the look-ups for every pair of every step, most of which end at the guess.
[[gnu::always_inline]] inline std::size_t PhysicsWorld::FindPair(const std::vector<ContactRecord>& records,
                                                                 std::size_t count, const ContactPair& pair,
                                                                 std::size_t guess) {
  if (guess < count && records[guess].pair == pair) return guess;
  for (std::size_t i = 0; i < count; ++i) {
    if (records[i].pair == pair) return i;
  }
  return count;
}

// Inlined into the gathering loop, which runs it for every pair of every step.
[[gnu::always_inline]] inline std::size_t PhysicsWorld::RecordFor(ColliderEntry& a, ColliderEntry& b, bool trigger,
                                                                  std::size_t hint, bool isNew) {
  ContactPair pair{a.id, b.id, trigger};
  // A manifold's points all belong to one pair, so the pair found last is the likely one.
  std::size_t found = isNew ? freshCount_ : FindPair(freshContacts_, freshCount_, pair, hint);
  if (found < freshCount_) return found;
  if (freshCount_ == freshContacts_.size()) freshContacts_.emplace_back();
  ContactRecord& r = freshContacts_[freshCount_++];
  r.pair = pair;
  r.firstPoint = freshPoints_.size();
  r.pointCount = 0;
  r.touchesOn = false;
  // Bullet keeps its manifolds in the same order from step to step.
  std::size_t count = contacts_.size();
  std::size_t before = FindPair(contacts_, count, pair, found);
  r.touchedBefore = before < count;
  if (r.touchedBefore) {
    // A staying pair takes over last step's handles; a pair that ends keeps its own for the Exit.
    ContactRecord& old = contacts_[before];
    r.a = std::move(old.a);
    r.b = std::move(old.b);
    old.touchesOn = true;
  } else {
    r.a.Reset(a.collider);
    r.b.Reset(b.collider);
  }
  r.velocityA = BodyVelocity(a);
  r.velocityB = BodyVelocity(b);
  return found;
}

bool PhysicsWorld::AddListeners(ListenerCache& cache, const GameObject& object, ContactPhase phase, bool trigger) {
  const auto& listeners = cache.Of(object);
  if (listeners.empty()) return false;
  for (const ListenerCache::Entry& found : listeners) {
    const CollisionListener& l = *found.listener;
    if (phase == ContactPhase::Stay && !(trigger ? l.HearsTriggerStay() : l.HearsCollisionStay())) continue;
    listening_.push_back({Ref<Component>(found.component), found.listener});
  }
  return true;
}

bool PhysicsWorld::FindListeners(Collider& self, ContactPhase phase, bool trigger) {
  listening_.clear();
  if (!MayHear(self, phase, trigger)) return false;
  ColliderEntry* e = self.link_.entry;
  uint64_t made = CollisionListener::MadeCount();
  uint64_t* deafToStay = !e || phase != ContactPhase::Stay ? nullptr
                         : trigger                        ? &e->deafToTriggerStayAt
                                                          : &e->deafToCollisionStayAt;
  GameObject& own = self.gameObject();
  Rigidbody* rb = e && e->owner ? e->owner->rigidbody : nullptr;
  GameObject* bodyObject = rb && &rb->gameObject() != &own ? &rb->gameObject() : nullptr;
  if (e) {
    bool any = AddListeners(e->ownListeners, own, phase, trigger);
    if (bodyObject) any = AddListeners(e->bodyListeners, *bodyObject, phase, trigger) || any;
    if (!any) e->silentAt = made;
    if (deafToStay && listening_.empty()) *deafToStay = made;
  } else {
    // A collider a callback has just disabled is no longer registered, yet hears this step out.
    ListenerCache uncached;
    AddListeners(uncached, own, phase, trigger);
    if (bodyObject) AddListeners(uncached, *bodyObject, phase, trigger);
  }
  return !listening_.empty();
}

bool PhysicsWorld::MayHear(const Collider& self, ContactPhase phase, bool trigger) {
  const ColliderEntry* e = self.link_.entry;
  if (!e) return true;
  uint64_t made = CollisionListener::MadeCount();
  if (e->silentAt == made) return false;
  if (phase != ContactPhase::Stay) return true;
  return (trigger ? e->deafToTriggerStayAt : e->deafToCollisionStayAt) != made;
}

// Both sides still there, and one of them may have someone listening: most pairs end here, so it
// is inlined into the delivery loops.
[[gnu::always_inline]] inline bool PhysicsWorld::MayBeHeard(const ContactRecord& r, ContactPhase phase) {
  Collider* a = r.a.get();
  Collider* b = r.b.get();
  return a && b && (MayHear(*a, phase, r.pair.trigger) || MayHear(*b, phase, r.pair.trigger));
}

void PhysicsWorld::Deliver(const ContactRecord& r, const std::vector<ContactPoint>& points, ContactPhase phase) {
  if (r.pair.trigger) {
    auto send = [&](Collider& self, const Ref<Collider>& other) {
      if (!FindListeners(self, phase, true)) return;
      for (const ListenerCall& call : listening_) {
        if (!call.component || !other) continue;
        if (phase == ContactPhase::Enter) call.listener->OnTriggerEnter(*other);
        if (phase == ContactPhase::Stay) call.listener->OnTriggerStay(*other);
        if (phase == ContactPhase::Exit) call.listener->OnTriggerExit(*other);
      }
    };
    send(*r.a, r.b);
    if (r.a && r.b) send(*r.b, r.a);
    return;
  }
  // The Collision is only built for a side that has someone listening.
  auto send = [&](Collider& self, Collider& other, Vector3 relativeVelocity, float normalSign) {
    if (!FindListeners(self, phase, false)) return;
    auto first = points.begin() + static_cast<std::ptrdiff_t>(r.firstPoint);
    Collision& c = delivered_;
    c.collider = &other;
    c.rigidbody = other.attachedRigidbody();
    c.relativeVelocity = relativeVelocity;
    c.contacts.assign(first, first + static_cast<std::ptrdiff_t>(r.pointCount));
    for (auto& p : c.contacts) p.normal = p.normal * normalSign;
    for (const ListenerCall& call : listening_) {
      if (!call.component) continue;
      if (phase == ContactPhase::Enter) call.listener->OnCollisionEnter(c);
      if (phase == ContactPhase::Stay) call.listener->OnCollisionStay(c);
      if (phase == ContactPhase::Exit) call.listener->OnCollisionExit(c);
    }
  };
  send(*r.a, *r.b, r.velocityB - r.velocityA, 1.0f);
  if (r.a && r.b) send(*r.b, *r.a, r.velocityA - r.velocityB, -1.0f);
}

void PhysicsWorld::DeliverContacts() {
  // This step's contacts become the ones the next step compares with; the fresh buffers keep
  // the previous step's until then.
  std::swap(contacts_, freshContacts_);
  std::swap(contactPoints_, freshPoints_);
  for (const ContactRecord& r : contacts_) {
    ContactPhase phase = r.touchedBefore ? ContactPhase::Stay : ContactPhase::Enter;
    if (MayBeHeard(r, phase)) Deliver(r, contactPoints_, phase);
  }
  for (const ContactRecord& p : freshContacts_) {
    if (p.touchesOn) continue;
    bool registered = p.a && p.b && p.a->link_.world == this && p.b->link_.world == this;
    if (registered && MayBeHeard(p, ContactPhase::Exit)) Deliver(p, freshPoints_, ContactPhase::Exit);
  }
}

// --- queries --------------------------------------------------------------

bool PhysicsWorld::Accepts(const ColliderEntry& e, int layerMask, bool queryTriggers) const {
  if (e.trigger && !queryTriggers) return false;
  return InMask(e.collider->gameObject().layer(), layerMask);
}

float PhysicsWorld::QueryLength(Vector3 origin, float maxDistance) const {
  // An unbounded cast only needs to reach past everything there is; a shorter segment keeps
  // Bullet's hit fractions precise.
  btVector3 lo, hi;
  broadphase_->getBroadphaseAabb(lo, hi);
  btVector3 o = ToBt(origin);
  float reach = 1.0f;
  for (int corner = 0; corner < 8; ++corner) {
    btVector3 c((corner & 1) ? hi.x() : lo.x(), (corner & 2) ? hi.y() : lo.y(), (corner & 4) ? hi.z() : lo.z());
    reach = std::max(reach, (c - o).length() + 1.0f);
  }
  return std::min(maxDistance, reach);
}

namespace {

// Objects none of whose colliders could count are skipped before the costly narrow phase.
bool MayCount(const btBroadphaseProxy* proxy, const std::function<bool(const ColliderEntry&)>& accept) {
  const Proxy* p = ProxyOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
  if (!p) return false;
  if (!p->isBody) return accept(*static_cast<const ColliderEntry*>(p));
  const auto& solids = static_cast<const BodyEntry*>(p)->solids;
  return std::any_of(solids.begin(), solids.end(), [&](const ColliderEntry* e) { return accept(*e); });
}

struct RayCollector : btCollisionWorld::RayResultCallback {
  std::function<bool(const ColliderEntry&)> accept;
  bool all = false;
  btVector3 from, to;
  float length = 0;
  std::vector<RaycastHit> hits;

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return ProxyOf(static_cast<const btCollisionObject*>(proxy->m_clientObject)) != nullptr;
  }

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    ColliderEntry* e = Resolve(r.m_collisionObject, child);
    if (!e || !accept(*e)) return m_closestHitFraction;
    if (!all && r.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
    btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                     : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    RaycastHit hit;
    hit.point = FromBt(from.lerp(to, r.m_hitFraction));
    hit.normal = FromBt(n.normalized());
    hit.distance = r.m_hitFraction * length;
    hit.collider = e->collider;
    m_collisionObject = r.m_collisionObject;
    if (all) {
      hits.push_back(hit);
      return m_closestHitFraction;
    }
    hits.assign(1, hit);
    m_closestHitFraction = r.m_hitFraction;
    return r.m_hitFraction;
  }
};

struct OverlapCollector : btCollisionWorld::ContactResultCallback {
  const btCollisionObject* probe = nullptr;
  std::function<bool(const ColliderEntry&)> accept;
  std::vector<ColliderEntry*> found;

  bool needsCollision(btBroadphaseProxy* proxy) const override { return MayCount(proxy, accept); }

  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                           const btCollisionObjectWrapper* w1, int, int) override {
    if (cp.getDistance() > 0.0f) return 0;
    const btCollisionObjectWrapper* other = w0->getCollisionObject() == probe ? w1 : w0;
    Take(Resolve(other->getCollisionObject(), other->m_index));
    return 0;
  }

  void Take(ColliderEntry* e) {
    if (e && accept(*e) && std::find(found.begin(), found.end(), e) == found.end()) found.push_back(e);
  }
};

// The broadphase hands a sweep every object whose padded tree bounds it passes; most of those
// near misses cost a full convex cast each. An object is skipped when the sweep cannot come
// within kSweepSlack of its current bounds before the nearest hit so far: the cast reports hits
// within a millimetre of touching, well inside the slack, so nothing it would report is lost and
// the objects it still tests meet it in the same order as before.
constexpr btScalar kSweepSlack = 0.01f;

struct SweepCollector : btCollisionWorld::ConvexResultCallback {
  std::function<bool(const ColliderEntry&)> accept;
  RaycastHit hit;
  btVector3 from, to;              // the swept shape's centre at the start and the end
  btVector3 shapeMin, shapeMax;    // the swept shape's bounds about its centre
  // The colliders the shape overlaps where it starts are looked for only among the objects the
  // sweep may reach, each as a test over the whole world would have found it.
  btCollisionWorld* world = nullptr;
  OverlapCollector* startsIn = nullptr;  // its probe holds the shape at the start
  btDbvtVolume startBounds;
  const SweptCapsule* swept = nullptr;

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
    if (!MayCount(proxy, startsIn->accept) || !MayReach(*object)) return false;
    // A capsule the sweep keeps clear of can neither hold it at the start nor be hit.
    if (swept->ClearOf(*object, m_closestHitFraction, kSweepSlack)) return false;
    if (Intersect(static_cast<const btDbvtProxy*>(proxy)->leaf->volume, startBounds)) {
      LookForStart(*object);
    }
    return MayCount(proxy, accept);
  }

  // The contact test finds what a capsule sunk deep into the start holds, and what one clear of it
  // does not, without being asked.
  void LookForStart(btCollisionObject& object) const {
    if (swept->SunkInto(object, kSweepSlack)) {
      startsIn->Take(Resolve(&object, 0));
    } else if (!swept->ClearOf(object, 0, kSweepSlack)) {
      world->contactPairTest(const_cast<btCollisionObject*>(startsIn->probe), &object, *startsIn);
    }
  }

  bool MayReach(const btCollisionObject& object) const {
    btVector3 lo, hi;
    object.getCollisionShape()->getAabb(object.getWorldTransform(), lo, hi);
    btVector3 slack(kSweepSlack, kSweepSlack, kSweepSlack);
    btScalar enter = 1.0f;
    btVector3 normal;
    if (!btRayAabb(from, to, lo - shapeMax - slack, hi - shapeMin + slack, enter, normal)) return false;
    return enter <= m_closestHitFraction;
  }

  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
    int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    ColliderEntry* e = Resolve(r.m_hitCollisionObject, child);
    if (!e || !accept(*e) || r.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
    btVector3 n = normalInWorldSpace
                      ? r.m_hitNormalLocal
                      : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    m_closestHitFraction = r.m_hitFraction;
    hit.point = FromBt(r.m_hitPointLocal);  // Bullet gives the world point here
    hit.normal = FromBt(n.normalized());
    hit.collider = e->collider;
    return r.m_hitFraction;
  }
};

}  // namespace

bool PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, RaycastHit* hit, float maxDistance, int layerMask,
                           bool queryTriggers) {
  auto hits = RaycastAll(origin, direction, maxDistance, layerMask, queryTriggers);
  if (hits.empty()) return false;
  if (hit) *hit = hits.front();
  return true;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                                 int layerMask, bool queryTriggers) {
  Vector3 dir = direction.Normalized();
  if (dir == Vector3{} || !(maxDistance > 0.0f)) return {};
  Refresh(false);
  RayCollector cb;
  cb.accept = [&](const ColliderEntry& e) { return Accepts(e, layerMask, queryTriggers); };
  cb.all = true;
  cb.length = QueryLength(origin, maxDistance);
  cb.from = ToBt(origin);
  cb.to = ToBt(origin + dir * cb.length);
  world_->rayTest(cb.from, cb.to, cb);
  std::stable_sort(cb.hits.begin(), cb.hits.end(),
                   [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  return cb.hits;
}

std::vector<ColliderEntry*> PhysicsWorld::Overlapping(const btCollisionShape& shape, const btTransform& pose,
                                                      int layerMask, bool queryTriggers) {
  btCollisionObject probe;
  probe.setCollisionShape(const_cast<btCollisionShape*>(&shape));
  probe.setWorldTransform(pose);
  OverlapCollector cb;
  cb.probe = &probe;
  cb.accept = [&](const ColliderEntry& e) { return Accepts(e, layerMask, queryTriggers); };
  world_->contactTest(&probe, cb);
  return cb.found;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(Vector3 center, float radius, int layerMask, bool queryTriggers) {
  Refresh(false);
  btSphereShape sphere(std::max(radius, 1e-4f));
  auto found = Overlapping(sphere, btTransform(btQuaternion::getIdentity(), ToBt(center)), layerMask, queryTriggers);
  // Registration order, so the answer does not depend on how Bullet walked its tree.
  std::vector<Collider*> result;
  for (const auto& e : colliders_) {
    if (std::find(found.begin(), found.end(), e.get()) != found.end()) result.push_back(e->collider);
  }
  return result;
}

bool PhysicsWorld::CapsuleCast(Vector3 point1, Vector3 point2, float radius, Vector3 direction, RaycastHit* hit,
                               float maxDistance, int layerMask, bool queryTriggers) {
  Vector3 dir = direction.Normalized();
  if (dir == Vector3{} || !(maxDistance > 0.0f)) return false;
  Refresh(false);
  radius = std::max(radius, 1e-4f);
  Vector3 axis = point2 - point1;
  float length = axis.Magnitude();
  btTransform start(btQuaternion::getIdentity(), ToBt((point1 + point2) * 0.5f));
  std::unique_ptr<btConvexShape> shape;
  if (length < 1e-5f) {
    shape = std::make_unique<btSphereShape>(radius);
  } else {
    shape = std::make_unique<btCapsuleShape>(radius, length);
    start.setRotation(shortestArcQuat(btVector3(0, 1, 0), ToBt(axis / length)));
  }
  btCollisionObject probe;
  probe.setCollisionShape(shape.get());
  probe.setWorldTransform(start);
  OverlapCollector startsIn;
  startsIn.probe = &probe;
  startsIn.accept = [&](const ColliderEntry& e) { return Accepts(e, layerMask, queryTriggers); };
  float travel = QueryLength((point1 + point2) * 0.5f, maxDistance);
  btTransform end = start;
  end.setOrigin(start.getOrigin() + ToBt(dir * travel));
  SweepCollector cb;
  const auto& already = startsIn.found;
  cb.accept = [&](const ColliderEntry& e) {
    return Accepts(e, layerMask, queryTriggers) && std::find(already.begin(), already.end(), &e) == already.end();
  };
  cb.world = world_.get();
  cb.startsIn = &startsIn;
  btVector3 lo, hi;
  shape->getAabb(start, lo, hi);
  cb.startBounds = btDbvtVolume::FromMM(lo, hi);
  cb.from = start.getOrigin();
  cb.to = end.getOrigin();
  shape->getAabb(btTransform(start.getBasis()), cb.shapeMin, cb.shapeMax);
  btVector3 halfAxis = start.getBasis().getColumn(1) * (length < 1e-5f ? 0.0f : length * 0.5f);
  SweptCapsule swept(cb.from, cb.to, halfAxis, radius);
  cb.swept = &swept;
  world_->convexSweepTest(shape.get(), start, end, cb);
  if (!cb.hasHit()) return false;
  if (hit) {
    *hit = cb.hit;
    hit->distance = cb.m_closestHitFraction * travel;
  }
  return true;
}

}  // namespace engine
