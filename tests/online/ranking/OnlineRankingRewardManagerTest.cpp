/*
 * Checks the chain that pays weekly ranking rewards and shows them in a dialog. A week change
 * stores the places and raises a flag; the chain then goes through the ranking kinds, 0 for wins
 * and 1 for score rate, pays what is due, and records each payment under a key made of week, kind
 * and reward type. Those keys stop a second payment, and the raised flag lets an interrupted chain
 * resume on a later visit. When nothing is left to show, the flag drops and the profile form is
 * enabled again.
 */
#include "online/ranking/OnlineRankingRewardManager.h"

#include <gtest/gtest.h>

#include "data/catalogue/ItemListManager.h"
#include "data/save/GameSaveData.h"
#include "engine/sprite/RichLabel.h"
#include "framework/widgets/SpriteController.h"
#include "tests/online/OnlineFixture.h"

namespace online_testing {
namespace {

using Reward = OnlineRankingRewardManager;
using ACHIEVE = OnlineUserData::ACHIEVE_TYPE;
constexpr int kUnranked = Reward::NOT_RANKED;

// The online screen as the program builds it, on the registration layer a week change opens.
class OnlineRankingRewardManagerTest : public OnlineFixture {
 protected:
  void SetUp() override {
    OnlineFixture::SetUp();
    Visit();
  }
  void Visit() {
    Enter();
    Settle();
  }
  // Leaving and entering again builds the screen afresh, as every visit does.
  void Revisit() {
    ChangeTo(Scene::TITLE);
    Visit();
  }
  Reward& Rewards() {
    return *Online().gameObject().FindChild("OnlineRankingRewardManager")->GetComponent<Reward>();
  }
  // What the lobby does on a week change before its message leads to the chain.
  void WeekChanged(int win, int score, int rankedWeek) {
    // The places are not necessarily taken over: while an earlier chain is pending, its own places
    // stay and the new week is kept for afterwards.
    Reward::KeepRankedPlaces(win, score, rankedWeek);
    SetPref(Reward::PREF_CHANGE_WEEK_FLG, 1);
  }
  // Passes the stored places, as they may differ from those last given to WeekChanged.
  void RunChain() {
    Rewards().ShowRewardDialog(Pref(Reward::PREF_TEMP_RANK_WIN, kUnranked), Pref(Reward::PREF_TEMP_RANK_SCORE, kUnranked));
    Seconds(0.3f);
  }
  bool DialogShown() { return Rewards().mRewardDialog->activeSelf(); }
  void CloseDialog() {
    Press("OnlineRankingRewardManager/RewardDialog/CloseBtn");
    Seconds(0.3f);
  }
  std::string ItemName(int no) { return ItemListManager::Instance()->GetData(no).name; }
};

// One wins place with what it must pay and how the dialog must show it; picture and panel are
// texture names.
struct PlaceCase {
  int place;
  int points;
  const char* word;
  int achieveLevel;  // -1: no title
  int item;
  const char* picture;
  const char* panel;
};

TEST_F(OnlineRankingRewardManagerTest, AWinsPlacePaysItsPointsTitleAndItemOnceInOneDialog) {
  // Places 1, 10 and 100 each close a tier, and 101 falls into the one below, which pays points
  // and an item but no title.
  const PlaceCase cases[] = {
      {1, 2000, "キング", 0, 20, "item_5", "item_panel_5"},
      {10, 1500, "エース", 1, 19, "item_6", "item_panel_6"},
      {100, 1000, "新星", 2, 18, "item_5", "item_panel_8"},
      {101, 500, "", -1, 17, "item_6", "item_panel_7"},
  };
  // Each case gets a week of its own, since a payment key from the previous case would otherwise
  // hold back the reward.
  int week = 300;
  for (const PlaceCase& c : cases) {
    SCOPED_TRACE(c.place);
    ++week;
    OnlineUserData::ResetStatics();
    const int points = GameSaveData::GetHavePoint();
    const int items = GameSaveData::GetItemHaveNum(c.item);
    WeekChanged(c.place, kUnranked, week);
    RunChain();
    Reward& rewards = Rewards();
    ASSERT_TRUE(DialogShown());
    // Payment happens when the dialog opens, not when it closes, so leaving the screen with the
    // dialog up loses nothing.
    EXPECT_EQ(GameSaveData::GetHavePoint(), points + c.points);
    EXPECT_EQ(GameSaveData::GetItemHaveNum(c.item), items + 1);
    EXPECT_EQ(rewards.rankingTypeText->text(), "★勝利数");
    EXPECT_EQ(rewards.rankText->text(), std::to_string(c.place) + "位");
    EXPECT_EQ(rewards.pointText->text(), std::to_string(c.points) + "P");
    EXPECT_EQ(rewards.achieveNameText->text(), c.word);
    EXPECT_EQ(rewards.batNameText->text(), ItemName(c.item));
    EXPECT_EQ(rewards.itemSprite->TextureName(), c.picture);
    EXPECT_EQ(rewards.itemObj->TextureName(), c.panel);
    EXPECT_EQ(Pref(Reward::RewardKey(week, 0, Reward::ITEM).c_str()), 1);
    if (c.achieveLevel >= 0) {
      EXPECT_TRUE(OnlineUserData::CheckOpenAchieveType(ACHIEVE::ONLINE_WEEKLY_WIN, c.achieveLevel));
      EXPECT_TRUE(rewards.achieveAnchor->activeSelf());
      EXPECT_FLOAT_EQ(rewards.pointAnchor->transform().localPosition().y, 0.0f);
      EXPECT_FLOAT_EQ(rewards.batAnchor->transform().localPosition().y, 0.0f);
      const engine::Color expected = c.place == 1 ? engine::Color{0, 1, 0.38f, 1} : engine::Color{1, 1, 0, 1};
      EXPECT_EQ(rewards.achieveNameText->color(), expected);
    } else {
      EXPECT_FALSE(rewards.achieveAnchor->activeSelf());
      // Without a title the point and item blocks move towards each other, to −30 and 43.3, to
      // fill the gap left by the hidden title block.
      EXPECT_FLOAT_EQ(rewards.pointAnchor->transform().localPosition().y, -30.0f);
      EXPECT_FLOAT_EQ(rewards.batAnchor->transform().localPosition().y, 43.3f);
    }
    EXPECT_FALSE(Online().onlineProfile->IsInteractable()) << "the registration waits for the dialogs";
    // The flag must outlive the open dialog, because it marks the week change as unfinished until
    // the last dialog is closed.
    EXPECT_EQ(Pref(Reward::PREF_CHANGE_WEEK_FLG), 1);
    CloseDialog();
    EXPECT_FALSE(DialogShown()) << "the score-rate place pays nothing, so no second dialog";
    // The default of 1 means a missing preference would fail here; the flag has to be stored as 0.
    EXPECT_EQ(Pref(Reward::PREF_CHANGE_WEEK_FLG, 1), 0);
    EXPECT_TRUE(Online().onlineProfile->IsInteractable());
    Revisit();
  }
}

TEST_F(OnlineRankingRewardManagerTest, PlacesNoKeyReachesPayNothingAndEndTheWeekChangeAtOnce) {
  // Place 301 is past the last paid tier, the second pair is unranked in both kinds, and the third
  // shows that even first place by score rate pays nothing.
  for (auto [win, score] : {std::pair{301, kUnranked}, std::pair{kUnranked, kUnranked}, std::pair{kUnranked, 1}}) {
    SCOPED_TRACE(std::to_string(win) + "/" + std::to_string(score));
    const int points = GameSaveData::GetHavePoint();
    // Disabled by hand first, so that finding the form enabled afterwards shows the chain did it,
    // although no dialog was ever closed.
    Online().onlineProfile->Interactable(false);
    WeekChanged(win, score, 411);
    RunChain();
    EXPECT_FALSE(DialogShown());
    EXPECT_EQ(GameSaveData::GetHavePoint(), points);
    EXPECT_FALSE(engine::PreferenceStore::Current().HasKey(Reward::RewardKey(411, 1, Reward::POINT)));
    EXPECT_EQ(Pref(Reward::PREF_CHANGE_WEEK_FLG, 1), 0);
    EXPECT_TRUE(Online().onlineProfile->IsInteractable());
    Revisit();
  }
}

TEST_F(OnlineRankingRewardManagerTest, AKindPastTheLastEndsTheChain) {
  WeekChanged(1, 1, 411);
  // Both places are 1, so a wins reward would be due; starting past the last kind must end the
  // chain without paying it and reset the kind to −1.
  Rewards().rankingType = 2;
  RunChain();
  EXPECT_FALSE(DialogShown());
  EXPECT_EQ(Rewards().rankingType, -1);
  EXPECT_EQ(Pref(Reward::PREF_CHANGE_WEEK_FLG, 1), 0);
}

TEST_F(OnlineRankingRewardManagerTest, TheSameWeekRunTwicePaysOnce) {
  WeekChanged(10, kUnranked, 411);
  RunChain();
  CloseDialog();
  // Taken after the first payment, so any growth from here on would be a second one.
  const int points = GameSaveData::GetHavePoint();
  const int items = GameSaveData::GetItemHaveNum(19);
  Revisit();
  WeekChanged(10, kUnranked, 411);
  RunChain();
  EXPECT_FALSE(DialogShown());
  EXPECT_EQ(GameSaveData::GetHavePoint(), points);
  EXPECT_EQ(GameSaveData::GetItemHaveNum(19), items);
  EXPECT_EQ(Pref(Reward::PREF_CHANGE_WEEK_FLG, 1), 0);
}

TEST_F(OnlineRankingRewardManagerTest, AChainWithoutAStoredWeekPaysLastWeeksFlags) {
  engine::PreferenceStore::Current().DeleteKey(Reward::PREF_TEMP_RANK_WEEK);
  SetPref(Reward::PREF_CHANGE_WEEK_FLG, 1);
  Rewards().ShowRewardDialog(100, kUnranked);
  // With no stored week the key falls back to the current week number minus one, the week that has
  // just been ranked.
  EXPECT_EQ(Pref(Reward::RewardKey(Client().WeeklyNum() - 1, 0, Reward::POINT).c_str()), 1);
}

TEST_F(OnlineRankingRewardManagerTest, AFlagDeletesTheSameFlagOfTheTwoWeeksBefore) {
  engine::PreferenceStore& prefs = engine::PreferenceStore::Current();
  for (int week : {409, 410, 411}) prefs.SetInt(Reward::RewardKey(week, 0, Reward::ACHIEVE), 1);
  prefs.SetInt(Reward::RewardKey(411, 0, Reward::POINT), 1);
  // Despite its name this call also writes: it sets the flag for week 412 and clears the same kind
  // and type for 411 and 410. Week 409 is out of its reach and stays.
  Rewards().GetRewardFlg(412, 0, Reward::ACHIEVE);
  EXPECT_EQ(prefs.GetInt(Reward::RewardKey(412, 0, Reward::ACHIEVE)), 1);
  EXPECT_EQ(Reward::RewardKey(412, 0, Reward::ACHIEVE), "PREF_REWARD_GET412_0_1");
  EXPECT_FALSE(prefs.HasKey(Reward::RewardKey(411, 0, Reward::ACHIEVE)));
  EXPECT_FALSE(prefs.HasKey(Reward::RewardKey(410, 0, Reward::ACHIEVE)));
  EXPECT_TRUE(prefs.HasKey(Reward::RewardKey(409, 0, Reward::ACHIEVE)));
  EXPECT_TRUE(prefs.HasKey(Reward::RewardKey(411, 0, Reward::POINT))) << "another reward type is left alone";
}

// The chain of week 411's places is cut short by leaving the screen with its dialog up; the
// next visit comes a week later, when week 412 has been ranked too.
TEST_F(OnlineRankingRewardManagerTest, AChainResumedInALaterWeekPaysThatWeekOnceThenTheNewOne) {
  const int points = GameSaveData::GetHavePoint();
  WeekChanged(5, kUnranked, 411);
  RunChain();
  ASSERT_TRUE(DialogShown());
  Revisit();
  WeekChanged(5, kUnranked, 411);
  EXPECT_EQ(Pref(Reward::PREF_TEMP_RANK_WIN), 5) << "the same week seen again keeps its places";
  WeekChanged(50, kUnranked, 412);
  EXPECT_EQ(Pref(Reward::PREF_TEMP_RANK_WIN), 5) << "the pending chain keeps its places";
  const int items18 = GameSaveData::GetItemHaveNum(18);
  // The chain starts again with week 411's place 5, finds its keys already set, and moves on to
  // week 412 within the same run.
  RunChain();
  ASSERT_TRUE(DialogShown());
  EXPECT_EQ(Rewards().rankText->text(), "50位") << "week 411 paid nothing twice: the first dialog is week 412's";
  // Place 5 paid 1500 before the screen was left and place 50 pays 1000 now; a repeat of week 411
  // would show up as another 1500.
  EXPECT_EQ(GameSaveData::GetHavePoint(), points + 1500 + 1000);
  EXPECT_EQ(GameSaveData::GetItemHaveNum(18), items18 + 1);
  EXPECT_EQ(Pref(Reward::PREF_CHANGE_WEEK_FLG), 1);
  CloseDialog();
  EXPECT_FALSE(DialogShown());
  EXPECT_EQ(Pref(Reward::PREF_CHANGE_WEEK_FLG, 1), 0);
  EXPECT_EQ(Pref(Reward::PREF_TEMP_RANK_WEEK), 412);
  // Once the waiting week has become the current one its separate entry must go, or it could be
  // taken up again.
  EXPECT_FALSE(engine::PreferenceStore::Current().HasKey(Reward::PREF_NEXT_RANK_WEEK));
}

TEST_F(OnlineRankingRewardManagerTest, ASecondPressWhileTheDialogShrinksMovesTheChainOnOnce) {
  WeekChanged(5, kUnranked, 411);
  RunChain();
  // Queued while week 411's dialog is still up, so the first close has something to move on to. If
  // the second close counted too, it would dismiss week 412 and end the chain, dropping the flag
  // and enabling the form.
  WeekChanged(50, kUnranked, 412);
  Rewards().CloseDialog();
  Rewards().CloseDialog();
  Seconds(0.3f);
  ASSERT_TRUE(DialogShown()) << "week 412's dialog";
  EXPECT_EQ(Pref(Reward::PREF_CHANGE_WEEK_FLG), 1);
  EXPECT_FALSE(Online().onlineProfile->IsInteractable());
}

TEST_F(OnlineRankingRewardManagerTest, WritesTheRewardDialogScreenshot) {
  WeekChanged(1, kUnranked, 411);
  RunChain();
  SaveShot("online_rreward_dialog.png");
  CloseDialog();
  Revisit();
  // Place 250 has no title, so the second picture captures the dialog's other layout.
  WeekChanged(250, kUnranked, 412);
  RunChain();
  SaveShot("online_rreward_dialog_no_title.png");
}

}  // namespace
}  // namespace online_testing
