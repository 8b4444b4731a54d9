#include "match/rules/MatchRules.h"

#include <gtest/gtest.h>

#include <vector>

#include "data/tables/GameDataParams.h"

namespace {

// A match with the game's option indices, as the referee sets it up.
MatchRules Match(int setIndex, int pointIndex, int firstServer = 0) {
  MatchRules rules;
  rules.Init(GameDataParams::PLAY_SET_NUM[setIndex], GameDataParams::PLAY_POINT[pointIndex],
             GameDataParams::PLAY_POINT_LAST_SET[pointIndex], firstServer);
  return rules;
}

// Plays a set for `winner` from nothing, the other side one point short at most.
void WinSet(MatchRules& rules, int winner, int loserPoints = 0) {
  for (int i = 0; i < loserPoints; ++i) rules.AddScore(1 - winner, rules.SetNo());
  while (!rules.CheckEndSet()) rules.AddScore(winner, rules.SetNo());
}

TEST(MatchRulesTest, SetsNeededFollowTheNumberOfSets) {
  struct Case {
    int setIndex, sets, needed;
  };
  for (Case c : {Case{0, 1, 1}, Case{1, 3, 2}, Case{2, 5, 3}}) {
    MatchRules rules = Match(c.setIndex, 1);
    EXPECT_EQ(rules.SelectSetNum(), c.sets);
    EXPECT_EQ(rules.WinNeedSetNum(), c.needed) << c.sets << " sets";
  }
}

TEST(MatchRulesTest, OnlyTheFifthSetOfAFiveSetMatchHasItsOwnTarget) {
  struct Case {
    int setIndex, pointIndex;
    std::vector<int> targets;  // per set, played in turn
  };
  const std::vector<Case> cases = {
      {2, 0, {5, 5, 5, 5, 3}},       {2, 1, {15, 15, 15, 15, 10}}, {2, 2, {25, 25, 25, 25, 15}},
      {1, 1, {15, 15, 15}},          {1, 0, {5, 5, 5}},            {0, 2, {25}},
  };
  for (const Case& c : cases) {
    MatchRules rules = Match(c.setIndex, c.pointIndex);
    for (std::size_t set = 0; set < c.targets.size(); ++set) {
      EXPECT_EQ(rules.SelectPointNum(), c.targets[set]) << "set " << set << " of " << rules.SelectSetNum();
      // Alternate winners so the match lasts every set.
      WinSet(rules, static_cast<int>(set % 2));
      if (set + 1 < c.targets.size()) rules.StartNextSet();
    }
  }
}

TEST(MatchRulesTest, TheFirstToTheTargetWinsWithoutATwoPointLead) {
  MatchRules rules = Match(0, 0);  // one set of five
  for (int i = 0; i < 4; ++i) {
    rules.AddScore(0, 0);
    rules.AddScore(1, 0);
  }
  EXPECT_FALSE(rules.CheckEndSet());
  rules.AddScore(1, 0);
  EXPECT_EQ(rules.GetNowSetScore(), (std::array<int, 2>{4, 5}));
  EXPECT_TRUE(rules.CheckEndSet());
  EXPECT_TRUE(rules.CheckEndGame());
  EXPECT_EQ(rules.GetGetSetNum(1), 1);
  EXPECT_EQ(rules.GetResultData(), MatchRules::RESULT::LOSE);
}

TEST(MatchRulesTest, PointsStopAtNinetyNine) {
  MatchRules rules;
  rules.Init(1, 500, 500, 0);
  for (int i = 0; i < 150; ++i) rules.AddScore(0, 0);
  EXPECT_EQ(rules.GetScore(0, 0), MatchRules::SCORE_MAX);
  EXPECT_FALSE(rules.CheckEndSet());
}

TEST(MatchRulesTest, SetAndMatchPointNameTheServerFirst) {
  // Five sets of fifteen: match point needs two sets won already.
  struct Case {
    int sets0, sets1, points0, points1, serveTeam, setPoint, matchPoint;
  };
  const std::vector<Case> cases = {
      {0, 0, 13, 13, 0, -1, -1},  // nobody at 14
      {0, 0, 14, 10, 0, 0, -1},   // the server at set point
      {0, 0, 10, 14, 0, 1, -1},   // the receiver at set point
      {2, 0, 14, 3, 0, 0, 0},     // the server at match point
      {0, 2, 14, 14, 0, 0, -1},   // the server at set point hides the receiver's match point
      {0, 2, 13, 14, 0, 1, 1},    // the server short of it: the receiver's match point
      {2, 2, 0, 0, 1, 1, 1},      // the deciding set is to ten: at 9 - 9 the server is named
  };
  for (const Case& c : cases) {
    MatchRules rules = Match(2, 1);
    for (int i = 0; i < c.sets0; ++i) {
      WinSet(rules, 0);
      rules.StartNextSet();
    }
    for (int i = 0; i < c.sets1; ++i) {
      WinSet(rules, 1);
      rules.StartNextSet();
    }
    if (rules.SetNo() == 4) {
      // The deciding set: play it to 9 - 9 so both sides are one short of ten.
      for (int i = 0; i < 9; ++i) {
        rules.AddScore(0, 4);
        rules.AddScore(1, 4);
      }
    } else {
      for (int i = 0; i < c.points0; ++i) rules.AddScore(0, rules.SetNo());
      for (int i = 0; i < c.points1; ++i) rules.AddScore(1, rules.SetNo());
    }
    EXPECT_EQ(rules.CheckSetPoint(c.serveTeam), c.setPoint)
        << "sets " << c.sets0 << "-" << c.sets1 << " points " << c.points0 << "-" << c.points1;
    EXPECT_EQ(rules.CheckMatchPoint(c.serveTeam), c.matchPoint)
        << "sets " << c.sets0 << "-" << c.sets1 << " points " << c.points0 << "-" << c.points1;
  }
}

TEST(MatchRulesTest, TheFirstServeOfEachSetAlternatesWhoeverWonTheLastRally) {
  for (int firstServer : {0, 1}) {
    MatchRules rules = Match(2, 0, firstServer);
    rules.SetSetPlayTeamNo(rules.GetGameStartTeamNo());
    std::vector<int> firstServes;
    for (int set = 0; set < 5; ++set) {
      firstServes.push_back(rules.GetSetPlayTeamNo());
      // Team 1 wins every last rally, so rally scoring alone would always give it the serve.
      WinSet(rules, 1);
      rules.SetSetPlayTeamNo(1);
      if (set < 4) rules.StartNextSet();
    }
    int other = 1 - firstServer;
    EXPECT_EQ(firstServes, (std::vector<int>{firstServer, other, firstServer, other, firstServer}));
  }
}

TEST(MatchRulesTest, ServeChangesRotateOnlyTheSideThatWonTheServeBack) {
  MatchRules rules = Match(1, 1);
  rules.SetSetPlayTeamNo(0);
  MatchRules::ServeChanges first = rules.GetServeChanges(true);
  EXPECT_TRUE(first.serverLibero);
  EXPECT_FALSE(first.serverRotation);
  rules.SetSetPlayTeamNo(0);  // the server kept the serve
  EXPECT_FALSE(rules.GetServeChanges(false).serverRotation);
  rules.SetSetPlayTeamNo(1);  // side out
  MatchRules::ServeChanges sideOut = rules.GetServeChanges(false);
  EXPECT_TRUE(sideOut.serverRotation);
  EXPECT_FALSE(sideOut.serverLibero);
  EXPECT_TRUE(sideOut.receiverLibero);
}

TEST(MatchRulesTest, TheResultComparesSetsWon) {
  MatchRules rules = Match(1, 0);
  EXPECT_EQ(rules.GetResultData(), MatchRules::RESULT::DRAW);
  WinSet(rules, 0);
  EXPECT_EQ(rules.GetResultData(), MatchRules::RESULT::WIN);
  rules.StartNextSet();
  WinSet(rules, 1);
  rules.StartNextSet();
  WinSet(rules, 1, 4);
  EXPECT_EQ(rules.GetResultData(), MatchRules::RESULT::LOSE);
  EXPECT_TRUE(rules.CheckEndGame());
}

}  // namespace
