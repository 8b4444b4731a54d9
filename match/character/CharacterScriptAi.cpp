// The player's automatic behaviours: the list with its lock and runner, and the rally's
// behaviours of a player nobody steers, whose chances and delays the CPU's rows give.
#include <algorithm>
#include <array>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "match/ball/BallManager.h"
#include "match/character/CharacterScript.h"
#include "match/context/MatchContext.h"
#include "match/context/MatchCpuAi.h"
#include "match/context/MatchTeamControl.h"
#include "match/field/FieldManager.h"
#include "match/referee/MainGameManager.h"

using engine::Vector3;

namespace {

constexpr float kJoyImpulse = 300.0f;

float Dt() { return engine::Time::DeltaTime(); }

}  // namespace

// The search compares member pointers one by one, so a behaviour near the end costs more. A new
// behaviour needs an entry here and a larger array size. The returned views point at string
// literals and stay valid.
std::string_view CharacterScript::ActionName(AiActionMethod _action) {
  using C = CharacterScript;
  // Looked up twice a frame per player: the behaviours a rally spends most frames in come first.
  static const std::array<std::pair<AiActionMethod, std::string_view>, 20> names{{
      {&C::AiMoveBlockPosition, "AiMoveBlockPosition"},
      {&C::AiAttackMovePosition, "AiAttackMovePosition"},
      {&C::AiMoveFormationPosition, "AiMoveFormationPosition"},
      {&C::AiReturnBench, "AiReturnBench"},
      {&C::AiHandleBall, "AiHandleBall"},
      {&C::AiBlockStandby, "AiBlockStandby"},
      {&C::AiStandby, "AiStandby"},
      {&C::AiToss, "AiToss"},
      {&C::AiAttack, "AiAttack"},
      {&C::AiSpike, "AiSpike"},
      {&C::AiJump, "AiJump"},
      {&C::AiDespair, "AiDespair"},
      {&C::AiJoy, "AiJoy"},
      {&C::AiServeStandby, "AiServeStandby"},
      {&C::AiServeWait, "AiServeWait"},
      {&C::AiStandServe, "AiStandServe"},
      {&C::AiJumpServeJump, "AiJumpServeJump"},
      {&C::AiJumpServeShot, "AiJumpServeShot"},
      {&C::AiReturnFromBench, "AiReturnFromBench"},
      {&C::AiMovePos, "AiMovePos"},
  }};
  for (const auto& [method, name] : names)
    if (method == _action) return name;
  // An unlisted behaviour yields an empty name, not an error.
  return {};
}

// ---- The list ----

void CharacterScript::SetNextAction(AiActionMethod _action, bool _immediate) {
  // Asking again for the newest behaviour changes nothing, so a caller may repeat the request
  // every frame without restarting its timer or its first-call setup. This holds even when
  // _immediate is set.
  if (!aiActionMethod.empty() && aiActionMethod.back() == _action) return;
  // During the lock a different behaviour is refused, not remembered, so the caller has to ask
  // again. _immediate skips this lock only.
  if (actionChangeInterval > 0.0f && !_immediate) return;
  aiActionMethod.push_back(_action);
  aiActionTime = 0.0f;
  actionChangeInterval = ACTION_CHANGE_LOCK;
  // Clearing this flag makes the next FirstActionCall return true, which is how a behaviour knows
  // to draw its delays afresh.
  isInitAiAction = false;
  isCallAiAction = false;
}

// Returns true once per newly set behaviour. The call itself uses up the flag, so a behaviour
// should ask only once per frame.
bool CharacterScript::FirstActionCall() {
  if (isInitAiAction) return false;
  isInitAiAction = true;
  return true;
}

// Where the player last saw the ball: refreshed at the row's interval, and every frame while
// the ball flies freely.
void CharacterScript::SightBall() {
  MatchBall* ball = BM();
  MatchCpuAi* cpu = CpuAi();
  if (!ball || !ball->GetBall() || !cpu) return;
  if (ballSearchInterval <= 0.0f || ball->CheckBallState(BallManager::BallState::FREE)) {
    // The ball's movement vector is added, so the remembered point lies slightly ahead of the
    // ball. While the ball is FREE the interval is also redrawn each time, so a full interval has
    // to run down once that state ends.
    lookBallPos = ball->GetBallPos(true) + ball->GetBall()->GetMoveVec(false);
    ballSearchInterval = cpu->GetBallSearchInterval(teamNo);
  } else {
    ballSearchInterval -= Dt();
  }
}

// ---- Handling the ball on the landing side ----

