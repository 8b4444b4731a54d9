#include "backend/CloudNetwork.h"
#include "framework/dialogs/DM.h"
#include "online/OnlineHelpDialog.h"
#include "online/Scene_Online.h"
#include "online/lobby/OnlineMain.h"
#include "online/profile/OnlineEditableDialog.h"
#include "online/profile/OnlineProfile.h"
#include "online/profile/OnlineProfileUser.h"
#include "online/ranking/OnlineDailyRanking.h"
#include "online/ranking/OnlineRanking.h"
#include "online/ranking/OnlineRankingRewardManager.h"
#include "data/save/GameSaveData.h"
#include "support/ProgramServerTest.h"
#include "support/SchoolCalls.h"
#include "tests/engine/datastore/DataStoreContract.h"

namespace quorvel_test {
namespace {

// Three schools with this week's results on the shared server, one of them the program's own;
// the program's ranking lists them in the server's order with the own place, and a week later
// the login's reward check and the reward chain pay that place once.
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
      AdvanceClock(kShortestMatchSeconds);
      auto played = CallNow(store, "battleResult",
                            {{"schoolId", schoolId}, {"battleId", handed.result.at("battleId")}, {"result", 0},
                             {"myScore", 25}, {"rivalScore", 20}});
      ASSERT_FALSE(played.error) << played.error->message;
    }
  }
};

TEST_F(OnlineRankingServerTest, TheWeeksWinsListTheSchoolsInOrderWithTheOwnPlaceWhichAWeekLaterPaysOnce) {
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

  // A week later the lobby's login finds last week's place, tells of the week change and runs
  // the reward chain; a second visit pays nothing more.
  ASSERT_FALSE(CallNow(master(), "testOffsetClock", {{"hours", 24 * 7}}).error);
  engine::PreferenceStore& prefs = engine::PreferenceStore::Current();
  const int before = GameSaveData::GetHavePoint();
  for (int visit = 0; visit < 2; ++visit) {
    Go(Scene::TITLE);
    Go(Scene::ONLINE_BATTLE);
    online = SceneManager::Instance()->GetSceneObject(Scene::ONLINE_BATTLE)->GetComponent<Scene_Online>();
    auto* rewards = online->gameObject().GetComponentsInChildren<OnlineRankingRewardManager>(true).front();
    if (visit == 0) {
      ASSERT_TRUE(StepUntil([] { return DM::Instance()->IsOpen(); })) << "the week change is told";
      EXPECT_EQ(prefs.GetInt(OnlineRankingRewardManager::PREF_TEMP_RANK_WIN, 9999), 2);
      DM::Instance()->ClickDialogButton();
      ASSERT_TRUE(StepUntil([rewards] { return rewards->mRewardDialog->activeSelf(); }));
      StepUntil([] { return false; }, 30);
      rewards->CloseDialog();
    }
    StepUntil([] { return false; }, 90);
    EXPECT_FALSE(rewards->mRewardDialog->activeSelf()) << visit;
    EXPECT_EQ(prefs.GetInt(Scene_Online::PREF_CHANGE_WEEK_FLG, 1), 0) << visit;
    EXPECT_EQ(GameSaveData::GetHavePoint(), before + 1500) << visit << ": place 2 pays 1500 points, once";
  }
}

}  // namespace
}  // namespace quorvel_test
