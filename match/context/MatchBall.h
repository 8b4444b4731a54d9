#pragma once
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

class MatchChara;

// The ball manager and its ball as the match screen, the referee and the court use them.
class MatchBall {
 public:
  virtual ~MatchBall() = default;
  virtual void Init() = 0;
  virtual void UpdateMethod() = 0;

  // The ball saved for the mode, with the court's outline colours.
  virtual void SetBallLook(int ballNo, const std::vector<engine::Color>& outlineColors) = 0;
  virtual void ResetLastBallData() = 0;
  virtual void ResetGravity() = 0;
  // Lets go of the ball from whoever holds it.
  virtual void Release() = 0;
  // The ball at rest at a point.
  virtual void PlaceAt(engine::Vector3 position) = 0;
  // The ball's radius.
  virtual float GetBallSize() const = 0;
  virtual engine::Vector3 GetPosition() const = 0;
  virtual engine::Vector3 GetVelocity() const = 0;
  virtual engine::Vector3 DropPrediPosGround() const = 0;
  // The player whose hit sent the ball, and the player who last played it (none before).
  virtual const MatchChara* LastHitChara() const = 0;
  virtual const MatchChara* LastControlChara() const = 0;
};
