/*
 * Runs the gacha scene frame by frame and checks its sequence from the button press to the opened
 * capsules. A test enters with a balance, waits for the buttons, presses one, waits for the pick
 * and chooses a character, in that order, because input outside its own phase is ignored. It then
 * steps until a state appears and compares the elapsed time or the positions with a tolerance. The
 * draw itself is settled at the button press, so rolls must be queued before it.
 */
#include "gacha/screen/Scene_Gacha.h"

#include <gtest/gtest.h>

#include "../GachaFixture.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "gacha/capsule/GachaCapsule.h"
#include "gacha/production/GachaBall.h"
#include "gacha/production/GachaCharacter.h"

namespace gacha_testing {
namespace {

using Type = Scene_Gacha::GetItemType;

class Scene_GachaTest : public GachaFixture {
 protected:
  // The next decisions' rolls, queued just before the draw so nothing else takes them.
  static void Rolls(std::initializer_list<int> rolls) {
    // Earlier frames may have left rolls in the queue, and those would be taken first.
    engine::Random::ClearQueued();
    for (int roll : rolls) engine::Random::QueueInt(roll);
  }
  // Seconds of game time until `done`, stepping frames; -1 when it never happens.
  float SecondsUntil(const std::function<bool()>& done, int limit = 900) {
    double start = engine::Time::GameTimeExact();
    // The -1 lies outside the tolerance of each timing check below, so a timeout fails there as
    // well.
    return StepUntil(done, limit) ? static_cast<float>(engine::Time::GameTimeExact() - start) : -1.0f;
  }
};

TEST_F(Scene_GachaTest, ARetryNumberOtherThanOneOrFiveStartsNothingAndIsCleared) {
  Scene_Gacha::retryNo = 3;
  // 5000 would cover a single or a five-fold draw, so an untouched balance shows that neither was
  // started.
  EnterGacha(5000);
  WaitForButtons();
  EXPECT_EQ(Scene_Gacha::retryNo, 0);
  EXPECT_EQ(GameSaveData::GetHavePoint(), 5000);
  EXPECT_FALSE(Gacha().Draw().hasDrawn);
}

TEST_F(Scene_GachaTest, ButtonsActOnlyWhileWaitingForAPressAndAShortBalanceChangesNothing) {
  EnterGacha(499);
  Gacha().ClickGacha1Btn();  // still appearing: ignored without a dialog
  EXPECT_FALSE(DM::Instance()->IsOpen());
  WaitForButtons();
  Gacha().ClickGacha1Btn();
  EXPECT_TRUE(DM::Instance()->IsOpen());
  EXPECT_TRUE(Gacha().InPushWait());
  Gacha().ClickGacha5Btn();  // the dialog is on top
  EXPECT_EQ(GameSaveData::GetHavePoint(), 499);
  EXPECT_FALSE(Gacha().Draw().hasDrawn);
}

TEST_F(Scene_GachaTest, ADoublePressPicksOnlyTheFirstCharacter) {
  EnterGacha(500);
  WaitForButtons();
  Gacha().ClickGacha1Btn();
  // The price is taken at the press, before any character has been picked.
  EXPECT_EQ(GameSaveData::GetHavePoint(), 0);
  WaitForPick();
  Gacha().ClickCharaBtn(1);
  Step();
  // A second press one step later, on another character, must not replace the first choice.
  Gacha().ClickCharaBtn(3);
  EXPECT_EQ(Gacha().SelectCharaNo(), 1);
  Step(20);
  EXPECT_EQ(Production().CharaObj(), Production().targetCharaObj[1].get());
}

TEST_F(Scene_GachaTest, ARareSingleDrawPlaysTheCutInAfterTheWalkInAndServesAfterIt) {
  EnterGacha(500);
  WaitForButtons();
  Rolls({61, 0, 0});  // a uniform, rare
  Gacha().ClickGacha1Btn();
  ASSERT_TRUE(Gacha().Draw().isRareDecision);
  WaitForPick();
  Gacha().ClickCharaBtn(2);
  // Timed from the pick, so the 2.3 s cover everything that plays before the cut-in.
  float cutIn = SecondsUntil([this] { return Production().rareCutin->activeSelf(); });
  EXPECT_NEAR(cutIn, 2.3f, 0.07f);
  GachaCharacter* server = Production().CharaObj();
  ASSERT_NE(server, nullptr);
  engine::GameObject* ball = &server->ball->gameObject();
  // The ball is a child of the server until it is served, so a change of parent marks the moment
  // it leaves. The 1.5 s count from the cut-in's appearance, not from the pick.
  float serve = SecondsUntil([&] { return ball->parent() != &server->gameObject(); });
  EXPECT_NEAR(serve, 1.5f, 0.1f);
  EXPECT_TRUE(Gacha().capsuleObj[2]->hitCallBack != nullptr);
  // Only capsule 2 takes part in this draw; the other four stay kinematic, so collisions do not
  // push them.
  for (int i : {0, 1, 3, 4}) EXPECT_TRUE(Gacha().capsuleObj[static_cast<std::size_t>(i)]->Rigid->isKinematic()) << i;
}

TEST_F(Scene_GachaTest, SingleDrawStandsTheOthersFarAsideAndFiveFoldLinesThemUpBehind) {
  EnterGacha(2700);
  WaitForButtons();
  Gacha().ClickGacha1Btn();
  WaitForPick();
  Gacha().ClickCharaBtn(0);
  ASSERT_TRUE(StepUntil([this] { return !Production().IsPlayingAnimation() && Production().CharaObj(); }, 400));
  // The server being ready does not mean that the other four have reached their places; these
  // steps give them time.
  Step(200);
  engine::Vector3 spot = Production().serviceAnchor->transform().position();
  // All four stand 10 to the side, one unit apart in depth: k = 0 is at z + 6 and k = 3 at z + 3.
  for (int k = 0; k < 4; ++k) {
    engine::Vector3 p = Production().NonPlayChara(k)->transform().position();
    EXPECT_NEAR(p.x, spot.x - 10.0f, 0.05f) << k;
    EXPECT_NEAR(p.z, spot.z + 6.0f - static_cast<float>(k), 0.05f) << k;
  }
}

TEST_F(Scene_GachaTest, FiveFoldDrawZoomsOnlyOnCapsuleFourAndItsSlowMotionLastsASecondOfRealTime) {
  EnterGacha(2200);
  WaitForButtons();
  Gacha().ClickGacha5Btn();
  WaitForPick();
  Gacha().ClickCharaBtn(4);
  ASSERT_TRUE(StepUntil([this] { return Gacha().capsuleObj[4]->hitCallBack != nullptr; }, 600));
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(Gacha().capsuleObj[static_cast<std::size_t>(i)]->hitCallBack == nullptr) << i;
  engine::Vector3 spot = Production().serviceAnchor->transform().position();
  // The line grows by 1.3 for each character: k = 0 stands at x - 1.3 and k = 3 at x - 5.2.
  for (int k = 0; k < 4; ++k)
    EXPECT_NEAR(Production().NonPlayChara(k)->transform().position().x, spot.x - 1.3f * static_cast<float>(k + 1), 0.05f);

  // A ball already counted (retagged) is ignored; a fresh one zooms and slows the game.
  auto* counted = engine::GameObject::Create("Counted", &CurrentScreen());
  counted->SetTag("Object");
  Gacha().capsuleObj[4]->hitCallBack(*counted);
  Step();
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
  auto* fresh = engine::GameObject::Create("Fresh", &CurrentScreen());
  fresh->SetTag("Ball");
  Gacha().capsuleObj[4]->hitCallBack(*fresh);
  // Measured on the real clock, since at a time scale of 0.1 one real second is only 0.1 s of game
  // time.
  double realStart = engine::Time::RealtimeExact();
  Step();
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.1f);
  ASSERT_TRUE(StepUntil([] { return engine::Time::TimeScale() == 1.0f; }, 120));
  EXPECT_NEAR(engine::Time::RealtimeExact() - realStart, 1.0, 0.04);
  EXPECT_NEAR(Production().stageCamera->transform().localPosition().z, -4.0f, 0.01f);
}

TEST_F(Scene_GachaTest, FiveFoldCapsulesOpenOneAfterAnotherAndTheLineUpFollows) {
  EnterGacha(2200);
  WaitForButtons();
  Gacha().ClickGacha5Btn();
  WaitForPick();
  Gacha().ClickCharaBtn(0);
  // The result switches to its five-fold form when the first capsule opens, which is number 0.
  ASSERT_TRUE(StepUntil([this] { return Result().IsFive(); }, 1200));
  EXPECT_EQ(Gacha().FiveCapsuleNo(), 0);
  float next = SecondsUntil([this] { return Gacha().FiveCapsuleNo() == 1; });
  EXPECT_NEAR(next, 1.0f, 0.05f);  // the prize is told 0.4 s in, the next capsule comes 1 s later
  ASSERT_TRUE(StepUntil([this] { return Result().fiveAnchor->activeSelf(); }, 600));
  // Each slot is looked up by the type of its own prize, so a slot built for another type would
  // not be found.
  for (int i = 0; i < 5; ++i)
    EXPECT_NE(Result().FiveObj(Gacha().Get5ItemType(i), i), nullptr) << i;
}

}  // namespace
}  // namespace gacha_testing
