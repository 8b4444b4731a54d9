/*
 * Builds the registered ranking chart over the online screen, feeds it invented group counts and
 * checks its slices, reveal and legend. Ranking packs pairs of group number and count with a
 * total, Show turns them into slices and rows, and Fill and Turn read back a slice's share and
 * angle. Slices are ready as soon as Show returns, whereas the reveal and the row slides need
 * time. After a second Show or a Delete, one step is taken before the old slices are counted as
 * gone.
 */
#include "online/charts/OnlinePieChart.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/UiImage.h"
#include "engine/sprite/RichLabel.h"
#include "online/charts/OnlineChart.h"
#include "online/charts/OnlineChartSetup.h"
#include "online/charts/OnlineRankingData.h"
#include "tests/online/OnlineFixture.h"

namespace online_testing {
namespace {

// The chart the program registers, built over the online screen and driven by hand: nothing in
// the game shows it.
class OnlinePieChartTest : public OnlineFixture {
 protected:
  void SetUp() override {
    OnlineFixture::SetUp();
    // The chart is created under the online screen's object, so that screen has to be entered
    // first.
    Enter();
    Settle();
    engine::GameObject* object = program->engine().templates().Instantiate(OnlineChartSetup::TEMPLATE_NAME, &Online().gameObject());
    // A fatal failure in SetUp keeps the test body from running, so no test goes on with a null
    // chart.
    ASSERT_NE(object, nullptr);
    chart = object->GetComponent<OnlineChart>();
  }
  static ReturnData::ProfileRanking Ranking(std::vector<std::pair<int, int>> groups, int all) {
    ReturnData::ProfileRanking ranking;
    for (auto [index, count] : groups) ranking.addressRankArray->push_back({index, count});
    ranking.addressRankAll = all;
    return ranking;
  }
  OnlinePieChart& Pie() { return *chart->pieChart; }
  float Fill(const engine::GameObject* slice) { return slice->GetComponent<engine::UiImage>()->fillAmount(); }
  float Turn(const engine::GameObject* slice) {
    // The angle may come back negative or positive; -90 and 270 both end as 270.
    float z = slice->transform().localEulerAngles().z;
    return std::fmod(z + 360.0f, 360.0f);
  }

  OnlineChart* chart = nullptr;
};

TEST_F(OnlinePieChartTest, CountsOfFortyGiveQuarterEighthsTwoEmptySlicesAndTheRestAsHalf) {
  // The shares are 10/40 = 0.25 and 5/40 = 0.125 twice; the two zero counts keep their empty
  // slices, and the 20 schools left over make a sixth slice of 0.5. Each slice starts where the
  // earlier ones end: after 0.25 at -90 degrees, after 0.375 at -135, after 0.5 at -180.
  chart->Show(RANKING_KIND::WIN, Ranking({{12, 10}, {26, 5}, {22, 5}, {0, 0}, {1, 0}}, 40));
  const std::vector<engine::GameObject*> slices = Pie().Slices();
  ASSERT_EQ(slices.size(), 6u);
  const float fills[] = {0.25f, 0.125f, 0.125f, 0.0f, 0.0f, 0.5f};
  const float turns[] = {0.0f, 270.0f, 225.0f, 180.0f, 180.0f, 180.0f};  // 0, -90, -135, -180 degrees
  for (std::size_t j = 0; j < slices.size(); ++j) {
    SCOPED_TRACE(j);
    EXPECT_FLOAT_EQ(Fill(slices[j]), fills[j]);
    EXPECT_NEAR(Turn(slices[j]), turns[j], 0.01f);
    // The colour goes by position and not by group number, so the palette needs an entry for the
    // rest slice too.
    EXPECT_EQ(slices[j]->GetComponent<engine::UiImage>()->color(), Pie().RankingColor[j]);
    EXPECT_TRUE(slices[j]->activeSelf());
  }
  EXPECT_FLOAT_EQ(Pie().roulette->fillAmount(), 0.0f) << "the reveal starts from nothing";
  Seconds(2.0f);
  EXPECT_FLOAT_EQ(Pie().roulette->fillAmount(), 1.0f);
  SaveShot("online_rreward_chart.png");
}

TEST_F(OnlinePieChartTest, FiveGroupsMakingTheWholeLeaveNoRestSlice) {
  // 20 + 10 + 5 + 3 + 2 is the full 40, so nothing is left for a sixth slice; the last group has
  // 2/40 = 0.05.
  chart->Show(RANKING_KIND::WIN, Ranking({{0, 20}, {1, 10}, {2, 5}, {3, 3}, {4, 2}}, 40));
  const std::vector<engine::GameObject*> slices = Pie().Slices();
  ASSERT_EQ(slices.size(), 5u);
  EXPECT_FLOAT_EQ(Fill(slices[4]), 0.05f);
}

TEST_F(OnlinePieChartTest, ATotalOfNoSchoolsBuildsNoSliceAndStillReveals) {
  // This first show leaves slices behind, which the show with a total of 0 must clear.
  chart->Show(RANKING_KIND::WIN, Ranking({{0, 20}}, 40));
  Step();
  chart->Show(RANKING_KIND::WIN, Ranking({}, 0));
  Step();
  EXPECT_TRUE(Pie().Slices().empty()) << "the slices of the earlier show are gone";
  Seconds(2.0f);
  EXPECT_FLOAT_EQ(Pie().roulette->fillAmount(), 1.0f);
}

TEST_F(OnlinePieChartTest, TheLegendSlidesInRowByRowAndDeleteClearsTheChart) {
  // Three groups for five rows: the last two have nothing to name, and 60 is beyond the address
  // table.
  chart->Show(RANKING_KIND::WIN, Ranking({{12, 10}, {26, 5}, {60, 5}}, 40));
  Step();
  ASSERT_EQ(chart->rankList.size(), 5u);
  EXPECT_EQ(chart->rankList[0]->rankText->text(), "1位") << "a row filled before its first frame keeps it";
  EXPECT_EQ(chart->rankList[0]->itemText->text(), std::string(OnlineUserData::AddressList[12]));
  EXPECT_EQ(chart->rankList[2]->itemText->text(), std::string(OnlineUserData::AddressList[0]))
      << "a group number beyond the table shows the first name";
  EXPECT_EQ(chart->rankList[3]->itemText->text(), "") << "rows with no group stay empty";
  // At about one second the first row has arrived and the fifth has not started; half a second
  // later the fifth is in as well.
  Seconds(1.0f);
  EXPECT_NEAR(chart->rankList[0]->gameObject().transform().localPosition().x, 0.0f, 0.01f) << "in after 0.8 s";
  EXPECT_NEAR(chart->rankList[4]->gameObject().transform().localPosition().x, OnlineChart::ROW_HIDDEN_X, 0.01f)
      << "the fifth row waits 1.1 s";
  Seconds(0.5f);
  EXPECT_NEAR(chart->rankList[4]->gameObject().transform().localPosition().x, 0.0f, 0.01f);
  chart->Delete();
  Step();
  EXPECT_TRUE(Pie().Slices().empty());
  EXPECT_FLOAT_EQ(Pie().roulette->fillAmount(), 0.0f);
  EXPECT_FLOAT_EQ(chart->rankList[0]->gameObject().transform().localPosition().x, OnlineChart::ROW_HIDDEN_X);
}

}  // namespace
}  // namespace online_testing
