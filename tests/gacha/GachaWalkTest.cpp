/*
 * Walks the gacha screen by taps and drags as a player would, saving a screenshot at each stage. A
 * single draw with forced rolls leads through the pick, the rare cut-in and the reveal. The result
 * layer's own button then starts a five-fold draw, whose line-up and detail view are tried, and a
 * last tap with too few points opens the dialog.
 */
#include <gtest/gtest.h>

#include "GachaFixture.h"
#include "engine/core/Random.h"
#include "framework/dialogs/DM.h"

namespace gacha_testing {
namespace {

class GachaWalkTest : public GachaFixture {};

TEST_F(GachaWalkTest, SingleDrawThenFiveFoldLineUpDetailViewAndTheShortBalanceDialog) {
  EnterGacha(5000);
  WaitForButtons();
  GachaShot("gacha_top");
  // A super-rare item with the rare production, so that the walk also passes the cut-in.
  engine::Random::ClearQueued();
  for (int roll : {0, 10, 0}) engine::Random::QueueInt(roll);
  TapObject(Named("Gacha1Btn"));
  // A single draw costs 500: 5000 - 500 = 4500.
  EXPECT_EQ(GameSaveData::GetHavePoint(), 4500);
  WaitForPick();
  Step(30);
  GachaShot("gacha_pick");
  Pick(OnScreenChara());
  ASSERT_FALSE(Gacha().InSelectCharaWait());
  ASSERT_TRUE(StepUntil([this] { return Production().rareCutin->activeSelf(); }, 300));
  Step(30);
  GachaShot("gacha_rare_cutin");
  ASSERT_TRUE(StepUntil([this] { return Result().active->activeSelf(); }, 900));
  Step(100);
  GachaShot("gacha_single_capsule_open");
  ASSERT_TRUE(StepUntil([this] { return !Result().IsWait(); }, 600));
  Step(30);
  GachaShot("gacha_single_reveal");

  TapObject(ResultButton("Gacha5Btn"));
  ASSERT_TRUE(WaitFor(Scene::GACHA));
  // The five-fold draw is paid for once the screen has loaded again: 4500 - 2200 = 2300.
  EXPECT_EQ(GameSaveData::GetHavePoint(), 2300);
  WaitForPick();
  Pick(OnScreenChara());
  ASSERT_TRUE(StepUntil([this] { return Result().IsFive() && Result().fiveAnchor->activeSelf(); }, 1800));
  Step(40);
  GachaShot("gacha_five_lineup");

  // No rolls are queued for this draw, so the slot holding a uniform is looked up; with several,
  // the last one wins.
  int slot = 0;
  for (int i = 0; i < 5; ++i)
    if (Gacha().CheckGet5ItemType(Scene_Gacha::GetItemType::UNIFORM, i)) slot = i;
  TapObject(ResultButton("Slot" + std::to_string(slot)));
  Step(40);
  ASSERT_TRUE(Result().IsDetailView());
  engine::GameObject* lineUpModel = Result().FiveObj(Scene_Gacha::GetItemType::UNIFORM, slot);
  ASSERT_NE(lineUpModel, nullptr);
  EXPECT_FALSE(lineUpModel->activeSelf()) << "the line-up's models would show through the detail panel";
  GachaShot("gacha_five_detail");
  Drag({375, 600}, {475, 650});
  GachaShot("gacha_five_detail_dragged");
  TapObject(ResultButton("DetailCloseBtn"));
  Step(20);
  EXPECT_FALSE(Result().IsDetailView());
  EXPECT_TRUE(lineUpModel->activeSelf());

  // 100 is below the 500 of a single draw, so the tap must lead to the dialog.
  GameSaveData::SetHavePoint(100);
  TapObject(ResultButton("Gacha1Btn"));
  // The desktop stands in for Android: the dialog offers the free-points dialog.
  EXPECT_TRUE(DialogShows("ポイントが足りません\n無料でポイントを\n獲得しますか？"));
  GachaShot("gacha_not_enough_points");
}

}  // namespace
}  // namespace gacha_testing
