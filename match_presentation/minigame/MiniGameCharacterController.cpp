/*
 * Runs one toss and spike. Init places the players and the held ball, then Play starts a routine
 * that throws the ball, tosses it, sends the spiker to the predicted landing point and waits for
 * the play to end. Meanwhile Update turns the held control into gauge and a tap into a spike jump,
 * gated by isActive and isBallAction_. Init must come before Play, because it supplies the cursor
 * without which Update does nothing.
 */
#include "match_presentation/minigame/MiniGameCharacterController.h"

#include <algorithm>

#include "data/tables/GameDataParams.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "framework/audio/AudioManager.h"
#include "framework/core/CAC.h"
#include "match/ball/BallManager.h"
#include "match/context/MatchContext.h"
#include "match/context/MatchController.h"
#include "match/context/MatchTeamControl.h"
#include "match_presentation/PracticeStick.h"

namespace {
using engine::Vector3;
using CharaState = CharacterScript::ActionState;

void PlaySe(AudioManager::SE_INDEX se) {
  if (auto audio = CAC::AM()) audio->SePlay(se);
}
}  // namespace

MatchBall* MiniGameCharacterController::Balls() const { return context ? context->ball : nullptr; }
MatchController* MiniGameCharacterController::Controller() const { return context ? context->controller : nullptr; }

// The screen's team control has no teams of its own: it lends the spiker its cursor and counts
// the spiker as its player in charge, so the match's attack and spike read the right side.
void MiniGameCharacterController::Init() {
  MatchTeamControl* team = context ? context->team : nullptr;
  cursor = team ? team->GetCursor(0) : nullptr;
  isBallAction_ = false;
  isActive = false;
  if (spiker) spiker->Init(spikerAnchor.get(), 0);
  if (setter) setter->Init(setterAnchor.get(), 1);
  if (team) team->SetControlChara(spiker.get());
  if (cursor) cursor->SetCharacter(spiker.get());
  MatchBall* balls = Balls();
  if (!balls || !setter || !balls->GetBall()) return;
  // Until it is thrown up the ball rests in the setter's hands.
  BallScript* ball = balls->GetBall();
  // A kinematic body is not moved by gravity, so the ball stays put until SpawnBall releases it.
  if (ball->rigid) ball->rigid->SetIsKinematic(true);
  // The offset is in the setter's local space, so the ball stays in front of the setter whichever
  // way the setter faces.
  balls->PlaceAt(setter->transform().TransformPoint(holdOffset));
}

void MiniGameCharacterController::Play() {
  isActive = true;
  MatchBall* balls = Balls();
  // Without a ball in the manager this stays null, and the routine's final wait then ends at once.
  ballObj = balls && balls->GetBall() ? miniGameBall : nullptr;
  if (spiker) {
    spiker->isThrowStart = true;
    spiker->SetActionState(CharaState::STANDARD);
  }
  StartRoutine(MiniGameAction());
}

void MiniGameCharacterController::Stop() {
  isActive = false;
  StopButtonEffect();
  // Gravity belongs to the whole physics world, so it is put back to the default when play ends.
  engine::Physics::SetGravity(GameDataParams::DEF_GRAVITY);
}

void MiniGameCharacterController::StopButtonEffect() {
  if (!buttonEffect) return;
  buttonEffect->Stop();
  buttonEffect->Clear();
}

// The pad shows while the ball is in play without touching the player's saved setting; the
// screen puts the player's setting back when it is left.
engine::Routine MiniGameCharacterController::MiniGameAction() {
  if (MatchController* controller = Controller()) {
    PracticeStick::Show(*controller, true);
    controller->ResetTouchData(0, true);
  }
  if (buttonEffect) buttonEffect->Play();
  co_await engine::Wait(THROW_WAIT);
  SpawnBall();
  co_await TossBall();
  // The prediction is read after the toss, because the toss decides where the ball will fall.
  tossWorldPos = GetTossedBallPos();
  if (spiker) spiker->MoveToPos(tossWorldPos, MOVE_TIME);
  // From here on Update accepts the spike tap; before this only the gauge responds.
  isBallAction_ = true;
  // Play ends when there is no ball, when it has become invalid, or when it has struck a target.
  co_await engine::WaitUntil([this] { return !ballObj || !ballObj->IsValid() || ballObj->IsHit(); });
  Stop();
}

