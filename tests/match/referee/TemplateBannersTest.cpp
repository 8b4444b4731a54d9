/*
 * Shows banners from registered templates under an anchor and checks their position, their turn
 * towards the far player in a two-player match, the set number passed on, and how long each counts
 * as showing or on display.
 */
#include "match/referee/TemplateBanners.h"

#include <gtest/gtest.h>

#include "data/save/GameSaveData.h"
#include "engine/core/Engine.h"
#include "match/context/SetNoBanner.h"

namespace {

// Stands for a banner of the display: keeps the set number it is given and removes itself
// after its life, as the banners do.
class SetNoProbe : public SetNoBanner {
 public:
  void SetSetNo(int setNo_) override { setNo = setNo_; }
  // Stays at -1 until a set number is given.
  int setNo = -1;
};

class TemplateBannersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine_.templates().Register("OutEffect", [](engine::GameObject& o) {
      o.AddComponent<SetNoProbe>();
      // The delayed removal gives the banner its life of 2.75 s, which IsShowing is checked
      // against.
      o.engine().Destroy(&o, 2.75f);
    });
    anchor_ = engine::GameObject::Create("EffectAnchor");
    // A position off the origin proves that the banner takes its place from the anchor.
    anchor_->transform().SetPosition({0, 55, 0});
  }
  // The game mode lives in static save data, so MULTI would otherwise carry over into later tests.
  void TearDown() override { GameSaveData::ResetMemory(); }

  engine::Engine engine_;
  engine::GameObject* anchor_ = nullptr;
};

TEST_F(TemplateBannersTest, BannersAreBuiltAtTheAnchorTurnedForTheFarPlayerAndTimed) {
  TemplateBanners banners(anchor_);
  banners.Show("KickOffEffect", 0);  // no template: nothing
  EXPECT_FALSE(banners.IsShowing("KickOffEffect"));
  banners.Show("OutEffect", 1, 2);
  ASSERT_TRUE(banners.IsShowing("OutEffect"));
  engine::GameObject* out = anchor_->Child(0);
  EXPECT_EQ(out->transform().position(), (engine::Vector3{0, 55, 0}));
  EXPECT_EQ(out->transform().localEulerAngles().z, 0.0f) << "turned only in a two-player match";
  EXPECT_EQ(out->GetComponent<SetNoProbe>()->setNo, 2);
  EXPECT_TRUE(banners.IsOutViewDisplay());
  // At 60 frames a second this is 1.1 s, and the 120 frames below bring it to 3.1 s, past the
  // banner's life.
  engine_.StepFrames(66);
  EXPECT_FALSE(banners.IsOutViewDisplay()) << "on display for its first second";
  EXPECT_TRUE(banners.IsShowing("OutEffect"));
  engine_.StepFrames(120);
  EXPECT_FALSE(banners.IsShowing("OutEffect"));

  GameSaveData::SetSelectMainGameMode(GameSaveData::MainGameMode::MULTI);
  banners.Show("OutEffect", 1);
  banners.Show("OutEffect", 0);
  // Counted from the end, the last two children are the banners just shown, for team 1 and then
  // team 0.
  EXPECT_NEAR(anchor_->Child(anchor_->ChildCount() - 2)->transform().localEulerAngles().z, 180.0f, 1e-3f);
  EXPECT_NEAR(anchor_->Child(anchor_->ChildCount() - 1)->transform().localEulerAngles().z, 0.0f, 1e-3f);
}

}  // namespace
