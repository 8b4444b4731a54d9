/*
 * Covers the tournament part of the save data: placing a team slot in the bracket, storing
 * results, counting wins and choosing which level needs opponents on a given day. State is kept
 * per level, round and match in the preference keys. Arguments left at -1 or Type::MAX mostly
 * stand for the stored slot, round or level, so tests call Enter or Open before relying on them.
 * Dates are passed in, which lets a test step through days without a clock.
 */
#include "data/save/GameSaveData.h"

#include <gtest/gtest.h>

#include <climits>

#include "data/school/SchoolData.h"
#include "engine/core/Log.h"
#include "engine/prefs/MemoryPreferenceStore.h"

namespace {

using Type = GameSaveData::TournamentType;
using engine::DateTime;

class TournamentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameSaveData::ResetTournamentMemory();
    // SchoolData also holds static state. It is unloaded on both sides of a test so that nothing
    // read from one store is carried over to the next.
    SchoolData::Unload();
  }
  void TearDown() override { SchoolData::Unload(); }

  // An own school in slot `slot`, at round `round` of the current level.
  void Enter(int slot, int round) {
    GameSaveData::SetTournamentPtNo(slot);
    GameSaveData::SetTournamentBattleNum(round);
  }

  engine::MemoryPreferenceStore store;
  engine::PreferenceStore::Scoped scoped{store};
};

TEST_F(TournamentTest, BracketPlacesEverySlotByRound) {
  struct Case {
    int slot, round, match, bench;
  };
  // The match is the slot halved round + 1 times and the bench is the bit dropped last. Slot 5 in
  // round 1 gives match 5 / 4 = 1 and bench (5 / 2) % 2 = 0; in round 2 it gives match 0 and bench
  // 1.
  const Case cases[] = {
      {5, 0, 2, 1}, {5, 1, 1, 0}, {5, 2, 0, 1},  // the walk of slot 5
      {6, 0, 3, 0}, {6, 1, 1, 1}, {6, 2, 0, 1},  // and of slot 6
      {0, 0, 0, 0}, {0, 1, 0, 0}, {0, 2, 0, 0},  // slot 0 is always on bench 0
      {3, 0, 1, 1}, {7, 2, 0, 1},
      {8, 0, 4, 0}, {8, 1, 2, 0}, {8, 2, 1, 0},  // an out school's slot lies outside
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "slot " << c.slot << " round " << c.round);
    EXPECT_EQ(GameSaveData::ConvertPtNoToBattleNo(c.slot, c.round), c.match);
    EXPECT_EQ(GameSaveData::ConvertPtNoToBenchNo(c.slot, c.round), c.bench);
  }
  // -1 stands for the stored slot and round.
  Enter(6, 1);
  EXPECT_EQ(GameSaveData::ConvertPtNoToBattleNo(), 1);
  EXPECT_EQ(GameSaveData::ConvertPtNoToBenchNo(), 1);
}

TEST_F(TournamentTest, OwnResultIsStoredBenchZeroFirst) {
  engine::Log::Capture log;
  Enter(3, 0);
  // The own score is passed first, but the text is in bench order. Slot 3 plays round 0 in match 1
  // on bench 1, so 2 against 1 is stored as 1,2.
  GameSaveData::SetTournamentBattleResult(2, 1);
  EXPECT_EQ(store.GetString("TOURNAMENT_BATTLE_RESULT_PREFECTURAL_COMPE_0_1"), "1,2");
  // The result is the number of the winning bench, not whether the own school won; compare it with
  // ConvertPtNoToBenchNo to learn that.
  EXPECT_EQ(GameSaveData::GetTournamentBattleResult(), 1);  // bench 1, the own school, won
  EXPECT_EQ(GameSaveData::GetTournamentResultPoint(0), 1);
  EXPECT_EQ(GameSaveData::GetTournamentResultPoint(1), 2);
  EXPECT_TRUE(log.Contains("0回戦：第1試合"));
  EXPECT_TRUE(log.Contains("ベンチ番号：1"));
  EXPECT_TRUE(log.Contains("得点：1,2"));

  // CPU results go in as given, in bench order, without log lines.
  engine::Log::Capture cpuLog;
  GameSaveData::SetTournamentBattleResult(0, 2, 0, 2, Type::MAX, false);
  EXPECT_EQ(store.GetString("TOURNAMENT_BATTLE_RESULT_PREFECTURAL_COMPE_0_2"), "0,2");
  EXPECT_FALSE(cpuLog.Contains("ベンチ番号"));
}

