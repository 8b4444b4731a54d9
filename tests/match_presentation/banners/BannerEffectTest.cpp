/*
 * Builds banners from their templates and follows them through sliding, holding, leaving and
 * removing themselves. Most checks come in pairs placed shortly before and after a moment, so an
 * event that is early or late fails one of them. The steps within a test add up, and each wait is
 * counted from the end of the one before. The objects whose removal is tested are held by
 * engine::Ref, which reads as false once they are gone.
 */
#include "match_presentation/banners/BannerEffect.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/TrailRenderer.h"
#include "match_presentation/banners/BannerEffects.h"
#include "match_presentation/banners/BannerTemplates.h"
#include "match_presentation/banners/SuperShootEffect.h"
#include "support/MatchFixture.h"

namespace {

using match_testing::MatchFixture;

class BannerEffectTest : public MatchFixture {
 protected:
  engine::GameObject* Build(const char* name) {
    engine::GameObject* banner = engine_.templates().Instantiate(name);
    EXPECT_NE(banner, nullptr) << name;
    return banner;
  }
  // The anchor's local x is 0 when the lettering is in place, positive while it waits on the right
  // and negative once it has left.
  static float AnchorX(const BannerEffect& banner) { return banner.textAnchor->transform().localPosition().x; }
};

// Every banner the referee builds slides in over 0.75 s, holds to 1.75 s, is out of sight at
// 2.25 s and removes itself only at 2.75 s; it counts as on display for its first second.
TEST_F(BannerEffectTest, RefereesBannersSlideHoldLeaveAndRemoveThemselvesOnTime) {
  for (const char* name : {"KickOffEffect", "StartSetEffect", "MatchPointEffect", "SetPointEffect", "OutEffect",
                           "EndSetEffect", "EndGameEffect"}) {
    SCOPED_TRACE(name);
    // The check after removal needs a reference that notices it; a plain pointer would be left
    // dangling.
    engine::Ref<engine::GameObject> object(*Build(name));
    engine::Ref<BannerEffect> banner(*object->GetComponent<BannerEffect>());
    ASSERT_TRUE(banner);
    StepFrames(1);
    EXPECT_GT(AnchorX(*banner), 700.0f) << "starts off to the right";
    StepSeconds(0.8);
    EXPECT_NEAR(AnchorX(*banner), 0.0f, 1.0f) << "in place after the slide";
    EXPECT_TRUE(banner->IsViewDisplay());
    StepSeconds(0.3);
    EXPECT_FALSE(banner->IsViewDisplay()) << "past its first second";
    EXPECT_NEAR(AnchorX(*banner), 0.0f, 1.0f) << "still held at 1.1 s";
    // The total is now 0.8 + 0.3 + 1.2 = 2.3 s and one frame, just after the lettering is out of
    // sight. The next two steps bring it to 2.7 and 2.8 s, on either side of the removal.
    StepSeconds(1.2);
    EXPECT_NEAR(AnchorX(*banner), -BannerTemplates::TEXT_START_X, 1.0f) << "gone to the left by 2.3 s";
    ASSERT_TRUE(object) << "it stays until its life ends";
    StepSeconds(0.4);
    EXPECT_TRUE(object);
    StepSeconds(0.1);
    EXPECT_FALSE(object) << "removed at 2.75 s";
  }
}

TEST_F(BannerEffectTest, SetNumberLeavesOnlyThatSetsLetteringActive) {
  for (const char* name : {"StartSetEffect", "EndSetEffect"}) {
    engine::GameObject* object = Build(name);
    auto* banner = object->GetComponent<BannerEffect>();
    // Set numbers count from 0, so 2 picks the third of the five letterings.
    banner->SetSetNo(2);
    ASSERT_EQ(banner->text.size(), 5u);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(banner->text[i]->activeSelf(), i == 2) << name << " lettering " << i;
  }
}

// The rule-violation banners carry no banner component: a still lettering removing itself.
TEST_F(BannerEffectTest, RuleViolationBannersAreStillAndTimedByTheirTemplate) {
  engine::Ref<engine::GameObject> object(*Build("FourHitsEffect"));
  EXPECT_EQ(object->GetComponent<BannerEffect>(), nullptr);
  StepSeconds(2.7);
  EXPECT_TRUE(object);
  StepSeconds(0.1);
  EXPECT_FALSE(object);
}

TEST_F(BannerEffectTest, ADelayedBannerLivesItsDelayLonger) {
  engine::Ref<engine::GameObject> object(*Build("PerfectSetEffect"));
  auto* banner = object->GetComponent<PerfectSetEffect>();
  // The clock starts at minus the delay, so the slide begins when it reaches 0.
  EXPECT_FLOAT_EQ(banner->effectTime, -2.0f);
  StepSeconds(1.9);
  EXPECT_NEAR(AnchorX(*banner), BannerTemplates::TEXT_START_X, 0.5f) << "waits its delay before sliding";
  // 1.9 + 3.0 = 4.9 s, still within the 5 s of delay and life together; the following 0.15 s
  // passes that mark.
  StepSeconds(3.0);
  EXPECT_TRUE(object);
  StepSeconds(0.15);
  EXPECT_FALSE(object) << "delay 2 + life 3";
}

TEST_F(BannerEffectTest, AStoppedTrailSwitchesOffItsLinesThenGoes) {
  engine::Ref<engine::GameObject> object(*Build("Effect/SuperShootEffect"));
  auto* effect = object->GetComponent<SuperShootEffect>();
  // The colour variant is looked at after a first frame has run.
  StepFrames(1);
  int shown = 0;
  for (auto& variant : effect->colorObject) shown += variant->activeSelf() ? 1 : 0;
  EXPECT_EQ(shown, 1) << "one colour variant";
  EXPECT_TRUE(effect->IsPlay());
  // Times below count from this call: 0.15 and 0.25 s lie around the switching off of the lines,
  // 1.15 and 1.25 s around the removal.
  effect->Stop();
  StepSeconds(0.15);
  EXPECT_TRUE(effect->afterLine[0]->enabled());
  StepSeconds(0.1);
  EXPECT_FALSE(effect->afterLine[0]->enabled()) << "lines off 0.2 s after the stop";
  StepSeconds(0.9);
  EXPECT_TRUE(object);
  StepSeconds(0.1);
  EXPECT_FALSE(object) << "removed 1.2 s after the stop";
}

}  // namespace
