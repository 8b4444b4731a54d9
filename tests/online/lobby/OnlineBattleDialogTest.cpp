/*
 * Checks what the battle dialog pays, shows and leaves stored after a played battle and after
 * battles fought while the player was away. A played battle is a stored result plus a pending
 * mark; showing it pays the points and clears the mark, so the mark decides whether a battle is
 * still owed. Points are credited at once while the faces and the reward text animate, so the
 * tests read the balance directly but let time run before they look at the screen.
 */
#include "online/lobby/OnlineBattleDialog.h"

#include <gtest/gtest.h>

#include "backend/dialogs/OnlineAccessFailedDialog.h"
#include "framework/character/CharacterManager.h"
#include "framework/debug/ObjectStress.h"
#include "framework/widgets/SlicedSpriteController.h"
#include "tests/online/lobby/LobbyDialogFixture.h"

namespace online_testing {
namespace {

using TYPE = OnlineBattleDialog::DIALOG_TYPE;

// Adds the shortcuts for showing a stored result, making a login fail and reading the reward text
// as a number.
class OnlineBattleDialogTest : public LobbyDialogFixture {
 protected:
  // A battle face with the stored result, popped in.
  void ShowResult(int result) {
    // The result and its mark must be stored first, since a battle that is not pending shows
    // nothing. The 0.6 seconds let the face reach full size.
    FinishBattle(result);
    ASSERT_TRUE(Battle().ShowBattleResult());
    Seconds(0.6f);
  }
  // The store forgets the school, so the next login fails.
  void LoseServerRecords() {
    // Both the weekly and the user records go, so no trace of the school is left for a login to
    // find.
    auto* local = dynamic_cast<engine::LocalDataStore*>(&program->dataStore());
    ASSERT_NE(local, nullptr);
    local->backend().DeleteAll("WeeklyData");
    local->backend().DeleteAll("UserData");
  }
  std::string WinReward() { return Battle().battleWinReward->text(); }
  // The number the reward text shows.
  static int Shown(const std::string& reward) {
    // Cuts off the colour tag; the number parse then stops at the first character that is not a
    // digit, so "150Point" gives 150.
    const std::string prefix = "<color=#FF8282FF>";
    return std::stoi(reward.substr(prefix.size()));
  }
};

TEST_F(OnlineBattleDialogTest, EachResultPaysItsPointsOnceWithTheWeeklyRecordAndTheGuide) {
  struct Case {
    int result;
    TYPE face;
    int points;
    CharacterManager::FaceType guide;
  };
  My().weeklyWin = 4;
  My().weeklyLose = 2;
  for (const Case& c : {Case{0, TYPE::BATTLE_WIN, 150, CharacterManager::FaceType::SP_1},
                        Case{1, TYPE::BATTLE_LOSE, 50, CharacterManager::FaceType::SP_3},
                        Case{2, TYPE::BATTLE_DRAW, 70, CharacterManager::FaceType::SP_2}}) {
    // Set again for every result, so the gain is measured from 1000: 1150 for a win, 1050 for a
    // loss and 1070 for a draw.
    GameSaveData::SetHavePoint(1000);
    ShowResult(c.result);
    EXPECT_EQ(GameSaveData::GetHavePoint(), 1000 + c.points) << c.result;
    EXPECT_TRUE(Face(c.face).activeSelf()) << c.result;
    EXPECT_FLOAT_EQ(Face(c.face).transform().localScale().x, 1.0f) << c.result;
    EXPECT_EQ(Face(c.face).FindChild("Result")->GetComponent<engine::RichLabel>()->text(),
              "<size=45>週の戦績</size> 4勝2敗");
    EXPECT_EQ(Face(c.face).FindChild("Reward")->GetComponent<engine::RichLabel>()->text(),
              OnlineBattleDialog::PointText(c.points));
    EXPECT_TRUE(CharacterManager::Instance()->IsActiveChara()) << c.result;
    EXPECT_EQ(CharacterManager::Instance()->faceType, c.guide) << c.result;
    EXPECT_FALSE(OnlineBattleDialog::IsBattlePayPending());
    // The first showing cleared the pending mark, so the repeat call returns false and the balance
    // below stays as it was.
    EXPECT_FALSE(Battle().ShowBattleResult()) << "a paid battle is not paid again";
    EXPECT_EQ(GameSaveData::GetHavePoint(), 1000 + c.points);
    // Closing is animated too; the face and the guide are switched off only after it, hence the
    // half second.
    BackKey();
    Seconds(0.5f);
    EXPECT_FALSE(Battle().IsShowDialog());
    EXPECT_FALSE(Face(c.face).activeSelf());
    EXPECT_FALSE(CharacterManager::Instance()->IsActiveChara());
  }
  // Spelled out in full because the checks above build their expected text with the same function
  // and would not notice a change of format.
  EXPECT_EQ(OnlineBattleDialog::PointText(150), "<color=#FF8282FF>150Point</color><size=39><color=#FFFFFFFF> を</color></size>");
}

// The call returns false yet still clears the pending mark; otherwise a match without a result
// would be owed for good.
TEST_F(OnlineBattleDialogTest, AMatchThatLeftNoResultPaysAndShowsNothing) {
  GameSaveData::SetHavePoint(10);
  FinishBattle(OnlineBattleDialog::BATTLE_NO_RESULT);
  EXPECT_TRUE(OnlineBattleDialog::IsBattlePayPending());
  EXPECT_FALSE(Battle().ShowBattleResult());
  Seconds(0.6f);
  EXPECT_FALSE(Battle().IsShowDialog());
  EXPECT_EQ(GameSaveData::GetHavePoint(), 10);
  EXPECT_FALSE(OnlineBattleDialog::IsBattlePayPending()) << "the unfinished battle is settled";
}

// A login that fails after the battle pays nothing; the battle stays owed through a restart.
TEST_F(OnlineBattleDialogTest, ABattleStaysOwedUntilALoginPaysIt) {
  FinishBattle(2);
  program.reset();
  Launch();
  // Comes after the relaunch because the records are deleted through the new program's store.
  LoseServerRecords();
  Enter();
  Settle();
  ASSERT_TRUE(Online().accessFailedDialog->IsOpen()) << "the login failed";
  ASSERT_TRUE(OnlineBattleDialog::IsBattlePayPending());
  // Calls the dialog directly to show that the battle can still be paid: the balance started at 0
  // and a draw is worth 70.
  EXPECT_TRUE(Battle().ShowBattleResult());
  EXPECT_EQ(GameSaveData::GetHavePoint(), 70);
}

TEST_F(OnlineBattleDialogTest, AVideoDoublesAWinOnceAndTheRewardCountsUpTo300) {
  ShowResult(0);
  ASSERT_EQ(GameSaveData::GetHavePoint(), 150);
  Press("OnlineBattleDialog/Dialog0/DoublePointBtn");
  ASSERT_EQ(adverts->videoShows, 1);
  adverts->FinishVideo(true);
  // The second 150 is credited as soon as the video ends; only the text takes time, lying between
  // 150 and 300 after half a second and done by 1.1 seconds.
  EXPECT_EQ(GameSaveData::GetHavePoint(), 300);
  Seconds(0.5f);
  EXPECT_GT(Shown(WinReward()), 150);
  EXPECT_LT(Shown(WinReward()), 300);
  Seconds(0.6f);
  EXPECT_EQ(WinReward(), OnlineBattleDialog::PointText(300));
  // The buttons of all the faces are dimmed and stop pulsing, not just the one that was pressed.
  for (const auto& button : Battle().doublePointButton) {
    EXPECT_FLOAT_EQ(button->ColorA(), 0.5f);
    EXPECT_FALSE(button->gameObject().GetComponent<ObjectStress>()->enabled());
  }
  Press("OnlineBattleDialog/Dialog0/DoublePointBtn");
  EXPECT_EQ(adverts->videoShows, 1) << "a doubled showing ignores the button";
  EXPECT_EQ(GameSaveData::GetHavePoint(), 300);
}

TEST_F(OnlineBattleDialogTest, AVideoWithoutRewardOrWithoutAVideoLeavesTheButtonForAnotherTry) {
  ShowResult(1);
  Press("OnlineBattleDialog/Dialog1/DoublePointBtn");
  adverts->Fire(AdManager::AdUnit::REWARDED, engine::AdvertEventType::ShowFailed);
  EXPECT_TRUE(Message("視聴に失敗\nしました"));
  EXPECT_EQ(GameSaveData::GetHavePoint(), 50);
  // The failure message is closed and given time to go before the button is pressed again.
  DM::Instance()->ClickButton(0);
  Seconds(0.6f);
  Press("OnlineBattleDialog/Dialog1/DoublePointBtn");
  EXPECT_EQ(adverts->videoShows, 2) << "a failed video may be tried again";
  adverts->FinishVideo(true);
  EXPECT_EQ(GameSaveData::GetHavePoint(), 100);

  // A new showing after a doubled one proves that the used-up state does not carry over.
  Battle().Hide();
  Seconds(0.5f);
  ShowResult(2);
  // With no video ready the press ends in a message and starts nothing, so the count of shows
  // stays at 2.
  adverts->videoReady = false;
  Press("OnlineBattleDialog/Dialog2/DoublePointBtn");
  EXPECT_TRUE(Message("現在動画が視聴\nできません\nしばらくしてから\nお試しください"));
  EXPECT_EQ(adverts->videoShows, 2);
  EXPECT_FLOAT_EQ(Battle().doublePointButton[2]->ColorA(), 1.0f) << "each showing starts with usable buttons";
}

TEST_F(OnlineBattleDialogTest, ClosingDuringTheCountUpStopsItWithTheDoubledPointsKept) {
  ShowResult(0);
  Press("OnlineBattleDialog/Dialog0/DoublePointBtn");
  adverts->FinishVideo(true);
  Seconds(0.2f);
  Battle().Hide();
  Seconds(0.4f);
  // Taken once the dialog has closed; by the end of the further second an unstopped count would
  // have reached 300.
  const std::string stopped = WinReward();
  Seconds(1.0f);
  EXPECT_EQ(WinReward(), stopped);
  EXPECT_LT(Shown(stopped), 300);
  EXPECT_EQ(GameSaveData::GetHavePoint(), 300);
}

// Totals above the values stored at the last login, the points paid, and the texts shown.
TEST_F(OnlineBattleDialogTest, WhileAwayBattlesPayCappedCountsAndNothingWhenTheSumIsNotPositive) {
  // A win pays 50, a loss 10 and a draw 20, with wins and draws counted up to 20. So 25 wins and 3
  // losses give 20 x 50 + 3 x 10 = 1030, while the opponents' number stays uncapped at 28.
  // Negative differences are not raised to zero: 1 win and -10 losses give 50 - 100 = -50, which
  // pays nothing.
  struct Case {
    int win, lose, draw;
    int sum, paid;
    const char* opponents;
    const char* record;
  };
  for (const Case& c : {Case{25, 3, 0, 1030, 1030, "28", "20勝3敗"}, Case{0, 0, 0, 0, 0, "0", "0勝0敗"},
                        Case{0, 0, 30, 400, 400, "30", "0勝0敗"}, Case{2, -3, 0, 70, 70, "-1", "2勝-3敗"},
                        Case{1, -10, 0, -50, 0, "-9", "1勝-10敗"}}) {
    const std::string label = std::to_string(c.win) + "/" + std::to_string(c.lose) + "/" + std::to_string(c.draw);
    GameSaveData::SetHavePoint(0);
    SetBefore(100, 50, 10);
    SetTotals(100 + c.win, 50 + c.lose, 10 + c.draw);
    Battle().Show(TYPE::BATTLE_LEFT);
    Seconds(0.6f);
    EXPECT_EQ(GameSaveData::GetHavePoint(), c.paid) << label;
    // A sum of zero or less keeps the dialog closed, yet its texts are still filled in, so they
    // can be compared in every case.
    EXPECT_EQ(Battle().IsShowDialog(), c.paid > 0) << label;
    EXPECT_EQ(Face(TYPE::BATTLE_LEFT).activeSelf(), c.paid > 0) << label;
    EXPECT_EQ(Battle().battleLeftNum->text(), std::string("<color=#FF8282FF>") + c.opponents + "人</color>と対戦して\n")
        << label;
    EXPECT_EQ(Battle().battleLeftResult->text(), c.record) << label;
    EXPECT_EQ(Battle().battleLeftReward->text(), OnlineBattleDialog::PointText(c.sum)) << label;
    EXPECT_FALSE(CharacterManager::Instance()->IsActiveChara()) << "no guide on the while-away face";
    EXPECT_EQ(Pref(OnlineMain::DEFINE_BEFORE_WIN), 100) << "the lobby stores the totals, not the dialog";
    if (c.paid > 0) Battle().Hide();
    Seconds(0.5f);
  }
}

// The close button asks for a store review when the last battle was won; the back key never.
// Either way the win-count reward check runs once the dialog has gone.
TEST_F(OnlineBattleDialogTest, ClosingAsksForAReviewOnlyByTheButtonAfterAWinAndThenChecksTheRewards) {
  struct Case {
    int result;
    bool whileAway;
    bool backKey;
    bool review;
  };
  // Exactly 20 wins make the first win-count reward due, so the first close brings up the reward
  // dialog and later ones find it already granted.
  SetTotals(20, 0, 0);
  bool first = true;
  for (const Case& c : {Case{0, false, false, true}, Case{0, false, true, false}, Case{1, false, false, false},
                        Case{0, true, false, true}, Case{0, true, true, false}}) {
    const std::string label = std::to_string(c.result) + (c.whileAway ? " away" : " battle") + (c.backKey ? " back" : " button");
    if (c.whileAway) {
      // The while-away face also goes by the stored result of the last battle when it decides on
      // the review.
      SetPref(OnlineBattleDialog::DEFINE_BATTLE_RESULT, c.result);
      // One win above the stored total gives a positive sum of 50, without which the dialog would
      // not open.
      SetBefore(19, 0, 0);
      Battle().Show(TYPE::BATTLE_LEFT);
      Seconds(0.6f);
    } else {
      ShowResult(c.result);
    }
    ASSERT_TRUE(Battle().IsShowDialog()) << label;
    // Cleared just before closing, so the count below covers only what the close itself logs.
    log.Clear();
    if (c.backKey) {
      BackKey();
    } else {
      Press("OnlineBattleDialog/Dialog" + std::to_string(static_cast<int>(Battle().dialogType)) + "/CloseBtn");
    }
    EXPECT_FALSE(Battle().IsShowDialog()) << label;
    EXPECT_EQ(log.Count("review"), c.review ? 1u : 0u) << label;
    // The reward check waits for the closing animation, so its dialog cannot be looked for at
    // once.
    Seconds(0.5f);
    EXPECT_EQ(Reward().IsShowDialog(), first) << label << ": only the first check finds the 20-win uniform due";
    first = false;
    // Whatever the close brought up is dismissed here, so the next case starts from the bare
    // lobby.
    if (Reward().IsShowDialog()) {
      Reward().CloseDialog();
      Seconds(0.5f);
    }
    if (DM::Instance()->IsOpen()) {
      DM::Instance()->ClickButton(1);
      Seconds(0.6f);
    }
  }
  EXPECT_TRUE(OnlineRewardManager::IsAlreadyGetReward(0)) << "the first close granted the 20-win uniform";
  EXPECT_EQ(GameSaveData::GetUniformHaveNum(32), 1);
}

}  // namespace
}  // namespace online_testing
