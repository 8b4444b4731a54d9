#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/physics/CollisionListener.h"
#include "engine/physics/Rigidbody.h"

// One scoring panel of the mini-game's board: worth `point` once a valid ball has hit it, and
// knocked away from the spiker when it is.
class MiniGamePanel : public engine::Component, public engine::CollisionListener {
 public:
  static constexpr float KNOCK_SPEED = 30.0f;

  int point = 0;
  engine::Color color = engine::Color::white();
  engine::Ref<engine::Rigidbody> rigidBody;
  std::function<void(engine::Vector3)> onHitCallback;

  bool IsHit() const { return isHit_; }
  int GetPoint() const { return point; }
  void SetCallBack(std::function<void(engine::Vector3)> callback) { onHitCallback = std::move(callback); }
  void Hit();
  void ResetScene();
  void Reset() {}

  void Awake() override;
  void Update() override;
  void OnCollisionEnter(const engine::Collision& collision) override;

 private:
  bool isHit_ = false;
};
