#pragma once
#include <array>
#include <functional>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

// A time-limit bar of another ball game's set pieces: it shrinks as the time runs out and rides
// above the player holding the ball.
class TimeLimitGauge : public engine::Component {
 public:
  enum class TIME_LIMIT_TYPE { KICK_OFF, PUNT_KICK, GOAL_KICK, THROW_IN, CORNER_KICK };

  TIME_LIMIT_TYPE timeLimitType = TIME_LIMIT_TYPE::KICK_OFF;
  engine::Ref<engine::GameObject> gauge;
  bool isEffective = false;
  bool isFinish = false;
  float timeLimit = 0.0f;
  float timeLimitNow = 0.0f;
  engine::Ref<engine::GameObject> obj;
  engine::Vector3 charaPos;
  int teamNo = 0;
  std::array<float, 2> showPosOffset{60.0f, -60.0f};
  // The ball holder's team and its place on the interface, none while nobody holds the ball.
  std::function<std::optional<std::pair<int, engine::Vector3>>()> holderOnScreen;
  bool isTwoPlayer = false;

  void TimeStart(TIME_LIMIT_TYPE type, int team, float seconds);
  bool IsFinish(int team) const { return isEffective && isFinish && teamNo == team; }
  void Finish();
  void Update() override;

 private:
  void FollowHolder();
};
