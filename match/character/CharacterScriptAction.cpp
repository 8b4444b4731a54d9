// The commands that prepare a rally touch (pass, soft attack, spike jump, dives, block jump),
// the CPU's choice of receiver, and the hits made when the ball then reaches the player.
#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "match/ball/BallManager.h"
#include "match/character/CharacterScript.h"
#include "match/context/MatchContext.h"
#include "match/context/MatchCpuAi.h"
#include "match/context/MatchController.h"
#include "match/field/FieldManager.h"
#include "match/context/MatchTeamControl.h"

using engine::Vector3;

namespace {

// Each jump point adds five percent to the upward impulse: a jump value of 10 gives JumpFactor 1 +
// 0.05 * 10 = 1.5.
constexpr float kJumpFactorPerPoint = 0.05f;
constexpr float kDiveTossUp = 0.2f;
constexpr float kDiveAttackUp = 0.3f;
// Multiplied by the jump power but not by JumpFactor, so a higher jump value strengthens only the
// upward part of the spike jump.
constexpr float kSpikeJumpForward = 0.15f;
constexpr float kSoftAttackGauge = 0.5f;
constexpr float kSpikeNetBorderRadii = 1.5f;
constexpr float kSpikeReach = 1.25f;
constexpr float kCpuAttackDepth = 0.75f;

Vector3 Flat(Vector3 v) { return {v.x, 0.0f, v.z}; }
// CPU aims are given in team 0's view.
Vector3 TeamView(Vector3 v, int teamNo) { return teamNo == 1 ? Vector3{-v.x, v.y, -v.z} : v; }

}  // namespace

// ---- Helpers ----

MatchController* CharacterScript::Controller() const { return context ? context->controller : nullptr; }

bool CharacterScript::IsHumanTeam() const { return MCM() && MCM()->IsPlayer(teamNo); }

// Direction times length keeps a half-tilted stick weaker than a full one. A CPU team, or a
// missing controller, gives zero.
Vector3 CharacterScript::StickVec() const {
  MatchController* controller = IsHumanTeam() ? Controller() : nullptr;
  return controller ? controller->GetMoveDir(teamNo) * controller->GetMoveLength(teamNo) : Vector3::zero();
}

Vector3 CharacterScript::CpuServeVec() const {
  MatchCpuAi* cpu = context ? context->cpu : nullptr;
  return cpu ? TeamView(cpu->GetServeVec(teamNo), teamNo) : Vector3::zero();
}

// A pass with no receiver chosen yet (a spike contact too low to hit) chooses one first; failing
// that it goes straight ahead.
Vector3 CharacterScript::CpuTossVec() {
  // A receiver that has been hidden since it was chosen is replaced as well, so the pass does not
  // aim at a player off the court.
  if (!targetChara || !targetChara->IsShow()) ChoiceTossTarget();
  engine::GameObject* line = FM() ? FM()->GetAttackLineAnchor(teamNo) : nullptr;
  if (!targetChara || !line) return TeamView(Vector3::forward(), teamNo);
  // The direction runs from the team's attack line anchor to the receiver, not from the passer.
  // Both are scene positions, so TeamView is not applied here, unlike in the straight-ahead
  // fallback.
  return (targetChara->transform().position() - line->transform().position()).Normalized();
}

Vector3 CharacterScript::CpuSpikeVec() const {
  MatchCpuAi* cpu = context ? context->cpu : nullptr;
  return cpu ? TeamView(cpu->GetSpikeVec(teamNo), teamNo) : Vector3::zero();
}

// Unlike the serve and spike aims, this vector is passed on without TeamView, so a change to the
// turning there does not reach blocks.
Vector3 CharacterScript::CpuBlockVec() const {
  MatchCpuAi* cpu = context ? context->cpu : nullptr;
  return cpu ? cpu->GetBlockVec(teamNo) : Vector3::zero();
}

float CharacterScript::JumpFactor() const { return 1.0f + kJumpFactorPerPoint * static_cast<float>(charaParam.jump); }

bool CharacterScript::StandsInFrontZone() const { return FM() && FM()->CheckInFrontZone(TeamLocal(transform().position()), teamNo); }

// A dive at the landing point: the body is thrown along the ground towards it, a little upward.
void CharacterScript::Dive(float upward) {
  Vector3 ground = BM()->GetBallDropPrediPosGround();
  Vector3 v = ground - transform().position();
  // Power grows with the distance to the landing point until DIVING_POWER_MAX caps it. The upward
  // part is added to the unit direction before scaling, so it grows with the power too: on level
  // ground an upward of 0.2 makes the real speed about 1.02 times the power.
  float power = std::min(v.Magnitude() * DIVING_POWER, DIVING_POWER_MAX);
  Vector3 velocity = (v.Normalized() + Vector3{0.0f, upward, 0.0f}) * power;
  rigid->SetVelocity(velocity);
  engine::Log::Write(LOG_TAG, "ダイビング力 = " + std::to_string(v.Magnitude() * DIVING_POWER));
  // The velocity is turned into the team's own view first, so the sign of x picks the same side of
  // the dive motion for both teams.
  DivingTossStandbyMotion(TeamView(velocity, teamNo).x > 0.0f);
  LookTarget(ground, true);
}

