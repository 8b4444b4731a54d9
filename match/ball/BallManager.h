#pragma once
#include <array>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/core/SingletonCustom.h"
#include "match/ball/BallScript.h"
#include "match/ball/Flight.h"
#include "match/ball/FlightPlanner.h"
#include "match/context/MatchBall.h"

class MatchHitter;
struct MatchContext;

// The one ball of a match: its state, its holder and release, every shot turned into a flight
// (target, time, gravity, spin) by the flight planner on the court's measures, the landing
// prediction the players steer by, and the landing mark on the court. The match screen calls
// UpdateMethod once a match frame.
class BallManager : public SingletonCustom<BallManager>, public MatchBall {
 public:
  using BallState = MatchBall::BallState;
  static constexpr float OVER_POWER_BORDER = FlightPlanner::OVER_POWER_BORDER;
  static constexpr float PASS_POWER_BORDER = FlightPlanner::PASS_POWER_BORDER;
  static constexpr const char* LOG_TAG = FlightPlanner::LOG_TAG;

  BallState ballState = BallState::NONE;
  engine::Ref<BallScript> ball;
  engine::Vector3 dropPrediPos, dropPrediPosGround, dropPrediPosAir;
  float ballTypeSpeedMag = 1.0f;
  engine::Vector3 defGravity;
  float ballControlTime = 0.0f;
  // [0] the mark, [1] its turning, coloured ring.
  std::array<engine::Ref<engine::SpriteRenderer>, 2> dropPrediPosMark{};
  float dropPrediPosMarkRotSpeed = 80.0f;
  float dropPrediPosMarkDefAlpha = 1.0f;
  // The shot formulas; rebuilt at Init with the gravity and the ball's speed factor.
  FlightPlanner planner{{0.0f, -9.81f, 0.0f}, 1.0f, 0.0f};

  // The match's managers; set by the match screen before Init.
  MatchContext* context = nullptr;

  // MatchBall.
  void Init() override;
  void UpdateMethod() override;
  void SetBallLook(int ballNo, const std::vector<engine::Color>& outlineColors) override;
  void ResetLastBallData() override;
  void ResetGravity() override;
  void Release() override { Release(nullptr); }
  void PlaceAt(engine::Vector3 position) override;
  float GetBallSize() const override;
  engine::Vector3 GetPosition() const override { return GetBallPos(); }
  engine::Vector3 GetVelocity() const override;
  engine::Vector3 DropPrediPosGround() const override { return dropPrediPosGround; }
  const MatchChara* LastHitChara() const override;
  const MatchChara* LastControlChara() const override;

  // State, holder and release.
  void SetBallState(BallState state) override;
  bool CheckBallState(BallState state) const override { return ballState == state; }
  BallState GetBallState() const { return ballState; }
  bool CheckMoveBall() const { return ballState == BallState::FREE || ballState == BallState::KEEP; }
  void Catch(const MatchHitter& chara) override;
  void Release(const MatchHitter* releaseChara) override;
  bool CheckLastHitTeam(int team) const override;
  bool CheckLastHitChara(const MatchHitter& chara) const;
  void MoveServePos(int team) override;
  float GetStateTime(BallState state = BallState::MAX) const;

  // Queries.
  engine::Vector3 GetBallPos(bool offset = false, bool local = false, bool haveCheck = false) const override;
  float GetUpperNetBorder() const;
  bool CheckBallUpperNet() const override { return GetBallPos().y > GetUpperNetBorder(); }
  engine::Vector3 GetBallDropPrediPos() const override { return dropPrediPos; }
  engine::Vector3 GetBallDropPrediPosGround() const override { return dropPrediPosGround; }
  engine::Vector3 GetBallDropPrediPosAir() const override { return dropPrediPosAir; }
  void SetDropPrediPos(engine::Vector3 pos) override { dropPrediPos = pos; }
  void SetDropPrediPosGround(engine::Vector3 pos) override { dropPrediPosGround = pos; }
  void SetDropPrediPosAir(engine::Vector3 pos) { dropPrediPosAir = pos; }
  float GetBallDistance(engine::Vector3 pos) const override { return engine::Vector3::Distance(GetBallPos(), pos); }
  float GetBallDropPrediPosDistance(engine::Vector3 pos, bool isPlane) const override;
  float GetBallDropPrediPosGroundDistance(engine::Vector3 pos, bool isPlane) const override;
  float GetBallSpeed(bool useRigid) const;
  BallScript* GetBall() const override { return ball.get(); }
  float GetBallControlTime() const override { return ballControlTime; }
  void ResetBallControlTime() override { ballControlTime = 0.0f; }

  // Shots. `vec`: the player's aim; `gaugeValue`: the power gauge, 0 to 1.
  void ServeToss(const MatchHitter& actionChara, engine::Vector3 dir, float gaugeValue, bool isStand) override;
  void StandServe(const MatchHitter& actionChara, engine::Vector3 vec) override;
  void JumpServe(const MatchHitter& actionChara, float gaugeValue, engine::Vector3 vec) override;
  engine::Vector3 CalcServeTagetPos(const MatchHitter& actionChara, engine::Vector3 vec) const override;
  float CalcTimeDistanceCorr(int team, engine::Vector3 charaPos, engine::Vector3 targetPos) const;
  void Toss(const MatchHitter& actionChara, float gaugeValue, engine::Vector3 vec, bool noRotation) override;
  engine::Vector3 GetTossTargetPos(const MatchHitter& actionChara, engine::Vector3 vec) const override;
  void Spike(const MatchHitter& actionChara, float gaugeValue, engine::Vector3 vec) override;
  engine::Vector3 CalcSpikeTargetPos(const MatchHitter& actionChara, float gaugeValue, engine::Vector3 vec) const override;
  void Attack(const MatchHitter& actionChara, float gaugeValue, engine::Vector3 vec) override;
  void Block(const MatchHitter& actionChara, float gaugeValue, engine::Vector3 vec, bool nice, bool miss) override;
  void MissTouch(const MatchHitter& actionChara) override;

  // The prediction and the mark, every frame (the team control calls them).
  void UpdateDropPrediPos() override;
  void ShowDropPrediPos(bool show) override;

 private:
  void Launch(const Flight& flight);
  float HalfDepth() const;
  float CourtHeight() const;
  float HeadHeight() const;
  bool IsTutorial() const;
  engine::Color MarkColor(engine::Color current) const;

  std::array<float, static_cast<int>(BallState::MAX)> stateTime_{};
};
