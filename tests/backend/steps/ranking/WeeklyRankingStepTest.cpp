/*
 * Asks for the win and score rate rankings of this week and last week, and checks the rows, the
 * own place and the number of requests needed. An answer is first looked for in the cache, then
 * fetched as a list of at most 300 rows; when the list is full and the own school is below it, a
 * count request finds the place. The tests therefore fill both the store, for the rows, and the
 * client's own weekly figures, which decide whether a count is made.
 */
#include "backend/steps/ranking/WeeklyRankingStep.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "backend/steps/ranking/RankingQuery.h"
#include "tests/backend/CloudNetworkFixture.h"

namespace backend_testing {
namespace {

// Thursday 12:00 on Japan time, the third day (d = 2) of week 361, which starts 2024-05-07.
const DateTime kNow(2024, 5, 9, 3, 0, 0, 0, engine::DateTimeKind::Utc);
constexpr int kWeek = 361;

TEST(RankingQueryTest, AnswersAreCutDownToALengthStep) {
  // Up to 100 rows nothing is cut; above that the length drops to the next multiple of 50, so 151
  // gives 150 and 299 gives 250. Exact steps such as 150 and 300 stay whole.
  const std::pair<int, int> cases[] = {{0, 0}, {99, 99}, {100, 100}, {120, 100}, {150, 150}, {151, 150},
                                       {201, 200}, {299, 250}, {300, 300}};
  for (auto [count, kept] : cases) EXPECT_EQ(RankingQuery::CutLength(count), kept) << count;
}

// Rows of "WeeklyData" as other schools' records hold them, seeded straight into the store.
class WeeklyRankingStepTest : public CloudNetworkFixture {
 protected:
  WeeklyRankingStepTest() {
    store.SetUpdateTime(kNow);
    CompleteFirstRequest();
    // This week's reward check is done, so a count may be made.
    prefs.SetInt(CloudNetwork::DEFINE_WEEK_NUM, kWeek);
  }

  // The defaults describe a live record of this week that is not banned. The tests fill rows by
  // position, so the order of the fields must not change.
  struct Row {
    std::string id;
    int wins = 0;
    double rate = 0.0;
    int battles = 0;
    int minutes = 0;  // the time of the last win or result, in minutes into the week
    int week = kWeek;
    int ban = 0;
    int oldData = 0;
  };
  void Seed(const Row& row) {
    engine::DataObject record("WeeklyData");
    // One time serves for both the win and the rate, so a row's minutes settle ties in either
    // ranking.
    DateTime time = DateTime(2024, 5, 7, 0, 0, 0, 0, engine::DateTimeKind::Utc).AddMinutes(row.minutes);
    record.Set("schoolId", row.id);
    record.Set("schoolName", row.id);
    record.Set("weeklyNum", row.week);
    record.Set("weeklyWin", row.wins);
    record.Set("weeklyWinTime", engine::DataValue(time));
    record.Set("weeklyScoreRate", row.rate);
    record.Set("weeklyScoreRateTime", engine::DataValue(time));
    record.Set("weeklyBattle", row.battles);
    record.Set("ban", row.ban);
    record.Set("oldData", row.oldData);
    store.Seed(record);
  }
  // `count` schools with `wins` wins each, ids from `first` on.
  void SeedWinners(int first, int count, int wins) {
    // The index is also the minute of the win, so schools with equal wins rank in the order of
    // their ids.
    for (int i = first; i < first + count; ++i) Seed({Id(i), wins, 0.0, wins, i});
  }
  static std::string Id(int i) {
    char id[32];
    std::snprintf(id, sizeof id, "S%019d", i);
    return id;
  }
  std::string Own() { return Network().GetSchoolId(); }

