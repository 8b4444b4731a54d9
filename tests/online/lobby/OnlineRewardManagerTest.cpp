/*
 * Checks the uniforms granted for total wins and the list that shows which of them were received.
 * Showing the reward pop-up looks for a due reward without a received flag, grants it and sets the
 * flag; closing the pop-up looks again, so several due rewards appear one after another. The flags
 * in the preferences decide what is granted and what the list marks, while the stock in the save
 * data just counts uniforms. Rewards 0 to 5 stand for 20, 50, 100, 200, 500 and 1000 wins and give
 * uniforms 32 to 37.
 */
#include "online/lobby/OnlineRewardManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "data/dressing/CharaUniform.h"
#include "tests/online/lobby/LobbyDialogFixture.h"

namespace online_testing {
namespace {

class OnlineRewardManagerTest : public LobbyDialogFixture {
 protected:
  std::string Heading() { return Reward().mHeadingText->text(); }
  // Shows the chain's pop-ups one after another, closing each; the headings seen, in order.
  std::vector<std::string> RunChain() {
    std::vector<std::string> seen;
    Reward().ShowRewardDialog();
    // The limit of ten ends the loop if the pop-up never closes; the six rewards stay well below
    // it.
    while (Reward().IsShowDialog() && seen.size() < 10) {
      Seconds(0.3f);
      EXPECT_TRUE(Reward().mRewardDialog->activeSelf());
      EXPECT_FLOAT_EQ(Reward().mRewardDialog->transform().localScale().x, 1.0f);
      seen.push_back(Heading());
      Press("OnlineRewardManager/RewardDialog/CloseBtn");
      // The next reward is looked for after the closing animation, so the loop condition may be
      // read only after this wait.
      Seconds(0.3f);
    }
    EXPECT_FALSE(Reward().mRewardDialog->activeSelf());
    return seen;
  }
  // The position in the result is the reward's number: index 0 is uniform 32 and index 5 is
  // uniform 37.
  std::vector<int> Stock() {
    std::vector<int> stock;
    for (int uniform = 32; uniform <= 37; ++uniform) stock.push_back(GameSaveData::GetUniformHaveNum(uniform));
    return stock;
  }
};

TEST_F(OnlineRewardManagerTest, EachDueUniformIsGrantedOnceInOrderOnePopUpAfterAnother) {
  struct Case {
    int totalWin;
    std::vector<std::string> headings;
    std::vector<int> stock;
  };
  RegisterTeam(0, SchoolData::GenderType::FEMALE);
  // The cases build on one another in the same save. The second 20 grants nothing because its
  // reward was received in the case before, and 120 wins then bring just the rewards for 50 and
  // 100.
  for (const Case& c : {Case{19, {}, {0, 0, 0, 0, 0, 0}}, Case{20, {"20勝報酬!!"}, {1, 0, 0, 0, 0, 0}},
                        Case{20, {}, {1, 0, 0, 0, 0, 0}},
                        Case{120, {"50勝報酬!!", "100勝報酬!!"}, {1, 1, 1, 0, 0, 0}},
                        Case{1000, {"200勝報酬!!", "500勝報酬!!", "1000勝報酬!!"}, {1, 1, 1, 1, 1, 1}},
                        Case{5000, {}, {1, 1, 1, 1, 1, 1}}}) {
    SetTotals(c.totalWin, 0, 0);
    EXPECT_EQ(RunChain(), c.headings) << c.totalWin;
    EXPECT_EQ(Stock(), c.stock) << c.totalWin;
  }
  for (int no = 0; no < 6; ++no) EXPECT_EQ(Pref(OnlineRewardManager::RewardKey(no).c_str()), 1) << no;
  EXPECT_EQ(Reward().charaObj->gameObject().transform().parent(), &Reward().mEraserCreateAnchor->transform());
}

TEST_F(OnlineRewardManagerTest, AFirstCheckAt120WinsGrants32Then33Then34) {
  SetTotals(120, 0, 0);
  // The extra parentheses keep the commas inside the braces from splitting the macro's arguments.
  EXPECT_EQ(RunChain(), (std::vector<std::string>{"20勝報酬!!", "50勝報酬!!", "100勝報酬!!"}));
  EXPECT_EQ(Stock(), (std::vector<int>{1, 1, 1, 0, 0, 0}));
  EXPECT_EQ(log.Count("報酬獲得"), 3u);
}

TEST_F(OnlineRewardManagerTest, TheReceivedFlagDecidesNotTheStockWhichStaysWithinItsCap) {
  // Reward 0 is marked received although the stock of uniform 32 is 0, so a grant that went by the
  // stock would hand it out here.
  SetPref(OnlineRewardManager::RewardKey(0).c_str(), 1);
  // Four is the most the stock can hold: reward 1 is still shown and flagged, but the number stays
  // at 4.
  GameSaveData::SetUniformHaveNum(33, 4);
  SetTotals(50, 0, 0);
  EXPECT_EQ(RunChain(), (std::vector<std::string>{"50勝報酬!!"}));
  EXPECT_EQ(GameSaveData::GetUniformHaveNum(32), 0) << "a received reward is not granted again";
  EXPECT_EQ(GameSaveData::GetUniformHaveNum(33), 4);
  EXPECT_TRUE(OnlineRewardManager::IsAlreadyGetReward(1));
}

TEST_F(OnlineRewardManagerTest, ASecondCloseWhileThePopUpShrinksChecksOnlyOnce) {
  SetTotals(50, 0, 0);
  Reward().ShowRewardDialog();
  Seconds(0.3f);
  Reward().CloseDialog();
  // The first close has already begun the shrinking, so this one must be ignored. The log then
  // holds two grants, the 20-win reward from Show and the 50-win reward from the one check after
  // closing.
  Reward().CloseDialog();
  Seconds(0.3f);
  EXPECT_EQ(Heading(), "50勝報酬!!");
  EXPECT_TRUE(Reward().IsShowDialog());
  EXPECT_EQ(log.Count("報酬獲得"), 2u);
}

// The list's marks follow the received flags; its models wear the six uniforms for the
// registered team's gender and are dressed again only when that gender changes.
TEST_F(OnlineRewardManagerTest, TheListMarksReceivedRewardsAndDressesItsModelsForTheTeam) {
  // With 1000 wins all six rewards are due, but just 1 and 3 carry the received flag, so a mark on
  // any other row would mean the list goes by wins.
  SetTotals(1000, 0, 0);
  SetPref(OnlineRewardManager::RewardKey(1).c_str(), 1);
  SetPref(OnlineRewardManager::RewardKey(3).c_str(), 1);
  Press("OnlineMain/Frame/ButtonFrame/RewardBt");
  Seconds(0.3f);
  OnlineRewardListManager& list = RewardList();
  EXPECT_TRUE(list.IsShowDialog());
  EXPECT_FLOAT_EQ(list.mRewardDialog->transform().localScale().x, 1.0f);
  std::vector<bool> marks;
  for (const auto& mark : list.mSettledMark) marks.push_back(mark->activeSelf());
  EXPECT_EQ(marks, (std::vector<bool>{false, true, false, true, false, false})) << "due is not received";
  for (const auto& anchor : list.charaAnchors) EXPECT_EQ(anchor->ChildCount(), 0u) << "no team is registered: no models";
  Press("OnlineRewardListManager/RewardList/CloseBtn");
  Seconds(0.3f);
  EXPECT_FALSE(list.mRewardDialog->activeSelf());

  // The team sits in slot 2, so the gender has to be read from the registered slot and not from
  // slot 0.
  RegisterTeam(2, SchoolData::GenderType::FEMALE);
  Press("OnlineMain/Frame/ButtonFrame/RewardBt");
  Seconds(0.3f);
  // A shorter list must stop the test here, before the loop indexes six entries.
  ASSERT_EQ(list.charaUniforms.size(), 6u);
  for (std::size_t no = 0; no < 6; ++no) {
    ASSERT_TRUE(list.charaUniforms[no]) << no;
    EXPECT_EQ(list.charaUniforms[no]->gameObject().transform().parent(), &list.charaAnchors[no]->transform());
  }
  EXPECT_TRUE(list.befIsFemale);
  // Kept to compare addresses after the gender change: the same pointer shows that the model was
  // not built anew.
  CharaUniform* first = list.charaUniforms[0].get();
  Press("OnlineRewardListManager/RewardList/CloseBtn");
  Seconds(0.3f);
  SchoolData::SetGenderType(2, SchoolData::GenderType::MALE);
  Press("OnlineMain/Frame/ButtonFrame/RewardBt");
  Seconds(0.3f);
  EXPECT_FALSE(list.befIsFemale);
  EXPECT_EQ(list.charaUniforms[0].get(), first) << "the models are kept and dressed again";
}

TEST_F(OnlineRewardManagerTest, TheListIgnoresItsButtonWhileTheHelpShows) {
  Press("HelpBtn");
  Seconds(0.5f);
  ASSERT_TRUE(Online().helpDialog->showFlg);
  // The handler is called directly, so the refusal has to come from its own check and not from the
  // help covering the button.
  RewardList().ClickRewardList();
  EXPECT_FALSE(RewardList().IsShowDialog());
}

}  // namespace
}  // namespace online_testing