void CharacterScript::InitHandleBall() {
  // The pointers are used unchecked here and in the other helpers of this behaviour, because
  // AiHandleBall has tested them first. Call them only from there.
  const BallScript& ball = *BM()->GetBall();
  MatchCpuAi& cpu = *CpuAi();
  bool fromOpponent = ball.lastHitChara && ball.lastHitChara->GetTeamNo() != teamNo;
  bool ownTouch = ball.lastHitChara && !fromOpponent;
  bool lastTouch = MCM()->CheckLastTouch(teamNo);
  isAttack = false;
  // An attack is considered only after a touch by this player's own team. The last touch always
  // makes it an attack. Otherwise the ball must be coming down in court and the row's chance must
  // succeed. With no last hitter the player passes.
  if (ownTouch && (FM()->CheckInCourt(BM()->GetBallDropPrediPos(), 0.0f) || lastTouch))
    isAttack = cpu.CheckTwoAttackPer(teamNo) || lastTouch;
  // Drawn after isAttack is settled, since the delay depends on it.
  action.actionInterval = cpu.DrawHandleBallDelay(teamNo, isAttack, fromOpponent, ball.isServeBall);
}

// The ball is not this player's to play: it passed outside an antenna, it is this team's own
// serve, or the team has no touch left.
bool CharacterScript::HandleBallHalted() const {
  const BallScript& ball = *BM()->GetBall();
  if (ball.isPassingOutAntenna) return true;
  if (ball.isServeBall && MGM()->GetSetPlayTeamNo() == teamNo) return true;
  return MCM()->BallControllTeam() == teamNo && MCM()->CheckLastTouched();
}

// Each call takes one frame off the delay. Callers put it last in their conditions, so time runs
// only while the ball is already playable. A delay of 0.05 seconds with frames of 0.02 seconds
// ends on the third call.
bool CharacterScript::CountDownAction() {
  action.actionInterval -= Dt();
  return action.actionInterval <= 0.0f;
}

void CharacterScript::AiHandleBall() {
  if (!FM() || !BM() || !BM()->GetBall() || !MGM() || !MCM() || !CpuAi()) return;
  if (FirstActionCall()) InitHandleBall();
  if (HandleBallHalted()) return;
  if (CheckMoveBallDropPorediPos()) MoveBallDropPorediPos();
  else LookTarget(BM()->GetBallPos(true));
  const BallScript& ball = *BM()->GetBall();
  bool fromOpponent = ball.lastHitChara && ball.lastHitChara->GetTeamNo() != teamNo;
  // An opponent's ball that will land out is left alone. The check follows the movement, so the
  // player still tracks the ball and can act if the prediction changes.
  if (fromOpponent && !FM()->CheckInCourt(BM()->GetBallDropPrediPos(), static_cast<float>(teamNo), 0.0f)) return;
  if (isAttack) TryAttack();
  else TryPass();
}

void CharacterScript::TryAttack() {
  const BallScript& ball = *BM()->GetBall();
  float height = BM()->GetBallPos(false, true).y;
  bool falling = BM()->GetVelocity().y < 0.0f;
  // Low means within reach of a jump: a jump height of 0.8, a body of 1.8 and a ball size of 0.2
  // give 0.8 + 1.8 + 0.3 = 2.9.
  bool low = height < statusData.jumpHeight + charaHeight + 1.5f * ball.BallSize();
  Vector3 ground = BM()->GetBallPos(true);
  // The player's point borrows the ball's y, so only the distance across the ground counts.
  bool near = Vector3::Distance({transform().position().x, ground.y, transform().position().z}, ground) <= NEAR_DISTANCE;
  if (!falling || !low || !near || !CountDownAction()) return;
  MatchCpuAi& cpu = *CpuAi();
  // A libero passes while a touch remains. On the last touch it goes on to AttackAction, which
  // turns any libero attack into the soft one.
  if (IsLibero() && !MCM()->CheckLastTouch(teamNo)) {
    ChoiceTossTarget();
    gaugeValue = 1.0f;
    TossAction(1.0f);
    return;
  }
  float gauge = 1.0f;
  if (cpu.CheckSpikeOverPer(teamNo)) engine::Log::Write(LOG_TAG, "オーバー");
  else gauge = cpu.GetSpikePower(teamNo) * 0.7f;
  AttackAction(gauge, false);
}

void CharacterScript::TryPass() {
  float height = BM()->GetBallPos(false, true).y;
  bool falling = BM()->GetVelocity().y < 0.0f;
  // A pass waits until the falling ball is below the head plus one ball size: 1.8 + 0.2 = 2.0. If
  // TossAction refuses because of the state, the delay stays used up and the next run of this
  // behaviour tries again.
  if (!falling || height >= charaHeight + BM()->GetBall()->BallSize() || !CountDownAction()) return;
  // The receiver is picked before the command, because CpuTossVec aims at it when the ball
  // arrives.
  ChoiceTossTarget();
  gaugeValue = CpuAi()->GetTossPower(teamNo);
  TossAction(gaugeValue);
}