TEST_F(TournamentTest, ForfeitKeepsTheOwnSideLowestAndAlwaysFlushes) {
  Enter(3, 0);
  int saves = store.SaveCount();
  // A forfeit gives the own side -2 and the opponent -1, both below any real score, so the usual
  // comparison still names the opponent as winner. Passing false as the last argument does not
  // prevent the flush.
  GameSaveData::TournamentRetire(-1, -1, Type::MAX, true, false);
  EXPECT_EQ(store.GetString("TOURNAMENT_BATTLE_RESULT_PREFECTURAL_COMPE_0_1"), "-1,-2");
  EXPECT_EQ(store.SaveCount(), saves + 1);
  EXPECT_EQ(GameSaveData::GetTournamentBattleResult(), 0);  // the opponent on bench 0
  EXPECT_EQ(GameSaveData::GetTournamentResultPoint(1), -2);

  // The level changes before Enter, because slot and round are stored per level.
  GameSaveData::SetNowTournamentType(Type::REGIONAL_COMPE);
  // Slot 2 shares match 1 with slot 3 but sits on bench 0, so the -2 now comes first.
  Enter(2, 0);  // bench 0
  GameSaveData::TournamentRetire();
  EXPECT_EQ(store.GetString("TOURNAMENT_BATTLE_RESULT_REGIONAL_COMPE_0_1"), "-2,-1");
  EXPECT_EQ(GameSaveData::GetTournamentBattleResult(), 1);
}

TEST_F(TournamentTest, DrawsUnplayedAndDamagedResults) {
  GameSaveData::SetTournamentBattleResult(1, 1, 1, 0, Type::NATIONAL_COMPE, false);
  // A draw reads as 2, next to 0 and 1 for the winning bench and -1 for a match without a usable
  // result.
  EXPECT_EQ(GameSaveData::GetTournamentBattleResult(1, 0, Type::NATIONAL_COMPE), 2);
  EXPECT_EQ(GameSaveData::GetTournamentBattleResult(1, 1, Type::NATIONAL_COMPE), -1);
  EXPECT_EQ(GameSaveData::GetTournamentResultPoint(0, 1, 1, Type::NATIONAL_COMPE), -1);
  // In turn: nothing, one number, a missing second number, a letter, a number too many and a wrong
  // separator. Each has to read as unplayed instead of as half a result.
  for (const char* bad : {"", "2", "2,", "a,1", "1,2,3", "1;2"}) {
    SCOPED_TRACE(bad);
    store.SetString("TOURNAMENT_BATTLE_RESULT_NATIONAL_COMPE_2_0", bad);
    EXPECT_EQ(GameSaveData::GetTournamentBattleResult(2, 0, Type::NATIONAL_COMPE), -1);
    EXPECT_EQ(GameSaveData::GetTournamentResultPoint(1, 2, 0, Type::NATIONAL_COMPE), -1);
  }
  // The out slot's match numbers lie outside the bracket and read as unplayed.
  Enter(8, 2);
  EXPECT_EQ(GameSaveData::GetTournamentBattleResult(), -1);
}

TEST_F(TournamentTest, ResetsCoverTheirRounds) {
  GameSaveData::ResetTournamentBattleResult(1);
  for (int k = 0; k < 8; ++k) {
    // Results are overwritten with a blank for eight matches whatever the round, not deleted. The
    // default text tells a blank entry from a missing key.
    EXPECT_EQ(store.GetString("TOURNAMENT_BATTLE_RESULT_PREFECTURAL_COMPE_1_" + std::to_string(k), "absent"), " ");
  }
  GameSaveData::SetTournamentBattled(true, 2, 0);
  GameSaveData::SetTournamentBattled(true, 1, 1);
  EXPECT_TRUE(GameSaveData::IsTournamentBattled(2, 0));
  GameSaveData::ResetTournamentBattled(2);
  EXPECT_FALSE(GameSaveData::IsTournamentBattled(2, 0));
  // Clearing the battled flags touches just the matches that a round has: one in round 2 and two
  // in round 1. Keys beyond those are not created.
  EXPECT_FALSE(store.HasKey("TOURNAMENT_BATTLED_PREFECTURAL_COMPE_2_1"));
  EXPECT_TRUE(GameSaveData::IsTournamentBattled(1, 1));
  GameSaveData::ResetTournamentBattled(1);
  EXPECT_FALSE(GameSaveData::IsTournamentBattled(1, 1));
  EXPECT_FALSE(store.HasKey("TOURNAMENT_BATTLED_PREFECTURAL_COMPE_1_2"));
}

