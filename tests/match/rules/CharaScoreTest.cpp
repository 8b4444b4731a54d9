/*
 * Credits points to players by pointer, then checks the ranking, the totals, the log and the
 * reset, on a stub whose players differ only in name.
 */
#include "match/rules/CharaScore.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "match/context/MatchChara.h"

namespace {

class Player : public MatchChara {
 public:
  explicit Player(std::string name) : name_(std::move(name)) {}
  int GetTeamNo() const override { return 0; }
  std::string GetCharaName() const override { return name_; }
  bool IsServeWait() const override { return false; }
  bool IsMovePos() const override { return false; }

 private:
  std::string name_;
};

TEST(CharaScoreTest, RankingIsByCountWithTiesInTheOrderFirstCredited) {
  Player a("あおい"), b("ひなた"), c("みお"), d("ゆい");
  CharaScore score;
  engine::Log::Capture log;
  // This order gives a three points and b and c two each; b was credited before c, so it ranks
  // ahead. d gets none.
  for (const MatchChara* p : {&b, &a, &c, &a, &c, &b, &a}) score.AddPoint(p);
  EXPECT_EQ(score.GetPointRanking(), (std::vector<const MatchChara*>{&a, &b, &c}));
  EXPECT_EQ(score.CharaGetPoint(&a), 3);
  EXPECT_EQ(score.CharaGetPoint(&d), 0) << "a player never credited has no points";
  EXPECT_TRUE(log.Contains("あおい3"));
  score.Init();
  EXPECT_TRUE(score.GetPointRanking().empty());
}

}  // namespace
