/*
 * Start caches the body, its collider and the sizes derived from it. FixedUpdate then compares the
 * body's position with the one stored at the end of the step before, and casts a ray only when the
 * move was long enough to skip past something.
 */
#include "framework/geometry/DontGoThroughThings.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/CollisionListener.h"
#include "engine/physics/RaycastHit.h"

void DontGoThroughThings::Start() {
  myRigidbody3D = gameObject().GetComponent<engine::Rigidbody>();
  myCollider3D = gameObject().GetComponent<engine::Collider>();
  // Without both components the sizes stay 0, and FixedUpdate returns early on the same test.
  if (!myRigidbody3D || !myCollider3D) return;
  previousPosition = myRigidbody3D->position();
  const engine::Vector3 extents = myCollider3D->bounds().extents;
  minimumExtent = std::min({extents.x, extents.y, extents.z});
  // With a smallest extent of 0.5 and a skin of 0.1 this is 0.45.
  partialExtent = minimumExtent * (1.0f - skinWidth);
  sqrMinimumExtent = minimumExtent * minimumExtent;
}

void DontGoThroughThings::FixedUpdate() {
  engine::Rigidbody* body = myRigidbody3D.get();
  if (!body || !myCollider3D) return;
  const engine::Vector3 movement = body->position() - previousPosition;
  const float sqrMovement = movement.SqrMagnitude();
  // Comparing squares spares slow bodies the root. The strict test also keeps length above 0 for
  // the division below.
  if (sqrMovement > sqrMinimumExtent) {
    const float length = std::sqrt(sqrMovement);
    const engine::Vector3 direction = movement * (1.0f / length);
    // The nearest hit that is not this body's own collider.
    const engine::RaycastHit* nearest = nullptr;
    const auto hits = engine::Physics::RaycastAll(previousPosition, direction, length, layerMask);
    for (const engine::RaycastHit& hit : hits) {
      // The ray starts at the body's own earlier position, so its collider can be among the hits.
      if (hit.collider == myCollider3D.get()) continue;
      if (!nearest || hit.distance < nearest->distance) nearest = &hit;
    }
    if (nearest && nearest->collider->isTrigger()) {
      for (const auto& c : nearest->gameObject().components()) {
        if (auto* listener = dynamic_cast<engine::CollisionListener*>(c.get())) listener->OnTriggerEnter(*myCollider3D);
      }
    } else if (nearest) {
      body->SetPosition(nearest->point - direction * partialExtent);
    }
  }
  // Read after any correction, so the next sweep starts from where the body was put.
  previousPosition = body->position();
}
