#include "match/seams/MainCharacterManager.h"

#include "match/ball/BallManager.h"
#include "match/context/MatchContext.h"
#include "match/field/FieldManager.h"
#include "match/referee/MainGameManager.h"

// With no players the camera follows the serve spot.
engine::Vector3 MainCharacterManager::GetControlCharaPos(int teamNo) const {
  auto field = FieldManager::Instance();
  if (!field || !field->GetServeAnchor(teamNo)) return {};
  return field->GetServeAnchor(teamNo)->transform().position();
}

// The prediction is made while a free ball is in play; the mark shows where it lands on the desk.
void MainCharacterManager::UpdateMethod() {
  auto ball = BallManager::Instance();
  if (!ball || !context || !context->referee || !context->field) return;
  bool predicting = context->referee->CheckInPlay() && ball->CheckBallState(BallManager::BallState::FREE);
  if (predicting) ball->UpdateDropPrediPos();
  ball->ShowDropPrediPos(predicting && context->field->CheckOnDesk(ball->GetBallDropPrediPosGround(), 0.0f));
}
