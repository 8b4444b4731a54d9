/*
 * Checks the ranking list: its static text rules, where it opens, what its recycled rows show, and
 * which taps it accepts. A test builds rows, changes some fields, and hands them to the list
 * through Show with the player's own place and score; the list then scrolls to that place and
 * fills row objects as they come into view. Row positions count from 0 while printed places count
 * from 1. Open cards, help, the reward list and running requests each block other input, so tests
 * close or settle one before trying the next.
 */
#include "online/ranking/OnlineDailyRanking.h"

#include <gtest/gtest.h>

#include "engine/sprite/RecyclingListView.h"
#include "engine/sprite/ScrollView.h"
#include "engine/sprite/TextMesh.h"
#include "engine/sprite/TextRenderer.h"
#include "framework/core/CAC.h"
#include "framework/widgets/SlicedSpriteController.h"
#include "framework/widgets/SpriteController.h"
#include "online/OnlineHelpDialog.h"
#include "online/cards/ProfileCardText.h"
#include "online/ranking/OnlineRankingRewardListManager.h"
#include "setup/details/SchoolDetailsDialog.h"
#include "tests/online/ranking/RankingFixture.h"

namespace online_testing {
namespace {

using RANK = RANKING_KIND;

TEST(OnlineDailyRankingText, OwnRankLineAndValues) {
  struct Case {
    int rank;
    double score;
    RANK kind;
    const char* line;
  };
  // A rank of 9999 or more reads as unranked, and a negative rank is the number of matches still
  // needed, so −4 asks for 4 more. Score rates keep one decimal, turning 7 into 7.0, while wins
  // print as whole numbers. A kind with neither unit leaves the value blank.
  for (const Case& c : {Case{1, 12, RANK::WIN, "あなたの順位：1位　12勝"}, Case{3, 12.5, RANK::SCORE_RATE, "あなたの順位：3位　12.5点"},
                        Case{4, 7, RANK::SCORE_RATE, "あなたの順位：4位　7.0点"}, Case{412, 3, RANK::WIN, "あなたの順位：412位　3勝"},
                        Case{9999, 5, RANK::WIN, "あなたの順位：ランク外"}, Case{12000, 5, RANK::SCORE_RATE, "あなたの順位：ランク外"},
                        Case{-4, 2, RANK::SCORE_RATE, "ランクインにはあと4戦必要です"}, Case{2, 9, RANK::MAX, "あなたの順位：2位　"}}) {
    EXPECT_EQ(OnlineDailyRanking::MyRankLine(c.rank, c.score, c.kind), c.line) << c.rank;
  }
  // The first argument is the win count and the second the score rate; the kind picks one and
  // ignores the other, so 12 and 7 give 7.0 or 12.
  EXPECT_EQ(OnlineDailyRanking::ScoreText(12, 12.5, RANK::SCORE_RATE), "12.5点");
  EXPECT_EQ(OnlineDailyRanking::ScoreText(12, 7, RANK::SCORE_RATE), "7.0点");
  EXPECT_EQ(OnlineDailyRanking::ScoreText(12, 7, RANK::WIN), "12勝");
}

TEST(OnlineDailyRankingText, PeriodRunsSixDaysFromTheFirst) {
  using engine::DateTime;
  // The end is the start plus six days, so both ends count and the period spans seven dates. Only
  // the start carries a year, even when the period runs into January.
  EXPECT_EQ(OnlineDailyRanking::PeriodText(DateTime(2024, 5, 7, 0, 0, 0, 0, engine::DateTimeKind::Local)),
            "期間：2024年5月7日〜5月13日");
  EXPECT_EQ(OnlineDailyRanking::PeriodText(DateTime(2024, 12, 29, 0, 0, 0, 0, engine::DateTimeKind::Local)),
            "期間：2024年12月29日〜1月4日");
}

class OnlineDailyRankingTest : public RankingFixture {
 protected:
  void SetUp() override {
    RankingFixture::SetUp();
    EnterRanking(1);
  }
  // The content's y grows as the list scrolls down. At the very top it is 83, not 0, which is why
  // place 1 expects 83.
  float ContentY() { return List()->onlineSetRanking->gameObject().transform().localPosition().y; }
};

// The own rank line and the opening scroll: place × 83, place 1 when not ranked; a place past
// the rows is printed as it stands and the elastic view brings the list back to its end.
TEST_F(OnlineDailyRankingTest, TheListOpensAtTheOwnPlace) {
  struct Case {
    int rank;
    int rows;
    const char* line;
    float y;
  };
  for (const Case& c : {Case{1, 30, "あなたの順位：1位　12勝", 83}, Case{9999, 30, "あなたの順位：ランク外", 83},
                        Case{20, 30, "あなたの順位：20位　12勝", 20 * 83}, Case{412, 300, "あなたの順位：412位　12勝", 412 * 83}}) {
    Show(Answer(c.rank, 12, Rows(c.rows)));
    EXPECT_EQ(List()->numText->text(), c.line) << c.rank;
    // The furthest resting position, with 8 rows filling the view. For 30 rows it is 83 + 22 × 83
    // = 1909, so place 20 at 1660 fits. For 300 rows it is 24319, short of the 34196 that place
    // 412 asks for, so that case takes the spring-back branch.
    const float maxY = 83.0f + std::max(0.0f, c.rows * 83.0f - 8 * 83.0f);
    if (c.y <= maxY) {
      EXPECT_FLOAT_EQ(ContentY(), c.y) << c.rank;
    } else {
      EXPECT_LT(ContentY(), c.y) << c.rank << ": springing back";
      // One second lets the spring settle, and the check then allows a unit of difference because
      // the movement approaches its end gradually.
      Seconds(1.0f);
      EXPECT_NEAR(ContentY(), maxY, 1.0f) << c.rank << ": back at the end";
    }
  }
  EXPECT_FLOAT_EQ(List()->scrollRect->decelerationRate, 0.135f);
  EXPECT_EQ(List()->dayText->text(), "期間：2024年5月7日〜5月13日");
}

TEST_F(OnlineDailyRankingTest, RowsShowPlacesMedalsValuesAndTheOwnBackground) {
  // The kind has to be set before Show, since it decides whether rows print wins or score rates.
  Layer().rankingType = RANK::SCORE_RATE;
  auto rows = Rows(300, 0);
  (*rows)[1].weeklyData.weeklyScoreRate = 12.5;
  (*rows)[2].weeklyData.weeklyScoreRate = 7;
  (*rows)[3].schoolData.schoolName = "<color=#FF0000FF>x</color>長い長い長い長い名前";
  Show(Answer(1, 80, rows));
  // The bound is on row objects and not on schools: a few objects are refilled while scrolling, so
  // each refill must reset everything a previous place left behind.
  EXPECT_LE(List()->onlineSetRanking->listView->rowObjectCount(), 12) << "300 schools on a few recycled rows";
  OnlineRankBase* own = RowAt(0);
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(own->imageFrame->TextureName(), "online_rank_row_my");
  EXPECT_TRUE(own->numImage->gameObject().activeSelf());
  EXPECT_EQ(own->numImage->TextureName(), "online_medal_gold");
  EXPECT_FALSE(own->numText->gameObject().activeSelf());
  EXPECT_EQ(RowAt(1)->scoreText->text(), "12.5点");
  EXPECT_EQ(RowAt(2)->numImage->TextureName(), "online_medal_bronze");
  EXPECT_EQ(RowAt(2)->scoreText->text(), "7.0点");
  // A school name comes from another player and may contain colour markup; the row must show it as
  // PeerName returns it, with no tag left to restyle the text.
  EXPECT_EQ(RowAt(3)->nameText->text(), ProfileCardText::PeerName((*rows)[3].schoolData.schoolName));
  EXPECT_EQ(RowAt(3)->nameText->text().find("<color"), std::string::npos);
  EXPECT_EQ(RowAt(3)->imageFrame->TextureName(), "online_rank_row");
  EXPECT_TRUE(RowAt(3)->numText->gameObject().activeSelf());
  EXPECT_FALSE(RowAt(3)->numImage->gameObject().activeSelf());

  // Further down, the recycled objects show other places on the others' background.
  List()->scrollRect->SetScrollOffset(97 * 83.0f);
  Seconds(0.2f);
  // Guards against a leftover from recycling: an object that showed the own row at the top must
  // return to the ordinary background here.
  for (OnlineRankBase* row : ShownRows()) {
    EXPECT_EQ(row->imageFrame->TextureName(), "online_rank_row") << row->index;
  }
  ASSERT_NE(RowAt(98), nullptr);
  ASSERT_NE(RowAt(99), nullptr);
  // Positions 98 and 99 sit on either side of the step to three digits, where the font shrinks
  // from 37 to 30 to make room for the longer number.
  EXPECT_EQ(RowAt(98)->numText->text(), "99位");
  EXPECT_EQ(RowAt(98)->numText->fontSize(), 37);
  EXPECT_EQ(RowAt(99)->numText->text(), "100位");
  EXPECT_EQ(RowAt(99)->numText->fontSize(), 30);
  EXPECT_EQ(RowAt(99)->number, 99);
}

// A tapped row stores its school for the details and opens its card; a row whose record does
// not pass the checks is refused whole.
TEST_F(OnlineDailyRankingTest, ATappedRowOpensItsCardAndStoresItsTeamForTheDetails) {
  auto rows = Rows(5);
  (*rows)[1].schoolData.schoolName = "青空高校";
  (*rows)[2].schoolData.teamData = "1,2,garbage";
  (*rows)[3].schoolData.uniformNo = -3;
  Show(Answer(9999, 0, rows));
  // Stores a known opponent first, so that a refused tap can be shown to leave the stored school
  // untouched as well as the card closed.
  SchoolData::RestoreServerDatas(0, "前の相手", 0, 0, 0, SchoolData::ConvertServerHumanDatas(0), 1900, 0, 0, 0, 0, 0,
                                 SchoolData::DataType::BATTLE_OPPONENT);
  // Row 2 has unreadable team data and row 3 a negative uniform number; either one alone is enough
  // to refuse the row.
  for (int bad : {2, 3}) {
    RowAt(bad)->Click();
    Seconds(0.3f);
    EXPECT_FALSE(List()->user->showFlg) << bad;
    EXPECT_EQ(SchoolData::GetSchoolName(0, SchoolData::SchoolNameType::NORMAL, SchoolData::DataType::BATTLE_OPPONENT), "前の相手")
        << bad;
  }
  RowAt(1)->Click();
  Seconds(0.3f);
  EXPECT_TRUE(List()->user->showFlg);
  EXPECT_EQ(List()->user->textNum->text(), "2位");
  EXPECT_EQ(SchoolData::GetSchoolName(0, SchoolData::SchoolNameType::NORMAL, SchoolData::DataType::BATTLE_OPPONENT), "青空高校");
  EXPECT_EQ(SchoolData::GetFoundingYear(0, SchoolData::DataType::BATTLE_OPPONENT), 1950);

  // While the card is up the week buttons, the tabs and the other rows do nothing.
  List()->ClickYesterdayDaily();
  List()->ClickTab(1);
  // Both a week change and a tab change would start a request, so an idle client shows that
  // neither was accepted.
  EXPECT_FALSE(Accessing());
  RowAt(4)->Click();
  Seconds(0.3f);
  EXPECT_EQ(List()->user->textNum->text(), "2位");

  PressInList("OnlineRankingUser/Dialog/DetailBtn");
  Seconds(0.6f);
  // The details dialog reads the opponent stored by the tap, so the name checked below has
  // travelled from the row through that store.
  auto details = CAC::SDD();
  ASSERT_TRUE(details);
  EXPECT_TRUE(details->IsOpen());
  EXPECT_EQ(details->schoolName->text(), "青空高校");
}

// The list's help and reward buttons open the ranking help and the reward list; while either
// is up the rows take no tap and the list does not scroll.
TEST_F(OnlineDailyRankingTest, RowsIgnoreTapsWhileTheHelpOrTheRewardListShows) {
  for (const char* button : {"Window/HelpBtn", "Window/RewardBtn"}) {
    Show(Answer(9999, 0, Rows(5)));
    PressInList(button);
    Seconds(0.3f);
    EXPECT_TRUE(List()->IsShowHelp() || List()->IsShowRankingRewardList()) << button;
    RowAt(1)->Click();
    Seconds(0.3f);
    EXPECT_FALSE(List()->user->showFlg) << button;
    EXPECT_FALSE(List()->scrollRect->enabled()) << button;
    // The two overlays have different owners, so each is closed through its own; the list may
    // scroll again only after the closing time has passed.
    if (List()->IsShowHelp()) {
      Online().helpDialog->ClickHide();
    } else {
      Layer().onlineRankingRewardListManager->CloseDialog();
    }
    Seconds(0.5f);
    EXPECT_TRUE(List()->scrollRect->enabled()) << button;
  }
  EXPECT_TRUE(Layer().onlineRankingRewardListManager) << "the reward list is the screen's";
}

TEST_F(OnlineDailyRankingTest, ThePrivacyLinkOpensTheSettingsPageWhenNoRequestRuns) {
  Seconds(0.5f);
  // Leaves a request running, so the first press must be ignored. Settle finishes it, and only the
  // second press may open a page, hence exactly one.
  Client().CallTime([](ReturnData) {});
  PressInList("Window/PrivacyBtn");
  EXPECT_TRUE(urls->opened().empty());
  Settle();
  PressInList("Window/PrivacyBtn");
  ASSERT_EQ(urls->opened().size(), 1u);
  EXPECT_EQ(urls->opened()[0], OnlineDailyRanking::PrivacyPolicyUrl());
}

}  // namespace
}  // namespace online_testing
