/*
 * Checks the dialog that sells one more battle for 100 points when the day's free ones are used
 * up. Its button either takes the points or, when the balance is too low, leaves them and opens a
 * message that leads to the free points dialog. Both ways hide the dialog and put the lobby back
 * to NONE, as the close button does. The balance lives in the save data, and the dialog's text has
 * to follow it.
 */
#include "online/lobby/OnlinePointDialog.h"

#include <gtest/gtest.h>

#include "services/points/PointGetManager.h"
#include "tests/online/lobby/LobbyDialogFixture.h"

namespace online_testing {
namespace {

using LOBBY = OnlineMain::STATE_TYPE;

class OnlinePointDialogTest : public LobbyDialogFixture {
 protected:
  // The lobby's rival search when no free battle is left.
  void Open(int balance) {
    // Balance and state are set before Show, as the dialog opens with the current balance in its
    // text.
    GameSaveData::SetHavePoint(balance);
    Online().onlineMain->stateType = LOBBY::POINT_DIALOG;
    Point().Show();
    Seconds(0.4f);
  }
  // The manager may not exist yet, which counts as closed.
  bool PointGetOpen() { return PointGetManager::Instance() && PointGetManager::Instance()->IsOpenDialog(); }
  static constexpr const char* kShort = "ポイントが足りません\n無料でポイントを\n獲得しますか？";
};

TEST_F(OnlinePointDialogTest, OneHundredPointsBuyTheBattleAndLessOffersFreePoints) {
  struct Case {
    int balance;
    int left;
    bool shortMessage;
  };
  // The price is the border: 100 points are enough and leave 0, while 99 stay untouched and bring
  // up the message.
  for (const Case& c : {Case{100, 0, false}, Case{250, 150, false}, Case{99, 99, true}, Case{0, 0, true}}) {
    Open(c.balance);
    ASSERT_TRUE(Point().dialog->activeSelf()) << c.balance;
    EXPECT_FLOAT_EQ(Point().dialog->transform().localScale().x, 1.0f);
    EXPECT_EQ(Point().pointText->text(), std::to_string(c.balance) + " P");
    Press("OnlinePointDialog/Dialog/PointBtn");
    EXPECT_EQ(GameSaveData::GetHavePoint(), c.left) << c.balance;
    EXPECT_EQ(Message(kShort), c.shortMessage) << c.balance;
    EXPECT_FALSE(Point().IsShowDialog()) << c.balance;
    EXPECT_EQ(Online().onlineMain->stateType, LOBBY::NONE) << c.balance;
    if (!c.shortMessage) {
      EXPECT_EQ(Point().pointText->text(), std::to_string(c.left) + " P");
    }
    Seconds(0.4f);
    EXPECT_FALSE(Point().dialog->activeSelf()) << c.balance;
    if (c.shortMessage) {
      // Button 1 is the refusal and button 0 the acceptance. Closing the message also clears the
      // screen for the next case.
      DM::Instance()->ClickButton(1);
      Seconds(0.6f);
      EXPECT_FALSE(PointGetOpen()) << "いいえ only closes the message";
    }
  }
}

TEST_F(OnlinePointDialogTest, YesOpensTheFreePointsDialogUnlessTheScreenIsFading) {
  Open(40);
  Press("OnlinePointDialog/Dialog/PointBtn");
  DM::Instance()->ClickButton(0);
  Seconds(1.2f);
  EXPECT_TRUE(PointGetOpen());
  PointGetManager::Instance()->DialogContract();
  Seconds(1.0f);
  ASSERT_FALSE(PointGetOpen());

  // The scene change starts a fade, and a request for free points made during it must be dropped.
  Manager().NextScene(Scene::TITLE);
  Point().ClickPoingGet();
  EXPECT_FALSE(PointGetOpen());
}

TEST_F(OnlinePointDialogTest, TheCloseButtonReturnsTheLobbyWithNothingTaken) {
  Open(500);
  Press("OnlinePointDialog/Dialog/CloseBtn");
  EXPECT_EQ(Online().onlineMain->stateType, LOBBY::NONE);
  EXPECT_EQ(GameSaveData::GetHavePoint(), 500);
  Seconds(0.4f);
  EXPECT_FALSE(Point().dialog->activeSelf());
}

TEST_F(OnlinePointDialogTest, ItsVideoPays100Points) {
  Open(30);
  Point().PlayVideoAd();
  // The video has to have been started before its end can be reported; the reward then lifts the
  // balance from 30 to 130.
  ASSERT_EQ(adverts->videoShows, 1);
  adverts->FinishVideo(true);
  EXPECT_EQ(GameSaveData::GetHavePoint(), 130);
  EXPECT_EQ(Point().pointText->text(), "130 P");
}

}  // namespace
}  // namespace online_testing