void MiniGameCharacterController::SpawnBall() {
  MatchBall* balls = Balls();
  if (!balls || !balls->GetBall()) return;
  balls->SetBallState(BallManager::BallState::FREE);
  BallScript* ball = balls->GetBall();
  if (ball->rigid) {
    // Forces do not move a kinematic body, so this must come before AddForce. VelocityChange
    // ignores mass, which makes the push an upward 6 units per second.
    ball->rigid->SetIsKinematic(false);
    ball->rigid->AddForce(THROW_VELOCITY, engine::ForceMode::VelocityChange);
  }
  if (setter) setter->ServeStandbyMotion();
  PlaySe(AudioManager::SE_INDEX::THROW);
}

engine::Routine MiniGameCharacterController::TossBall() {
  co_await engine::Wait(TOSS_WAIT);
  MatchBall* balls = Balls();
  if (!balls || !setter || !balls->GetBall()) co_return;
  // From the starting -2.0, the sideways part of the toss comes out between -2.0 and -0.8.
  tossVector.x *= engine::Random::Range(TOSS_RATE_MIN, 1.0f);
  balls->Toss(*setter, 0.0f, tossVector, true);
  if (BallScript* ball = balls->GetBall(); ball->rigid) ball->rigid->SetAngularVelocity(setter->GetRight() * 0.2f);
  setter->TossStandbyMotion();
  PlaySe(AudioManager::SE_INDEX::TOSS);
}

Vector3 MiniGameCharacterController::GetTossedBallPos() const {
  MatchBall* balls = Balls();
  return balls ? balls->GetBallDropPrediPos() : Vector3{};
}

void MiniGameCharacterController::UpdateBallOutLineColor() {
  if (!ballObj || !setter) return;
  // The outline changes colour once the ball's centre is above the setter's head: with feet at 0
  // and a height of 1.8, a ball at 2.0 takes outlineColor.
  float head = setter->transform().position().y + setter->charaHeight;
  ballObj->ChangeOutline(ballObj->transform().position().y > head ? outlineColor : ColorPalet::black, false);
}

void MiniGameCharacterController::Update() {
  if (!cursor) return;
  cursor->UpdateMethod();
  // The cursor is updated even when play is stopped; input is ignored after the first spike
  // contact.
  if (!isActive || !spiker || spiker->HasSpiked()) return;
  MatchController* controller = Controller();
  if (!controller) return;
  controller->UpdateMethod();
  // The gauge is stepped before the tap is handled, so the attack reads this frame's value.
  StepGauge(*controller);
  if (!isBallAction_) return;
  UpdateBallOutLineColor();
  if (controller->IsTap(_teamNo)) {
    StopButtonEffect();
    // This only permits the hit; the ball is struck when it touches the spiker.
    spiker->SetCanAttack(true);
    spiker->AttackAction(cursor->GetGaugeValue(), false);
    // The tap is used up, as the match's team control uses it.
    controller->ResetTapData(_teamNo);
  }
  // A spike jump under way is left alone, as the spiker itself returns to standard on landing.
  if (!spiker->CheckActionState(CharaState::SPIKE)) spiker->SetActionState(CharaState::STANDARD);
}

void MiniGameCharacterController::StepGauge(MatchController& controller) {
  float hold = controller.GetTapTime(_teamNo);
  // A hold of 0.5 seconds gives a gauge of 0.5, and anything from one second up gives 1.
  if (hold > 0.0f) cursor->SetGauge(std::min(hold / GAUGE_MAX_NEED_TIME, 1.0f));
  else cursor->ResetGauge();
}
