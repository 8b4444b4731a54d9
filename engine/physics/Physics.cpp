/*
 * Forwards static physics calls to the current physics world, looked up afresh on each call so
 * that no pointer outlives a change of world. With no world, queries answer as if nothing were
 * there, and commands have no effect. Callers can therefore use these before a world exists, but
 * cannot tell a missing world from a miss.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Log.h"

namespace engine {

// Without a world this reports a default of 9.81 downwards, whatever was passed to SetGravity
// before.
Vector3 Physics::gravity() {
  PhysicsWorld* w = PhysicsWorld::Current();
  return w ? w->gravity() : Vector3{0.0f, -9.81f, 0.0f};
}

void Physics::SetGravity(Vector3 gravity) {
  if (PhysicsWorld* w = PhysicsWorld::Current()) {
    w->SetGravity(gravity);
    return;
  }
  // The value is not kept for a world made later, so the loss is logged.
  Log::Write("Physics", "gravity set with no physics world; ignored");
}

// Dropped without a log entry when there is no world, so layer rules must be set once one exists.
void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
  if (PhysicsWorld* w = PhysicsWorld::Current()) w->IgnoreLayerCollision(layerA, layerB, ignore);
}

bool Physics::GetIgnoreLayerCollision(int layerA, int layerB) {
  PhysicsWorld* w = PhysicsWorld::Current();
  return w && w->GetIgnoreLayerCollision(layerA, layerB);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask, bool queryTriggers) {
  PhysicsWorld* w = PhysicsWorld::Current();
  // The null stands for the hit record: this overload reports only whether something was struck.
  return w && w->Raycast(origin, direction, nullptr, maxDistance, layerMask, queryTriggers);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask,
                      bool queryTriggers) {
  PhysicsWorld* w = PhysicsWorld::Current();
  // With no world the && stops first and hit keeps its old contents, so read it only after a true
  // result.
  return w && w->Raycast(origin, direction, &hit, maxDistance, layerMask, queryTriggers);
}

std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                                            bool queryTriggers) {
  PhysicsWorld* w = PhysicsWorld::Current();
  return w ? w->RaycastAll(origin, direction, maxDistance, layerMask, queryTriggers) : std::vector<RaycastHit>{};
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 center, float radius, int layerMask, bool queryTriggers) {
  PhysicsWorld* w = PhysicsWorld::Current();
  return w ? w->OverlapSphere(center, radius, layerMask, queryTriggers) : std::vector<Collider*>{};
}

bool Physics::SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit, float maxDistance,
                         int layerMask, bool queryTriggers) {
  PhysicsWorld* w = PhysicsWorld::Current();
  return w && w->SphereCast(origin, radius, direction, &hit, maxDistance, layerMask, queryTriggers);
}

bool Physics::CapsuleCast(Vector3 point1, Vector3 point2, float radius, Vector3 direction, RaycastHit& hit,
                          float maxDistance, int layerMask, bool queryTriggers) {
  PhysicsWorld* w = PhysicsWorld::Current();
  return w && w->CapsuleCast(point1, point2, radius, direction, &hit, maxDistance, layerMask, queryTriggers);
}

void Physics::SyncTransforms() {
  if (PhysicsWorld* w = PhysicsWorld::Current()) w->SyncTransforms();
}

}  // namespace engine
