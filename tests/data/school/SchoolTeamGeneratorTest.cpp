/*
 * Checks the teams SchoolData generates at random: the CPU opponent, the tournament dummy and the
 * teams left to the computer. Each test sets what the generator reads, such as strength,
 * tournament level, owned items or server clock, then creates teams many times and checks each
 * against ranges. ExpectStatusWithin and ExpectPlayable hold the rules common to all three kinds.
 * The generated records are static and are filled again by the next call, so they are checked
 * before another team is made.
 */
#include "data/school/SchoolTeamGenerator.h"

#include <gtest/gtest.h>

#include <set>

#include "backend/CloudNetwork.h"
#include "data/catalogue/CatalogueQueries.h"
#include "data/tables/GameDataParams.h"
#include "data/save/GameSaveData.h"
#include "data/school/SchoolData.h"
#include "data/catalogue/UniformListManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/prefs/MemoryPreferenceStore.h"

namespace {

using engine::DateTime;
using Record = SchoolTeamStore::SchoolTeamData;

class GeneratorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Random::Seed(7);
    // Fixed catalogue sizes bound the random indexes: with 22 items, for example, an item number
    // runs from 0 to 21. They must be installed before a team is created.
    CatalogueQueries queries;
    queries.uniformNum = [] { return 155; };
    queries.formationNum = [] { return 5; };
    queries.itemNum = [] { return 22; };
    CatalogueQueries::Install(queries);
    GameSaveData::ResetMemory();
    GameSaveData::ResetTournamentMemory();
    SchoolData::Unload();
    SchoolData::ResetGeneratedTeams();
    SchoolData::ResetSelectSchoolNo();
  }
  void TearDown() override {
    CatalogueQueries::Reset();
    GameSaveData::ResetMemory();
    SchoolData::Unload();
    SchoolData::ResetGeneratedTeams();
    SchoolData::ResetSelectSchoolNo();
  }

  // The server clock reads `now`.
  CloudNetwork& ServerAt(DateTime now) {
    auto* network = engine::GameObject::Create("CloudNetwork")->AddComponent<CloudNetwork>();
    // The server clock adds its offset to the start time, so the offset is taken off here and the
    // clock reads exactly the time passed in.
    network->StartClock(now.AddHours(-CloudNetwork::SERVER_TIME_OFFSET_HOURS));
    return *network;
  }

  static void ExpectStatusWithin(const Record& record, int budget) {
    int sum = 0;
    for (int value : record.teamStatus->statusParams) {
      EXPECT_GE(value, 0);
      EXPECT_LE(value, 10);
      sum += value;
    }
    EXPECT_LE(sum, budget);
    // With budgets up to 12 a lost point needs 11 draws on one value: rare, not impossible.
    if (budget <= 10) {
      // Ten points cannot push a value past its maximum of 10, so none is lost and the sum is
      // exact.
      EXPECT_EQ(sum, budget);
    }
  }

  static void ExpectPlayable(const Record& record) {
    // A failed ASSERT leaves only this helper, not the calling test; it keeps the loop from
    // running over a team of the wrong size.
    ASSERT_EQ(record.characters.size(), 7u);
    std::set<int> numbers;
    for (const auto& player : record.characters) {
      EXPECT_FALSE(player->name.empty());
      EXPECT_GE(player->uniformNumber, 4);
      EXPECT_LE(player->uniformNumber, 99);
      numbers.insert(player->uniformNumber);
      EXPECT_GE(player->itemNo, 0);
      EXPECT_LT(player->itemNo, 22);
      EXPECT_FALSE(GameDataParams::ITEM_REWORD_UNLOCK_DESC.ContainsKey(player->itemNo));
    }
    EXPECT_EQ(numbers.size(), 7u) << "shirt numbers repeat";
    EXPECT_FALSE(record.schoolName.empty());
    EXPECT_FALSE(GameDataParams::FORMATION_UNLOCK_DESC.ContainsKey(record.formationNo));
  }

  // Members are destroyed in reverse order, so the engine and its objects go while the preference
  // store is still in place.
  engine::MemoryPreferenceStore store;
  engine::PreferenceStore::Scoped scoped{store};
  engine::Engine engine_;
};

