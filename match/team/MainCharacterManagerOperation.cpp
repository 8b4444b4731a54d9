// The human's side: the stick and the button of the touch controller turned into the player in
// charge's walk, serve, pass, attack and block, with its cursor and the pass receiver's ring.
#include <algorithm>
#include <cmath>

#include "match/ball/BallManager.h"
#include "match/character/CharacterCursor.h"
#include "match/character/CharacterScript.h"
#include "match/context/MatchContext.h"
#include "match/context/MatchDisplay.h"
#include "match/controller/ControllerManager.h"
#include "match/field/FieldManager.h"
#include "match/referee/MainGameManager.h"
#include "match/team/MainCharacterManager.h"

using engine::Vector3;
using ActionState = CharaActionState;

namespace {

// No last hitter (before the first serve) counts as the other team.
bool OtherTeamLast(const MatchChara* last, int teamNo) { return !last || last->GetTeamNo() != teamNo; }

// Height is dropped but the length is not restored, so a tilted character gives a vector shorter
// than one.
Vector3 Facing(const CharacterScript& chara) {
  Vector3 f = chara.transform().forward();
  return {f.x, 0.0f, f.z};
}

}  // namespace

MatchController* MainCharacterManager::Controller() const { return context ? context->controller : nullptr; }

// Reading the tap also clears it, so callers test their other conditions first and this one last.
// A tap made while one of those conditions fails is then left with the controller instead of being
// spent on nothing.
bool MainCharacterManager::UseTap(int teamNo) const {
  MatchController* controller = Controller();
  if (!controller || !controller->IsTap(teamNo)) return false;
  controller->ResetTapData(teamNo);
  return true;
}

// Team 1 has index 1 and every other number falls to index 0, so the lookup stays in range. The
// result may be null, and callers test it.
CharacterCursor* MainCharacterManager::GetCursor(int teamNo) const { return cursor[teamNo == 1 ? 1 : 0].get(); }

void MainCharacterManager::UpdateCursorDir(Vector3 dirVec, int teamNo) {
  if (CharacterCursor* c = GetCursor(teamNo)) c->SetCursorDir(dirVec);
}

void MainCharacterManager::CharaMove(int no) {
  MatchController* controller = Controller();
  CharacterScript* chara = controlChara[no == 1 ? 1 : 0];
  if (controller && chara) chara->Move(controller->GetMoveDir(no), controller->GetMoveLength(no), 1.0f, true);
}

// The controller is passed false only when the shot is open: in play, standing, holding the ball,
// enough gauge, and the field's area check failing for this team. If the character, cursor,
// referee or field is absent, the chain stops early and passes true.
void MainCharacterManager::SetControllerBtnText(int teamNo) {
  MatchController* controller = Controller();
  if (!controller) return;
  CharacterScript* chara = controlChara[teamNo == 1 ? 1 : 0];
  CharacterCursor* c = GetCursor(teamNo);
  bool shoot = chara && c && MGM() && MGM()->CheckInPlay() && chara->CheckActionState(ActionState::STANDARD) &&
               CheckHaveBall(*chara) && c->GetGaugeValue() >= CharacterScript::SHOOT_BORDER_POWER && FM() &&
               !FM()->CheckPosWhichTeamArea(chara->transform().position(), teamNo);
  controller->SetBtnText(teamNo, !shoot);
}

// A null receiver hides the ring. Otherwise the ring gets its character before it is switched on,
// so it does not appear under the previous one.
void MainCharacterManager::MarkReceiver(int teamNo, CharacterScript* receiver) {
  CharacterCursor* circle = passCircle[teamNo == 1 ? 1 : 0].get();
  if (!circle) return;
  if (receiver) circle->SetCharacter(receiver);
  circle->gameObject().SetActive(receiver != nullptr);
}

// The target is a position on the court and the cursor wants a direction, hence the subtraction.
// Gauge and stick both feed the target, so the cursor moves while the button is held.
void MainCharacterManager::PointCursorAtSpike(CharacterScript& chara, int teamNo, Vector3 stick, float gauge) {
  if (BM()) UpdateCursorDir(BM()->CalcSpikeTargetPos(chara, gauge, stick) - chara.transform().position(), teamNo);
}

void MainCharacterManager::PointCursorInAir(CharacterScript& chara, int teamNo, Vector3 stick) {
  UpdateCursorDir({stick.x, 0.0f, std::abs(stick.z) * Facing(chara).z}, teamNo);
}

