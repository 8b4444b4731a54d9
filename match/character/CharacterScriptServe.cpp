// The server's walk to its serve place and its wait there: the first of the player's ball
// actions, which the team control's serve set-up starts.
#include <algorithm>

#include "data/save/GameSaveData.h"
#include "match/ball/BallManager.h"
#include "match/character/CharacterScript.h"
#include "match/context/MatchContext.h"
#include "match/context/MatchDisplay.h"
#include "match/field/FieldManager.h"
#include "match/team/MainCharacterManager.h"

using engine::Vector3;

namespace {

constexpr float kServeTimeLimit = 8.0f;
constexpr float kServeIgnoreObstacleTime = 0.5f;
constexpr float kServeMoveSpeedMag = 1.5f;

}  // namespace

void CharacterScript::ServeStandby() {
  SetAction(&CharacterScript::AiServeStandby, true, true);
  movePos = FM() && FM()->GetServeAnchor(teamNo) ? FM()->GetServeAnchor(teamNo)->transform().position() : transform().position();
  movePoslist.Reset(movePos);
  ServeStandbyMotion();
  ignoreObstacleTime = kServeIgnoreObstacleTime;
  moveSpeedMag = kServeMoveSpeedMag;
  action.actionState = ActionState::SERVE_STANDBY;
}

void CharacterScript::AiServeStandby() {
  float distance = Vector3::Distance(transform().position(), movePos);
  if (MoveTarget(SYSTEM_MOVE_SPEED, STOP_CHECK_DISTANCE, std::clamp(distance * moveSpeedMag, SYSTEM_SPEED_MIN, SYSTEM_SPEED_MAX)))
    return;
  if (context && context->display && !GameSaveData::CheckSelectMainGameMode(GameSaveData::MainGameMode::TUTORIAL))
    context->display->StartTimeLimit(teamNo, kServeTimeLimit);
  if (auto* team = dynamic_cast<MainCharacterManager*>(MCM())) team->CatchBall(*this);
  if (BM() && BM()->GetBall()) BM()->GetBall()->SetGhost(false);
  rigid->SetVelocity(Vector3::zero());
  if (FM()) LookTarget(FM()->fieldData.GetCenterPos(), true);
  transform().SetPosition(movePos);
  ServeWait();
}

void CharacterScript::ServeWait() {
  if (!CheckActionState(ActionState::SERVE_STANDBY)) return;
  action.actionState = ActionState::SERVE_WAIT;
  SetAction(nullptr, true, true);
}