TEST_F(GeneratorTest, ShirtNumbersAreSevenDistinctOfFourToNinetyNine) {
  std::set<int> seen;
  for (int team = 0; team < 200; ++team) {
    std::set<int> numbers;
    // Numbers must be distinct within a team but free again for the next. 200 teams take 1400
    // numbers from a range of only 99 - 4 + 1 = 96, and over that many draws each should turn up,
    // both ends included.
    for (int i = 0; i < 7; ++i) numbers.insert(SchoolData::GetRandomUniformNumber(i));
    EXPECT_EQ(numbers.size(), 7u);
    seen.insert(numbers.begin(), numbers.end());
  }
  EXPECT_EQ(*seen.begin(), 4);
  EXPECT_EQ(*seen.rbegin(), 99);
  EXPECT_EQ(seen.size(), 96u);
}

TEST_F(GeneratorTest, CpuOpponentBudgetFollowsTheStrength) {
  struct Case {
    GameDataParams::AiStrength strength;
    int budget;
  };
  for (Case c : {Case{GameDataParams::AiStrength::WEAK, 12}, Case{GameDataParams::AiStrength::STRONG, 20},
                 Case{GameDataParams::AiStrength::VERY_STRONG, 30}}) {
    GameSaveData::cpuStrength = c.strength;
    for (int run = 0; run < 40; ++run) {
      // The checks sit in shared helpers, so without this trace a failure would not tell which
      // budget and run it belongs to.
      SCOPED_TRACE(testing::Message() << "budget " << c.budget << " run " << run);
      // The argument is the uniform the opponent must not wear, so that the two sides can be told
      // apart.
      SchoolData::CreateEnemyData(7);
      const Record& cpu = SchoolData::GetEnemySchoolData();
      ExpectStatusWithin(cpu, c.budget);
      ExpectPlayable(cpu);
      EXPECT_NE(cpu.uniformNo, 7);
      EXPECT_FALSE(UniformListManager::IsRewardOnlyUniform(cpu.uniformNo));
      EXPECT_TRUE(cpu.genderNo == 0 || cpu.genderNo == 1);
      EXPECT_EQ(cpu.gameRecordWin + cpu.gameRecordLose + cpu.gameRecordDraw, 0);
    }
  }
  EXPECT_EQ(SchoolData::GetEnemyCharacterUniformNumber(3), SchoolData::GetEnemySchoolData().characters[3]->uniformNumber);
  EXPECT_EQ(SchoolData::GetEnemyTeamStatus().offense, SchoolData::GetEnemyTeamStatusParam(0));
}

TEST_F(GeneratorTest, DummyTeamRecordRangesCountDaysSinceTheSeventhOfJuly2017) {
  struct Case {
    DateTime clock;
    // The win bounds apply to losses as well; draws have their own because their upper bound stays
    // at 49 when wins and losses reach 99.
    int lowWin, highWin, lowDraw, highDraw;
    int storedFlag;
  };
  const Case cases[] = {
      {DateTime(2017, 8, 20), 10, 99, 10, 49, 1},        // 44 days: stored for good
      {DateTime(2017, 7, 7, 12, 0, 0), 0, 9, 0, 9, 0},   // the day itself
      {DateTime(2017, 7, 20), 10, 49, 10, 49, 0},        // 13 days
      {DateTime(2017, 6, 1), 0, 9, 0, 9, 0},             // a clock before the day counts as the day
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clock.ToGeneralText());
    // The first case leaves the flag at 1. Without clearing the store, and the generated teams
    // with it, the later cases would not start from a new installation.
    store.DeleteAll();
    SchoolData::ResetGeneratedTeams();
    CloudNetwork& network = ServerAt(c.clock);
    for (int run = 0; run < 60; ++run) {
      SchoolData::CreateTournamentDamySchoolData();
      const Record& damy = SchoolData::GetTournamentDamySchoolData();
      for (int count : {damy.gameRecordWin, damy.gameRecordLose}) {
        EXPECT_GE(count, c.lowWin);
        EXPECT_LE(count, c.highWin);
      }
      EXPECT_GE(damy.gameRecordDraw, c.lowDraw);
      EXPECT_LE(damy.gameRecordDraw, c.highDraw);
    }
    // The default of 0 makes a flag that was never written equal to one stored as 0.
    EXPECT_EQ(store.GetInt(SchoolData::PREF_AFTER_A_WEEK, 0), c.storedFlag);
    // Removes this clock so that the next case runs with its own server time alone.
    engine_.DestroyImmediate(&network.gameObject());
  }
}

