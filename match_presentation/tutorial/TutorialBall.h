#pragma once
#include "engine/core/GameObject.h"
#include "match/ball/BallScript.h"

// The ball of the tutorial screen: the match ball as it is.
class TutorialBall : public BallScript {
 public:
  static BallScript* AddTo(engine::GameObject& ball) { return ball.AddComponent<TutorialBall>(); }
};
