#include <gtest/gtest.h>

#include "backend/cloud/CloudFunctions.h"
#include "framework/dialogs/DM.h"
#include "online/lobby/OnlineBattleDialog.h"
#include "online/lobby/OnlineMain.h"
#include "online/profile/OnlineProfile.h"
#include "online/ranking/OnlineRankingRewardManager.h"
#include "tests/online/lobby/LobbyFixture.h"

namespace online_testing {
namespace {

class OnlineMainLoginTest : public LobbyFixture {
 protected:
  bool BattleFrameShown() { return Online().battleDialog->IsShowDialog(); }
  int Week() { return Client().CheckWeeklyNum(); }
  std::string DialogText() {
    engine::TextMesh* text = DM::Instance()->GetDialogText();
    return text ? text->text() : "<none>";
  }
  void LastWeekSeenAt(int week) { SetPref(CloudNetwork::DEFINE_WEEK_NUM, week); }
  engine::LocalDataStore& Local() { return dynamic_cast<engine::LocalDataStore&>(program->dataStore()); }
  // The server's login answers with an error until the functions are put back.
  void LoginsFail() {
    Local().AddFunction("login", [](engine::FunctionCall&) { return engine::FunctionAnswer::Fail(500, "down"); });
  }
  void LoginsWork() { AddCloudFunctions(Local()); }
};

// A battle's result is kept under its own key until a successful login has opened its dialog:
// a failed login loses nothing, and a battle that ended without its result screen pays nothing.
TEST_F(OnlineMainLoginTest, ABattlesResultWaitsForASuccessfulLogin) {
  Register();
  struct Case {
    int result;
    bool paid;
    int points;
  };
  for (const Case& c : {Case{0, true, 150}, Case{1, true, 50}, Case{2, true, 70}, Case{OnlineMain::NO_RESULT, false, 0}}) {
    SCOPED_TRACE(c.result);
    const int points = Pref("HAVE_POINT");
    SetPref(OnlineMain::DEFINE_BATTLE, 1);
    OnlineBattleDialog::MarkBattlePayPending();
    SetPref(OnlineMain::DEFINE_BATTLE_RESULT, c.result);
    LoginsFail();
    Enter();
    Settle();
    EXPECT_TRUE(Failure().IsOpen()) << "the login failed";
    EXPECT_EQ(Pref(OnlineMain::DEFINE_BATTLE), 0);
    EXPECT_TRUE(OnlineBattleDialog::IsBattlePayPending()) << "the pay waits";
    LoginsWork();
    ChangeTo(Scene::TITLE);
    EnterLobby();
    EXPECT_EQ(BattleFrameShown(), c.paid) << "the next successful login opens the battle dialog";
    EXPECT_EQ(Pref("HAVE_POINT") - points, c.points);
    EXPECT_FALSE(OnlineBattleDialog::IsBattlePayPending());
    if (c.paid) Online().battleDialog->Hide();
    EXPECT_EQ(Lobby().stateType, LOBBY::NONE);
    ChangeTo(Scene::TITLE);
  }
}

TEST_F(OnlineMainLoginTest, OnlyASuccessfulLoginMovesOn) {
  Register();
  EnterLobby();
  ReturnData stopped;
  stopped.result = RESULT::SERVER_STOP;
  stopped.serverData.message = "メンテナンス中";
  Lobby().LoginCallBack(stopped);
  Seconds(0.5f);
  EXPECT_TRUE(Online().serverDialog->IsShow()) << "a stopped service is told as at the start";
  EXPECT_FALSE(Failure().IsOpen());
  ReturnData success;
  success.result = RESULT::SUCCESS;
  Lobby().stateType = LOBBY::WIN_CHECK;
  Lobby().LoginCallBack(success);
  EXPECT_EQ(Lobby().stateType, LOBBY::WIN_CHECK) << "a completion that has failed ignores every later call";
}

// First sight of a week change stores last week's places with their week; a change seen again
// while its chain is pending keeps them, and a later week's places wait for that chain.
TEST_F(OnlineMainLoginTest, AWeekChangeStoresTheRankedWeekOnceAndOpensTheRegistration) {
  Register();
  const int week = Week();
  LastWeekSeenAt(week - 1);
  Enter();
  Settle();
  EXPECT_EQ(Pref(OnlineMain::PREF_TEMP_RANK_WIN), OnlineMain::UNRANKED);
  EXPECT_EQ(Pref(OnlineRankingRewardManager::PREF_TEMP_RANK_WEEK), week - 1);
  EXPECT_EQ(Pref(Scene_Online::PREF_CHANGE_WEEK_FLG), 1);
  EXPECT_EQ(Pref(Scene_Online::DEFINE_CHANGE_WEEK_SIGN_UP, 1), 0);
  EXPECT_TRUE(DM::Instance()->IsOpen());
  EXPECT_EQ(DialogText(), OnlineMain::WEEK_CHANGE_TEXT);
  EXPECT_EQ(Lobby().stateType, LOBBY::PROFILE);
  Seconds(0.6f);
  EXPECT_EQ(ActiveLayers(), "P");
  EXPECT_FALSE(Online().onlineProfile->IsInteractable()) << "the reward chain runs before the registration";

  ChangeTo(Scene::TITLE);
  SetPref(OnlineMain::PREF_TEMP_RANK_WIN, 3);
  SetPref(OnlineMain::PREF_TEMP_RANK_SCORE, 7);
  LastWeekSeenAt(week - 1);
  Enter();
  Settle();
  EXPECT_EQ(Pref(OnlineMain::PREF_TEMP_RANK_WIN), 3) << "seen again before the chain ended";
  EXPECT_EQ(Pref(OnlineMain::PREF_TEMP_RANK_SCORE), 7);
  EXPECT_FALSE(engine::PreferenceStore::Current().HasKey(OnlineRankingRewardManager::PREF_NEXT_RANK_WEEK));

  ChangeTo(Scene::TITLE);
  SetPref(OnlineRankingRewardManager::PREF_TEMP_RANK_WEEK, week - 3);
  LastWeekSeenAt(week - 1);
  Enter();
  Settle();
  EXPECT_EQ(Pref(OnlineRankingRewardManager::PREF_TEMP_RANK_WEEK), week - 3) << "the pending chain keeps its week";
  EXPECT_EQ(Pref(OnlineMain::PREF_TEMP_RANK_WIN), 3);
  EXPECT_EQ(Pref(OnlineRankingRewardManager::PREF_NEXT_RANK_WEEK), week - 1);
}

// The registered team goes into its slot at login; an edited own team is sent once, and the
// lobby then shows again without a second login.
TEST_F(OnlineMainLoginTest, AnEditedTeamIsSentOnceAndTheRegisteredTeamFillsItsSlot) {
  Register();
  EnterLobby();
  EXPECT_EQ(SchoolData::GetSchoolName(0, SchoolData::SchoolNameType::NORMAL, DataType::NETWORK_PROFILE),
            SchoolData::GetSchoolName(0));
  EXPECT_FALSE(Lobby().isCheckedTeamDataChange) << "an unchanged team is not sent";
  ChangeTo(Scene::TITLE);
  SchoolData::SetCharacterName(0, 0, "かわった", DataType::OWN, true);
  EnterLobby();
  EXPECT_EQ(Client().Own().myData.teamData, SchoolData::ConvertServerHumanDatas(0)) << "the edit reached the record";
  EXPECT_FALSE(Lobby().isCheckedTeamDataChange) << "the local answer cleared it";
  EXPECT_EQ(Lobby().stateType, LOBBY::NONE);
  EXPECT_TRUE(Lobby().IsActive());
  ChangeTo(Scene::TITLE);
  EnterLobby();
  EXPECT_FALSE(Lobby().isCheckedTeamDataChange) << "sent once: the next visit finds them equal";
}

}  // namespace
}  // namespace online_testing
