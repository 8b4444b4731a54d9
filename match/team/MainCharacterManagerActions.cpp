// The relays through which a player's serve and hits reach the ball manager, with their sounds.
#include "framework/audio/AudioManager.h"
#include "framework/core/CAC.h"
#include "match/ball/BallManager.h"
#include "match/character/CharacterCursor.h"
#include "match/character/CharacterScript.h"
#include "match/context/MatchContext.h"
#include "match/context/MatchDisplay.h"
#include "match/controller/ControllerManager.h"
#include "match/referee/MainGameManager.h"
#include "match/team/MainCharacterManager.h"

using engine::Vector3;
using SE = AudioManager::SE_INDEX;

namespace {
// Height above the top of the server's body at which the ball is struck.
constexpr float kServeShotLift = 0.5f;
}  // namespace

// Without an audio manager the call is silent, and the hit itself goes on.
void MainCharacterManager::PlaySe(int seIndex) const {
  if (auto audio = CAC::AM()) audio->SePlay(static_cast<SE>(seIndex));
}

void MainCharacterManager::ServeToss(CharacterScript& actionChara, float gaugeValue) {
  MatchBall* ball = BM();
  if (!ball || !MGM()) return;
  if (context->display) context->display->FinishTimeLimit(actionChara.TeamNo());
  // From here until ServeShot, UpdatePlayers lets the server's behaviour act in place of the
  // human.
  MGM()->SetAutoAction(true);
  PlaySe(static_cast<int>(SE::THROW));
  // The gauge picks the serve: a standing one tosses the ball with no direction, a jump serve
  // tosses it along the player's facing.
  if (CharacterCursor::CheckToss(gaugeValue)) {
    actionChara.StandServe(gaugeValue);
    ball->ServeToss(actionChara, Vector3::zero(), gaugeValue, true);
  } else {
    actionChara.JumpServe(gaugeValue);
    ball->ServeToss(actionChara, actionChara.transform().forward(), gaugeValue, false);
  }
  HaveBallCharaBallRelease();
  metaAi.UpdateData();
}

void MainCharacterManager::ServeShot(CharacterScript& actionChara, float gaugeValue, Vector3 dir, bool isStand) {
  MatchBall* ball = BM();
  if (!ball || !ball->GetBall() || !MGM()) return;
  Vector3 at = ball->GetBallPos();
  // Only the height is replaced; x and z stay with the ball. Feet at y 0 and a height of 1.5 put
  // it at 2.0, whatever height the toss had reached.
  at.y = actionChara.transform().position().y + actionChara.GetCharaHeight() + kServeShotLift;
  ball->GetBall()->transform().SetPosition(at);
  MGM()->SetAutoAction(false);
  if (isStand) {
    PlaySe(static_cast<int>(SE::STAND_SERVE));
    ball->StandServe(actionChara, dir);
  } else {
    PlaySe(static_cast<int>(SE::SPIKE));
    ball->JumpServe(actionChara, gaugeValue, dir);
  }
  // Control passes to the receivers at once: SettingServe set it to the server's side, so 0
  // becomes 1.
  ballControllTeam = 1 - ballControllTeam;
  ResetHaveBallChara();
  // The drop prediction runs only with the ball FREE and the match in play, so both are set here
  // before the next frame.
  ball->SetBallState(BallManager::BallState::FREE);
  MGM()->ChangeStateInPlay();
  metaAi.CalcDistanceFromBallDropPrediPos();
}

// A pass after the side's own touch is a toss (no spin); the first touch of a side is a receive.
void MainCharacterManager::Toss(CharacterScript& actionChara, float gaugeValue, Vector3 dir, bool isOver) {
  MatchBall* ball = BM();
  if (!ball) return;
  // Read before the ball is hit, because the answer concerns the touch before this one.
  bool ownTouch = ball->CheckLastHitTeam(actionChara.TeamNo());
  PlaySe(static_cast<int>(ownTouch ? SE::TOSS : SE::RECEIVE));
  ball->Toss(actionChara, gaugeValue, dir, isOver || ownTouch);
  // As in the other relays, the distances are worked out after the hit, when the ball is already
  // on its new course.
  metaAi.CalcDistanceFromBallDropPrediPos();
}

void MainCharacterManager::Spike(CharacterScript& actionChara, float gaugeValue, Vector3 dir, bool) {
  if (!BM()) return;
  PlaySe(static_cast<int>(SE::SPIKE));
  BM()->Spike(actionChara, gaugeValue, dir);
  metaAi.CalcDistanceFromBallDropPrediPos();
}

void MainCharacterManager::Attack(CharacterScript& actionChara, float gaugeValue, Vector3 dir, bool) {
  if (!BM()) return;
  PlaySe(static_cast<int>(SE::TOSS));
  BM()->Attack(actionChara, gaugeValue, dir);
  metaAi.CalcDistanceFromBallDropPrediPos();
}

// Both outcome flags go on to the ball manager, which settles the rebound; the sound is the same
// for every block.
void MainCharacterManager::Block(CharacterScript& actionChara, float gaugeValue, Vector3 dir, bool nice, bool miss) {
  if (!BM()) return;
  PlaySe(static_cast<int>(SE::CHARA_HIT));
  BM()->Block(actionChara, gaugeValue, dir, nice, miss);
  metaAi.CalcDistanceFromBallDropPrediPos();
}

// In the air the ball is left alone; on the ground it is knocked off to a nearby point.
void MainCharacterManager::MissTouch(CharacterScript& actionChara, bool charaAir) {
  if (BM() && !charaAir) BM()->MissTouch(actionChara);
  metaAi.CalcDistanceFromBallDropPrediPos();
  if (MatchController* controller = Controller()) controller->ResetTapData(actionChara.TeamNo());
}
