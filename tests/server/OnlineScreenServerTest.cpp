/*
 * Drives the whole program through its online screen and checks both what the screen shows and
 * what the server stores. Preferences set before the scene change decide which layer comes first:
 * ranking or registration. After that the tests press the same buttons a player would and step
 * frames until Scene_Online reports no access in progress. Server records that a test needs
 * changed are saved before the screen is entered, because entering is what asks the server for its
 * time and version.
 */
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "app/CommandLine.h"
#include "app/Program.h"
#include "backend/CloudNetwork.h"
#include "data/save/GameSaveData.h"
#include "engine/core/Log.h"
#include "engine/input/TouchScreenKeyboard.h"
#include "framework/core/CAC.h"
#include "framework/core/FrameworkHooks.h"
#include "framework/core/StateBaseClass.h"
#include "framework/input/InputFieldCustom.h"
#include "framework/screens/SceneManager.h"
#include "online/OnlineServerDialog.h"
#include "online/lobby/OnlineMain.h"
#include "online/profile/OnlineEditableDialog.h"
#include "online/profile/OnlineProfile.h"
#include "online/profile/OnlineProfileUser.h"
#include "online/Scene_Online.h"
#include "online/profile/OnlineUserData.h"
#include "online/ranking/OnlineRanking.h"
#include "support/ProgramServerTest.h"
#include "tests/engine/datastore/DataStoreContract.h"