  ReturnData Ask(RANKING_KIND kind, bool nowData) {
    Answers answers;
    Network().CallGetWeeklyRanking(kind, nowData, answers.Delegate());
    EXPECT_TRUE(StepUntil([&] { return !answers.data.empty(); }));
    return answers.data.empty() ? ReturnData{} : answers.data.back();
  }
  std::vector<std::string> Ids(const ReturnData& answer) {
    std::vector<std::string> ids;
    // Rows are reduced to their ids in the order received, so a comparison checks the order as
    // well as the selection.
    for (const UserData& row : *answer.dailyRanking.rankArray) ids.push_back(row.schoolData.schoolId);
    return ids;
  }
};

TEST_F(WeeklyRankingStepTest, EqualWinsRankTheEarlierWinFirstAndBannedSchoolsAreLeftOut) {
  Seed({"LATE", 3, 0.0, 3, 50});
  Seed({Own(), 3, 0.0, 3, 40});
  Seed({"EARLY", 3, 0.0, 3, 10});
  // Closed but of this week, so it still ranks, and its 4 wins put it first although its last win
  // is the latest of all.
  Seed({"CLOSED", 4, 0.0, 4, 60, kWeek, 0, 1});
  // This row and the two after it are each left out for a different reason: a ban, no win at all,
  // and the wrong week. Banned and last week's schools have more wins than the rest, so they would
  // show at the top if let through.
  Seed({"BANNED", 9, 0.0, 9, 5, kWeek, 1});
  Seed({"NOWIN", 0, 0.0, 2, 5});
  Seed({"LASTWEEK", 8, 0.0, 8, 5, kWeek - 1});
  store.ClearCalls();
  ReturnData answer = Ask(RANKING_KIND::WIN, true);
  ASSERT_EQ(answer.result, RESULT::SUCCESS);
  EXPECT_EQ(Ids(answer), (std::vector<std::string>{"CLOSED", "EARLY", Own(), "LATE"}));
  EXPECT_EQ(answer.dailyRanking.myRank, 3);
  EXPECT_DOUBLE_EQ(answer.dailyRanking.myScore, 3.0);
  EXPECT_EQ(answer.dailyRanking.startDate, DateTime(2024, 5, 7));
  // The end date is the last day of the week itself, six days after the start, not the first day
  // of the next week.
  EXPECT_EQ(answer.dailyRanking.endDate, DateTime(2024, 5, 13));
  EXPECT_EQ(store.CallCount("count"), 0);
}

TEST_F(WeeklyRankingStepTest, APlayerInACutOffPartOfTheListIsNotPlaced) {
  // 109 + 1 + 10 = 120 rows are found and cut to 100. The own school is 110th, so it falls in the
  // part that is cut away.
  SeedWinners(0, 109, 10);
  Seed({Own(), 5, 0.0, 5, 500});
  SeedWinners(200, 10, 4);
  // The rows are seeded past the client, so its own figure must be set by hand. With wins above 0
  // the missing count below comes from the short list and not from having nothing to rank.
  Network().Own().myWeeklyData.weeklyWin = 5;
  store.ClearCalls();
  ReturnData answer = Ask(RANKING_KIND::WIN, true);
  ASSERT_EQ(answer.result, RESULT::SUCCESS);
  EXPECT_EQ(answer.dailyRanking.rankArray->size(), 100u);
  EXPECT_EQ(answer.dailyRanking.myRank, 9999);
  EXPECT_EQ(answer.dailyRanking.myScore, 0.0);
  EXPECT_EQ(store.CallCount("count"), 0) << "the list is not full";
}

// Below a full list the place is the count of better schools plus one, unless this week's
// reward check is still to come (the week has just changed).
TEST_F(WeeklyRankingStepTest, BelowAFullListThePlaceIsCounted) {
  // All 300 rows of the list come from the schools with 6 wins. The count finds 412 better
  // schools, which makes the place 413. The 20 schools level on 5 wins reached them earlier, at
  // minutes 1000 to 1019 against 9000, but the count takes in only schools with more wins.
  SeedWinners(0, 412, 6);
  Seed({Own(), 5, 0.0, 5, 9000});
  SeedWinners(1000, 20, 5);
  Network().Own().myWeeklyData.weeklyWin = 5;
  store.ClearCalls();
  ReturnData answer = Ask(RANKING_KIND::WIN, true);
  ASSERT_EQ(answer.result, RESULT::SUCCESS);
  EXPECT_EQ(answer.dailyRanking.rankArray->size(), 300u);
  EXPECT_EQ(answer.dailyRanking.myRank, 413);
  EXPECT_DOUBLE_EQ(answer.dailyRanking.myScore, 5.0);
  EXPECT_EQ(store.CallCount("count"), 1);
  EXPECT_EQ(answer.dailyRankingBackUp->at(0).myRank, 413) << "the cache holds the counted place";

  // A stored week of 360 means that the reward check for the change to week 361 is still open. The
  // caches must be dropped too, or the place 413 would be answered again without asking.
  prefs.SetInt(CloudNetwork::DEFINE_WEEK_NUM, kWeek - 1);
  Network().Reply().InvalidateCaches();
  store.ClearCalls();
  answer = Ask(RANKING_KIND::WIN, true);
  EXPECT_TRUE(Network().Week().changeWeekly);
  EXPECT_EQ(answer.dailyRanking.myRank, 9999);
  EXPECT_EQ(store.CallCount("count"), 0);
}

TEST_F(WeeklyRankingStepTest, APlaceLevelWithTheLastRowOrWithNothingWonIsNotCounted) {
  SeedWinners(0, 300, 5);
  SeedWinners(1000, 30, 1);
  // The full list ends on 5 wins. With 5 the own school is not below the last row, and with 0 it
  // has nothing to rank, so neither case leads to a count.
  for (int ownWins : {5, 0}) {
    // The cache is dropped in each round, otherwise the second would be answered from the first.
    Network().Own().myWeeklyData.weeklyWin = ownWins;
    Network().Reply().InvalidateCaches();
    store.ClearCalls();
    ReturnData answer = Ask(RANKING_KIND::WIN, true);
    ASSERT_EQ(answer.result, RESULT::SUCCESS);
    EXPECT_EQ(answer.dailyRanking.myRank, 9999) << ownWins;
    EXPECT_EQ(store.CallCount("count"), 0) << ownWins;
  }
}

TEST_F(WeeklyRankingStepTest, TheRateRankingNeedsThreeBattlesADayAndAWholeWeekForLastWeek) {
  // It is the third day, so 3 x 3 = 9 battles are needed. These 300 schools have exactly 9 and
  // fill the list, while the one with 8 would lead with its rate of 40.0 if it were let in.
  for (int i = 0; i < 300; ++i) Seed({Id(i), 3, 20.0, 9, i});
  Seed({"EIGHT", 3, 40.0, 8, 5});
  // The own rate of 30.0 is better than every listed one, but 6 battles are 3 short of 9. The
  // place then carries the shortfall as a negative number, -3, and no count is made.
  Network().Own().myWeeklyData.weeklyBattle = 6;
  Network().Own().myWeeklyData.weeklyScoreRate = 30.0;
  store.ClearCalls();
  ReturnData answer = Ask(RANKING_KIND::SCORE_RATE, true);
  ASSERT_EQ(answer.result, RESULT::SUCCESS);
  EXPECT_EQ(answer.dailyRanking.rankArray->size(), 300u);
  EXPECT_EQ(answer.dailyRanking.rankArray->front().schoolData.schoolId, Id(0)) << "8 battles are too few on day 2";
  EXPECT_EQ(answer.dailyRanking.myRank, -3);
  // Entry 1 of the cache is this week's rate ranking; entry 0 is this week's win ranking.
  EXPECT_EQ(answer.dailyRankingBackUp->at(1).myRank, -3);
  EXPECT_EQ(store.CallCount("count"), 0);

  // Last week asks for all seven days, 7 x 3 = 21 battles. The school with 20 is left out in spite
  // of its higher rate.
  Seed({"TWENTY", 3, 50.0, 20, 5, kWeek - 1});
  Seed({"WHOLE", 3, 10.0, 21, 5, kWeek - 1});
  answer = Ask(RANKING_KIND::SCORE_RATE, false);
  EXPECT_EQ(Ids(answer), std::vector<std::string>{"WHOLE"});
  EXPECT_EQ(answer.dailyRanking.startDate, DateTime(2024, 4, 30));
}

// Answers are reused until the next clock step, also the place found before a failed count.
TEST_F(WeeklyRankingStepTest, TheCacheAnswersWithoutACallUntilTheNextClockStep) {
  SeedWinners(0, 310, 6);
  Network().Own().myWeeklyData.weeklyWin = 2;
  // The list query passes and the count after it fails. The rows are in the cache by then, with
  // the place still at 9999, and that is what the next two requests get.
  store.FaultNext(engine::MemoryDataStore::Fault::Pass());
  store.FaultNext(engine::MemoryDataStore::Fault::Fail());
  EXPECT_EQ(Ask(RANKING_KIND::WIN, true).result, RESULT::FALSE) << "the count failed";
  store.ClearCalls();
  ReturnData cached = Ask(RANKING_KIND::WIN, true);
  ReturnData again = Ask(RANKING_KIND::WIN, true);
  EXPECT_EQ(cached.result, RESULT::SUCCESS);
  EXPECT_TRUE(store.calls().empty());
  EXPECT_EQ(cached.dailyRanking.myRank, 9999);
  EXPECT_EQ(cached.dailyRanking.rankArray->size(), 300u);
  // This compares the pointers, not the rows: both answers must refer to the same array.
  EXPECT_EQ(cached.dailyRanking.rankArray, again.dailyRanking.rankArray) << "the rows are shared, not copied";
  EXPECT_EQ(Ask(RANKING_KIND::SCORE_RATE, true).result, RESULT::SUCCESS);
  // The calls were cleared before the two cached answers, so the one query seen here belongs to
  // the rate ranking.
  EXPECT_EQ(store.CallCount("find", "WeeklyData"), 1) << "another kind is another entry";

  CompleteFirstRequest();
  store.ClearCalls();
  // After the clock step the list is fetched anew and the count succeeds: 310 better schools put
  // the own one at 311.
  EXPECT_EQ(Ask(RANKING_KIND::WIN, true).dailyRanking.myRank, 311);
  EXPECT_EQ(store.CallCount("find", "WeeklyData"), 1);
}

}  // namespace
}  // namespace backend_testing
