#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "match/ball/BallScript.h"

// The mini-game's ball: the match ball's body, shadow and outline, with contacts of its own. It
// scores while it is valid; the floor, the board's frame and the check zone behind the board
// make it invalid. Its landing marker follows the ball manager's prediction.
class MiniGameBall : public BallScript {
 public:
  engine::Ref<engine::GameObject> dropPos;

  bool IsValid() const { return isValid_; }
  void SetValid(bool valid) { isValid_ = valid; }
  bool IsHit() const { return isHit_; }
  engine::Vector3 GetMoveVec() const { return nowPos - prevPos; }

  static BallScript* AddTo(engine::GameObject& ball) { return ball.AddComponent<MiniGameBall>(); }

  void Start() override { isValid_ = true; }
  void Update() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  bool isValid_ = true;
  bool isHit_ = false;
};
