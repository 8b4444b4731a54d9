#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "backend/dialogs/OnlineAccessFailedDialog.h"
#include "data/school/SchoolData.h"
#include "match_presentation/result/ResultManager.h"
#include "online/Scene_Online.h"
#include "online/lobby/OnlineBattleDialog.h"
#include "online/lobby/OnlineMain.h"
#include "support/ProgramServerTest.h"
#include "support/SchoolCalls.h"

namespace quorvel_test {
namespace {

namespace fs = std::filesystem;
using DataType = SchoolData::DataType;

// Two devices over the shared server, one after the other in this process: each has its own
// data folder, so its identity and preferences outlive a restart of the program.
class LobbyServerTest : public ProgramServerTest {
 protected:
  // Stops the running program and starts one on device `name`'s data folder.
  void StartDevice(const std::string& name) {
    program_.reset();
    SchoolData::Unload();
    OnlineUserData::ResetStatics();
    fs::path dir = dir_.parent_path() / (dir_.filename().string() + "_" + name);
    // A device's first start in this test begins with a fresh folder: an earlier run's
    // identity and battle list would not match the server the test has just reset.
    if (started_.insert(name).second) {
      fs::remove_all(dir);
      fs::create_directories(dir);
      fs::copy_file(dir_ / "datastore.json", dir / "datastore.json");
    }
    auto options = quorvel::CommandLine::Parse({"--headless", "--seed", "3", "--data-dir", dir.string()});
    ASSERT_EQ(options.error, "");
    program_ = std::make_unique<quorvel::Program>(options);
    program_->Start();
    ASSERT_TRUE(StepUntil([] {
      return SceneManager::Instance() && SceneManager::Instance()->GetSceneObject(Scene::TITLE) &&
             !SceneManager::Instance()->GetFadeFlg() && !CloudNetwork::Instance()->GetAccessFlg();
    }));
    Prefs().SetInt(Scene_Online::DEFINE_FIRST_HELP_MAIN, 1);
    Prefs().SetInt(Scene_Online::DEFINE_FIRST_HELP_PROFILE, 1);
  }
  static engine::PreferenceStore& Prefs() { return engine::PreferenceStore::Current(); }
  static Scene_Online& Online() {
    return *SceneManager::Instance()->GetSceneObject(Scene::ONLINE_BATTLE)->GetComponent<Scene_Online>();
  }
  // Registers team 0 in the given uniform, as the registration layer's entry does.
  void Register(int uniformNo) {
    SchoolData::SetUniformNo(0, uniformNo, DataType::OWN, true);
    SchoolData::SetIsUseNationalExpedition(0, true, DataType::OWN, true);
    std::optional<RESULT> result;
    CloudNetwork::Instance()->CallSignUp(SchoolData::GetSchoolName(0), 12, 1990, SchoolData::ConvertServerHumanDatas(0),
                                         1, uniformNo, 0, 0, 1, 0, 0, 0,
                                         [&](ReturnData data) { result = data.result; });
    ASSERT_TRUE(StepUntil([&] { return result.has_value(); }));
    ASSERT_EQ(*result, RESULT::SUCCESS);
  }
  void EnterLobby() {
    Go(Scene::ONLINE_BATTLE);
    ASSERT_TRUE(StepUntil([] { return Online().onlineMain->IsActive() && !Scene_Online::IsAccessing(); }));
    StepUntil([] { return false; }, 30);
  }

  std::set<std::string> started_;
};

TEST_F(LobbyServerTest, AFoundRivalsBattleReachesBothRecordsAndItsOwnerCountsItOnceWhileAway) {
  StartDevice("B");
  Register(4);
  const std::string rivalId = CloudNetwork::Instance()->GetSchoolId();
  StartDevice("A");
  Register(0);

  EnterLobby();
  OnlineMain& lobby = *Online().onlineMain;
  ASSERT_EQ(lobby.stateType, OnlineMain::STATE_TYPE::NONE);
  lobby.ClickFind();
  ASSERT_TRUE(StepUntil([&] { return lobby.stateType == OnlineMain::STATE_TYPE::APPEAR_RIVAL; }))
      << "the search ended in state " << static_cast<int>(lobby.stateType);
  EXPECT_EQ(CloudNetwork::Instance()->Rival().rivalData.schoolId, rivalId);
  ASSERT_TRUE(StepUntil([] { return SceneManager::Instance()->CheckNowScene(Scene::MAIN_GAME); }, 60 * 20));
  EXPECT_EQ(Prefs().GetInt(OnlineMain::DEFINE_BATTLE, 0), 1);

  // What the result screen does when the match ends: the result kept, the battle reported.
  Prefs().SetInt(ResultManager::DEFINE_BATTLE_RESULT, static_cast<int>(ResultManager::ResultData::WIN));
  std::optional<int> reported;
  AdvanceClock(kShortestMatchSeconds);
  ResultManager::callBattleResult(static_cast<int>(ResultManager::ResultData::WIN), 5, 2,
                                  [&](int result) { reported = result; });
  ASSERT_TRUE(StepUntil([&] { return reported.has_value(); }));
  EXPECT_EQ(*reported, static_cast<int>(RESULT::SUCCESS));
  EnterLobby();
  EXPECT_EQ(CloudNetwork::Instance()->Own().myData.totalWin, 1) << "the winner's record";
  EXPECT_TRUE(Online().battleDialog->IsShowDialog()) << "the battle's dialog after the return";

  StartDevice("B");
  EXPECT_EQ(Prefs().GetInt(OnlineMain::DEFINE_BEFORE_LOSE, 0), 0);
  EnterLobby();
  EXPECT_EQ(CloudNetwork::Instance()->Own().myData.totalLose, 1) << "the rival's record";
  EXPECT_EQ(Prefs().GetInt(OnlineMain::DEFINE_BEFORE_LOSE, 0), 1) << "the while-away count has taken the battle";
  Go(Scene::TITLE);
  EnterLobby();
  EXPECT_EQ(CloudNetwork::Instance()->Own().myData.totalLose - Prefs().GetInt(OnlineMain::DEFINE_BEFORE_LOSE, 0), 0)
      << "counted once";
}

}  // namespace
}  // namespace quorvel_test