TEST_F(TournamentTest, StreaksRaiseTheBestWhichResetLeaves) {
  GameSaveData::SetTournamentContinuityVictoryNum(2, Type::NATIONAL_COMPE);
  GameSaveData::AddTournamentContinuityVictoryNum(1, Type::NATIONAL_COMPE);
  EXPECT_EQ(GameSaveData::GetTournamentContinuityVictoryNum(Type::NATIONAL_COMPE), 3);
  EXPECT_EQ(GameSaveData::GetTournamentContinuityVictoryBestNum(Type::NATIONAL_COMPE), 3);
  GameSaveData::ResetTournamentContinuityVictoryNum(Type::NATIONAL_COMPE);
  // The new streak of 1 is below the best of 3, so the best stays as it was.
  GameSaveData::AddTournamentContinuityVictoryNum(1, Type::NATIONAL_COMPE);
  EXPECT_EQ(GameSaveData::GetTournamentContinuityVictoryNum(Type::NATIONAL_COMPE), 1);
  EXPECT_EQ(GameSaveData::GetTournamentContinuityVictoryBestNum(Type::NATIONAL_COMPE), 3);
  EXPECT_EQ(GameSaveData::GetTournamentContinuityVictoryNum(Type::PREFECTURAL_COMPE), 0);

  GameSaveData::AddTournamentVictoryNum(2, Type::NATIONAL_COMPE);
  GameSaveData::AddTournamentVictoryNum(1, Type::NATIONAL_COMPE);
  // The total has no underscore before the level name while the best streak has one. The keys must
  // keep these spellings for stored counts to be found.
  EXPECT_EQ(store.GetInt("TOURNAMENT_VICTORY_NUMNATIONAL_COMPE"), 3);
  EXPECT_EQ(store.GetInt("TOURNAMENT_CONTINUITY_VICTORY_NUM_BEST_NATIONAL_COMPE"), 3);
}

// A stored count may already sit at the integer's limit: adding keeps it there.
TEST_F(TournamentTest, CountersAtTheIntegerLimitsStayThere) {
  store.SetInt("TOURNAMENT_VICTORY_NUMNATIONAL_COMPE", INT_MAX);
  GameSaveData::AddTournamentVictoryNum(1, Type::NATIONAL_COMPE);
  EXPECT_EQ(GameSaveData::GetTournamentVictoryNum(Type::NATIONAL_COMPE), INT_MAX);

  store.SetInt("TOURNAMENT_CONTINUITY_VICTORY_NUMREGIONAL_COMPE", INT_MAX);
  // Signed overflow is undefined in C++, so the add has to stop at the limit before summing; the
  // best streak then follows the capped value.
  GameSaveData::AddTournamentContinuityVictoryNum(1, Type::REGIONAL_COMPE);
  EXPECT_EQ(GameSaveData::GetTournamentContinuityVictoryNum(Type::REGIONAL_COMPE), INT_MAX);
  EXPECT_EQ(GameSaveData::GetTournamentContinuityVictoryBestNum(Type::REGIONAL_COMPE), INT_MAX);

  GameSaveData::SetTournamentBattleNum(INT_MAX);
  GameSaveData::AddTournamentBattleNum();
  EXPECT_EQ(GameSaveData::GetTournamentBattleNum(), INT_MAX);
  GameSaveData::SetTournamentBattleNum(INT_MIN);
  // The lower limit holds in the same way when the amount is negative.
  GameSaveData::AddTournamentBattleNum(Type::MAX, -1);
  EXPECT_EQ(GameSaveData::GetTournamentBattleNum(), INT_MIN);
}