TEST_F(GeneratorTest, DummyTeamStrengthFollowsTheLevelAndKeepsWhatItIsGiven) {
  // The dummy's game record depends on the server time, so a clock has to run before the team is
  // created.
  ServerAt(DateTime(2024, 5, 3));
  struct Case {
    GameSaveData::TournamentType level;
    int budget;
  };
  for (Case c : {Case{GameSaveData::TournamentType::PREFECTURAL_COMPE, 10},
                 Case{GameSaveData::TournamentType::REGIONAL_COMPE, 20},
                 Case{GameSaveData::TournamentType::NATIONAL_COMPE, 30}}) {
    GameSaveData::SetNowTournamentType(c.level);
    // Prefecture 12 and gender 1 are given and must be kept. The call without arguments further
    // down draws the prefecture itself, from 0 to 46.
    SchoolData::CreateTournamentDamySchoolData(12, 1);
    const Record& damy = *SchoolData::tournamentDamySchoolTeamData;
    ExpectStatusWithin(damy, c.budget);
    ExpectPlayable(damy);
    EXPECT_EQ(damy.prefectures, 12);
    EXPECT_EQ(damy.genderNo, 1);
    EXPECT_EQ(damy.ballNo, -1);
    EXPECT_EQ(damy.foundingYear, -1);
    EXPECT_GE(damy.tacticsType, 0);
    EXPECT_LT(damy.tacticsType, 4);
  }
  SchoolData::CreateTournamentDamySchoolData();
  EXPECT_GE(SchoolData::tournamentDamySchoolTeamData->prefectures, 0);
  EXPECT_LT(SchoolData::tournamentDamySchoolTeamData->prefectures, 47);
}

TEST_F(GeneratorTest, LeaveItTeamsWearOnlyWhatThePlayerOwns) {
  // The save memory starts with uniforms 0 to 3 owned, and 80 is added here. With 60 runs of two
  // teams, all five should be worn at least once and no other.
  GameSaveData::SetTeamStatusPoint(40);
  GameSaveData::SetUniformHaveNum(80, 1);
  GameSaveData::SetFormationHaveNum(4, 1);
  std::set<int> uniforms;
  for (int run = 0; run < 60; ++run) {
    SchoolData::CreateLeaveData(2);
    ASSERT_EQ(SchoolData::leaveSchoolTeamData.size(), 2u);
    for (const auto& team : SchoolData::leaveSchoolTeamData) {
      EXPECT_TRUE(GameSaveData::IsUnlockUniform(team->uniformNo)) << team->uniformNo;
      EXPECT_TRUE(GameSaveData::IsUnlockFormation(team->formationNo)) << team->formationNo;
      ExpectStatusWithin(*team, 40);
      ExpectPlayable(*team);
      uniforms.insert(team->uniformNo);
    }
  }
  EXPECT_EQ(uniforms, (std::set<int>{0, 1, 2, 3, 80}));

  // A second call gives both sides new teams, in the same records.
  const Record* side0 = SchoolData::leaveSchoolTeamData[0].get();
  std::string before0 = side0->characters[0]->name + side0->schoolName;
  std::string before1 = SchoolData::leaveSchoolTeamData[1]->schoolName + SchoolData::leaveSchoolTeamData[1]->characters[0]->name;
  SchoolData::CreateLeaveData(2);
  EXPECT_EQ(SchoolData::leaveSchoolTeamData[0].get(), side0);
  EXPECT_NE(side0->characters[0]->name + side0->schoolName, before0);
  EXPECT_NE(SchoolData::leaveSchoolTeamData[1]->schoolName + SchoolData::leaveSchoolTeamData[1]->characters[0]->name,
            before1);
}

TEST_F(GeneratorTest, NothingAcceptableFallsBackInsteadOfHanging) {
  CatalogueQueries queries;
  queries.uniformNum = [] { return 155; };
  queries.formationNum = [] { return 5; };
  queries.itemNum = [] { return 0; };
  CatalogueQueries::Install(queries);
  // Takes away the four uniforms owned from the start, so no choice is acceptable, and the item
  // count of 0 leaves no item to draw. Both searches must then end at number 0, and the uniform
  // search also logs it.
  for (int no = 0; no < 4; ++no) GameSaveData::SetUniformHaveNum(no, 0);
  engine::Log::Capture log;
  SchoolData::CreateLeaveData(1);
  EXPECT_EQ(SchoolData::leaveSchoolTeamData[0]->uniformNo, 0);
  EXPECT_EQ(SchoolData::leaveSchoolTeamData[0]->characters[0]->itemNo, 0);
  EXPECT_TRUE(log.Contains("no acceptable owned uniform"));
}

}  // namespace
