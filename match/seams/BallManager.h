#pragma once
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "framework/core/SingletonCustom.h"
#include "match/context/MatchBall.h"

// The ball manager of a match, so far with the least behaviour the referee and the court
// need: a ball at rest where it was put, its look as the court chose it, no hitter yet. The
// flight, the body and the contacts come with the ball itself.
class BallManager : public SingletonCustom<BallManager>, public MatchBall {
 public:
  // The ball's radius in court units.
  static constexpr float BALL_RADIUS = 0.3f;

  void Init() override;
  void UpdateMethod() override {}
  void SetBallLook(int ballNo, const std::vector<engine::Color>& outlineColors) override;
  void ResetLastBallData() override {}
  void ResetGravity() override {}
  void Release() override {}
  void PlaceAt(engine::Vector3 position) override { position_ = position; }
  float GetBallSize() const override { return BALL_RADIUS; }
  engine::Vector3 GetPosition() const override { return position_; }
  engine::Vector3 GetVelocity() const override { return {}; }
  engine::Vector3 DropPrediPosGround() const override { return position_; }
  const MatchChara* LastHitChara() const override { return nullptr; }
  const MatchChara* LastControlChara() const override { return nullptr; }

  int GetBallNo() const { return ballNo_; }
  const std::vector<engine::Color>& GetOutlineChangeColor() const { return outlineChangeColor_; }

 private:
  engine::Vector3 position_;
  int ballNo_ = 0;
  std::vector<engine::Color> outlineChangeColor_;
};
