#include "backend/CloudNetwork.h"
#include "online/OnlineHelpDialog.h"
#include "online/Scene_Online.h"
#include "online/lobby/OnlineMain.h"
#include "online/profile/OnlineEditableDialog.h"
#include "online/profile/OnlineProfile.h"
#include "online/profile/OnlineProfileUser.h"
#include "online/ranking/OnlineDailyRanking.h"
#include "online/ranking/OnlineRanking.h"
#include "support/ProgramServerTest.h"
#include "support/SchoolCalls.h"
#include "tests/engine/datastore/DataStoreContract.h"

namespace quorvel_test {
namespace {

// Three schools with this week's results on the shared server, one of them the program's own;
// the program's ranking lists them in the server's order with the own place.
class OnlineRankingServerTest : public ProgramServerTest {
 protected:
  // Registers the program's school through its registration layer and waits in the lobby.
  Scene_Online* RegisterOwnSchool() {
    engine::PreferenceStore& prefs = engine::PreferenceStore::Current();
    prefs.SetInt(Scene_Online::DEFINE_OPEN_RANKING, 0);
    prefs.SetInt(Scene_Online::DEFINE_FIRST_HELP_PROFILE, 1);
    prefs.SetInt(Scene_Online::DEFINE_FIRST_HELP_RANKING, 1);
    SceneManager::Instance()->NextScene(Scene::ONLINE_BATTLE);
    if (!StepUntil([] { return SceneManager::Instance()->CheckNowScene(Scene::ONLINE_BATTLE); })) return nullptr;
    auto* online = SceneManager::Instance()->GetSceneObject(Scene::ONLINE_BATTLE)->GetComponent<Scene_Online>();
    if (!StepUntil([online] { return !Scene_Online::IsAccessing() && online->onlineProfile->IsActive(); })) return nullptr;
    online->onlineProfile->profileUser->SetAddrress(12);
    online->onlineProfile->ClickEntry();
    online->editableDialog->ClickOk();
    if (!StepUntil([online] { return !Scene_Online::IsAccessing() && online->onlineMain->IsActive(); })) return nullptr;
    return online;
  }
  // `wins` battles won by the school of `store`, each against the rival the server hands it.
  void Win(engine::DataStore& store, const std::string& schoolId, int wins) {
    for (int i = 0; i < wins; ++i) {
      auto handed = CallNow(store, "findRival", {{"schoolId", schoolId}});
      ASSERT_FALSE(handed.error) << handed.error->message;
      auto played = CallNow(store, "battleResult",
                            {{"schoolId", schoolId}, {"battleId", handed.result.at("battleId")}, {"result", 0},
                             {"myScore", 25}, {"rivalScore", 20}});
      ASSERT_FALSE(played.error) << played.error->message;
    }
  }
};

TEST_F(OnlineRankingServerTest, TheWeeksWinsListTheSchoolsInTheServersOrderWithTheOwnPlace) {
  Scene_Online* online = RegisterOwnSchool();
  ASSERT_NE(online, nullptr);
  const std::string own = CloudNetwork::Instance()->GetSchoolId();
  auto first = MakeStore(false);
  auto third = MakeStore(false);
  SignUp(*first, "FIRSTFIRSTFIRSTFIRST");
  SignUp(*third, "THIRDTHIRDTHIRDTHIRD");
  Win(*first, "FIRSTFIRSTFIRSTFIRST", 3);
  Win(program_->dataStore(), own, 2);
  Win(*third, "THIRDTHIRDTHIRDTHIRD", 1);

  online->ToRanking(0);
  ASSERT_TRUE(StepUntil([online] { return !Scene_Online::IsAccessing() && online->onlineRanking->onlineWeeklyRanking; }));
  StepUntil([] { return false; }, 60);
  OnlineDailyRanking& list = *online->onlineRanking->onlineWeeklyRanking;
  ASSERT_GE(list.userList->size(), 3u);
  std::vector<std::string> ids;
  for (const UserData& row : *list.userList) ids.push_back(row.schoolData.schoolId);
  EXPECT_EQ(ids[0], "FIRSTFIRSTFIRSTFIRST");
  EXPECT_EQ(ids[1], own);
  EXPECT_EQ(ids[2], "THIRDTHIRDTHIRDTHIRD");
  EXPECT_EQ(list.numText->text(), "あなたの順位：2位　2勝");
}

}  // namespace
}  // namespace quorvel_test