// ---- Commands ----

void CharacterScript::TossAction(float _gaugeValue) {
  // A command is dropped, not queued, unless the player is in STANDARD. The stored gauge is read
  // later, when the ball touches the player and Toss runs.
  if (!CheckActionState(ActionState::STANDARD) || !BM()) return;
  gaugeValue = _gaugeValue;
  float window = actionTimeData.tossTime;
  // The limit scales with body size, so a larger player still reaches on foot a ball that makes a
  // smaller one dive. CheckDivingAttack uses the same limit, and the two should stay in step.
  if (BM()->GetBallDropPrediPosDistance(transform().position(), true) >= DIVING_DISTANCE_CORR * charaBodySize) {
    Dive(kDiveTossUp);
    isOverToss = false;
    action.StartWindow(ActionState::DIVING_TOSS, window * 0.5f);
  } else {
    // The overhead pass needs all three conditions. The choice is kept in isOverToss because Toss
    // needs it again at contact, both for the ball and for the follow-through motion.
    isOverToss = StandsInFrontZone() && !IsLibero() && BM()->CheckLastHitTeam(teamNo);
    if (isOverToss) TossStandbyMotion();
    else UnderTossMotion();
    action.StartWindow(ActionState::TOSS, window);
  }
  SetAction(&CharacterScript::AiToss, true, true);
}

void CharacterScript::AttackAction(float _gaugeValue, bool _canNotSpike) {
  if (!CheckActionState(ActionState::STANDARD) || !BM() || !MCM()) return;
  gaugeValue = _gaugeValue;
  // A ball below the net rules out a spike only while the team has another touch left. On the last
  // touch the player may still jump for it.
  bool lowBall = !BM()->CheckBallUpperNet() && !MCM()->CheckLastTouch(teamNo);
  bool backZoneAtNet = positionState == PositionState::BACK_ZONE && StandsInFrontZone();
  if (lowBall || backZoneAtNet || _canNotSpike || IsLibero()) {
    action.StartWindow(ActionState::ATTACK, actionTimeData.attackTime);
    UnderTossMotion();
    // This replaces the gauge passed in, so a soft attack has the same strength whatever the
    // caller charged: a full 1.0 also becomes 0.5.
    gaugeValue = kSoftAttackGauge;
    SetAction(&CharacterScript::AiAttack, true, true);
    return;
  }
  float power = StandsInFrontZone() ? JUMP_POWER_SPIKE : JUMP_POWER_BACK_ATTACK;
  // The stop comes before AddForce, so that the jump impulse is applied after the run has been
  // ended.
  CharaStop();
  action.actionState = ActionState::SPIKE;
  SpikeChargeMotion();
  Vector3 toBall = Flat(BM()->GetBallPos(true) - transform().position()).Normalized();
  // The ball direction was flattened, so the ball's height does not alter the push. With a jump
  // value of 10 the impulse is 1.5 times the power upward and 0.15 times the power towards the
  // ball.
  rigid->AddForce((toBall * kSpikeJumpForward + Vector3::up() * JumpFactor()) * power, engine::ForceMode::Impulse);
  LookForward();
  SetAction(&CharacterScript::AiSpike, true, true);
}

// True only for a ball that lands out of reach on foot and is currently lower than the net top.
// Without a net anchor there is no height to compare with, so the answer is false.
bool CharacterScript::CheckDivingAttack() const {
  if (!BM() || !FM() || !FM()->fieldData.netTopAnchor) return false;
  bool far = BM()->GetBallDropPrediPosDistance(transform().position(), true) >= DIVING_DISTANCE_CORR * charaBodySize;
  return far && BM()->GetBallPos().y < FM()->fieldData.GetNetTopPos().y;
}

// The dive gets the same half window as a diving pass: halving whatever was left of the last
// window would end it on the next frame, before the ball could come.
void CharacterScript::DivingAttack(float _gaugeValue) {
  if (!CheckActionState(ActionState::STANDARD) || !BM()) return;
  gaugeValue = _gaugeValue;
  Dive(kDiveAttackUp);
  action.StartWindow(ActionState::DIVING_ATTACK, actionTimeData.tossTime * 0.5f);
}

