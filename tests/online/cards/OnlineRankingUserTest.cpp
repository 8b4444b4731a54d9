/*
 * Drives a ranking card built by hand, without the ranking screen, and checks the texts it writes
 * from a row and the moments at which it accepts a show or a close. The constructor assembles the
 * object with its labels and frames; the tests then call Show and step the engine to let the
 * card's delayed work happen. Opening completes some frames after Show and closing some frames
 * after ClickHide. A close that comes before the first, or a show that comes before the second, is
 * ignored.
 */
#include "online/cards/OnlineRankingUser.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/sprite/RichLabel.h"
#include "engine/sprite/TextMesh.h"

namespace {

class OnlineRankingUserTest : public ::testing::Test {
 protected:
  OnlineRankingUserTest() {
    // Built inactive, as a template is, so that the first enable sees its references.
    auto* object = engine::GameObject::Create("RankingUser");
    object->SetActive(false);
    card = object->AddComponent<OnlineRankingUser>();
    auto mesh = [&](const char* name) {
      return engine::GameObject::Create(name, object)->AddComponent<engine::TextMesh>();
    };
    card->textAchieve = mesh("Achieve");
    card->textName = mesh("Name");
    card->textAddress = mesh("Address");
    card->textSchoolFounding = mesh("Year");
    card->textNum = mesh("Num");
    card->textWeekBattle = engine::GameObject::Create("Week", object)->AddComponent<engine::RichLabel>();
    card->textTotalBattle = engine::GameObject::Create("Total", object)->AddComponent<engine::RichLabel>();
    card->Frame = engine::GameObject::Create("Frame", object);
    card->dialog = engine::GameObject::Create("Dialog", object);
    object->SetActive(true);
    // The card gets one frame after its activation, so a test starts with its first-frame work
    // done.
    Frames(1);
  }
  void Frames(int n) {
    // The step is fixed, so Frames(8) is about 0.13 s and Frames(20) a third of a second.
    for (int i = 0; i < n; ++i) engine_.Step(1.0f / 60.0f);
  }
  // A valid row that the tests copy and alter. Both achievement numbers are 0 and the link is 7,
  // which should leave の as the only visible part of the title.
  static UserData Row() {
    UserData row;
    row.schoolData.schoolName = "七星学園";
    row.schoolData.address = 12;
    row.schoolData.foundationDay = 1920;
    row.schoolData.achieve1 = 0;
    row.schoolData.achieve2 = 0;
    row.schoolData.achieveLink = 7;
    row.schoolData.totalWin = 30;
    row.schoolData.totalLose = 9;
    row.weeklyData.weeklyWin = 5;
    row.weeklyData.weeklyLose = 2;
    return row;
  }

  engine::Engine engine_;
  OnlineRankingUser* card = nullptr;
};

TEST_F(OnlineRankingUserTest, ShowsTheRowWithItsRankAndTheLinkWordAlone) {
  EXPECT_FALSE(card->Frame->activeSelf()) << "hidden from the first enable";
  // The rank is passed counting from zero: 0 shows as 1位, 4 as 5位 and 9 as 10位.
  card->Show(Row(), 0);
  EXPECT_EQ(card->textNum->text(), "1位");
  EXPECT_EQ(card->textAchieve->text(), "<color=#FFFF00FF></color>の<color=#FFFF00FF></color>");
  EXPECT_EQ(card->textAddress->text(), "東京");
  EXPECT_EQ(card->textSchoolFounding->text(), "1920年");
  EXPECT_EQ(card->textWeekBattle->text(), "5勝2敗");
  EXPECT_EQ(card->textTotalBattle->text(), "30勝9敗");
  // Show writes the texts at once, but the flag rises only during the following frames; until then
  // a close is refused.
  EXPECT_FALSE(card->showFlg);
  Frames(8);
  EXPECT_TRUE(card->showFlg);
  EXPECT_TRUE(card->IsShowDialog());
  EXPECT_TRUE(card->deleteOkFlg);
}

TEST_F(OnlineRankingUserTest, OpenAndCloseFlagsRefuseEarlyPresses) {
  card->Show(Row(), 4);
  card->ClickHide();
  EXPECT_TRUE(card->Frame->activeSelf()) << "no close before the model is dressed";
  UserData other = Row();
  other.schoolData.schoolName = "別の学校";
  card->Show(other, 9);
  EXPECT_EQ(card->textNum->text(), "5位") << "a second show while open is ignored";
  Frames(8);
  card->ClickHide();
  EXPECT_FALSE(card->showFlg);
  EXPECT_FALSE(card->Frame->activeSelf());
  card->Show(other, 9);
  EXPECT_EQ(card->textNum->text(), "5位") << "ignored while still closing";
  // Closing hides the frame immediately, while the dialog still counts as shown for some frames
  // more. Only after that does the same Show call take effect.
  Frames(20);
  EXPECT_FALSE(card->IsShowDialog());
  card->Show(other, 9);
  EXPECT_EQ(card->textNum->text(), "10位");
}

TEST_F(OnlineRankingUserTest, AHostileRowIsShownSafely) {
  UserData row = Row();
  row.schoolData.schoolName = "<size=200>巨大な名前がここに続く</size>";
  row.schoolData.address = -5;
  row.schoolData.uniformNo = -3;
  row.schoolData.genderNo = 7;
  // 300 lies outside the title table, so the whole title falls back to 初心者 and the link is
  // dropped, although link 7 is valid.
  row.schoolData.achieve1 = 300;
  card->Show(row, 0);
  EXPECT_EQ(card->textName->text().find("<size"), std::string::npos);
  EXPECT_EQ(card->textAddress->text(), "北海道");
  EXPECT_EQ(card->uniformNo, 0);
  EXPECT_EQ(card->genderNo, 0);
  EXPECT_EQ(card->textAchieve->text(), "<color=#FFFF00FF>初心者</color><color=#FFFF00FF></color>");
}

}  // namespace