// ---- Waiting to block on the other side ----

void CharacterScript::AiBlockStandby() {
  if (!FM() || !BM() || !BM()->GetBall() || !MGM() || !MCM() || !CpuAi()) return;
  // The delay is a reaction time. It is drawn once but counts down only while the opponent in
  // charge of the ball is in SPIKE.
  if (FirstActionCall()) action.actionInterval = CpuAi()->DrawBlockDelay(teamNo);
  if (BM()->GetBall()->isServeBall && MGM()->GetSetPlayTeamNo() == teamNo) return;
  MoveBlockingPos();
  const MatchHitter* attacker = MCM()->GetControlChara(opponentTeamNo);
  if (!attacker || !attacker->CheckActionState(ActionState::SPIKE) || !CountDownAction()) return;
  // Outside the front zone no jump is made, but the spent delay remains, so the player jumps as
  // soon as a later frame finds it in the zone and the spike still on.
  if (FM()->CheckInFrontZone(TeamLocal(transform().position()), teamNo)) JumpAction(CpuAi()->GetBlockPower(teamNo));
}

// ---- Positioning runs ----

void CharacterScript::RunToPlace(Vector3 place, float maxSpeed, float speedMag) {
  movePoslist.SetGoal(place);
  if (!MoveTarget(maxSpeed, STOP_CHECK_DISTANCE, speedMag)) LookForward();
}

// Out of the way of the ball: a place on the landing point steps aside, the last hitter takes
// the place of the player in charge.
void CharacterScript::AiAttackMovePosition() {
  if (!BM() || !BM()->GetBall() || !MCM()) return;
  Vector3 place = GetFormationPos(true);
  float reach = 2.0f * charaBodySize;
  // Two body sizes around the landing point are kept clear. With a body size of 0.5 and a place
  // 0.4 from the landing point, the place moves a full 1.0 directly away and ends 1.4 from it.
  if (BM()->GetBallDropPrediPosGroundDistance(place, true) <= reach) {
    MatchHitter* control = MCM()->GetControlChara(teamNo);
    if (BM()->GetBall()->lastHitChara == this && control) place = control->GetFormationPos(true);
    else place = place - (BM()->GetBallDropPrediPosGround() - place).Normalized() * reach;
  }
  float distance = Vector3::Distance(transform().position(), place);
  // The distance itself serves as the speed limit, so the run slows near the goal: from 2 units
  // away the limit is at most 2, and from far away it is SYSTEM_MOVE_SPEED.
  RunToPlace(place, std::min(distance, SYSTEM_MOVE_SPEED), 1.0f);
}

void CharacterScript::AiMoveBlockPosition() {
  Vector3 place = GetFormationPos(true);
  float distance = Vector3::Distance(transform().position(), place);
  RunToPlace(place, std::min(distance, SYSTEM_MOVE_SPEED), 1.0f);
}

void CharacterScript::AiMoveFormationPosition() {
  if (debugShowData.other) engine::Log::Write(LOG_TAG, "フォーメーションポジション移動");
  Vector3 place = GetFormationPos(true);
  float distance = Vector3::Distance(transform().position(), place);
  // Here the top speed is fixed and the distance becomes the multiplier. The clamp keeps a nearly
  // finished run from crawling and a long one from racing.
  RunToPlace(place, RUN_SPEED, std::clamp(distance, SYSTEM_SPEED_MIN, SYSTEM_SPEED_MAX));
}

// ---- The dormant celebration ----

void CharacterScript::SetGoalProduction(int _goalTeam) {
  action.actionState = ActionState::GOAL_PRODUCTION;
  ResetObjPosition();
  if (_goalTeam == teamNo) {
    SetAction(&CharacterScript::AiJoy, true, true);
    // The first jump comes after 0.5 to 0.75 seconds. AiJoy then draws 1 to 2 seconds between
    // jumps, separately for each player.
    joyJumpInterval = engine::Random::Range(0.5f, 0.75f);
  } else {
    SetAction(&CharacterScript::AiDespair, true, true);
  }
}

void CharacterScript::AiJoy() {
  joyJumpInterval -= Dt();
  if (joyJumpInterval > 0.0f) return;
  joyJumpInterval = engine::Random::Range(1.0f, 2.0f);
  rigid->AddForce({0.0f, kJoyImpulse, 0.0f}, engine::ForceMode::Impulse);
}
