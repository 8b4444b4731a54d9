/*
 * Rows of hand-made inputs go through ContactRules::Decide, and the tests check the fault, the new
 * touch count and the chosen hit apart from one another. Touch gives the plain input for a team 0
 * player, and a row then switches on the one flag it is about. No match is started and nothing is
 * kept between rows, so rows can be added or reordered freely.
 */
#include "match/contact/ContactRules.h"

#include <gtest/gtest.h>

namespace {

using Fault = ContactRules::Fault;
using Hit = ContactRules::Hit;
using State = CharaActionState;

// Team 0's player touches the ball; `lastTeam` hit it last (-1: nobody).
ContactRules::Input Touch(State state, int lastTeam, int count) {
  // The flags not set here keep Input's own defaults. The rows count on those being off, so a new
  // flag that starts as true would change what many of them mean.
  ContactRules::Input in;
  in.teamNo = 0;
  in.lastHitTeamNo = lastTeam;
  in.ballTouchCnt = count;
  in.state = state;
  return in;
}

TEST(ContactRulesTest, FaultsEndTheContactBeforeAnyCountOrHit) {
  struct Case {
    const char* what;
    ContactRules::Input in;
    Fault fault;
  };
  // Only isLastHitter makes this contact IGNORED: the same Touch(TOSS, 0, 1) without the flag is
  // an ordinary second touch, counted as 2 in the next test.
  ContactRules::Input again = Touch(State::TOSS, 0, 1);
  again.isLastHitter = true;
  ContactRules::Input antenna = Touch(State::TOSS, 1, 0);
  antenna.passingOutAntenna = true;
  ContactRules::Input ownServe = Touch(State::STANDARD, 0, 0);
  ownServe.serveBall = true;
  // This row differs from ownServe in who hit last. Team 1 served here, so team 0 is receiving and
  // the touch is legal.
  ContactRules::Input otherServe = Touch(State::TOSS, 1, 0);
  otherServe.serveBall = true;
  const Case cases[] = {
      {"the same player twice in a row", again, Fault::IGNORED},
      {"over the net outside the antennas", antenna, Fault::OUT_OF_BOUNDS},
      {"the serving side on its own serve, even before the net", ownServe, Fault::SERVE_MISS},
      {"the receiving side on the serve", otherServe, Fault::NONE},
      {"a fourth touch", Touch(State::TOSS, 0, 3), Fault::FOUR_HITS},
      {"a third touch", Touch(State::TOSS, 0, 2), Fault::NONE},
  };
  for (const Case& c : cases) {
    ContactRules::Result r = ContactRules::Decide(c.in);
    EXPECT_EQ(r.fault, c.fault) << c.what;
    // A fault must hand the count back as it came in: the fourth touch enters with 3 and leaves
    // with 3, not 4. Legal rows are left out because their count may change.
    if (c.fault != Fault::NONE) {
      EXPECT_EQ(r.hit, Hit::NONE) << c.what;
      EXPECT_EQ(r.ballTouchCnt, c.in.ballTouchCnt) << c.what;
    }
  }
}

TEST(ContactRulesTest, ABlockIsNoTouchAndTheSideCountsOnFromIt) {
  struct Case {
    const char* what;
    ContactRules::Input in;
    int count;
  };
  // The count passed in is the one before this contact. A touch after the other side starts again
  // at 1 whatever that side had used, while a block of the other side leaves 0, so the blockers
  // still have all three touches.
  const Case cases[] = {
      {"first touch after the other side", Touch(State::TOSS, 1, 2), 1},
      {"block of the other side's spike", Touch(State::JUMP, 1, 3), 0},
      {"own touch after the block", Touch(State::TOSS, 0, 0), 1},
      {"second touch", Touch(State::TOSS, 0, 1), 2},
      {"own block does not count either", Touch(State::JUMP, 0, 1), 1},
      {"nobody hit it before", Touch(State::TOSS, -1, 0), 1},
  };
  for (const Case& c : cases) EXPECT_EQ(ContactRules::Decide(c.in).ballTouchCnt, c.count) << c.what;
  EXPECT_EQ(ContactRules::RemainingPasses(0), 3);
  EXPECT_EQ(ContactRules::RemainingPasses(3), 0);
}

TEST(ContactRulesTest, TheHitFollowsTheStateAndTheTouchesLeft) {
  struct Case {
    const char* what;
    ContactRules::Input in;
    Hit hit;
  };
  // The input is taken by value, so a row can alter its own copy in place inside the table.
  auto with = [](ContactRules::Input in, auto change) {
    change(in);
    return in;
  };
  auto high = [](ContactRules::Input& in) { in.ballAboveSpikeBorder = true; };
  auto libero = [](ContactRules::Input& in) { in.isLibero = true; };
  auto knocked = [](ContactRules::Input& in) { in.knockBack = true; };
  // An incoming count of 2 means this contact is the side's last. That turns a pass into ATTACK
  // and keeps a low spike as SPIKE, since a full-power pass would leave nobody to play the ball
  // on.
  const Case cases[] = {
      {"pass stance", Touch(State::TOSS, 1, 0), Hit::TOSS},
      {"dive", Touch(State::DIVING_TOSS, 0, 0), Hit::TOSS},
      {"pass stance on the third touch", Touch(State::TOSS, 0, 2), Hit::ATTACK},
      {"pass stance told to fall", with(Touch(State::TOSS, 1, 0), knocked), Hit::MISS_TOUCH},
      {"spike above the border", with(Touch(State::SPIKE, 0, 1), high), Hit::SPIKE},
      {"spike too low: a full-power pass", Touch(State::SPIKE, 0, 1), Hit::TOSS_FULL_POWER},
      {"spike too low on the last touch", Touch(State::SPIKE, 0, 2), Hit::SPIKE},
      {"soft attack", Touch(State::ATTACK, 0, 1), Hit::ATTACK},
      {"diving attack", Touch(State::DIVING_ATTACK, 0, 2), Hit::ATTACK},
      {"block jump", Touch(State::JUMP, 1, 0), Hit::BLOCK},
      {"standing unprepared", Touch(State::STANDARD, 1, 0), Hit::MISS_TOUCH},
      {"frozen", Touch(State::FREEZE, 0, 1), Hit::MISS_TOUCH},
      {"after a spike", Touch(State::SPIKE_AFTER, 1, 0), Hit::MISS_TOUCH},
      {"libero standing", with(Touch(State::STANDARD, 1, 0), libero), Hit::LIBERO_TOSS},
      {"libero standing on the last touch", with(Touch(State::FREEZE, 0, 2), libero), Hit::LIBERO_ATTACK_ACTION},
  };
  for (const Case& c : cases) EXPECT_EQ(ContactRules::Decide(c.in).hit, c.hit) << c.what;
}

}  // namespace
