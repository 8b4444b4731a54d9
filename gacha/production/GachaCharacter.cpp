/*
 * Drives a character that serves by timed routine. Init must come first, as it finds the body and
 * adds the extra gravity. GachaServe picks a slightly scattered aim and starts _ThrowAnimation,
 * which tosses the ball, makes the character jump halfway through the cycle and strikes at its
 * end. Both ball speeds are worked out from the fall acceleration that the ball's extra force
 * produces.
 */
#include "gacha/production/GachaCharacter.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "framework/audio/AudioManager.h"
#include "framework/geometry/CalcManager.h"
#include "gacha/production/GachaBall.h"

namespace {
void PlaySe(AudioManager::SE_INDEX se) {
  if (auto audio = AudioManager::Instance()) audio->SePlay(se);
}
void KeepInPlace(engine::GameObject& object, engine::GameObject& owner) {
  engine::GameObject* parent = owner.parent();
  // Hangs the object beside the owner's parent, so that it no longer moves with the character.
  object.SetParent(parent ? parent->parent() : nullptr, true);
}
}  // namespace

void GachaCharacter::Init(bool) {
  rigid = gameObject().GetComponent<engine::Rigidbody>();
  // Added once only, so that a repeated Init does not pile up further forces.
  if (!charAddGrav) charAddGrav = gameObject().AddComponent<engine::ConstantForce>();
  charAddGrav->SetForce(engine::Physics::gravity() * GRAVITY_FORCE_SCALE);
  // startPos is wherever the character stands at the latest Init.
  prevPos = nowPos = startPos = transform().position();
  threwTime = 0.0f;
  isBallAction = false;
  if (obj) charaCollider = obj->GetComponent<engine::CapsuleCollider>();
  if (charaCollider) charaHeight = charaCollider->height() * obj->transform().localScale().y;
}

void GachaCharacter::Update() {
  prevPos = nowPos;
  nowPos = transform().position();
  UpdateShadowPos();
  if (throwAnimationTime > 0.0f) {
    throwAnimationTime -= engine::Time::DeltaTime();
    if (throwAnimationTime <= 0.0f) ResetMotion();
  }
  MoveAnimation();
  if (isBallAction) threwTime += engine::Time::DeltaTime();
}

void GachaCharacter::GachaServe(engine::Vector3 _upPower, engine::Vector3 _targetPos, GachaBall& _ball, float _cycletime) {
  engine::Vector3 aim = _targetPos;
  aim.x += engine::Random::Range(-AIM_JITTER_X, AIM_JITTER_X);
  // The height is only ever lowered, by up to AIM_JITTER_Y, while the sideways scatter goes both
  // ways.
  aim.y += engine::Random::Range(-AIM_JITTER_Y, 0.0f);
  threwTime = 0.0f;
  isBallAction = true;
  ball = &_ball;
  StartRoutine(_ThrowAnimation(_upPower, aim, ball, _cycletime));
}

float GachaCharacter::FallAcceleration(const engine::Rigidbody& body, const engine::ConstantForce& force) {
  // A force acts through the mass while gravity does not, hence the division before the two are
  // added.
  return engine::Physics::gravity().y + force.force().y / body.mass();
}

engine::Routine GachaCharacter::_ThrowAnimation(engine::Vector3 _upPower, engine::Vector3 aim,
                                                engine::Ref<GachaBall> served, float c) {
  if (!served || !served->rigid) co_return;
  engine::Rigidbody& body = *served->rigid;
  auto* extra = served->gameObject().AddComponent<engine::ConstantForce>();
  // Half the ball's weight on top of normal gravity makes the toss fall at 1.5 times gravity.
  extra->SetForce(engine::Physics::gravity() * (BALL_TOSS_FORCE_SCALE * body.mass()));
  KeepInPlace(served->gameObject(), gameObject());
  // The body must leave the kinematic state before spin and velocity are given to it.
  body.SetIsKinematic(false);
  body.AddTorque(TOSS_SPIN, engine::ForceMode::VelocityChange);
  engine::Vector3 from = served->transform().position();
  body.SetVelocity(CalcManager::GetVelocityPositionVec(from, transform().position() + TOSS_OFFSET, c,
                                                       FallAcceleration(body, *extra)));
  ServeStandbyMotion();
  PlaySe(AudioManager::SE_INDEX::THROW);
  co_await engine::Wait(c * 0.5f);
  if (rigid) rigid->SetVelocity(_upPower * JUMP_SCALE);
  SpikeChargeMotion();
  co_await engine::Wait(c * 0.5f);
  // The ball may have gone during the waits, so it is tested again before use.
  if (!served) co_return;
  engine::Rigidbody& flying = *served->rigid;
  SpikeShotMotion();
  if (serviceEffect) {
    serviceEffect->Play();
    KeepInPlace(serviceEffect->gameObject(), gameObject());
  }
  // Three times the toss force is 1.5 weights, so the spiked ball falls at 2.5 times gravity, and
  // the new velocity is computed for that.
  extra->SetForce(extra->force() * BALL_SPIKE_FORCE_FACTOR);
  flying.SetVelocity(CalcManager::GetVelocityPositionVec(served->transform().position(), aim, c,
                                                         FallAcceleration(flying, *extra)));
  PlaySe(AudioManager::SE_INDEX::SPIKE);
}

void GachaCharacter::StopRun() {
  if (runEffect) runEffect->Stop();
}
