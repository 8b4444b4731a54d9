#include "match_presentation/minigame/MiniGameCharacter.h"

#include "data/tables/GameDataParams.h"
#include "engine/core/Time.h"
#include "engine/physics/Collision.h"
#include "framework/audio/AudioManager.h"
#include "framework/core/CAC.h"
#include "match/ball/BallManager.h"
#include "match/context/MatchContext.h"
#include "match/context/MatchController.h"

namespace {
using engine::Vector3;
constexpr float kGroundMargin = 0.02f;
}  // namespace

void MiniGameCharacter::Init(engine::GameObject* anchor, int charaNo) {
  CharacterScript::Init(0, charaNo, 0, anchor, PositionState::FRONT_ZONE, GameDataParams::PositionType::FC);
  canAttack_ = false;
  hasSpiked_ = false;
  runTime_ = 0.0f;
  leftGround_ = false;
  groundY_ = transform().position().y;
  SetActionState(ActionState::STANDARD);
}

// The player's own step as the match runs it (shadow, motions, the action clock, the extra
// gravity and the jump ceiling), then the mini-game's run and turn.
void MiniGameCharacter::Update() {
  UpdateMethod();
  StepRun(engine::Time::DeltaTime());
  StepSpikeJump();
  if (isThrowStart) RotateModelByInput();
}

Vector3 MiniGameCharacter::GetStickInput() const {
  MatchController* controller = context ? context->controller : nullptr;
  if (!controller) return {};
  return controller->GetMoveDir(0) * controller->GetMoveLength(0);
}

void MiniGameCharacter::RotateModelByInput() {
  input = GetStickInput();
  if (!obj) return;
  Vector3 e = obj->transform().localEulerAngles();
  obj->transform().SetLocalEulerAngles({e.x, input.x * TURN_PER_INPUT, e.z});
}

// The desk's friction would stop a single push short: the run holds its pace for `moveTime`,
// so the spiker arrives where it was sent, and stands there until the run is over.
void MiniGameCharacter::MoveToPos(Vector3 pos, float moveTime) {
  if (!rigid || moveTime <= 0.0f) return;
  Vector3 to = pos - transform().position();
  runVelocity_ = {to.x / moveTime, 0.0f, to.z / moveTime};
  runTime_ = STOP_RUN_TIME;
  runLeft_ = moveTime;
  rigid->AddForce(runVelocity_, engine::ForceMode::VelocityChange);
}

void MiniGameCharacter::StepRun(float dt) {
  if (runTime_ <= 0.0f || !rigid) return;
  runTime_ -= dt;
  runLeft_ -= dt;
  Vector3 v = rigid->velocity();
  bool running = runLeft_ > 0.0f;
  rigid->SetVelocity({running ? runVelocity_.x : 0.0f, v.y, running ? runVelocity_.z : 0.0f});
  if (runTime_ <= 0.0f) ResetMotion();
}

// A spike jump that met no ball ends back on the desk, where the spiker stands again, so the
// spike can be tried again while the ball is in play.
void MiniGameCharacter::StepSpikeJump() {
  if (!CheckActionState(ActionState::SPIKE)) return;
  if (transform().position().y > groundY_ + kGroundMargin) {
    leftGround_ = true;
  } else if (leftGround_) {
    leftGround_ = false;
    ChangeStandardState();
  }
}

void MiniGameCharacter::OnCollisionEnter(const engine::Collision& collision) {
  if (!collision.gameObject().CompareTag(GameDataParams::TAG_BALL) || !canAttack_ || hasSpiked_) return;
  hasSpiked_ = true;
  SpikeBall();
}

void MiniGameCharacter::SpikeBall() {
  Spike();
  MatchBall* balls = context ? context->ball : nullptr;
  if (BallScript* ball = balls ? balls->GetBall() : nullptr; ball && ball->rigid) {
    Vector3 v = ball->rigid->velocity();
    ball->rigid->SetVelocity(Vector3{v.x, v.y, v.z * 0.5f} + addVelocity);
  }
  if (rigid) {
    rigid->SetVelocity({0.0f, 0.0f, -2.0f});
    rigid->AddForce({0.0f, -1.0f, 0.0f}, engine::ForceMode::VelocityChange);
  }
  if (auto audio = CAC::AM()) audio->SePlay(AudioManager::SE_INDEX::SPIKE);
}
