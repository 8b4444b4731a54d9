/*
 * Draws the opponents of a tournament level from the live records on the server and fills the
 * slots no school was found for with generated ones. The level wanted is kept in the tournament
 * save data, and each fetch writes the slots, the list of ids already drawn and, after success,
 * the stored copy of that list. The prefectural level begins a new list; the regional and national
 * levels add to it and leave out the schools it names. The tests seed schools by prefecture and
 * run the levels in that order.
 */
#include "backend/steps/rival/CompetitionRivalStep.h"

#include <algorithm>
#include <set>

#include "backend/state/PlayerPrefsUtility.h"
#include "backend/steps/rival/RivalAreaTable.h"
#include "data/save/GameSaveDataTournament.h"
#include "data/school/SchoolData.h"
#include "tests/backend/steps/rival/RivalFixture.h"

namespace backend_testing {
namespace {

using Type = GameSaveDataTournament::TournamentType;

class CompetitionRivalStepTest : public RivalFixture {
 protected:
  // The own prefecture as the last login stored it.
  void LiveIn(int address) { prefs.SetInt(CloudNetwork::DEFINE_SCHOOL_ADDRESS, address); }

  engine::DataObject At(const std::string& id, int address, std::function<void(engine::DataObject&)> change = {}) {
    return School(id, [&](engine::DataObject& r) {
      r.Set("address", address);
      // The change runs after the address is set, so it can override it. It may be left out, and
      // calling an empty std::function would throw, hence the test.
      if (change) change(r);
    });
  }

  ReturnData Fetch(Type level) {
    // The request takes its level from this shared setting. The competition passed in the call is
    // the same for all levels, so the setting has to be written first.
    GameSaveDataTournament::SetTournamentNeedOpponentData(level);
    return Run([](CloudNetwork& n, auto cb) { n.CallFindRivalCompetition(COMPETITION::PREFECTURAL, cb); });
  }

  const TeamData& Slot(int i) { return Network().Tournament().rivalDataList.at(static_cast<std::size_t>(i)); }
  // Covers the slots from `from` up to but not including `to`. A set hides the order, which the
  // prefectural level does not promise, but still shows duplicates: seven slots can only equal
  // seven ids if no school appears twice.
  std::set<std::string> Ids(int from, int to) {
    std::set<std::string> ids;
    for (int i = from; i < to; ++i) ids.insert(Slot(i).schoolId);
    return ids;
  }
  std::vector<std::string> Stored() { return PlayerPrefsUtility::LoadTextList(CloudNetwork::DEFINE_TOURNAMENT_ID_LIST); }

