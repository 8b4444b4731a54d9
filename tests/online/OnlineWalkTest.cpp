#include <gtest/gtest.h>

#include "backend/dialogs/OnlineAccessFailedDialog.h"
#include "framework/dialogs/Scene_Help.h"
#include "support/ButtonPress.h"
#include "tests/online/OnlineFixture.h"
#include "title/bonus/LoginBonus.h"

namespace online_testing {
namespace {

// From the title's buttons into the online screen for each way it can start, through its help
// pages and server dialogs, and back to the title, with a picture of every step.
class OnlineWalkTest : public OnlineFixture {
 protected:
  // A later start of the day: the login bonus and the tutorial prompt belong to the first.
  void SetUp() override {
    OnlineFixture::SetUp();
    Seconds(4.5f);
    auto bonuses = Manager().GetSceneObject(Scene::TITLE)->GetComponentsInChildren<LoginBonus>(true);
    ASSERT_FALSE(bonuses.empty());
    bonuses.front()->ClickCloseGetPointDialog();
    Seconds(0.5f);
    bonuses.front()->CloseListDialog();
    Seconds(0.5f);
    program.reset();
    Launch();
    SetPref(Scene_Online::DEFINE_FIRST_HELP_PROFILE, 0);
    // The event button shows the play help once; this walk is about the online screen.
    engine::PreferenceStore::Current().SetInt(Scene_Help::FirstHelpKey(Scene_Help::HelpType::PLAY_DESC), 1);
  }
  bool PressOn(Scene scene, const std::string& path) {
    engine::GameObject* screen = Manager().GetSceneObject(scene);
    engine::GameObject* object = screen ? screen->FindChild(path) : nullptr;
    if (!testing_support::ClickButton(object)) return false;
    Step();
    return true;
  }
  bool Arrive(Scene scene) {
    return StepUntil([&] { return Manager().GetNowScene() == scene && !Manager().GetFadeFlg(); }, 900);
  }
  // The title's ranking button, or its event button and then the expedition in the event list.
  bool FromTitle(bool ranking) {
    if (!Arrive(Scene::TITLE)) return false;
    Seconds(2.0f);
    if (ranking) {
      if (!PressOn(Scene::TITLE, "RankingBtn")) return false;
    } else {
      if (!PressOn(Scene::TITLE, "EventBtn") || !Arrive(Scene::EVENT_SELECT)) return false;
      Seconds(0.5f);
      if (!PressOn(Scene::EVENT_SELECT, "Content/EventBtn0")) return false;
    }
    return Arrive(Scene::ONLINE_BATTLE);
  }
  void ShowEveryHelpPage(const std::string& prefix, int pages) {
    if (!Online().helpDialog->showFlg) Press("HelpBtn");
    for (int page = 1; page <= pages; ++page) {
      Seconds(0.5f);
      SaveShot(prefix + "-help-" + std::to_string(page) + ".png");
      Online().helpDialog->ClickHide();
    }
    Seconds(0.5f);
    EXPECT_FALSE(Online().helpDialog->showFlg) << prefix;
  }
};

TEST_F(OnlineWalkTest, EachStartCaseHelpPagesAndServerDialogs) {
  SetPref(Scene_Online::DEFINE_SIGN_UP, 0);
  ASSERT_TRUE(FromTitle(true));
  Seconds(1.0f);
  SaveShot("online-01-clock-step.png");
  Settle();
  ASSERT_EQ(ActiveLayers(), "R");
  SaveShot("online-02-ranking-first.png");
  ShowEveryHelpPage("online-03-ranking", 1);
  Press("OnlineRanking/Frame/ButtonFrame/ReturnBtn");
  ASSERT_TRUE(LeftForTitle()) << "entered from the ranking button, the ranking returns to the title";

  ASSERT_TRUE(FromTitle(false));
  Settle();
  ASSERT_EQ(ActiveLayers(), "P");
  ASSERT_TRUE(Online().helpDialog->showFlg) << "the first visit opens the registration help";
  EXPECT_FALSE(Online().onlineProfile->IsInteractable());
  SaveShot("online-04-registration-first.png");
  ShowEveryHelpPage("online-05-registration", 3);
  BackKey();
  ASSERT_TRUE(LeftForTitle()) << "before the first sign-up the return leads to the title";

  SetPref(Scene_Online::DEFINE_SIGN_UP, 1);
  ASSERT_TRUE(FromTitle(false));
  Settle();
  ASSERT_EQ(ActiveLayers(), "M");
  SaveShot("online-06-lobby.png");
  ShowEveryHelpPage("online-07-lobby", 2);
  BackKey();
  ASSERT_TRUE(LeftForTitle());

  // The lobby's login was refused (no school was signed up), which resets the device to sign
  // up again; the walk fakes a signed-up device once more.
  SetPref(Scene_Online::DEFINE_SIGN_UP, 1);
  SetPref(Scene_Online::DEFINE_CHANGE_WEEK_SIGN_UP, 0);
  ASSERT_TRUE(FromTitle(false));
  Settle();
  ASSERT_TRUE(Online().accessFailedDialog->IsOpen()) << "the login needs a signed-up school";
  SaveShot("online-08-login-failed.png");
  Online().accessFailedDialog->ClickHide();
  ASSERT_TRUE(LeftForTitle());
  SetPref(Scene_Online::DEFINE_SIGN_UP, 1);
  SetPref(Scene_Online::DEFINE_CHANGE_WEEK_SIGN_UP, 1);

  struct ServerCase {
    int version, status;
    const char* message;
    const char* shot;
    const char* leave;
  };
  for (const ServerCase& c : {ServerCase{26, 0, "", "online-09-update.png", "OnlineServerDialog/Version/TitleBtn"},
                              ServerCase{25, 1, "今夜メンテナンスを行います", "online-10-notice.png", "OnlineServerDialog/Message/StartBtn"},
                              ServerCase{25, 2, "ただいまメンテナンス中です", "online-11-stopped.png", "OnlineServerDialog/Error/TitleBtn"}}) {
    SeedServer(c.version, c.status, c.message);
    ASSERT_TRUE(FromTitle(false)) << c.shot;
    Settle();
    ASSERT_TRUE(Online().serverDialog->IsShow()) << c.shot;
    SaveShot(c.shot);
    Press(c.leave);
    Seconds(0.6f);
    if (Manager().GetNowScene() == Scene::ONLINE_BATTLE && !Manager().GetFadeFlg()) {
      EXPECT_EQ(ActiveLayers(), "M") << "the notice's continue button starts as usual";
      SaveShot("online-12-after-notice.png");
      Settle();
      ASSERT_TRUE(Online().accessFailedDialog->IsOpen()) << "the lobby's login needs a signed-up school";
      Online().accessFailedDialog->ClickHide();
    }
    ASSERT_TRUE(LeftForTitle()) << c.shot;
  }
  Seconds(2.0f);
  SaveShot("online-13-back-at-title.png");
}

}  // namespace
}  // namespace online_testing
