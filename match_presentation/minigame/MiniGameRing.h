#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/CollisionListener.h"
#include "engine/physics/Rigidbody.h"

class MiniGameTarget;

// A trigger ring that belongs to a board: a ball through it counts as a hit of the board, which
// then moves under the ring's parent.
class MiniGameRing : public engine::Component, public engine::CollisionListener {
 public:
  engine::Ref<MiniGameTarget> panel;
  engine::Ref<engine::Rigidbody> rigid;
  engine::Vector3 defPos;

  engine::Rigidbody* Rigid() const { return rigid.get(); }
  engine::Vector3 DefPos() const { return defPos; }

  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;
};
