#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <thread>

#include "app/CommandLine.h"
#include "app/Program.h"
#include "backend/CloudNetwork.h"
#include "data/save/GameSaveData.h"
#include "data/school/SchoolData.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/TouchScreenKeyboard.h"
#include "framework/core/CAC.h"
#include "framework/core/FrameworkHooks.h"
#include "framework/core/StateBaseClass.h"
#include "framework/input/InputFieldCustom.h"
#include "framework/screens/SceneManager.h"
#include "online/profile/OnlineUserData.h"
#include "support/SchoolCalls.h"
#include "support/ProgramServerTest.h"
#include "tests/engine/datastore/DataStoreContract.h"
#include "tournament/screen/Scene_Tournament.h"

namespace quorvel_test {
namespace {

namespace fs = std::filesystem;
using Scene = SceneManager::SceneType;
using Type = GameSaveData::TournamentType;
using Data = SchoolData::DataType;

constexpr int kTokyo = 12;

// The program on the shared server: schools that other installations registered in the
// player's prefecture fill the prefectural bracket, and the regional bracket of the next day
// never draws them again.
class TournamentServerTest : public ProgramServerTest {
 protected:
  // A school another installation registers, with a real team.
  void Other(const std::string& id, const std::string& name, int address) {
    SchoolData::CreateTournamentDamySchoolData(address, 0);
    nlohmann::json profile = SchoolProfile(name, 4, address);
    profile["teamData"] = SchoolData::ConvertServerHumanDatas(SchoolData::GetTournamentDamySchoolData());
    auto installation = MakeStore(false);
    auto answer = CallNow(*installation, "signUp", {{"schoolId", id}, {"platform", 2}, {"profile", profile}});
    ASSERT_FALSE(answer.error) << answer.error->message;
  }
  // The player's own school. The client's sign-up step is not built yet: the school signs up
  // from the program's own store under the client's id, and the client holds the prefecture as
  // its sign-up would leave it.
  void Own() {
    CloudNetwork& network = *CloudNetwork::Instance();
    auto& store = program_->dataStore();
    nlohmann::json profile = SchoolProfile("自分高校", 0, kTokyo);
    profile["teamData"] = SchoolData::ConvertServerHumanDatas(0);
    auto answer = CallNow(store, "signUp", {{"schoolId", network.GetSchoolId()}, {"platform", 2}, {"profile", profile}});
    ASSERT_FALSE(answer.error) << answer.error->message;
    store.SetSessionToken(answer.result.value("sessionToken", ""));
    network.Own().myData.address = kTokyo;
    engine::PreferenceStore& prefs = engine::PreferenceStore::Current();
    prefs.SetInt(CloudNetwork::DEFINE_SCHOOL_ADDRESS, kTokyo);
    prefs.SetInt(CloudNetwork::DEFINE_SIGN_UP, 1);
    SchoolData::SetPrefectures(0, kTokyo, Data::NETWORK_PROFILE);
  }
  static std::set<std::string> BracketNames() {
    std::set<std::string> names;
    for (int s = 0; s < 8; ++s) names.insert(SchoolData::GetSchoolName(s, SchoolData::SchoolNameType::NORMAL, Data::TOURNAMENT));
    return names;
  }

};

TEST_F(TournamentServerTest, TheOwnPrefecturesSchoolsFillThePrefecturalBracketAndNeverComeAgain) {
  const std::set<std::string> tokyo{"東京第一高校", "東京第二高校", "東京第三高校"};
  Other("TokyoTournament00001", "東京第一高校", kTokyo);
  Other("TokyoTournament00002", "東京第二高校", kTokyo);
  Other("TokyoTournament00003", "東京第三高校", kTokyo);
  Other("KanagawaTournament01", "神奈川高校", 13);
  Own();

  GameSaveData::SetSelectMainGameMode(GameSaveData::MainGameMode::TOURNAMENT);
  Go(Scene::TOURNAMENT);
  // The opening production of the new cycle leads to the team-slot choice on a tap.
  ASSERT_TRUE(StepUntil([&] {
    Tap(300, -300);
    return SceneManager::Instance()->GetNextScene() == Scene::SCHOOL_EDIT_SELECT;
  }, 60 * 20));
  ASSERT_TRUE(StepUntil([] { return SceneManager::Instance()->CheckNowScene(Scene::SCHOOL_EDIT_SELECT) && !SceneManager::Instance()->GetFadeFlg(); }));
  SchoolData::SetSelectSchoolNo(0, 2, true);
  Go(Scene::TOURNAMENT);
  ASSERT_TRUE(GameSaveData::IsLoadTournamentOpponent(Type::PREFECTURAL_COMPE));
  std::set<std::string> prefectural = BracketNames();
  for (const std::string& name : tokyo) EXPECT_TRUE(prefectural.count(name)) << name;
  EXPECT_FALSE(prefectural.count("神奈川高校"));

  // Win the day's bracket through the result screen's hook, then come back the next day.
  while (!GameSaveData::IsTournamentBattled(2, 0, Type::PREFECTURAL_COMPE)) {
    GameSaveData::SetTournamentBattleResult(2, 0, -1, -1, Type::MAX, true, true);
    Go(Scene::TOURNAMENT);
    ASSERT_FALSE(GameSaveData::IsTournamentLose());
  }
  CloudNetwork::Instance()->SetDebugAddHour(24);
  Go(Scene::TOURNAMENT);
  ASSERT_EQ(GameSaveData::GetNowTournamentType(), Type::REGIONAL_COMPE);
  ASSERT_TRUE(GameSaveData::IsLoadTournamentOpponent(Type::REGIONAL_COMPE));
  std::set<std::string> regional = BracketNames();
  for (const std::string& name : tokyo) EXPECT_FALSE(regional.count(name)) << name;
  EXPECT_TRUE(regional.count("神奈川高校"));
}

}  // namespace
}  // namespace quorvel_test
