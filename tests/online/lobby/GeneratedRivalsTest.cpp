#include <gtest/gtest.h>

#include <set>

#include "backend/RivalPopulation.h"
#include "data/save/GameSaveData.h"
#include "engine/datastore/LocalDataStore.h"
#include "tests/online/lobby/LobbyFixture.h"

namespace online_testing {
namespace {

// A new player's embedded store, as the program makes it in an empty data folder.
class GeneratedRivalsTest : public LobbyFixture {
 protected:
  GeneratedRivalsTest() { keepGeneratedRivals = true; }
  void Find() { Press("OnlineMain/Frame/ButtonFrame/FindBtn"); }
  bool MatchRequested() { return Manager().GetNowScene() == Scene::MAIN_GAME || Manager().GetFadeFlg(); }
  engine::LocalDataStore& Local() { return *dynamic_cast<engine::LocalDataStore*>(&program->dataStore()); }
};

// The store starts with generated schools from every prefecture, live records of this week that
// the rival search may hand out; making the program again on the same folder adds none.
TEST_F(GeneratedRivalsTest, ANewEmbeddedStoreHoldsGeneratedSchoolsFromEveryPrefectureOnce) {
  auto weekly = Local().backend().Find(engine::DataQuery("WeeklyData").Limit(1000));
  ASSERT_EQ(weekly.size(), static_cast<std::size_t>(RivalPopulation::kCount));
  std::set<int64_t> prefectures;
  std::set<std::string> names;
  for (const engine::DataObject& record : weekly) {
    prefectures.insert(record.Get("address").AsInt());
    names.insert(record.Get("schoolName").AsText());
    EXPECT_EQ(record.Get("oldData").AsInt(), 0);
    EXPECT_EQ(record.Get("noBattle").AsInt(), 0);
    EXPECT_EQ(record.Get("ban").AsInt(), 0);
    EXPECT_FALSE(record.Get("teamData").AsText().empty());
    EXPECT_GE(record.Get("foundationDay").AsInt(), 1880) << "a founding year, as a rival's record needs";
  }
  EXPECT_EQ(prefectures.size(), static_cast<std::size_t>(RivalPopulation::kPrefectures));
  EXPECT_GT(names.size(), 1u);
  EXPECT_EQ(Local().backend().Count(engine::DataQuery("UserData")), RivalPopulation::kCount);

  program.reset();
  Launch();
  EXPECT_EQ(Local().backend().Count(engine::DataQuery("WeeklyData")), RivalPopulation::kCount);
}

// The whole road of a new player without a server: sign-up, the search finds a generated
// school, and after its production the battle is handed to the match.
TEST_F(GeneratedRivalsTest, ANewPlayersSearchFindsAGeneratedRivalAndTheBattleStarts) {
  Register();
  EnterLobby();
  Find();
  ASSERT_TRUE(StepUntil([this] { return Lobby().stateType != LOBBY::FIND_RIVAL; }, 1800));
  ASSERT_EQ(Lobby().stateType, LOBBY::APPEAR_RIVAL);
  EXPECT_FALSE(Failure().IsOpen());
  EXPECT_EQ(Lobby().rivalUser->name.rfind("GeneratedRival", 0), std::string::npos) << "a school's name, not its id";
  Seconds(3.0f);
  SaveShot("generated-rival-found.png");
  ASSERT_TRUE(StepUntil([this] { return MatchRequested(); }, 60 * 30));
  EXPECT_EQ(Pref("DEFINE_BATTLE"), 1);
  ASSERT_TRUE(StepUntil([this] { return Manager().GetNowScene() == Scene::MAIN_GAME && !Manager().GetFadeFlg(); }, 1800));
  Seconds(4.0f);
  SaveShot("generated-rival-battle.png");
}

}  // namespace
}  // namespace online_testing