void CharacterScript::JumpAction(float _gaugeValue) {
  if (!CheckActionState(ActionState::STANDARD)) return;
  action.actionState = ActionState::JUMP;
  BlockMotion();
  CharaStop();
  LookForward();
  // Kept for Block, which passes it to the team if the ball meets the player during the jump.
  gaugeValue = _gaugeValue;
  rigid->AddForce(Vector3::up() * (JumpFactor() * JUMP_POWER_BLOCK), engine::ForceMode::Impulse);
  action.actionInterval = 1.0f;
  SetAction(&CharacterScript::AiJump, true, true);
}

void CharacterScript::ChoiceTossTarget() {
  MatchTeamControl* team = Team();
  if (!team) return;
  MatchCpuAi* cpu = context ? context->cpu : nullptr;
  bool back = cpu && cpu->CheckBackAttackPer(teamNo);
  int written = 0;
  const auto& list = back ? team->GetBackZoneChara(teamNo, this, &written) : team->GetFrontZoneChara(teamNo, this, &written);
  PositionState own = back ? PositionState::BACK_ZONE : PositionState::FRONT_ZONE;
  // The pick is limited to two entries in the player's own zone and three in the other, and never
  // exceeds what the team wrote. A front player choosing from three front entries picks among the
  // first two. With nothing written the receiver becomes null, and CpuTossVec then passes straight
  // ahead.
  int count = std::min(positionState == own ? 2 : 3, written);
  targetChara = count > 0 ? list[static_cast<std::size_t>(engine::Random::Range(0, count))] : nullptr;
}

// ---- Hits ----

void CharacterScript::AfterHit(float freezeTime) {
  ResetPosData();
  Vector3 v = rigid->velocity();
  // Clearing only the vertical speed ends a rise or fall at the moment of contact while any ground
  // speed carries on.
  rigid->SetVelocity({v.x, 0.0f, v.z});
  ChangeFreezeState(freezeTime);
}

void CharacterScript::Toss(bool) {
  CharaStop();
  Vector3 dir = IsHumanTeam() ? StickVec() : CpuTossVec();
  if (MatchTeamControl* team = Team()) team->Toss(*this, gaugeValue, dir, isOverToss);
  ResetPosData();
  // The state is tested before ChangeFreezeState is called. A diving pass is in DIVING_TOSS, so it
  // gets no follow-through motion here.
  if (CheckActionState(ActionState::TOSS)) {
    if (isOverToss) TossAfterMotion();
    else UnderTossAfterMotion();
  }
  ChangeFreezeState(actionTimeData.freezeTimeToss);
}

void CharacterScript::Spike() {
  engine::Log::Write(LOG_TAG, "スパイク");
  MatchBall* ball = BM();
  if (ball && ball->GetBall() && FM()) {
    // A ball below this border is lifted straight up to it, keeping its x and z. With the net top
    // at 2.4 and a ball size of 0.2 the border is 2.7, so a ball at 2.5 moves to 2.7. Otherwise
    // the ball is placed in front of the player at the height of the head. Either way it is moved
    // before the team's Spike is called.
    float border = FM()->fieldData.GetNetTopPos().y + kSpikeNetBorderRadii * ball->GetBallSize();
    Vector3 at = ball->GetBallPos();
    if (at.y < border) {
      at.y = border;
    } else {
      at = transform().position() + transform().forward() * (charaBodySize * kSpikeReach);
      at.y = transform().position().y + charaHeight;
    }
    ball->GetBall()->transform().SetPosition(at);
  }
  if (MatchTeamControl* team = Team()) team->Spike(*this, gaugeValue, HitVec(CpuSpikeVec()), false);
  SpikeShotMotion();
  ResetPosData();
  Vector3 v = rigid->velocity();
  rigid->SetVelocity({v.x, 0.0f, v.z});
  action.StartSpikeAfter();
  // From here the body ignores the ball, so the spiker does not touch it again on the way down.
  // Land restores the normal layer, and does so only in the SPIKE_AFTER state.
  SettingLayer(GameDataParams::LAYER_CHARA_IGNORE_BALL);
}

void CharacterScript::Attack(bool) {
  engine::Log::Write(LOG_TAG, "アタック");
  CharaStop();
  // The CPU's soft attack has a fixed aim, (0, 0, -0.75), where spikes and blocks ask MatchCpuAi
  // for theirs.
  Vector3 cpuVec = Vector3{0.0f, 0.0f, -1.0f} * kCpuAttackDepth;
  if (MatchTeamControl* team = Team()) team->Attack(*this, gaugeValue, HitVec(cpuVec), false);
  AfterHit(CharaActionTimeData::FREEZE_TIME_HIT);
}

void CharacterScript::Block(bool _isNice, bool _isMiss) {
  if (MatchTeamControl* team = Team()) team->Block(*this, gaugeValue, HitVec(CpuBlockVec()), _isNice, _isMiss);
  AfterHit(CharaActionTimeData::FREEZE_TIME_HIT);
}
