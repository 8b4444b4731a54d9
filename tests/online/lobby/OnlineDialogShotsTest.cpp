/*
 * Walks through the lobby's pop-ups in one run and saves a picture of each: battle result, doubled
 * points, reward, battle while away, reward list and point purchase. The steps share one save and
 * one lobby, so each dialog has to be closed before the next one is opened. The waits give the
 * opening and closing animations time to finish before a picture is taken.
 */
#include <gtest/gtest.h>

#include "tests/online/lobby/LobbyDialogFixture.h"

namespace online_testing {
namespace {

// The lobby's pop-ups as a player sees them, one picture each.
class OnlineDialogShotsTest : public LobbyDialogFixture {};

TEST_F(OnlineDialogShotsTest, BattleWhileAwayRewardListAndPointDialogs) {
  RegisterTeam(0, SchoolData::GenderType::FEMALE);
  My().weeklyWin = 3;
  My().weeklyLose = 1;
  // Twenty wins make the first reward due, which is why hiding the battle dialog further down
  // brings up the reward pop-up.
  SetTotals(20, 4, 1);
  FinishBattle(0);
  ASSERT_TRUE(Battle().ShowBattleResult());
  Seconds(1.0f);
  SaveShot("online_dialog_battle_win.png");
  Press("OnlineBattleDialog/Dialog0/DoublePointBtn");
  adverts->FinishVideo(true);
  Seconds(1.2f);
  SaveShot("online_dialog_battle_doubled.png");
  Battle().Hide();
  Seconds(0.6f);
  ASSERT_TRUE(Reward().IsShowDialog());
  SaveShot("online_dialog_reward.png");
  Reward().CloseDialog();
  Seconds(0.5f);

  SetBefore(0, 0, 0);
  SetTotals(25, 3, 0);
  Battle().Show(OnlineBattleDialog::DIALOG_TYPE::BATTLE_LEFT);
  Seconds(0.6f);
  SaveShot("online_dialog_while_away.png");
  BackKey();
  Seconds(0.6f);
  // A reward pop-up left open here would lie over the lobby and spoil the reward list's picture.
  if (Reward().IsShowDialog()) {
    Reward().CloseDialog();
    Seconds(0.5f);
  }

  Press("OnlineMain/Frame/ButtonFrame/RewardBt");
  Seconds(0.5f);
  SaveShot("online_dialog_reward_list.png");
  Press("OnlineRewardListManager/RewardList/CloseBtn");
  Seconds(0.5f);

  GameSaveData::SetHavePoint(1200);
  // The dialog is shown directly instead of through the search button, so the state that goes with
  // it is set by hand.
  Online().onlineMain->stateType = OnlineMain::STATE_TYPE::POINT_DIALOG;
  Point().Show();
  Seconds(0.5f);
  SaveShot("online_dialog_point.png");
}

}  // namespace
}  // namespace online_testing
