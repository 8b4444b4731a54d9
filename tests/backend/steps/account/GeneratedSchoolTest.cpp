/*
 * Checks that a generated opponent is turned into the same team data a registered school has, and
 * that a name already in the bracket is passed over. The fixture installs fixed catalogue counts
 * and clears the saved and generated teams before and after each test, because that state is
 * global. The name test seeds the random source again and again so that the same schools are drawn
 * in the same order.
 */
#include "backend/steps/account/GeneratedSchool.h"

#include "data/catalogue/CatalogueQueries.h"
#include "data/save/GameSaveData.h"
#include "data/school/SchoolData.h"
#include "data/school/ServerTeamString.h"
#include "engine/core/Random.h"
#include "tests/backend/CloudNetworkFixture.h"

namespace backend_testing {
namespace {

class GeneratedSchoolTest : public CloudNetworkFixture {
 protected:
  GeneratedSchoolTest() {
    CatalogueQueries queries;
    queries.uniformNum = [] { return 155; };
    queries.formationNum = [] { return 5; };
    queries.itemNum = [] { return 22; };
    CatalogueQueries::Install(queries);
    GameSaveData::ResetMemory();
    SchoolData::ResetGeneratedTeams();
  }
  ~GeneratedSchoolTest() override {
    CatalogueQueries::Reset();
    GameSaveData::ResetMemory();
    SchoolData::ResetGeneratedTeams();
  }
};

TEST_F(GeneratedSchoolTest, AGeneratedSchoolReadsAsARegisteredOne) {
  TeamData school = CloudNetwork::DummySchoolData(12, 1);
  // Refers to the school the call above has just generated, so it must be read after that call.
  const SchoolTeamStore::SchoolTeamData& made = SchoolData::GetTournamentDamySchoolData();
  EXPECT_TRUE(school.schoolId.empty());
  EXPECT_EQ(school.schoolName, made.schoolName);
  EXPECT_EQ(school.address, 12);
  EXPECT_EQ(school.genderNo, 1);
  EXPECT_EQ(school.uniformNo, made.uniformNo);
  EXPECT_EQ(school.formationNo, 0);
  EXPECT_EQ(school.tactics, made.tacticsType);
  EXPECT_EQ(school.totalWin, made.gameRecordWin);
  EXPECT_EQ(school.totalLose, made.gameRecordLose);
  EXPECT_EQ(school.totalDraw, made.gameRecordDraw);
  // Stays 0 although wins, losses and draws are copied; it is not their sum.
  EXPECT_EQ(school.totalBattle, 0);
  EXPECT_EQ(school.platform, PLATFORM::ANDROID);
  // Reading the packed team back and comparing a player's name shows that the text holds the
  // generated characters.
  auto team = ServerTeamString::Read(school.teamData, 22);
  ASSERT_TRUE(team.has_value()) << school.teamData;
  EXPECT_EQ(team->players[0].name, made.characters[0]->name);
}

TEST_F(GeneratedSchoolTest, DummyDataSkipsANameAlreadyInTheBracket) {
  CloudNetwork& network = Network();
  engine::Random::Seed(5);
  // The static call does not look at the bracket, so these are the first two names that seed 5
  // gives.
  const std::string first = CloudNetwork::DummySchoolData(-1, -1).schoolName;
  const std::string second = CloudNetwork::DummySchoolData(-1, -1).schoolName;
  // With equal names the test could not tell a skipped name from a repeated one.
  ASSERT_NE(first, second);
  network.Tournament().rivalDataList[3].schoolName = first;
  engine::Random::Seed(5);
  // The same seed draws the first name again, finds it in entry 3 of the bracket and goes on to
  // the second.
  EXPECT_EQ(network.DummyData(-1, -1).schoolName, second);
  network.Tournament().rivalDataList[3].schoolName.clear();
  engine::Random::Seed(5);
  EXPECT_EQ(network.DummyData(-1, -1).schoolName, first) << "empty entries have no name";
}

}  // namespace
}  // namespace backend_testing
