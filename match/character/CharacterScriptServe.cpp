// The serve: the server's walk to its serve place, its wait there (and the CPU's choice of
// serve), and the standing or jumping hit once the tossed ball comes down.
#include <algorithm>

#include "data/save/GameSaveData.h"
#include "match/ball/BallManager.h"
#include "match/character/CharacterScript.h"
#include "match/context/MatchContext.h"
#include "match/context/MatchCpuAi.h"
#include "match/context/MatchDisplay.h"
#include "match/field/FieldManager.h"
#include "match/team/MainCharacterManager.h"

using engine::Vector3;

namespace {

constexpr float kServeTimeLimit = 8.0f;
constexpr float kServeIgnoreObstacleTime = 0.5f;
constexpr float kServeMoveSpeedMag = 1.5f;
constexpr float kCpuServeDecisionTime = 1.0f;
constexpr float kJumpServeForward = 0.4f;
constexpr float kJumpServeCeilingDamp = 0.1f;

}  // namespace

// With no field or no serve anchor the target is the player's own position, so there is no way to
// walk and the wait can begin.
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
  // Speed is distance times moveSpeedMag, so the walk slows near the place: 2 units away asks for
  // 3, before the clamp to the system's limits. While MoveTarget reports movement, the arrival
  // steps below wait.
  if (MoveTarget(SYSTEM_MOVE_SPEED, STOP_CHECK_DISTANCE, std::clamp(distance * moveSpeedMag, SYSTEM_SPEED_MIN, SYSTEM_SPEED_MAX)))
    return;
  // The countdown starts on arrival, so the walk costs the server no time. ServeWait then replaces
  // this action, which keeps these steps from running again.
  if (context && context->display && !GameSaveData::CheckSelectMainGameMode(GameSaveData::MainGameMode::TUTORIAL))
    context->display->StartTimeLimit(teamNo, kServeTimeLimit);
  if (MatchTeamControl* team = Team()) team->CatchBall(*this);
  if (BM() && BM()->GetBall()) BM()->GetBall()->SetGhost(false);
  rigid->SetVelocity(Vector3::zero());
  if (FM()) LookTarget(FM()->fieldData.GetCenterPos(), true);
  // Closes the gap that the stop distance may leave, so the server stands exactly on its place.
  transform().SetPosition(movePos);
  ServeWait();
}

void CharacterScript::ServeWait() {
  if (!CheckActionState(ActionState::SERVE_STANDBY)) return;
  action.actionState = ActionState::SERVE_WAIT;
  SetAction(&CharacterScript::AiServeWait, true, true);
}

void CharacterScript::AiServeWait() {
  // The choice waits one second into the action; without a CPU AI it is a standing serve at power
  // 1.
  if (aiActionTime < kCpuServeDecisionTime || !Team()) return;
  MatchCpuAi* cpu = context ? context->cpu : nullptr;
  bool jump = cpu && cpu->CheckJumpServe(teamNo);
  float power = cpu ? cpu->GetServePower(teamNo) : 1.0f;
  Team()->ServeToss(*this, CpuServeGauge(jump, power));
}

// Answers only in SERVE_WAIT and leaves that state, so a second call during the same serve does
// nothing. The gauge value is kept for ServeHit.
void CharacterScript::StandServe(float _gaugeValue) {
  if (!CheckActionState(ActionState::SERVE_WAIT)) return;
  gaugeValue = _gaugeValue;
  CharaStop();
  LookForward(true);
  SpikeChargeMotion();
  action.actionState = ActionState::STAND_SERVE;
  SetAction(&CharacterScript::AiStandServe, true, true);
}

void CharacterScript::JumpServe(float _gaugeValue) {
  if (!CheckActionState(ActionState::SERVE_WAIT)) return;
  gaugeValue = _gaugeValue;
  CharaStop();
  LookForward(true);
  // No charge pose yet: AiJumpServeJump strikes it at take-off.
  action.actionState = ActionState::JUMP_SERVE;
  SetAction(&CharacterScript::AiJumpServeJump, true, true);
}

void CharacterScript::ServeCursorDir() {
  if (!BM() || !Team()) return;
  Vector3 target = BM()->CalcServeTagetPos(*this, StickVec());
  Team()->UpdateCursorDir((target - transform().position()).Normalized(), teamNo);
}

void CharacterScript::AiStandServe() {
  ServeCursorDir();
  MatchBall* ball = BM();
  if (!ball || !ball->GetBall()) return;
  bool falling = ball->GetVelocity().y < 0.0f;
  // Without the falling test the toss could be hit on its way up. With feet at 0, height 1.6 and
  // BallSize 0.2, the hit comes once the ball's centre is below 1.8.
  if (falling && ball->GetBallPos().y - ball->GetBall()->BallSize() < transform().position().y + charaHeight) ServeHit(true);
}

void CharacterScript::AiJumpServeJump() {
  ServeCursorDir();
  // Take-off waits until the toss has passed its top; the action is then replaced, so the impulse
  // is given once.
  if (!BM() || BM()->GetVelocity().y >= 0.0f) return;
  Vector3 impulse = (transform().forward() * kJumpServeForward + Vector3::up() * JumpFactor()) * JUMP_POWER;
  rigid->AddForce(impulse, engine::ForceMode::Impulse);
  SpikeChargeMotion();
  SetAction(&CharacterScript::AiJumpServeShot, true, true);
}

void CharacterScript::AiJumpServeShot() {
  MatchBall* ball = BM();
  if (!ball || ball->GetVelocity().y >= 0.0f) return;
  // A ball at or above head height is waited for only while the server rises; once the rise ends
  // it is hit anyway.
  if (ball->GetBallPos().y >= transform().position().y + charaHeight && rigid->velocity().y > 0.0f) return;
  ServeHit(false);
}

void CharacterScript::ServeHit(bool isStand) {
  MatchTeamControl* team = Team();
  if (!team) return;
  team->ServeShot(*this, gaugeValue, HitVec(CpuServeVec()), isStand);
  if (!isStand) {
    Vector3 v = rigid->velocity();
    // Cuts the vertical speed to a tenth, so a rise of 3 becomes 0.3, and keeps the horizontal
    // speed.
    rigid->SetVelocity({v.x, v.y * kJumpServeCeilingDamp, v.z});
  }
  // The receiving side, team 1 when team 0 serves, is shown its full number of touches.
  if (context && context->display) context->display->SetLimitPassCnt(1 - teamNo, MainCharacterManager::BALL_TOUCH_LIMIT);
  if (BM() && BM()->GetBall()) BM()->GetBall()->lastHitChara = this;
  // The standard state straightens the figure, so the hit pose comes after it.
  ChangeStandardState();
  SpikeShotMotion();
}