// Reads stick and button once, shows the gauge, then lets the action state decide what they mean.
// The helpers called from here rely on the controller and ball tests made at the top.
void MainCharacterManager::PlayerOperation(CharacterScript& chara, int teamNo) {
  MatchController* controller = Controller();
  MatchBall* ball = BM();
  if (!controller || !ball) return;
  Vector3 stick = controller->GetMoveDir(teamNo) * controller->GetMoveLength(teamNo);
  float hold = controller->GetTapTime(teamNo);
  // The gauge is the held share of the full charging time, capped at 1: half of
  // GAUGE_MAX_NEED_TIME gives 0.5, twice that time still gives 1.
  float gauge = hold > 0.0f ? std::min(hold / GAUGE_MAX_NEED_TIME, 1.0f) : 0.0f;
  if (CharacterCursor* c = GetCursor(teamNo)) {
    if (hold > 0.0f) c->SetGauge(gauge);
    else c->ResetGauge();
  }
  switch (chara.GetActionState()) {
    case ActionState::SERVE_WAIT:
      // A serve that timed out is tossed already: no tap can toss it a second time.
      if (context->display && context->display->IsTimeLimitFinish(teamNo)) {
        // The gauge is ignored and the toss gets 0, however long the button was held. Returning
        // here also skips the walk and the cursor.
        ServeToss(chara, 0.0f);
        return;
      }
      if (controller->IsMove(teamNo)) CharaMove(teamNo);
      UpdateCursorDir(Facing(chara), teamNo);
      if (UseTap(teamNo)) ServeToss(chara, gauge);
      break;
    case ActionState::TOSS:
    case ActionState::DIVING_TOSS: {
      CharacterScript* receiver = SearchCharaHandleBall(teamNo, ball->GetTossTargetPos(chara, stick), &chara);
      // With nobody to pass to, the ring and the cursor stay as they were.
      if (!receiver) return;
      MarkReceiver(teamNo, receiver);
      UpdateCursorDir(receiver->transform().position() - chara.transform().position(), teamNo);
      break;
    }
    // The stroke has already begun in these states, so no tap is read. Stick and gauge only steer
    // the cursor.
    case ActionState::SPIKE:
    case ActionState::DIVING_ATTACK: PointCursorAtSpike(chara, teamNo, stick, gauge); break;
    case ActionState::JUMP: PointCursorInAir(chara, teamNo, stick); break;
    case ActionState::STANDARD: OperateStandard(chara, teamNo, stick, gauge); break;
    default: break;
  }
}

// Handles a standing character: walking first, then blocking or playing the ball, depending on
// which team has control of it. Outside play nothing happens.
void MainCharacterManager::OperateStandard(CharacterScript& chara, int teamNo, Vector3 stick, float gauge) {
  MatchController* controller = Controller();
  MatchBall* ball = BM();
  MainGameManager* referee = MGM();
  if (!referee) return;
  bool inPlay = referee->CheckInPlay();
  const MatchChara* last = ball->LastHitChara();
  // The stick walks the character only under manual control. After the other team's hit it may
  // move at once; after a hit by its own team it waits until its move interval has run out.
  if (isOptionalControl && inPlay && controller->IsMove(teamNo) &&
      (OtherTeamLast(last, teamNo) || chara.GetMoveInterval() <= 0.0f))
    CharaMove(teamNo);
  if (!inPlay) return;
  bool serveBall = ball->GetBall() && ball->GetBall()->isServeBall;
  // A serve cannot be blocked.
  if (serveBall && teamNo != ballControllTeam) return;
  // The ball is the other team's to play, so a tap means a block jump. Without manual control the
  // character finds its blocking position by itself, and the player only times the jump.
  if (teamNo != ballControllTeam) {
    PointCursorInAir(chara, teamNo, stick);
    if (!isOptionalControl) chara.MoveBlockingPos();
    if (UseTap(teamNo)) chara.JumpAction(gauge);
    return;
  }
  OperateLandingSide(chara, teamNo, stick, gauge);
}

// Chooses between pass and attack for the team that plays the ball. The caller must have checked
// the ball and the controller, as neither is tested here.
void MainCharacterManager::OperateLandingSide(CharacterScript& chara, int teamNo, Vector3 stick, float gauge) {
  MatchBall* ball = BM();
  if (!isOptionalControl && chara.CheckMoveBallDropPorediPos()) chara.MoveBallDropPorediPos();
  CharacterScript* receiver = SearchCharaHandleBall(teamNo, ball->GetTossTargetPos(chara, stick), &chara);
  bool controlReady = chara.GetControlInterval() <= 0.0f;
  // One touch is left, so a pass is no longer offered and a tap attacks, diving if the character's
  // check allows it.
  if (ballTouchCnt >= BALL_TOUCH_LIMIT - 1) {
    if (controlReady && UseTap(teamNo)) {
      if (chara.CheckDivingAttack()) chara.DivingAttack(gauge);
      else chara.AttackAction(gauge);
    }
    PointCursorAtSpike(chara, teamNo, stick, gauge);
    return;
  }
  MarkReceiver(teamNo, receiver);
  bool serveBall = ball->GetBall() && ball->GetBall()->isServeBall;
  // A tap passes when the ball fails the net height check, when the character is a libero or when
  // the ball is still a serve. In the remaining cases it attacks.
  if (!ball->CheckBallUpperNet() || chara.IsLibero() || serveBall) {
    // The first touch after the other team's hit need not wait for the control interval, while
    // later touches in the same team do. The attack below waits for it in either case.
    if ((OtherTeamLast(ball->LastHitChara(), teamNo) || controlReady) && UseTap(teamNo)) chara.TossAction(gauge);
    Vector3 toReceiver = receiver ? receiver->transform().position() - chara.transform().position() : Facing(chara);
    UpdateCursorDir(toReceiver, teamNo);
    return;
  }
  if (controlReady && UseTap(teamNo)) chara.AttackAction(gauge);
  PointCursorAtSpike(chara, teamNo, stick, gauge);
}
