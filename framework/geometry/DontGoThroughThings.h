#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

// Stops a fast body from tunnelling through thin colliders: each fixed step it sweeps a ray
// over the distance moved, and a solid hit puts the body back just short of it; a trigger
// hit is told the body entered it.
class DontGoThroughThings : public engine::Component {
 public:
  void Start() override;
  void FixedUpdate() override;

  int layerMask = engine::Physics::kAllLayers;
  float skinWidth = 0.1f;
  // Left open: a 2D body sweeps with the same 3D ray, so the mode changes nothing here.
  bool m2DFlg = false;

 private:
  float minimumExtent = 0.0f;
  float partialExtent = 0.0f;
  float sqrMinimumExtent = 0.0f;
  engine::Vector3 previousPosition;
  engine::Ref<engine::Rigidbody> myRigidbody3D;
  engine::Ref<engine::Collider> myCollider3D;
};