  // A generated school of the prefecture and gender, named unlike every other slot.
  void ExpectGenerated(int i, int address, int genderNo) {
    const TeamData& slot = Slot(i);
    // An empty school id beside a filled name is what marks a generated school; prefecture and
    // gender must still fit the slot.
    EXPECT_TRUE(slot.schoolId.empty()) << i;
    EXPECT_FALSE(slot.schoolName.empty()) << i;
    EXPECT_EQ(slot.address, address) << i;
    EXPECT_EQ(slot.genderNo, genderNo) << i;
    // The name is compared with all other slots, those with real schools included, so that no two
    // opponents look alike.
    for (int j = 0; j < CloudNetwork::RIVAL_DATA_NUM; ++j) {
      if (j != i) {
        EXPECT_NE(Slot(j).schoolName, slot.schoolName) << i << " and " << j;
      }
    }
  }
};

TEST_F(CompetitionRivalStepTest, WithNoLevelWantedTheRequestSucceedsWithoutAQuery) {
  // A name set beforehand shows that the slots are left alone; an empty slot could not prove it.
  Network().Tournament().rivalDataList[3].schoolName = "前の学校";
  store.ClearCalls();
  EXPECT_EQ(Fetch(Type::MAX).result, RESULT::SUCCESS);
  EXPECT_EQ(store.CallCount("find", "WeeklyData"), 0);
  EXPECT_EQ(Slot(3).schoolName, "前の学校");
}

// Three fitting schools and then seven; the own school (of this prefecture and gender) and
// schools failing one condition each are never drawn.
TEST_F(CompetitionRivalStepTest, ThePrefecturalLevelFillsWithTheOwnPrefecturesSchoolsAndGeneratedOnes) {
  LiveIn(12);
  At("Far00000000000000001", 13);
  At("Girls000000000000001", 12, [](engine::DataObject& r) { r.Set("genderNo", 1); });
  for (const char* field : {"noBattle", "ban", "oldData"}) At(std::string(field) + "0000000000", 12, [&](engine::DataObject& r) { r.Set(field, 1); });
  std::set<std::string> first{"Near0000000000000001", "Near0000000000000002", "Near0000000000000003"};
  for (const std::string& id : first) At(id, 12);
  // This id belongs to the tournament before. A prefectural fetch must drop it, so the list
  // checked below holds the three new schools and nothing else.
  PlayerPrefsUtility::SaveList(CloudNetwork::DEFINE_TOURNAMENT_ID_LIST, std::vector<std::string>{"LastTournament000001"});

  ASSERT_EQ(Fetch(Type::PREFECTURAL_COMPE).result, RESULT::SUCCESS);
  EXPECT_EQ(Ids(0, 3), first);
  for (int i = 3; i < CloudNetwork::RIVAL_DATA_NUM; ++i) ExpectGenerated(i, 12, 0);
  EXPECT_EQ(std::set<std::string>(Network().Tournament().tournamentIdList.begin(), Network().Tournament().tournamentIdList.end()), first);
  // The size is checked beside the set because a set would hide an id entered twice. At this level
  // generated schools add nothing to the list.
  EXPECT_EQ(Network().Tournament().tournamentIdList.size(), 3u);
  EXPECT_EQ(Stored(), Network().Tournament().tournamentIdList);

  std::set<std::string> seven = first;
  for (const char* id : {"Near0000000000000004", "Near0000000000000005", "Near0000000000000006", "Near0000000000000007"}) {
    At(id, 12);
    seven.insert(id);
  }
  // Slot 7 lies past the seven schools that are now found. Its name is noted here because the
  // second fetch must leave it as it was.
  const std::string slot7 = Slot(7).schoolName;
  ASSERT_EQ(Fetch(Type::PREFECTURAL_COMPE).result, RESULT::SUCCESS);
  EXPECT_EQ(Ids(0, 7), seven);
  EXPECT_EQ(Slot(7).schoolName, slot7);
  // 7 and not 3 + 7: fetching the prefectural level again starts the list over, which is also why
  // the first three schools can be drawn once more.
  EXPECT_EQ(Network().Tournament().tournamentIdList.size(), 7u);
  EXPECT_EQ(Stored(), Network().Tournament().tournamentIdList);
}

// 愛知: the regional slots seek 22, 20, 23, 21, 20, 23, 21; the schools of the prefectural
// level and of earlier slots stay out, so later slots of a prefecture already used are
// generated; the national level takes none of them either.
TEST_F(CompetitionRivalStepTest, NoSchoolIsDrawnTwiceInOneTournament) {
  LiveIn(22);
  At("Aichi000000000000001", 22);
  At("Aichi000000000000002", 22);
  // Both schools are drawn here and their ids take the first two places of the list, which the
  // regional level must then avoid.
  ASSERT_EQ(Fetch(Type::PREFECTURAL_COMPE).result, RESULT::SUCCESS);
  ASSERT_EQ(Ids(0, 2), (std::set<std::string>{"Aichi000000000000001", "Aichi000000000000002"}));

  // Added after the prefectural fetch, so this is the one school of prefecture 22 that is still
  // free when the first regional slot looks for it.
  At("Aichi000000000000003", 22);
  At("Gifu0000000000000001", 20);
  At("Mie00000000000000001", 23);
  At("Shizuoka000000000001", 21);
  ASSERT_EQ(Fetch(Type::REGIONAL_COMPE).result, RESULT::SUCCESS);
  // Each slot has its own prefecture, so the order is fixed here, unlike at the prefectural level.
  // 20, 23 and 21 come up twice with one school each: slots 1 to 3 take them, and slots 4 to 6
  // find none left.
  EXPECT_EQ(Network().Tournament().searchList, (std::vector<int>{22, 20, 23, 21, 20, 23, 21}));
  const std::vector<std::string> found{"Aichi000000000000003", "Gifu0000000000000001", "Mie00000000000000001", "Shizuoka000000000001"};
  for (int k = 0; k < 4; ++k) EXPECT_EQ(Slot(k).schoolId, found[static_cast<std::size_t>(k)]) << k;
  for (int k = 4; k < 7; ++k) ExpectGenerated(k, Network().Tournament().searchList[static_cast<std::size_t>(k)], 0);
  std::vector<std::string> ids = Network().Tournament().tournamentIdList;
  // Two prefectural ids and seven regional entries. From this level on each slot adds an entry, an
  // empty one for a generated school, so the list grows by seven each time.
  ASSERT_EQ(ids.size(), 9u);
  EXPECT_EQ(std::vector<std::string>(ids.begin() + 2, ids.end()),
            (std::vector<std::string>{found[0], found[1], found[2], found[3], "", "", ""}));
  EXPECT_EQ(Stored(), ids);

  // The only school outside the own region, so the only one the national level can draw. It lands
  // in slot 1, and the other six slots are generated.
  At("Tokyo000000000000001", 12);
  ASSERT_EQ(Fetch(Type::NATIONAL_COMPE).result, RESULT::SUCCESS);
  EXPECT_EQ(Slot(1).schoolId, "Tokyo000000000000001");
  for (int k : {0, 2, 3, 4, 5, 6}) EXPECT_TRUE(Slot(k).schoolId.empty()) << k;
  // 9 entries from before and 7 from this level.
  EXPECT_EQ(Network().Tournament().tournamentIdList.size(), 16u);
}

// 佐賀: one school of each other region, in enumeration order; a region without a school gets
// a generated school of one of its prefectures. The own region's schools are never drawn.
TEST_F(CompetitionRivalStepTest, TheNationalLevelSeeksTheOtherRegionsInOrder) {
  LiveIn(40);
  // One school for each of six other regions and one, in prefecture 39, from the own region. No
  // school is given for the region of slot 3.
  const std::vector<std::pair<const char*, int>> schools{{"Aomori00000000000001", 1}, {"Tokyo000000000000001", 12},
      {"Niigata0000000000001", 14}, {"Osaka000000000000001", 26}, {"Hiroshima00000000001", 33},
      {"Ehime000000000000001", 37}, {"Fukuoka0000000000001", 39}};
  for (const auto& [id, address] : schools) At(id, address);
  ASSERT_EQ(Fetch(Type::NATIONAL_COMPE).result, RESULT::SUCCESS);
  const std::vector<std::string> expected{"Aomori00000000000001", "Tokyo000000000000001", "Niigata0000000000001", "",
                                          "Osaka000000000000001", "Hiroshima00000000001", "Ehime000000000000001"};
  for (int k = 0; k < 7; ++k) {
    EXPECT_EQ(Slot(k).schoolId, expected[static_cast<std::size_t>(k)]) << k;
    // Slot k is checked against region k, which works here because the own region is not among the
    // first seven. For a generated school the exact prefecture is left open; it must only be one
    // of that region's.
    std::vector<int> region = RivalAreaTable::CheckAreaAddress(k);
    EXPECT_NE(std::find(region.begin(), region.end(), Slot(k).address), region.end()) << k;
  }
  ExpectGenerated(3, Slot(3).address, 0);
  // The empty entry for slot 3 keeps its place, so the list lines up with the slots.
  EXPECT_EQ(Network().Tournament().tournamentIdList, expected);
}

// The fourth query fails: slots 0-2 hold their schools, 3-6 are as they were, and the stored
// list keeps what the last successful level stored.
TEST_F(CompetitionRivalStepTest, AnErrorOnTheFourthRegionalQueryKeepsTheSlotsFilledSoFar) {
  LiveIn(22);
  PlayerPrefsUtility::SaveList(CloudNetwork::DEFINE_TOURNAMENT_ID_LIST, std::vector<std::string>{"Prefectural000000001"});
  // All four prefectures have a school, so slot 3 can stay unfilled only because its query failed,
  // not for want of a school.
  for (const auto& [id, address] : std::vector<std::pair<const char*, int>>{
           {"Aichi000000000000003", 22}, {"Gifu0000000000000001", 20}, {"Mie00000000000000001", 23}, {"Shizuoka000000000001", 21}}) {
    At(id, address);
  }
  // Marks the slots, so that one the fetch never reached can be told from one it filled or
  // cleared.
  for (int k = 0; k < 7; ++k) Network().Tournament().rivalDataList[static_cast<std::size_t>(k)].schoolName = "before" + std::to_string(k);
  using Fault = engine::MemoryDataStore::Fault;
  for (int pass = 0; pass < 2 + 3; ++pass) store.FaultNext(Fault::Pass());  // the clock step's two, three slots
  store.FaultNext(Fault::Fail());
  EXPECT_EQ(Fetch(Type::REGIONAL_COMPE).result, RESULT::FALSE);
  EXPECT_EQ(Slot(0).schoolId, "Aichi000000000000003");
  EXPECT_EQ(Slot(1).schoolId, "Gifu0000000000000001");
  EXPECT_EQ(Slot(2).schoolId, "Mie00000000000000001");
  for (int k = 3; k < 7; ++k) EXPECT_EQ(Slot(k).schoolName, "before" + std::to_string(k)) << k;
  // The id loaded from the stored list and the three schools found before the error. The list in
  // memory is ahead of the stored one, which is written only when a whole level succeeds.
  EXPECT_EQ(Network().Tournament().tournamentIdList.size(), 4u);
  EXPECT_EQ(Stored(), std::vector<std::string>{"Prefectural000000001"});
}

// The last team flagged for the tournament decides the gender; team 0 when none is flagged.
TEST_F(CompetitionRivalStepTest, TheGenderIsThatOfTheHighestFlaggedTeam) {
  struct Case {
    std::vector<int> flagged;
    int expected;
  };
  // Teams 0 and 2 have gender 1, teams 1 and 3 gender 0, so neighbouring teams differ and picking
  // the wrong one shows.
  const std::array<int, 4> genders{1, 0, 1, 0};
  for (int team = 0; team < 4; ++team) SchoolData::SetGenderNo(team, genders[static_cast<std::size_t>(team)]);
  // No flag falls back to team 0 and gives 1; {1, 2} takes team 2 and gives 1; {2, 3} takes team 3
  // and gives 0; {0, 1} takes team 1 and gives 0.
  for (const Case& c : {Case{{}, 1}, Case{{1, 2}, 1}, Case{{2, 3}, 0}, Case{{0, 1}, 0}}) {
    // The flags are shared state that outlives a case, so all four are written each time, the
    // unflagged ones too.
    for (int team = 0; team < 4; ++team) {
      SchoolData::SetIsUseTournament(team, std::count(c.flagged.begin(), c.flagged.end(), team) > 0);
    }
    EXPECT_EQ(CompetitionRivalStep::TournamentGenderNo(), c.expected) << c.flagged.size();
  }

  LiveIn(12);
  At("Boys0000000000000001", 12);
  At("Girls000000000000001", 12, [](engine::DataObject& r) { r.Set("genderNo", 1); });
  // The last case left teams 0 and 1 flagged. Clearing team 1 leaves team 0, and with it gender 1.
  SchoolData::SetIsUseTournament(1, false);
  ASSERT_EQ(CompetitionRivalStep::TournamentGenderNo(), 1);
  ASSERT_EQ(Fetch(Type::PREFECTURAL_COMPE).result, RESULT::SUCCESS);
  // Both schools are in the right prefecture, so the gender alone decides, and the generated
  // schools in the remaining slots must follow it too.
  EXPECT_EQ(Slot(0).schoolId, "Girls000000000000001");
  for (int i = 1; i < CloudNetwork::RIVAL_DATA_NUM; ++i) ExpectGenerated(i, 12, 1);
}

}  // namespace
}  // namespace backend_testing
