/*
 * Plays draws with forced rolls up to the result layer and checks what follows: reveal timing,
 * which buttons react when, payment, the video reward and the detail view of a five-fold draw. The
 * helpers enter the screen, queue the rolls and call the click handlers directly, leaving a test
 * at the opened layer or the finished line-up. Times are measured in game time, so they depend on
 * stepped frames and not on the speed of the machine.
 */
#include "gacha/result/GachaResult.h"

#include <gtest/gtest.h>

#include "../GachaFixture.h"
#include "data/catalogue/ItemListManager.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace gacha_testing {
namespace {

using Type = Scene_Gacha::GetItemType;

class GachaResultTest : public GachaFixture {
 protected:
  // Empties the queue first, so the draw takes these rolls from the first one on.
  static void Rolls(std::initializer_list<int> rolls) {
    engine::Random::ClearQueued();
    for (int roll : rolls) engine::Random::QueueInt(roll);
  }
  // A single draw with the given rolls, played until the result layer opens.
  void SingleDrawToTheReveal(std::initializer_list<int> rolls, int points = 500) {
    EnterGacha(points);
    WaitForButtons();
    // Queued once the screen waits for a button, so its entry cannot use up rolls meant for the
    // draw.
    Rolls(rolls);
    Gacha().ClickGacha1Btn();
    WaitForPick();
    Gacha().ClickCharaBtn(0);
    ASSERT_TRUE(StepUntil([this] { return Result().active->activeSelf(); }, 900));
  }
  // A five-fold draw played until the line-up is laid out.
  void FiveFoldDrawToTheLineUp(std::initializer_list<int> rolls) {
    // 2200 is exactly the price of a five-fold draw, so the balance is 0 afterwards.
    EnterGacha(2200);
    WaitForButtons();
    Rolls(rolls);
    Gacha().ClickGacha5Btn();
    WaitForPick();
    Gacha().ClickCharaBtn(0);
    // The anchor alone is not enough: it can be active while the layer is still waiting.
    ASSERT_TRUE(StepUntil([this] { return Result().fiveAnchor->activeSelf() && !Result().IsWait(); }, 1800));
    Step(20);
  }
  double Now() const { return engine::Time::GameTimeExact(); }
};

TEST_F(GachaResultTest, ASuperRareItemShowsItsThreeStarsAFifthOfASecondApartFromThreePointFour) {
  SingleDrawToTheReveal({0, 10, 0});  // an item, super rare
  ASSERT_EQ(ItemListManager::Instance()->GetRarity(Gacha().Draw().getItemNo), GameDataParams::Rarity::SUPER_RARE);
  double shown = Now();
  // -1 marks a star not seen yet, so the first frame in which its scale passes 4 is kept as its
  // time.
  std::array<double, 3> popped{-1, -1, -1};
  StepUntil([&] {
    for (std::size_t i = 0; i < 3; ++i)
      if (popped[i] < 0 && Result().rareStar[i]->transform().localScale().x > 4.0f) popped[i] = Now() - shown;
    return popped[2] >= 0;
  }, 400);
  // The stars follow 3.4 + 0.2 * i seconds, and the wait ends 0.2 s after the last one, at 4.0.
  EXPECT_NEAR(popped[0], 3.4, 0.05);
  EXPECT_NEAR(popped[1], 3.6, 0.05);
  EXPECT_NEAR(popped[2], 3.8, 0.05);
  EXPECT_TRUE(Result().IsWait());
  ASSERT_TRUE(StepUntil([this] { return !Result().IsWait(); }, 30));
  EXPECT_NEAR(Now() - shown, 4.0, 0.05);
}

TEST_F(GachaResultTest, TheTitleButtonWaitsForTheRevealWhileTheDrawButtonsWorkOnceShown) {
  SingleDrawToTheReveal({61, 50, 0}, 2000);  // a uniform: the reveal ends at 3.0 s
  // Stops between two states: the turning wait is over but the reveal is not, which is where the
  // buttons differ.
  StepUntil([this] { return !Result().IsRotWait(); }, 300);
  ASSERT_TRUE(Result().IsWait());
  Result().ClickTitleBtn();
  Result().ClickRetryBtn();
  // Gives a click that was wrongly accepted a frame to show itself as a fade.
  Step();
  EXPECT_FALSE(Manager().GetFadeFlg());
  EXPECT_EQ(Scene_Gacha::retryNo, 0);
  Result().ClickGacha1Btn();
  EXPECT_EQ(Scene_Gacha::retryNo, 1);
  EXPECT_TRUE(Manager().GetFadeFlg());
  // The first draw left 2000 - 500 = 1500; the second 500 goes once the reloaded screen finds the
  // retry number.
  EXPECT_EQ(GameSaveData::GetHavePoint(), 1500);  // the reloaded screen pays, not the button
  ASSERT_TRUE(WaitFor(Scene::GACHA));
  EXPECT_EQ(GameSaveData::GetHavePoint(), 1000);
}

TEST_F(GachaResultTest, AUniformRevealShowsNoNameOrStatusAndTurnsAtFortyDegreesASecond) {
  SingleDrawToTheReveal({61, 50, 0});
  ASSERT_TRUE(StepUntil([this] { return !Result().IsWait(); }, 400));
  EXPECT_EQ(Result().itemDescText->text(), "新しいユニフォームを\n手に入れたよ！");
  EXPECT_FALSE(Result().itemStatus->activeSelf());
  EXPECT_LT(Result().itemName->transform().localPosition().x, -700.0f);
  engine::Transform& uniform = Result().rootObjOperation[1]->transform();
  float before = uniform.eulerAngles().y;
  Step(30);
  // Adding 360 before the remainder covers a turn past zero: from 350 to 10 is -340 + 360 = 20.
  float turned = std::fmod(uniform.eulerAngles().y - before + 360.0f, 360.0f);
  // Thirty frames are 0.5 s, and 40 degrees a second make 20.
  EXPECT_NEAR(turned, 20.0f, 1.0f);
}

TEST_F(GachaResultTest, AWatchedVideoAddsExactlyOneHundredOnceAndAnAbandonedOneNothing) {
  SingleDrawToTheReveal({0, 50, 50, 0}, 600);
  // 600 - 500 = 100 is the base for both video results below.
  ASSERT_EQ(GameSaveData::GetHavePoint(), 100);
  Result().CompleteVideoAd(false);
  EXPECT_EQ(GameSaveData::GetHavePoint(), 100);
  Result().CompleteVideoAd(true);
  Step(240);  // the point-gain production plays its 100 out
  EXPECT_EQ(GameSaveData::GetHavePoint(), 200);
  EXPECT_EQ(Pref("HAVE_POINT"), 200);
}

// The retry is a new single draw with its balance test; a re-entry with no draw reveals nothing.
TEST_F(GachaResultTest, RetryPaysForANewDrawOrOpensTheDialogAndNoRevealComesWithoutADraw) {
  // 999 - 500 leaves 499, one point short of another draw.
  SingleDrawToTheReveal({0, 50, 50, 0}, 999);
  ASSERT_TRUE(StepUntil([this] { return !Result().IsWait(); }, 400));
  Result().ClickRetryBtn();  // 499 left
  EXPECT_TRUE(DM::Instance()->IsOpen());
  EXPECT_FALSE(Manager().GetFadeFlg());
  // The dialog is closed before the balance is raised, so the second retry starts from the plain
  // result layer.
  DM::Instance()->ClickButton(1);  // "いいえ"
  Step(40);
  GameSaveData::SetHavePoint(500);
  Result().ClickRetryBtn();
  ASSERT_TRUE(WaitFor(Scene::GACHA));
  EXPECT_EQ(GameSaveData::GetHavePoint(), 0);
  EXPECT_TRUE(Gacha().Draw().hasDrawn);
  WaitForPick();

  Manager().NextScene(Scene::GACHA);  // back in without a retry number
  ASSERT_TRUE(WaitFor(Scene::GACHA));
  WaitForButtons();
  // Ten seconds are longer than any reveal timed here, so one started by mistake would have opened
  // the layer.
  Step(600);
  EXPECT_TRUE(Gacha().InPushWait());
  EXPECT_FALSE(Result().active->activeSelf());
  EXPECT_EQ(GameSaveData::GetHavePoint(), 0);
}

TEST_F(GachaResultTest, DetailViewIgnoresTapsWhileItOpensThenAnyTapClosesIt) {
  // The draws use different numbers of rolls: an item takes four here (0, 50, 50, 0), a uniform
  // three (61, 50, 0) and a formation two (94, 0). The order is item, uniform, formation, item,
  // uniform.
  FiveFoldDrawToTheLineUp({0, 50, 50, 0, 61, 50, 0, 94, 0, 0, 50, 50, 1, 61, 50, 1});
  EXPECT_EQ(Gacha().Get5ItemType(1), Type::UNIFORM);
  EXPECT_EQ(Gacha().Get5ItemType(2), Type::FORMATION);
  Result().ClickItem5Detail(0);
  ASSERT_TRUE(Result().IsDetailView());
  Step(30);  // 0.5 s: still opening
  Result().ClickItem5Detail(3);
  EXPECT_TRUE(Result().IsDetailView());
  // 34 frames, about 0.57 s after the opening tap, the view accepts a tap.
  Step(4);
  ASSERT_TRUE(Result().IsCanDetailView());
  Result().ClickItem5Detail(3);  // any slot closes it, whatever its number
  EXPECT_FALSE(Result().IsDetailView());
  EXPECT_EQ(Result().DetailRotObj(), nullptr);
  Result().ClickItem5Detail(-1);  // closed already: a negative number opens nothing
  EXPECT_FALSE(Result().IsDetailView());
}

TEST_F(GachaResultTest, AUniformTurnsOnlyOnceTheDragHasReachedTheHitArea) {
  // Five uniforms at three rolls each, so the slot opened below is sure to hold one that can be
  // turned.
  FiveFoldDrawToTheLineUp({61, 50, 0, 61, 50, 1, 61, 50, 2, 61, 50, 0, 61, 50, 1});
  Result().ClickItem5Detail(1);
  Step(40);
  ASSERT_NE(Result().DetailRotObj(), nullptr);
  engine::Quaternion start = Result().DetailRotObj()->transform().rotation();
  // Pointer positions count from the top of the whole window, so both points are shifted by the
  // height of the banner strip.
  const float strip = static_cast<float>(quorvel::Program::BannerStrip());
  engine::Vector2 outside{375, 1250 + strip}, inside{375, 560 + strip};
  program->input().FingerDown(0, outside);
  Step();
  // Fifty units of sideways movement outside the area must leave the rotation exactly as it was.
  for (int i = 1; i <= 5; ++i) {
    program->input().FingerMove(0, {outside.x + 10.0f * i, outside.y});
    Step();
  }
  EXPECT_EQ(Result().DetailRotObj()->transform().rotation(), start);
  // The finger has not been lifted: the same drag enters the area, and its movement from here on
  // turns the uniform.
  program->input().FingerMove(0, inside);
  Step(2);
  for (int i = 1; i <= 5; ++i) {
    program->input().FingerMove(0, {inside.x + 12.0f * i, inside.y + 6.0f * i});
    Step();
  }
  program->input().FingerUp(0, inside);
  Step();
  EXPECT_FALSE(Result().DetailRotObj()->transform().rotation() == start);
}

}  // namespace
}  // namespace gacha_testing
