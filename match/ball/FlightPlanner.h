#pragma once
#include "match/ball/ActionTimeData.h"
#include "match/ball/DropPrediction.h"
#include "match/ball/Flight.h"
#include "engine/math/Vector3.h"

// The ball manager's shot formulas with no engine in them: every shot turned into a target
// aim, a flight time, a gravity and a spin. Court measures and aim points come in as numbers
// (the court answers them), so each formula can be checked on its own; the only engine state
// read is the fixed step, through FlightIntegration.
class FlightPlanner {
 public:
  static constexpr const char* LOG_TAG = "BallManager";
  static constexpr float OVER_POWER_BORDER = 0.7f;
  static constexpr float PASS_POWER_BORDER = 0.25f;
  static constexpr float GRAVITY_MAG_SERVE = 2.75f;
  static constexpr float GRAVITY_MAG_SPIKE_DEF = 1.25f;
  static constexpr float GRAVITY_MAG_SPIKE_ADD = 0.5f;
  static constexpr float GRAVITY_MAG_SPIKE_MAX = 2.0f;

  struct ServeTossPush {
    engine::Vector3 impulse;
    engine::Vector3 spin;
  };

  // `defGravity`: the game's physics gravity; `ballTypeSpeedMag`: the chosen ball's speed
  // factor; `ballSize`: the ball's radius.
  FlightPlanner(engine::Vector3 defGravity, float ballTypeSpeedMag, float ballSize);

  // `halfDepth`: the half-court depth; `charaDepth`, `targetDepth`: team-local depths of the
  // hitter and the target; `distance`: their horizontal distance.
  float CalcTimeDistanceCorr(float halfDepth, float charaDepth, float targetDepth, float distance) const;

  // `right`: the server's right-hand axis; `jump`: its jump parameter.
  ServeTossPush ServeToss(engine::Vector3 dir, float gaugeValue, bool isStand, float jump,
                          engine::Vector3 right) const;
  // A hard jump serve may wobble off its target; never in the tutorial.
  engine::Vector3 JumpServeWobble(engine::Vector3 target, float gaugeValue, bool isTutorial,
                                  float jumpServeShufflePer) const;
  Flight StandServe(engine::Vector3 start, engine::Vector3 target, float timeCorr, engine::Vector3 currentSpin) const;
  Flight JumpServe(engine::Vector3 start, engine::Vector3 target, float gaugeValue, float timeCorr, float offense,
                   engine::Vector3 currentSpin) const;

  // The aim of a pass on the passer's own half.
  static engine::Vector3 GetTossDirection(int teamNo, engine::Vector3 vec);
  Flight Toss(engine::Vector3 passerPos, engine::Vector3 start, engine::Vector3 target, float gaugeValue,
              bool noRotation, engine::Vector3 gravity, engine::Vector3 currentSpin) const;

  // The spike's aim as court fractions of the other half. `attackLineDepth`: the team-local
  // depth of the spiker's attack line; `forwardZ`: the z of the spiker's forward direction.
  engine::Vector3 CalcSpikeAim(int teamNo, engine::Vector3 vec, float gaugeValue, bool backZone, float halfDepth,
                               float attackLineDepth, float forwardZ) const;
  // `charaDepth`: the spiker's team-local depth; `upperNetBorder`: the net top plus three radii.
  Flight Spike(engine::Vector3 start, engine::Vector3 target, float gaugeValue, float timeCorr, float halfDepth,
               float charaDepth, float upperNetBorder, bool backZone, float offense) const;

  engine::Vector3 CalcAttackAim(engine::Vector3 vec, float gaugeValue, float forwardZ) const;
  Flight Attack(engine::Vector3 start, engine::Vector3 target, engine::Vector3 gravity) const;

  // The ball's new velocity after a block (no target: the ball is deflected).
  engine::Vector3 Block(engine::Vector3 vec, engine::Vector3 forward, engine::Vector3 ballVelocity,
                        float gaugeValue, bool nice, bool miss) const;

  // `halfCourtSize`: x the whole court width, z one half's depth.
  engine::Vector3 MissTouchTarget(engine::Vector3 charaPos, engine::Vector3 halfCourtSize) const;
  Flight MissTouch(engine::Vector3 start, engine::Vector3 target, engine::Vector3 gravity) const;

  // The closed-form landing of the body's current flight. `groundHeight`: the court surface;
  // `headHeight`: the surface plus the body height of the player in charge where it lands.
  static DropPrediction PredictDrop(engine::Vector3 ballPos, engine::Vector3 bodyVelocity, engine::Vector3 gravity,
                                    float groundHeight, float headHeight);

  engine::Vector3 defGravity() const { return defGravity_; }
  float ballTypeSpeedMag() const { return ballTypeSpeedMag_; }

  float tossPower = 0.75f;
  float serveTossRotBase = 5.0f;
  float serveTossRotAdd = 15.0f;
  float blockPowerBase = 3.0f;
  float blockPower = 5.0f;
  ActionTimeData actionTimeData;

 private:
  Flight Launch(engine::Vector3 start, engine::Vector3 target, float time, engine::Vector3 gravity) const;
  static engine::Vector3 Spin(engine::Vector3 velocity, float magnitude);
  float OffenseCorr(float offense) const { return actionTimeData.timeParamCorr * offense + 1.0f; }

  engine::Vector3 defGravity_;
  float ballTypeSpeedMag_;
  float ballSize_;
};
