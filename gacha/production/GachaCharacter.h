#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "engine/physics/ConstantForce.h"
#include "engine/render/ParticleSystem.h"
#include "match/character/CharacterScript.h"

class GachaBall;

// The match's player on the gacha stage, where no team control drives it: it stands, walks the
// production's paths and serves: toss, jump and spike of a given ball at a target point in a fixed
// cycle time, under an extra gravity of its own. It never reacts to a ball.
class GachaCharacter : public CharacterScript {
 public:
  static constexpr float GRAVITY_FORCE_SCALE = 30.0f;
  static constexpr float BALL_TOSS_FORCE_SCALE = 0.5f;
  static constexpr float BALL_SPIKE_FORCE_FACTOR = 3.0f;
  static constexpr float JUMP_SCALE = 1.1f;
  static constexpr engine::Vector3 TOSS_OFFSET{0.0f, 3.0f, 1.0f};
  static constexpr engine::Vector3 TOSS_SPIN{120.0f, 0.0f, 0.0f};
  static constexpr float AIM_JITTER_X = 0.05f;
  static constexpr float AIM_JITTER_Y = 0.1f;

  // Scene data.
  engine::Ref<GachaBall> ball;
  engine::Ref<engine::ParticleSystem> serviceEffect;

  void Init(bool _haveBall = false);
  void Update() override;
  void GachaServe(engine::Vector3 _upPower, engine::Vector3 _targetPos, GachaBall& _ball, float _cycletime);
  void StopRun();
  float ThrewTime() const { return threwTime; }
  engine::Vector3 StartPos() const { return startPos; }

 private:
  engine::Routine _ThrowAnimation(engine::Vector3 _upPower, engine::Vector3 aim, engine::Ref<GachaBall> served, float c);
  static float FallAcceleration(const engine::Rigidbody& body, const engine::ConstantForce& force);

  engine::Ref<engine::ConstantForce> charAddGrav;
  engine::Vector3 startPos;
  float threwTime = 0.0f;
};