namespace quorvel_test {
namespace {

namespace fs = std::filesystem;
using Scene = SceneManager::SceneType;

// The program as main() builds it with its data folder's settings naming the shared server,
// entering the online screen as the title's ranking button does. Each frame waits a little so
// the server's answers come within the client's fixed-step watchdog.
class OnlineScreenServerTest : public ProgramServerTest {
 protected:
  // As the title's ranking button leaves it: the ranking layer is the first stop.
  Scene_Online* EnterForRanking() {
    engine::PreferenceStore::Current().SetInt(Scene_Online::DEFINE_OPEN_RANKING, 1);
    SceneManager::Instance()->NextScene(Scene::ONLINE_BATTLE);
    // Null tells the caller that the scene never came up; the tests assert on it before they use
    // the pointer.
    if (!StepUntil([] { return SceneManager::Instance()->CheckNowScene(Scene::ONLINE_BATTLE); })) return nullptr;
    auto* online = SceneManager::Instance()->GetSceneObject(Scene::ONLINE_BATTLE)->GetComponent<Scene_Online>();
    EXPECT_TRUE(StepUntil([] { return !Scene_Online::IsAccessing(); }));
    // The condition is never true, so this simply runs 30 frames and its result is of no interest.
    // It gives the layers time to settle after the access has ended.
    StepUntil([] { return false; }, 30);
    return online;
  }

};

TEST_F(OnlineScreenServerTest, EnteringRunsTheClockStepOnTheServer) {
  // With another kind of store the checks below could pass without a server, so the store's type
  // is checked first.
  ASSERT_NE(dynamic_cast<engine::RestDataStore*>(&program_->dataStore()), nullptr) << "the program talks to the server";
  Scene_Online* online = EnterForRanking();
  ASSERT_NE(online, nullptr);
  EXPECT_TRUE(CloudNetwork::Instance()->ServerClock().startClockFlg) << "the clock now runs on the server's time";
  EXPECT_TRUE(online->onlineRanking->IsActive());
  EXPECT_FALSE(online->serverDialog->IsShow());
}

TEST_F(OnlineScreenServerTest, ASeededNewerVersionShowsTheUpdateDialog) {
  auto server = FindAll(master(), engine::DataQuery("ServerData"));
  ASSERT_EQ(server.size(), 1u);
  auto record = std::make_shared<engine::DataObject>(server.front());
  record->Set("android_version", 26);
  // Saved before the screen is entered, since the version is compared during the entry.
  ASSERT_TRUE(SaveNow(master(), record));
  Scene_Online* online = EnterForRanking();
  ASSERT_NE(online, nullptr);
  EXPECT_TRUE(online->serverDialog->IsShow());
  EXPECT_EQ(online->serverDialog->dialogType, OnlineServerDialog::DIALOG_TYPE::SERVER_VERSION);
  EXPECT_EQ(online->StateType, Scene_Online::STATE_TYPE::NONE) << "nothing routes before the player answers";
}

// A first registration through the registration layer, then an update of its tactics and link
// word during the week, and another client reads the registered record.
TEST_F(OnlineScreenServerTest, ARegistrationAndItsUpdateReachTheServersRecord) {
  engine::PreferenceStore& prefs = engine::PreferenceStore::Current();
  // With 0 here the school, not yet registered, lands on the registration layer instead of the
  // ranking. The two help preferences mark the first-visit help as already shown, so it does not
  // get in the way of the clicks.
  prefs.SetInt(Scene_Online::DEFINE_OPEN_RANKING, 0);
  prefs.SetInt(Scene_Online::DEFINE_FIRST_HELP_PROFILE, 1);
  prefs.SetInt(Scene_Online::DEFINE_FIRST_HELP_MAIN, 1);
  SceneManager::Instance()->NextScene(Scene::ONLINE_BATTLE);
  ASSERT_TRUE(StepUntil([] { return SceneManager::Instance()->CheckNowScene(Scene::ONLINE_BATTLE); }));
  auto* online = SceneManager::Instance()->GetSceneObject(Scene::ONLINE_BATTLE)->GetComponent<Scene_Online>();
  ASSERT_TRUE(StepUntil([online] { return !Scene_Online::IsAccessing() && online->onlineProfile->IsActive(); }));
  OnlineProfile& profile = *online->onlineProfile;
  profile.profileUser->SetAddrress(12);
  // A first registration takes two steps: the entry button and then the OK of the editable dialog.
  // The update further down goes out on the entry button alone.
  profile.ClickEntry();
  online->editableDialog->ClickOk();
  ASSERT_TRUE(StepUntil([online] { return !Scene_Online::IsAccessing() && online->onlineMain->IsActive(); }));
  EXPECT_EQ(prefs.GetInt(Scene_Online::DEFINE_SIGN_UP, 0), 1);
  const std::string schoolId = CloudNetwork::Instance()->GetSchoolId();
  ASSERT_FALSE(schoolId.empty());

  online->StateType = Scene_Online::STATE_TYPE::MAIN;
  online->ToProfile();
  StepUntil([] { return false; }, 60);
  EXPECT_FALSE(profile.editOkFlg) << "registered this week";
  profile.profileUser->SetTactics(3);
  profile.profileUser->SetAchieveLink(7);
  profile.ClickEntry();
  // Checked before another frame runs: the click itself has already started the update request.
  EXPECT_EQ(CloudNetwork::Instance()->GetNetworkKind(), CloudNetwork::NETWORK_KIND::UPDATE_USER_DATA);
  ASSERT_TRUE(StepUntil([online] { return !Scene_Online::IsAccessing() && online->onlineMain->IsActive(); }));

  // A separate client without the master key reads the record back, so the values come from the
  // server and not from the program's own state.
  auto reader = MakeStore(false);
  auto records = FindAll(*reader, engine::DataQuery("WeeklyData").EqualTo(CloudNetwork::FIELD_SCHOOL_ID, schoolId));
  // One record means that the update changed the registered one and did not add a second.
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].Get(CloudNetwork::FIELD_TACTICS).AsInt(), 3);
  EXPECT_EQ(records[0].Get(CloudNetwork::FIELD_ACHIEVE_LINK).AsInt(), 7);
  // The address was set at registration and not touched since, so the update has kept it.
  EXPECT_EQ(records[0].Get("address").AsInt(), 12);
}

}  // namespace
}  // namespace quorvel_test