TEST_F(TournamentTest, LevelArgumentsMeanTheStoredLevel) {
  GameSaveData::SetNowTournamentType(Type::REGIONAL_COMPE);
  GameSaveData::SetTournamentPtNo(4);
  EXPECT_EQ(store.GetInt("TOURNAMENT_PT_NO_REGIONAL_COMPE"), 4);
  GameSaveData::AddTournamentBattleNum();
  // Passing MAX and 1 is the same as passing nothing, so both adds land on the regional level and
  // make 2.
  GameSaveData::AddTournamentBattleNum(Type::MAX, 1);
  EXPECT_EQ(GameSaveData::GetTournamentBattleNum(Type::REGIONAL_COMPE), 2);
  GameSaveData::SetNowTournamentType();  // MAX rewrites the stored level
  EXPECT_EQ(GameSaveData::GetNowTournamentType(), Type::REGIONAL_COMPE);
  // The need-opponents value is stored as passed.
  EXPECT_EQ(GameSaveData::GetTournamentNeedOpponentData(), Type::MAX);
  // Here MAX is a value of its own, meaning that no level needs opponents, and is not replaced by
  // the stored level. It is stored as 3.
  GameSaveData::SetTournamentNeedOpponentData(Type::NATIONAL_COMPE);
  EXPECT_TRUE(GameSaveData::CheckTournamentNeedOpponentData(Type::NATIONAL_COMPE));
  GameSaveData::SetTournamentNeedOpponentData();
  EXPECT_EQ(store.GetInt("TOURNAMENT_NEED_OPPONENT_DATA"), 3);
}

TEST_F(TournamentTest, DaysTurnOverAtMidnightOfTheGivenClock) {
  // 1 January of year 1 stands for a tournament that was never opened, so any present date is long
  // past its end.
  EXPECT_EQ(GameSaveData::GetTournamentOpenDay(), DateTime(1, 1, 1));
  EXPECT_TRUE(GameSaveData::CheckStartTournamentOpenDay(DateTime(2024, 5, 3, 12, 0, 0)));
  // More than 700000 days have gone by since year 1, so the days left come out hugely negative;
  // callers cannot take the value as a plain countdown.
  EXPECT_LT(GameSaveData::CheckNextTournamentOpenDays(DateTime(2024, 5, 3)), -700000);
  EXPECT_EQ(GameSaveData::CheckNeedTournamentOpponent(DateTime(2024, 5, 3)), Type::PREFECTURAL_COMPE);

  GameSaveData::SetTournamentOpenDay(DateTime(2024, 5, 3, 17, 30, 0));
  // The time of day is dropped and month and day are written without leading zeros.
  EXPECT_EQ(store.GetString("TOURNAMENT_OPEN_DAY"), "2024/5/3");
  EXPECT_EQ(GameSaveData::GetTournamentOpenDay(), DateTime(2024, 5, 3));
  EXPECT_EQ(GameSaveData::dayData, (std::vector<std::string>{"2024", "5", "3"}));
  EXPECT_EQ(GameSaveData::CheckTournamentOpenElapsedDay(DateTime(2024, 5, 3, 23, 59, 0)), 0);
  // Calendar days are counted, not spans of 24 hours: two minutes after 23:59 the count goes from
  // 0 to 1.
  EXPECT_EQ(GameSaveData::CheckTournamentOpenElapsedDay(DateTime(2024, 5, 4, 0, 1, 0)), 1);
  // A new tournament may start once three days have passed: 5 May is day 2 and too early, 6 May is
  // day 3.
  EXPECT_FALSE(GameSaveData::CheckStartTournamentOpenDay(DateTime(2024, 5, 5, 23, 59, 0)));
  EXPECT_TRUE(GameSaveData::CheckStartTournamentOpenDay(DateTime(2024, 5, 6)));
  // Three days less the one already elapsed leaves 2.
  EXPECT_EQ(GameSaveData::CheckNextTournamentOpenDays(DateTime(2024, 5, 4, 8, 0, 0)), 2);
  EXPECT_FALSE(GameSaveData::CheckNextTournamentOpenDay(DateTime(2024, 5, 3, 23, 59, 0)));
  // At the first level, one elapsed day is enough to be past that level's own day.
  EXPECT_TRUE(GameSaveData::CheckNextTournamentOpenDay(DateTime(2024, 5, 4, 0, 1, 0)));

  GameSaveData::ResetTournamentOpenDay();
  EXPECT_EQ(GameSaveData::GetTournamentOpenDay(), DateTime(1, 1, 1));
  store.SetString("TOURNAMENT_OPEN_DAY", "2024/13/40");  // damaged: reads as never opened
  EXPECT_EQ(GameSaveData::GetTournamentOpenDay(), DateTime(1, 1, 1));
}

