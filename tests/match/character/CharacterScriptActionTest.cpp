/*
 * Puts a player, the ball and the rally's records into a chosen situation, gives one command or
 * contact, and checks the state, timing, gauge and velocity that follow. Most setups go through
 * Ready, BallOver and LastHitBy, in that order, because the ball is placed relative to where the
 * player stands. The ball, team and referee belong to one running match, so cases looped from a
 * table inherit what the case before left unless the loop sets it again. The serve gauge is a
 * static calculation and is checked without a match.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "match/ball/BallManager.h"
#include "match/character/CharacterScript.h"
#include "match/team/MainCharacterManager.h"
#include "support/MatchFixture.h"

namespace {

using match_testing::MatchFixture;
using State = CharaActionState;
using engine::Vector3;

// The program's match screen at its first serve (team 0 serves, both liberos in at BC): the
// players are driven by their own commands and hits, the ball placed by the ball manager.
class CharacterScriptActionTest : public MatchFixture {
 protected:
  void SetUp() override {
    MatchFixture::SetUp();
    StartMatchToServe();
  }
  MainCharacterManager& Team() { return *MainCharacterManager::Instance(); }
  BallManager& Ball() { return *BallManager::Instance(); }
  CharacterScript& At(int teamNo, int slot) { return *Team().GetChara(teamNo, slot); }
  // The anchor's own position, not GetFormationPos, whose result can shift with the rally.
  Vector3 Anchor(int teamNo, int slot) { return Field().GetFormationAnchor(teamNo, slot)->transform().position(); }
  float NetTop() { return Field().fieldData.GetNetTopPos().y; }
  float Court() { return Field().fieldData.GetCenterPos().y; }

  // A player standing still at `pos`, ready for a command.
  CharacterScript& Ready(int teamNo, int slot, Vector3 pos) {
    CharacterScript& c = At(teamNo, slot);
    // The standard state has to come back first: a player left frozen or diving by an earlier case
    // would ignore the next command.
    c.ChangeStandardState();
    c.CharaStop();
    c.rigid->SetPosition(pos);
    c.ResetPosData();
    return c;
  }
  // The ball at `height` over the player, predicted to land `dropAway` in front of it.
  void BallOver(const CharacterScript& c, float height, float dropAway = 0.0f) {
    Vector3 p = c.transform().position();
    // The height is a world y, not a distance above the player, so callers add it to Court() or
    // NetTop().
    Ball().PlaceAt({p.x, height, p.z});
    // The offset runs along +x only, so dropAway is also the flat distance from the player to the
    // landing point.
    Vector3 drop{p.x + dropAway, Court(), p.z};
    Ball().SetDropPrediPos(drop);
    Ball().SetDropPrediPosGround(drop);
  }
  // Changes only the record of who hit last; the touch count is separate and tests set it through
  // ballTouchCnt.
  void LastHitBy(const CharacterScript* chara) { Ball().GetBall()->lastHitChara = chara; }
};

TEST_F(CharacterScriptActionTest, CommandsGivenOutsideTheStandardStateDoNothing) {
  CharacterScript& server = At(0, 0);
  ASSERT_TRUE(server.CheckActionState(State::SERVE_WAIT));
  CharacterScript& frozen = At(0, 2);
  frozen.ChangeFreezeState(1.0f);
  // Two different non-standard states are tried, one reached by the match itself and one forced.
  for (CharacterScript* c : {&server, &frozen}) {
    State before = c->GetActionState();
    // A low ball landing 3 units off gives the commands something to react to, so an unchanged
    // state comes from the refusal.
    BallOver(*c, Court() + 1.0f, 3.0f);
    c->TossAction(0.5f);
    c->AttackAction(0.5f);
    c->DivingAttack(0.5f);
    c->JumpAction(0.5f);
    EXPECT_EQ(c->GetActionState(), before) << c->gameObject().name();
  }
}

TEST_F(CharacterScriptActionTest, APassDivesForAFarLandingElseItIsOverhandOnlyAtTheNetAfterTheOwnSide) {
  struct Case {
    const char* what;
    int slot;
    // Measured in body widths of the player under test, so the dive limit holds for any figure
    // size.
    float dropBodies;
    int lastTeam;
    State state;
    bool over;
    float window;
  };
  // The last two rows bracket the dive limit: 1.9 widths is still a standing pass, 2.0 already
  // dives. A dive gets half the window, 0.75 / 2 = 0.375.
  const Case cases[] = {
      {"front zone after its own side", 2, 0.0f, 0, State::TOSS, true, 0.75f},
      {"front zone after the other side", 2, 0.0f, 1, State::TOSS, false, 0.75f},
      {"the libero at the net after its own side", 5, 0.0f, 0, State::TOSS, false, 0.75f},
      {"landing just under two body widths away", 2, 1.9f, 0, State::TOSS, true, 0.75f},
      {"landing two body widths away", 2, 2.0f, 0, State::DIVING_TOSS, false, 0.375f},
  };
  for (const Case& c : cases) {
    // The libero also stands at slot 2's anchor, so its row differs from the first by role and not
    // by place.
    CharacterScript& chara = Ready(0, c.slot, Anchor(0, 2));
    BallOver(chara, Court() + 2.0f, c.dropBodies * chara.GetCharaBodySize());
    // Slot 3 is not used as a passer here, so the contact never counts as the same player hitting
    // twice.
    LastHitBy(&At(c.lastTeam, 3));
    chara.TossAction(0.3f);
    EXPECT_EQ(chara.GetActionState(), c.state) << c.what;
    EXPECT_EQ(chara.isOverToss, c.over) << c.what;
    EXPECT_FLOAT_EQ(chara.action.actionInterval, c.window) << c.what;
    EXPECT_FLOAT_EQ(chara.gaugeValue, 0.3f) << c.what;
  }
}

TEST_F(CharacterScriptActionTest, TheAttackCommandSpikesOnlyAboveTheNetOrOnTheLastTouchAndNeverForTheLibero) {
  struct Case {
    const char* what;
    int slot;
    // Slot whose anchor the player stands on. Slot 4 on anchor 2 is a back player by formation but
    // in the front zone by position.
    int standAt;
    bool high;
    int touches;
    bool canNotSpike;
    State state;
    float gauge;
  };
  // A spike keeps the commanded gauge of 0.8, while a plain attack ends at 0.5. The low-ball rows
  // differ only in touches: 1 gives an attack, 2 a spike.
  const Case cases[] = {
      {"front player, ball above the net", 2, 2, true, 1, false, State::SPIKE, 0.8f},
      {"front player, ball low", 2, 2, false, 1, false, State::ATTACK, 0.5f},
      {"front player, ball low on the last touch", 2, 2, false, 2, false, State::SPIKE, 0.8f},
      {"back player at its own place", 4, 4, true, 1, false, State::SPIKE, 0.8f},
      {"back player standing in the front zone", 4, 2, true, 2, false, State::ATTACK, 0.5f},
      {"the libero", 5, 5, true, 2, false, State::ATTACK, 0.5f},
      {"spiking not allowed", 2, 2, true, 2, true, State::ATTACK, 0.5f},
  };
  for (const Case& c : cases) {
    CharacterScript& chara = Ready(0, c.slot, Anchor(0, c.standAt));
    BallOver(chara, c.high ? NetTop() + 2.0f : Court() + 1.0f);
    // Touches already made, so 2 means the coming hit is the side's third and last.
    Team().ballTouchCnt = c.touches;
    chara.AttackAction(0.8f, c.canNotSpike);
    EXPECT_EQ(chara.GetActionState(), c.state) << c.what;
    EXPECT_FLOAT_EQ(chara.gaugeValue, c.gauge) << c.what;
    if (c.state == State::ATTACK) {
      EXPECT_FLOAT_EQ(chara.action.actionInterval, 2.0f) << c.what;
    }
  }
}

// The dive of a diving attack gets its own half window, not half of what the last one left.
TEST_F(CharacterScriptActionTest, ADivingAttackIsDueForAFarLowBallAndLastsHalfAPassWindow) {
  CharacterScript& chara = Ready(0, 2, Anchor(0, 2));
  // Low enough but only one width away. The next call is far enough but too high, so each refusal
  // has a single cause.
  BallOver(chara, NetTop() - 0.5f, 1.0f * chara.GetCharaBodySize());
  EXPECT_FALSE(chara.CheckDivingAttack()) << "landing near";
  BallOver(chara, NetTop() + 0.5f, 3.0f * chara.GetCharaBodySize());
  EXPECT_FALSE(chara.CheckDivingAttack()) << "ball above the net top";
  BallOver(chara, NetTop() - 0.5f, 3.0f * chara.GetCharaBodySize());
  EXPECT_TRUE(chara.CheckDivingAttack());
  // A stale, negative window: halving it would give -1.5, while a fresh half window gives 0.375.
  chara.action.actionInterval = -3.0f;
  chara.DivingAttack(0.6f);
  EXPECT_EQ(chara.GetActionState(), State::DIVING_ATTACK);
  EXPECT_FLOAT_EQ(chara.action.actionInterval, 0.375f);
  // BallOver put the landing point on the +x side, so the throw must have a positive x.
  EXPECT_GT(chara.rigid->velocity().x, 0.0f) << "thrown towards the landing point";
  StepMatchFrames(5);
  EXPECT_EQ(chara.GetActionState(), State::DIVING_ATTACK) << "still diving after five steps";
}

TEST(CharacterScriptServeGaugeTest, ACpuJumpServeStaysStandingOnlyBelowATinyPower) {
  struct Case {
    bool jump;
    float power;
    bool standing;
  };
  // The standing limit is a gauge of 0.25. For a jump serve it is crossed between powers 0.022 and
  // 0.03; without a jump even full power stays under it.
  const Case cases[] = {{true, 0.0f, true}, {true, 0.022f, true}, {true, 0.03f, false}, {true, 1.0f, false},
                        {false, 0.0f, true}, {false, 1.0f, true}};
  for (const Case& c : cases)
    EXPECT_EQ(CharacterScript::CpuServeGauge(c.jump, c.power) <= 0.25f, c.standing) << c.jump << " " << c.power;
  EXPECT_FLOAT_EQ(CharacterScript::CpuServeGauge(true, 1.0f), 0.69f);
}

// Without a back-attack draw the CPU passes to the front zone: three candidates from the back
// zone, the other two from the front zone itself.
TEST_F(CharacterScriptActionTest, ACpuPasserChoosesAmongTheFrontZoneOthers) {
  // A fixed seed repeats the same draws on each run, so the exact set comparison below cannot fail
  // by chance.
  engine::Random::Seed(7);
  struct Case {
    int slot;
    std::set<int> candidates;
  };
  // Slot 1 is itself in the front zone and must not choose itself, which leaves 2 and 3.
  const Case cases[] = {{4, {1, 2, 3}}, {1, {2, 3}}};
  for (const Case& c : cases) {
    CharacterScript& chara = At(1, c.slot);
    std::set<int> chosen;
    // Enough draws for each candidate to turn up; comparing whole sets also catches a receiver who
    // should not be chosen.
    for (int i = 0; i < 200; ++i) {
      chara.ChoiceTossTarget();
      ASSERT_TRUE(chara.targetChara);
      chosen.insert(chara.targetChara->FormationNo());
    }
    EXPECT_EQ(chosen, c.candidates) << "from slot " << c.slot;
  }
}

TEST_F(CharacterScriptActionTest, ACpuPassWithNoReceiverYetChoosesOneAndSendsTheBallOnItsSide) {
  CharacterScript& chara = Ready(1, 4, Anchor(1, 4));
  BallOver(chara, Court() + 1.5f);
  // With no receiver, Toss has to pick one before it can aim.
  chara.targetChara = nullptr;
  chara.SetActionState(State::TOSS);
  chara.Toss(true);
  ASSERT_TRUE(chara.targetChara) << "a receiver was chosen first";
  Vector3 v = Ball().GetVelocity();
  // A bad aim calculation could yield NaN or infinity, which the upward check alone would miss in
  // x and z.
  EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z));
  EXPECT_GT(v.y, 0.0f);
  EXPECT_EQ(chara.GetActionState(), State::FREEZE);
}

// A ball reaching a player who prepared no touch: the player fumbles and is knocked back for two
// seconds, unless it is the libero, who passes by itself; the same hitter again is ignored.
TEST_F(CharacterScriptActionTest, AnUnpreparedPlayerFumblesAndIsKnockedBackButTheLiberoPasses) {
  Referee().ChangeStateInPlay();
  struct Case {
    const char* what;
    int slot;
    bool sameHitter;
    State state;
    float freeze;
    int touches;
  };
  // Both hits end in FREEZE, so the freeze time tells them apart: 2 seconds for the fumble, 0 for
  // the libero's pass. The ignored contact adds no touch.
  const Case cases[] = {
      {"a standing player", 2, false, State::FREEZE, 2.0f, 1},
      {"the libero", 5, false, State::FREEZE, 0.0f, 1},
      {"the last hitter again", 2, true, State::STANDARD, 0.0f, 0},
  };
  for (const Case& c : cases) {
    CharacterScript& chara = Ready(0, c.slot, Anchor(0, c.slot));
    BallOver(chara, Court() + 1.2f);
    // Falling and moving towards -z, as a ball from the other side reaches team 0, which faces +z.
    Ball().GetBall()->rigid->SetVelocity({0.0f, -2.0f, -3.0f});
    LastHitBy(c.sameHitter ? &chara : &At(1, 2));
    Team().ballTouchCnt = 0;
    chara.ContactBall();
    EXPECT_EQ(chara.GetActionState(), c.state) << c.what;
    if (c.state == State::FREEZE) {
      EXPECT_FLOAT_EQ(chara.action.freezeTime, c.freeze) << c.what;
    }
    EXPECT_EQ(Team().ballTouchCnt, c.touches) << c.what;
    // Holds for the ignored contact too, since that player was already the last hitter.
    EXPECT_EQ(Ball().GetBall()->lastHitChara, &chara) << c.what;
  }
  // Knocked away from a ball coming in from its right.
  CharacterScript& knocked = Ready(0, 2, Anchor(0, 2));
  Vector3 p = knocked.transform().position();
  // The ball sits 0.6 to the +x side, so the push has to go towards -x.
  Ball().PlaceAt({p.x + 0.6f, Court() + 1.0f, p.z});
  // The loop's last case left this same player as last hitter; without a new one the contact would
  // be ignored.
  LastHitBy(&At(1, 2));
  knocked.ContactBall();
  Vector3 v = knocked.rigid->velocity();
  EXPECT_LT(v.x, -1.0f);
  // The knock-back's flat speed is capped at 10; the small margin allows for float rounding.
  EXPECT_LE(std::hypot(v.x, v.z), 10.0f + 1e-3f);
}

TEST_F(CharacterScriptActionTest, AFourthTouchIsAFaultForTheSideThatMadeIt) {
  Referee().ChangeStateInPlay();
  std::vector<MainGameManager::Decision> decisions;
  Referee().onDecision = [&](const MainGameManager::Decision& d) { decisions.push_back(d); };
  CharacterScript& chara = Ready(1, 2, Anchor(1, 2));
  BallOver(chara, Court() + 1.2f);
  // A teammate hit last, so the contact is neither a repeat by the same player nor a ball from the
  // other side.
  LastHitBy(&At(1, 3));
  Ball().GetBall()->isServeBall = false;
  // Three touches are used up, which makes the coming contact the fourth.
  Team().ballTouchCnt = 3;
  chara.SetActionState(State::TOSS);
  chara.ContactBall();
  // Stops the test here unless exactly one decision came, since the next lines index the list.
  ASSERT_EQ(decisions.size(), 1u);
  EXPECT_EQ(decisions[0].kind, MainGameManager::Decision::Kind::RULE_VIOLATION);
  EXPECT_EQ(decisions[0].winnerTeamNo, 0);
  // The faulty contact is not counted, and the prepared pass stays unplayed.
  EXPECT_EQ(Team().ballTouchCnt, 3);
  EXPECT_EQ(chara.GetActionState(), State::TOSS) << "no hit was made";
}

// The desk reached from a jump: a spiker or blocker lands and freezes; a spiker still in its
// after-spike time stays in it but lets the ball touch it again.
TEST_F(CharacterScriptActionTest, LandingOnTheDeskFreezesAJumperAndPutsASpikerBackInTheBallsWay) {
  engine::Collider* desk = nullptr;
  for (engine::Collider* c : Field().gameObject().GetComponentsInChildren<engine::Collider>(true))
    if (c->gameObject().CompareTag("Field")) desk = c;
  ASSERT_NE(desk, nullptr);
  engine::Collision landing;
  landing.collider = desk;
  landing.contacts.push_back({});
  struct Case {
    const char* what;
    State before, after;
    float freeze;
  };
  const Case cases[] = {
      {"a spiker", State::SPIKE, State::FREEZE, 0.5f},
      {"a blocker", State::JUMP, State::FREEZE, 0.5f},
      {"after the spike hit", State::SPIKE_AFTER, State::SPIKE_AFTER, 0.0f},
      {"standing", State::STANDARD, State::STANDARD, 0.0f},
  };
  for (const Case& c : cases) {
    CharacterScript& chara = Ready(0, 2, Anchor(0, 2));
    chara.SetActionState(c.before);
    // Starts on the layer that ignores the ball, so a return to "Character" can only come from the
    // landing.
    chara.SettingLayer("CharaIgnoreBall");
    // Calls the handler directly with a made-up collision, so the result does not depend on a
    // physics step.
    chara.OnCollisionEnter(landing);
    EXPECT_EQ(chara.GetActionState(), c.after) << c.what;
    if (c.after == State::FREEZE) {
      EXPECT_FLOAT_EQ(chara.action.freezeTime, c.freeze) << c.what;
    }
    // Only the after-spike case changes layer; the frozen spiker and blocker stay on the
    // ball-ignoring one at this point.
    EXPECT_EQ(chara.CheckLayer("Character"), c.before == State::SPIKE_AFTER) << c.what;
  }
}

}  // namespace
