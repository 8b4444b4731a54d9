/*
 * Checks the server dialog's three forms, a notice, a required update and a stopped service, on
 * the running online screen with no layer shown behind them. Each test opens one form through
 * Open, answers by its button or by ClickHide, and reads whether the dialog closed, a layer came
 * up or the title followed.
 */
#include "online/OnlineServerDialog.h"

#include <gtest/gtest.h>

#include "engine/sprite/RichLabel.h"
#include "framework/core/Define.h"
#include "tests/online/OnlineFixture.h"

namespace online_testing {
namespace {

using SERVER = OnlineServerDialog::DIALOG_TYPE;

class OnlineServerDialogTest : public OnlineFixture {
 protected:
  void SetUp() override {
    OnlineFixture::SetUp();
    SetPref(Scene_Online::DEFINE_SIGN_UP, 0);
    // Routes the entry to the ranking, and later makes the notice's start button route there
    // again, hence the "R" expected.
    SetPref(Scene_Online::DEFINE_OPEN_RANKING, 1);
    Enter();
    Settle();
    Online().onlineRanking->Hide(0);
    // With both states at NONE and no layer shown, the screen stands as it does before its first
    // routing, when the clock step opens this dialog.
    Online().StateType = Online().StateTypeBefore = STATE::NONE;
    Seconds(0.1f);
  }
  OnlineServerDialog& Server() { return *Online().serverDialog; }
  void Open(SERVER type, const std::string& text = "") {
    Server().Show(type, text);
    // Runs 36 frames so the opening has ended before a test reads the scale as 1.
    Seconds(0.6f);
  }
};

TEST_F(OnlineServerDialogTest, ANoticeShowsItsTextAndContinuesAsANormalStart) {
  Open(SERVER::SERVER_MESSAGE, "本日メンテナンスがあります");
  EXPECT_TRUE(Server().dialog[1]->activeSelf());
  EXPECT_FLOAT_EQ(Server().dialog[1]->transform().localScale().x, 1.0f);
  EXPECT_EQ(Server().message->text(), "本日メンテナンスがあります");
  BackKey();
  Seconds(0.6f);
  EXPECT_TRUE(Server().IsShow()) << "no layer is active: the back key does nothing";
  EXPECT_EQ(Manager().GetNowScene(), Scene::ONLINE_BATTLE);
  Press("OnlineServerDialog/Message/StartBtn");
  Seconds(0.6f);
  EXPECT_FALSE(Server().IsShow());
  EXPECT_FALSE(Server().dialog[1]->activeSelf());
  EXPECT_EQ(ActiveLayers(), "R") << "routed as after a normal start";
}

TEST_F(OnlineServerDialogTest, TheStorePageLeavesTheDialogOpenAndTitleLeaves) {
  Open(SERVER::SERVER_VERSION);
  Press("OnlineServerDialog/Version/MarketBtn");
  ASSERT_EQ(urls->opened().size(), 1u);
  EXPECT_EQ(urls->opened()[0], Define::StoreUrl());
  Seconds(0.6f);
  EXPECT_TRUE(Server().IsShow());
  Press("OnlineServerDialog/Version/TitleBtn");
  EXPECT_TRUE(LeftForTitle());
}

TEST_F(OnlineServerDialogTest, AStoppedServiceShowsItsTextAndOnlyLeads) {
  Open(SERVER::SERVER_ERROR, "サービスを停止しています");
  EXPECT_EQ(Server().error->text(), "サービスを停止しています");
  EXPECT_EQ(Online().gameObject().FindChild("OnlineServerDialog/Error/StartBtn"), nullptr);
  // Called directly because this form has no start button; closing it routes nowhere, unlike the
  // notice, so no layer appears.
  Server().ClickHide();
  Seconds(0.6f);
  EXPECT_FALSE(Server().dialog[2]->activeSelf());
  EXPECT_EQ(ActiveLayers(), "");
}

}  // namespace
}  // namespace online_testing
