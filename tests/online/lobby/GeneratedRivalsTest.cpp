#include <gtest/gtest.h>

#include <map>
#include <set>

#include "backend/RivalPopulation.h"
#include "backend/cloud/CloudDataStore.h"
#include "data/save/GameSaveData.h"
#include "engine/core/Random.h"
#include "engine/datastore/LocalDataStore.h"
#include "engine/datastore/MemoryDataStore.h"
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

// What a generated school's records say, without what each store makes afresh (ids, times).
std::map<std::string, std::string> Schools(engine::LocalDataStore& store) {
  std::map<std::string, std::string> schools;
  for (const char* className : {"WeeklyData", "UserData"}) {
    for (const engine::DataObject& record : store.backend().Find(engine::DataQuery(className).Limit(1000))) {
      std::string& text = schools[std::string(className) + "/" + record.Get("schoolId").AsText()];
      for (const char* field : {"schoolName", "address", "foundationDay", "teamData", "tactics", "uniformNo",
                                "formationNo", "genderNo", "oldData", "noBattle", "ban"}) {
        text += record.Get(field).AsText() + ":" + std::to_string(record.Get(field).AsDouble()) + "|";
      }
    }
  }
  return schools;
}

// The store starts with generated schools from every prefecture, live records of this week that
// the rival search may hand out, made at its first request that reads schools (the title's
// version check and clock do not); making the program again on the same folder adds none.
TEST_F(GeneratedRivalsTest, ANewEmbeddedStoreHoldsGeneratedSchoolsFromEveryPrefectureOnce) {
  EXPECT_TRUE(Local().HasDeferredWork()) << "the start to the title signs no school up";
  EXPECT_EQ(Local().backend().Count(engine::DataQuery("WeeklyData")), 0);
  engine::Random::State game = engine::Random::Save();
  int64_t counted = -1;
  Local().Count(engine::DataQuery("WeeklyData"), [&](std::optional<engine::DataError>, int64_t n) { counted = n; });
  int drawn = engine::Random::Range(0, 1 << 30);
  engine::Random::Restore(game);
  EXPECT_EQ(engine::Random::Range(0, 1 << 30), drawn) << "the population's draw leaves the game's alone";
  ASSERT_TRUE(StepUntil([&] { return counted >= 0; }, 60));
  EXPECT_EQ(counted, RivalPopulation::kCount) << "the request that needs them sees them";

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

  // The same schools as a store seeded at once, whenever the game's own draw stood.
  engine::Random::Seed(12345);
  engine::MemoryDataStore eager;
  PrepareLocalCloud(eager);
  ASSERT_TRUE(RivalPopulation::SeedIfMissing(eager));
  EXPECT_EQ(Schools(eager), Schools(Local()));

  program.reset();
  Launch();
  Local().DoDeferredWork();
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
