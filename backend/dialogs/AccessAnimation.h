#pragma once
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class Sprite;
}  // namespace engine
class SpriteController;

// The waiting animation of the access dialog's general form: a character who tosses a ball
// from one anchor to the next, cycle after cycle, while it runs. Deactivating the form stops
// the cycle; the next start begins again at its first step.
class AccessAnimation : public engine::Component {
 public:
  static constexpr float INTERVAL_TIME = 5.0f;
  static constexpr float BALL_MOVE_TIME = 1.0f;
  static constexpr float BALL_HEIGHT = 200.0f;
  static constexpr float CHARA_HEIGHT = 10.0f;

  // Arms the start delay when not running.
  void Init();
  void StartAnimation();
  void EndAnimation();
  // Places the ball or the character at the fraction t of a hop between two local positions.
  void MoveBall(engine::Vector3 start, engine::Vector3 end, float t);
  void MoveChara(engine::Vector3 start, engine::Vector3 end, float t);

  bool IsStart() const { return startFlg; }
  bool IsPlay() const { return playFlg; }

  engine::Ref<SpriteController> ball;
  engine::Ref<SpriteController> shadow;
  engine::Ref<engine::Sprite> chara;
  std::array<std::string, 4> charaSpriteList;
  std::array<engine::Ref<engine::GameObject>, 3> charaMoveAnchor;
  std::array<engine::Ref<engine::GameObject>, 3> ballMoveAnchor;
  float intervalTime = 0.0f;

 protected:
  void FixedUpdate() override;
  void OnDisable() override;

 private:
  void Pose(std::size_t index);
  engine::Routine _PlayAnimation();
  engine::Routine _MoveBall(std::size_t from, std::size_t to, float time);
  engine::Routine _MoveChara(std::size_t from, std::size_t to, float time);
  engine::Routine _Scale(engine::Ref<SpriteController> target, float from, float to, float time);

  bool startFlg = false;
  bool playFlg = false;
};