class NeedOpponentTest : public TournamentTest {
 protected:
  // A tournament opened on 3 May at level `level`.
  void Open(Type level, bool pt) {
    GameSaveData::SetTournamentOpenDay(DateTime(2024, 5, 3));
    GameSaveData::SetNowTournamentType(level);
    GameSaveData::SetTournamentPt(pt);
  }
  // Stores a final, round 2 match 0, as a plain 2 to 1 in bench order. Whether it has been shown
  // is a separate flag, since moving up needs both.
  void DecideFinal(bool shown) {
    GameSaveData::SetTournamentBattleResult(2, 1, 2, 0, Type::MAX, false);
    GameSaveData::SetTournamentBattled(shown, 2, 0);
  }
  // The open day is 3 May, so the day minus 3 is the number of days elapsed. MAX as the answer
  // means that no opponents are needed.
  Type At(int day, int hour = 10) { return GameSaveData::CheckNeedTournamentOpponent(DateTime(2024, 5, day, hour, 0, 0)); }
};

TEST_F(NeedOpponentTest, SameDayNeedsNothingOnceEnteredOrPrepared) {
  Open(Type::PREFECTURAL_COMPE, false);
  EXPECT_EQ(At(3), Type::PREFECTURAL_COMPE);
  // Either condition is enough to stop the request: opponents already prepared, tested here, or
  // the school already entered, tested below.
  GameSaveData::SetLoadTournamentOpponent(true, Type::PREFECTURAL_COMPE);
  EXPECT_EQ(At(3), Type::MAX);
  GameSaveData::SetLoadTournamentOpponent(false, Type::PREFECTURAL_COMPE);
  GameSaveData::SetTournamentPt(true);
  EXPECT_EQ(At(3, 23), Type::MAX);
}

TEST_F(NeedOpponentTest, NextDayWaitsForTheFinalThenMovesUp) {
  Open(Type::PREFECTURAL_COMPE, true);
  EXPECT_EQ(At(4, 0), Type::MAX);  // final not decided: the day's bracket goes on
  DecideFinal(false);
  EXPECT_EQ(At(4), Type::MAX);  // decided but not shown yet
  GameSaveData::SetTournamentBattled(true, 2, 0);
  engine::Log::Capture log;
  // The check returns the next level but does not store it; the current level is still the
  // prefectural one afterwards.
  EXPECT_EQ(At(4), Type::REGIONAL_COMPE);
  EXPECT_TRUE(log.Contains("次の大会へ進める"));
  GameSaveData::SetTournamentLose(true);
  // An eliminated school gets nothing on day 2 and has to wait for the new cycle.
  EXPECT_EQ(At(5), Type::MAX);
  EXPECT_TRUE(log.Contains("敗退しているかを判断"));
}

TEST_F(NeedOpponentTest, AfterTheThirdDayANewTournamentOpensUnlessStillIn) {
  Open(Type::REGIONAL_COMPE, true);
  DecideFinal(true);
  engine::Log::Capture log;
  // Day 4 is past the three-day cycle, but a school still in the tournament goes on to the next
  // level instead of starting over.
  EXPECT_EQ(At(7), Type::NATIONAL_COMPE);
  EXPECT_TRUE(log.Contains("参加中かつ敗退していない場合"));
  GameSaveData::SetTournamentLose(true);
  // Once eliminated, the same day gives a new tournament from the first level; not taking part,
  // checked below, does the same.
  EXPECT_EQ(At(7), Type::PREFECTURAL_COMPE);
  EXPECT_TRUE(log.Contains("新しい大会へ進める"));
  GameSaveData::SetTournamentPt(false);
  GameSaveData::SetTournamentLose(false);
  EXPECT_EQ(At(9), Type::PREFECTURAL_COMPE);
}

TEST_F(NeedOpponentTest, ASchoolThatNeverEnteredGetsTheNewCycleOnTheNextDay) {
  // Left on the team-slot screen of the open day: not taking part, not eliminated.
  Open(Type::PREFECTURAL_COMPE, false);
  // Compare the eliminated school above, which has to wait: here a single elapsed day is enough.
  EXPECT_EQ(At(4), Type::PREFECTURAL_COMPE);
  EXPECT_EQ(At(5), Type::PREFECTURAL_COMPE);
}

