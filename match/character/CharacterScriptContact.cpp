// What a player's body meets: the desk (a landing), the ball (the touch rules and the hit it
// becomes), and the fumble with its knock-back.
#include <string>

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "framework/audio/AudioManager.h"
#include "framework/core/CAC.h"
#include "match/ball/BallManager.h"
#include "match/character/CharacterScript.h"
#include "match/contact/BlockDraw.h"
#include "match/context/MatchContext.h"
#include "match/context/MatchDisplay.h"
#include "match/field/FieldManager.h"
#include "match/referee/MainGameManager.h"
#include "match/context/MatchTeamControl.h"

using engine::Vector3;
using Hit = ContactRules::Hit;
using Fault = ContactRules::Fault;

namespace {

// Lower than the border Spike uses, which is 1.5 sizes above the net top. A ball 1 size above the
// net therefore counts as high enough here, and Spike then lifts it by the remaining half.
constexpr float kSpikeContactBorderRadii = 0.5f;
constexpr float kKnockBackAway = 1.5f;
constexpr float kKnockBackSpeed = 10.0f;
constexpr float kKnockBackSuperMag = 1.5f;
constexpr float kMissTouchVolume = 0.5f;
constexpr Vector3 kKnockBackModelPos{0.0f, 0.11f, 0.374f};
constexpr Vector3 kKnockBackModelRot{-45.0f, 0.0f, 0.0f};

// Without an audio manager the sound is skipped and play goes on.
void PlaySe(AudioManager::SE_INDEX se, float volume) {
  if (auto audio = CAC::AM()) audio->SePlay(se, false, 0.0f, volume);
}

}  // namespace

void CharacterScript::OnCollisionEnter(const engine::Collision& collision) {
  engine::GameObject& other = collision.gameObject();
  if (other.CompareTag(GameDataParams::TAG_FIELD) || other.CompareTag(GameDataParams::TAG_OBJECT)) {
    Land();
  } else if (other.CompareTag(GameDataParams::TAG_BALL) && InPlay()) {
    ContactBall(false);
  }
}

void CharacterScript::Land() {
  // Landing in SPIKE or JUMP means the player came down with no hit having changed the state. The
  // landing freeze is added only while the game manager reports play or the wait at its end.
  if (CheckActionState(ActionState::SPIKE) || CheckActionState(ActionState::JUMP)) {
    ResetObjPosition();
    if (MGM() && MGM()->CheckInPlayOrEndWait()) ChangeFreezeState(actionTimeData.freezeTimeLanding);
  } else if (CheckActionState(ActionState::SPIKE_AFTER)) {
    ResetObjPosition();
    // Undoes the layer change made by Spike, so the player can touch the ball again.
    if (CheckLayer(GameDataParams::LAYER_CHARA_IGNORE_BALL)) SettingLayer(GameDataParams::LAYER_CHARACTER);
  }
}

void CharacterScript::ContactBall(bool) {
  MatchBall* manager = BM();
  MatchTeamControl* team = Team();
  if (!manager || !manager->GetBall() || !team || !MGM()) return;
  BallScript& ball = *manager->GetBall();
  const MatchHitter* last = ball.lastHitChara;
  // The situation is copied into plain values first and judged by ContactRules::Decide, so the
  // rules need no access to the live objects. A team number of -1 stands for a ball nobody has hit
  // yet.
  ContactRules::Input in;
  in.teamNo = teamNo;
  in.lastHitTeamNo = last ? last->GetTeamNo() : -1;
  in.isLastHitter = last == this;
  in.passingOutAntenna = ball.isPassingOutAntenna;
  in.serveBall = ball.isServeBall;
  in.ballTouchCnt = team->BallTouchCnt();
  in.state = action.actionState;
  in.isLibero = IsLibero();
  in.knockBack = (in.state == ActionState::TOSS || in.state == ActionState::DIVING_TOSS) && CheckKnockBackChara();
  in.ballAboveSpikeBorder = FM() && manager->GetBallPos().y >= FM()->fieldData.GetNetTopPos().y +
                                                                   kSpikeContactBorderRadii * manager->GetBallSize();
  ContactRules::Result r = ContactRules::Decide(in);
  // An ignored contact leaves everything as it was. Any other result, faults included, first
  // resets the ball's gravity.
  if (r.fault == Fault::IGNORED) return;
  manager->ResetGravity();
  switch (r.fault) {
    // The faults return at once, so the touch count, the serve flag and the last hitter keep their
    // earlier values. The violation is charged to the team that hit the ball last, not to the
    // player it has just met.
    case Fault::OUT_OF_BOUNDS: MGM()->RuleViolation(MainGameManager::RuleViolationType::OUT_OF_BOUNDS, in.lastHitTeamNo); return;
    case Fault::SERVE_MISS: MGM()->ServeMiss(); return;
    case Fault::FOUR_HITS: MGM()->RuleViolation(MainGameManager::RuleViolationType::FOUR_HITS, in.lastHitTeamNo); return;
    case Fault::IGNORED:
    case Fault::NONE: break;
  }
  ball.isServeBall = false;
  // The new count is stored before the hit is applied, so code called from ApplyContact finds this
  // touch already counted.
  team->SetBallTouchCnt(r.ballTouchCnt);
  if (context->display) context->display->SetLimitPassCnt(teamNo, ContactRules::RemainingPasses(r.ballTouchCnt));
  ApplyContact(r.hit);
  // This has to follow ApplyContact: the block branch reads the previous hitter from the same
  // field, and setting it earlier would make the blocker face its own status data.
  ball.lastHitChara = this;
}

