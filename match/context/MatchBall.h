#pragma once
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

class BallScript;
class MatchChara;
class MatchHitter;

// The ball manager and its ball as the match's parts use it: the match screen, the referee and
// the court drive and read it; the players, the team control and the CPU also play it (its
// state and holder, the landing prediction, the shots).
class MatchBall {
 public:
  enum class BallState { NONE = 0, FREE = 1, SERVE = 2, KEEP = 3, THROW_IN = 4, GOAL = 5, JUMP_BALL = 6, MAX = 7 };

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

  // ---- State and holder ----
  // The ball's own body (none before the ball is built).
  virtual BallScript* GetBall() const = 0;
  virtual void SetBallState(BallState state) = 0;
  virtual bool CheckBallState(BallState state) const = 0;
  virtual void Catch(const MatchHitter& chara) = 0;
  virtual void Release(const MatchHitter* releaseChara) = 0;
  virtual bool CheckLastHitTeam(int team) const = 0;
  virtual void MoveServePos(int team) = 0;
  // Seconds since a player last took control of the ball.
  virtual float GetBallControlTime() const = 0;
  virtual void ResetBallControlTime() = 0;

  // ---- Where it is and where it lands ----
  virtual engine::Vector3 GetBallPos(bool offset = false, bool local = false, bool haveCheck = false) const = 0;
  virtual bool CheckBallUpperNet() const = 0;
  virtual float GetBallDistance(engine::Vector3 pos) const = 0;
  virtual engine::Vector3 GetBallDropPrediPos() const = 0;
  virtual engine::Vector3 GetBallDropPrediPosGround() const = 0;
  virtual engine::Vector3 GetBallDropPrediPosAir() const = 0;
  virtual void SetDropPrediPos(engine::Vector3 pos) = 0;
  virtual void SetDropPrediPosGround(engine::Vector3 pos) = 0;
  virtual float GetBallDropPrediPosDistance(engine::Vector3 pos, bool isPlane) const = 0;
  virtual float GetBallDropPrediPosGroundDistance(engine::Vector3 pos, bool isPlane) const = 0;
  // The prediction and its mark, every frame (the team control calls them).
  virtual void UpdateDropPrediPos() = 0;
  virtual void ShowDropPrediPos(bool show) = 0;

  // ---- Shots. `vec`: the player's aim; `gaugeValue`: the power gauge, 0 to 1 ----
  virtual void ServeToss(const MatchHitter& actionChara, engine::Vector3 dir, float gaugeValue, bool isStand) = 0;
  virtual void StandServe(const MatchHitter& actionChara, engine::Vector3 vec) = 0;
  virtual void JumpServe(const MatchHitter& actionChara, float gaugeValue, engine::Vector3 vec) = 0;
  virtual engine::Vector3 CalcServeTagetPos(const MatchHitter& actionChara, engine::Vector3 vec) const = 0;
  virtual void Toss(const MatchHitter& actionChara, float gaugeValue, engine::Vector3 vec, bool noRotation) = 0;
  virtual engine::Vector3 GetTossTargetPos(const MatchHitter& actionChara, engine::Vector3 vec) const = 0;
  virtual void Spike(const MatchHitter& actionChara, float gaugeValue, engine::Vector3 vec) = 0;
  virtual engine::Vector3 CalcSpikeTargetPos(const MatchHitter& actionChara, float gaugeValue, engine::Vector3 vec) const = 0;
  virtual void Attack(const MatchHitter& actionChara, float gaugeValue, engine::Vector3 vec) = 0;
  virtual void Block(const MatchHitter& actionChara, float gaugeValue, engine::Vector3 vec, bool nice, bool miss) = 0;
  virtual void MissTouch(const MatchHitter& actionChara) = 0;
};