TEST_F(NeedOpponentTest, AClockBehindTheLevelChangesNothing) {
  // The device time before the first server answer, or a debug day shift, can be earlier
  // than the tournament's level says.
  Open(Type::NATIONAL_COMPE, false);
  // The national level belongs to day 2, 5 May. On days 0 and 1 the clock is behind it, so nothing
  // is requested or moved up.
  EXPECT_EQ(At(3), Type::MAX);
  EXPECT_EQ(At(4), Type::MAX);
  EXPECT_FALSE(GameSaveData::CheckNextTournamentOpenDay(DateTime(2024, 5, 4)));
  // Two days before the opening the elapsed count is negative, which must also read as a clock
  // that is behind.
  EXPECT_EQ(GameSaveData::CheckNeedTournamentOpponent(DateTime(2024, 5, 1)), Type::MAX);
  EXPECT_EQ(At(5), Type::PREFECTURAL_COMPE);  // the level's own day, nothing prepared
}

TEST_F(TournamentTest, ResettingALevelStepsBackAndResettingAllStartsOver) {
  // Fills both levels, so that the first reset can be seen to clear the regional one while leaving
  // the prefectural one alone.
  GameSaveData::SetTournamentOpenDay(DateTime(2024, 5, 3));
  GameSaveData::SetTournamentPt(true);
  GameSaveData::SetTournamentLose(true);
  GameSaveData::SetNowTournamentType(Type::REGIONAL_COMPE);
  GameSaveData::SetLoadTournamentOpponent(true);
  GameSaveData::SetTournamentBattleNum(2);
  GameSaveData::SetTournamentBattleResult(2, 0, 0, 3, Type::MAX, false);
  GameSaveData::SetTournamentBattled(true, 0, 3);
  GameSaveData::SetTournamentVictoryNum(4, Type::PREFECTURAL_COMPE);
  GameSaveData::SetLoadTournamentOpponent(true, Type::PREFECTURAL_COMPE);

  // Resetting one level makes the level below it current and lifts the elimination, but keeps the
  // opening day and the entry, so the school can play on.
  GameSaveData::ResetTournamentData(Type::REGIONAL_COMPE);
  EXPECT_EQ(GameSaveData::GetNowTournamentType(), Type::PREFECTURAL_COMPE);
  EXPECT_EQ(GameSaveData::GetTournamentOpenDay(), DateTime(2024, 5, 3));
  EXPECT_TRUE(GameSaveData::IsTournamentPt());
  EXPECT_FALSE(GameSaveData::IsTournamentLose());
  EXPECT_FALSE(GameSaveData::IsLoadTournamentOpponent(Type::REGIONAL_COMPE));
  EXPECT_TRUE(GameSaveData::IsLoadTournamentOpponent(Type::PREFECTURAL_COMPE));
  EXPECT_EQ(GameSaveData::GetTournamentBattleNum(Type::REGIONAL_COMPE), 0);
  EXPECT_EQ(GameSaveData::GetTournamentBattleResult(0, 3, Type::REGIONAL_COMPE), -1);
  EXPECT_FALSE(GameSaveData::IsTournamentBattled(0, 3, Type::REGIONAL_COMPE));

  // The flag lives in SchoolData, so it shows that the full reset reaches beyond the tournament's
  // own keys.
  SchoolData::SetIsUseTournament(2, true);
  int saves = store.SaveCount();
  // Without an argument the reset covers the whole tournament, not just the stored level as MAX
  // does in most other calls.
  GameSaveData::ResetTournamentData();
  EXPECT_GT(store.SaveCount(), saves);
  EXPECT_EQ(store.GetString("TOURNAMENT_OPEN_DAY"), "1/1/1");
  EXPECT_FALSE(GameSaveData::IsTournamentPt());
  EXPECT_FALSE(SchoolData::IsUseTournament(2));
  EXPECT_FALSE(GameSaveData::IsLoadTournamentOpponent(Type::PREFECTURAL_COMPE));
  // Victory totals are a lasting record and survive even the full reset.
  EXPECT_EQ(GameSaveData::GetTournamentVictoryNum(Type::PREFECTURAL_COMPE), 4);
}

}  // namespace