void CharacterScript::ApplyContact(Hit hit) {
  switch (hit) {
    case Hit::NONE: break;
    case Hit::MISS_TOUCH: MissTouch(); break;
    case Hit::TOSS: Toss(true); break;
    case Hit::TOSS_FULL_POWER:
      // Overwrites the gauge left by an earlier command, so this pass goes out at full strength.
      gaugeValue = 1.0f;
      Toss(false);
      break;
    case Hit::SPIKE: Spike(); break;
    case Hit::ATTACK: Attack(false); break;
    case Hit::BLOCK: {
      const MatchHitter* hitter = BM()->GetBall()->lastHitChara;
      // The chances weigh the blocker's status against the hitter's. With no previous hitter a
      // default StatusData takes that place.
      BlockDraw::Chances chances = BlockDraw::Calc(statusData, hitter ? hitter->GetStatusData() : StatusData{}, IsHumanTeam());
      BlockDraw::Result draw = BlockDraw::Draw(chances);
      engine::Log::Write(LOG_TAG, "ブロック : _isNice(" + std::to_string(chances.nice) + ") = " + (draw.isNice ? "True" : "False") +
                                      " : _isMiss(" + std::to_string(chances.miss) + ") = " + (draw.isMiss ? "True" : "False"));
      Block(draw.isNice, draw.isMiss);
      break;
    }
    // This starts the attack command and does not hit the ball itself. The true flag forces the
    // soft attack, so the gauge of 0 passed here is replaced by 0.5. The command still needs the
    // STANDARD state.
    case Hit::LIBERO_ATTACK_ACTION: AttackAction(0.0f, true); break;
    case Hit::LIBERO_TOSS:
      // Only a CPU team needs a receiver, as a human team's pass follows the stick.
      if (!IsHumanTeam()) ChoiceTossTarget();
      Toss(true);
      break;
  }
}

bool CharacterScript::CheckKnockBackChara() {
  const BallScript* ball = BM() ? BM()->GetBall() : nullptr;
  if (ball && ball->lastHitChara && ball->lastHitChara->GetTeamNo() == teamNo) return false;
  return CheckActionState(ActionState::SPIKE_AFTER) || CheckActionState(ActionState::FREEZE);
}

void CharacterScript::MissTouch() {
  PlaySe(AudioManager::SE_INDEX::KICK, kMissTouchVolume);
  // Read before CharaKnockBack, which goes on to request a freeze. Afterwards the airborne states
  // could no longer be relied on.
  bool air = CheckActionState(ActionState::JUMP) || CheckActionState(ActionState::SPIKE) ||
             CheckActionState(ActionState::SPIKE_AFTER);
  if (MatchTeamControl* team = Team()) team->MissTouch(*this, air);
  CharaKnockBack();
}

void CharacterScript::CharaKnockBack() {
  MatchBall* manager = BM();
  if (!manager || !manager->GetBall()) return;
  const BallScript& ball = *manager->GetBall();
  Vector3 away = (transform().position() - manager->GetBallPos()).Normalized() * kKnockBackAway;
  // The push away from the ball has weight 1.5 against 1 for the ball's own direction, so the
  // player goes mostly away from the ball and is partly carried along its path.
  Vector3 dir = away + ball.GetMoveVec(false).Normalized();
  Vector3 speed = dir.Normalized() * (kKnockBackSpeed * (ball.IsSuper() ? kKnockBackSuperMag : 1.0f));
  // The vertical part of the push is dropped and the body's own vertical speed kept, so the ground
  // speed can be below 10: a direction of (0.6, 0.8, 0) gives 6. A super ball raises the base to
  // 15.
  rigid->SetVelocity({speed.x, rigid->velocity().y, speed.z});
  // Only the model under the player is moved and tilted back. The player's own transform stays
  // where it is.
  obj->transform().SetLocalPosition(kKnockBackModelPos);
  obj->transform().SetLocalEulerAngles(kKnockBackModelRot);
  // Rotation about Y and Z is locked, while this call leaves X free.
  rigid->SetConstraints(engine::RigidbodyConstraints::FreezeRotationY | engine::RigidbodyConstraints::FreezeRotationZ);
  if (breakEffect) breakEffect->Play();
  PlaySe(ball.IsSuper() ? AudioManager::SE_INDEX::SUPER_SHOOT_HIT : AudioManager::SE_INDEX::CHARA_BREAK, 1.0f);
  ChangeFreezeState(actionTimeData.freezeTimeKnockBack);
}
