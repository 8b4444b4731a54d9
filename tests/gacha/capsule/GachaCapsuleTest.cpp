/*
 * Drives a capsule with hand-made contacts and checks its colour, hit burst, callback and sounds,
 * then checks the shadow that follows a capsule. MakeCapsule() builds the parts and forces the
 * palette roll. The contact tests call OnCollisionEnter directly and step a few frames before they
 * count the recorded sounds. The shadow test needs no contacts: it moves the target and lets the
 * shadow update on the next frame.
 */
#include "gacha/capsule/GachaCapsule.h"

#include <gtest/gtest.h>

#include "../GachaStageFixture.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/widgets/ColorPalet.h"
#include "gacha/capsule/CapsuleShadow.h"

namespace gacha_testing {
namespace {

class GachaCapsuleTest : public GachaStageFixture {
 protected:
  // A capsule with its coloured lower lid and hit burst, created with palette colour `k`.
  GachaCapsule& MakeCapsule(int k = 0) {
    auto* root = engine::GameObject::Create("Capsule");
    // The root stays inactive while its parts are wired, so the capsule starts with its lid and
    // effects set and the queued roll in place.
    root->SetActive(false);
    auto* lower = engine::GameObject::Create("LowerLid", root);
    lower->AddComponent<engine::MeshRenderer>(std::make_shared<engine::Material>("Lid"));
    auto* capsule = root->AddComponent<GachaCapsule>();
    capsule->lowerLid = lower;
    auto* burst = engine::GameObject::Create("HitEffect", root)->AddComponent<engine::ParticleSystem>();
    // With this on, the burst could play without a hit and the isPlaying() checks would prove
    // nothing.
    burst->playOnAwake = false;
    burst->duration = 1.0f;
    capsule->hitEffect = burst;
    auto* aura = engine::GameObject::Create("RareAura", root);
    aura->SetActive(false);
    capsule->rareEffect = {aura->AddComponent<engine::ParticleSystem>()};
    // Has to be queued before the activation below, as the colour is picked when the capsule
    // starts.
    engine::Random::QueueInt(k);
    root->SetActive(true);
    return *capsule;
  }
};

TEST_F(GachaCapsuleTest, EachPaletteColourIsBlendedWithFifteenPercentWhite) {
  // A full channel stays 1 * 0.85 + 0.15 = 1 and an empty one becomes 0 * 0.85 + 0.15 = 0.15.
  const engine::Color expected[] = {{1, 0.15f, 0.15f, 1}, {0.15f, 1, 0.15f, 1}, {0.15f, 0.15f, 1, 1},
                                    {0.15f, 1, 1, 1},     {1, 0.15f, 1, 1}};
  for (int k = 0; k < 5; ++k) {
    engine::Color c = MakeCapsule(k).GetColor();
    EXPECT_NEAR(c.r, expected[k].r, 1e-5f) << k;
    EXPECT_NEAR(c.g, expected[k].g, 1e-5f) << k;
    EXPECT_NEAR(c.b, expected[k].b, 1e-5f) << k;
    EXPECT_NEAR(c.a, 1.0f, 1e-5f) << k;
  }
}

TEST_F(GachaCapsuleTest, ABallCountsOnItsFirstContactOnlyWhileTheCallbackHearsEveryContact) {
  GachaCapsule& capsule = MakeCapsule();
  capsule.SetIsRare(true);
  std::vector<std::string> heard;
  capsule.hitCallBack = [&heard](engine::GameObject& other) { heard.push_back(other.tag()); };
  // The same collision is used for both contacts, because the first one retags its body from Ball
  // to Object and the second must see that.
  engine::Collision ball = Contact("Ball", 5.0f);
  capsule.OnCollisionEnter(ball);
  EXPECT_EQ(ball.gameObject().tag(), "Object");
  EXPECT_TRUE(capsule.hitEffect->isPlaying());
  EXPECT_EQ(capsule.GetColor(), ColorPalet::yellow);
  EXPECT_TRUE(capsule.rareEffect[0]->gameObject().activeSelf());
  // The burst is stopped by hand so that a restart by the second contact would show in the check
  // below.
  capsule.hitEffect->Stop(true, engine::ParticleSystem::StopBehavior::StopEmittingAndClear);
  capsule.OnCollisionEnter(ball);
  Step(2);
  EXPECT_EQ(heard, (std::vector<std::string>{"Ball", "Object"}));  // called before the retag
  EXPECT_FALSE(capsule.hitEffect->isPlaying());
  EXPECT_EQ(Plays("CHARA_BREAK").size(), 1u);
  EXPECT_EQ(Plays("BALL_GAUGE_MAX").size(), 1u);
  EXPECT_EQ(capsule.GetColor(), ColorPalet::yellow);
}

TEST_F(GachaCapsuleTest, AHitBurstStillPlayingIsNotRestartedAndLeavesTheCapsule) {
  GachaCapsule& capsule = MakeCapsule();
  capsule.OnCollisionEnter(Contact("Ball", 3.0f));
  // This is a new body still tagged Ball, so the first-contact rule does not hold it back; the
  // burst that is still playing does.
  capsule.OnCollisionEnter(Contact("Ball", 3.0f));
  Step(2);
  EXPECT_EQ(Plays("CHARA_BREAK").size(), 1u);
  // The burst has been moved out from under the capsule, so it no longer follows what happens to
  // it.
  EXPECT_FALSE(capsule.hitEffect->gameObject().IsChildOf(capsule.gameObject()));
  EXPECT_FALSE(capsule.GetColor() == ColorPalet::yellow);  // not rare: the colour stays
}

TEST_F(GachaCapsuleTest, FloorSoundFollowsTheVerticalSpeedAndOtherBodiesAreSilent) {
  GachaCapsule& capsule = MakeCapsule();
  // One source per sound: each landing is heard in its own frame.
  capsule.OnCollisionEnter(Contact("Field", 0.3f));
  Step(2);
  capsule.OnCollisionEnter(Contact("Field", 6.0f));
  capsule.OnCollisionEnter(Contact("GoalHoop", 6.0f));
  capsule.OnCollisionEnter(Contact("Character", 6.0f));
  Step(2);
  auto runs = Plays("RUN");
  ASSERT_EQ(runs.size(), 2u);
  // The volume is a tenth of the vertical speed: 0.3 gives 0.03 and 6.0 gives 0.6. The hoop and
  // the character add no third entry.
  EXPECT_NEAR(runs[0].volume, 0.03f, 1e-5f);
  EXPECT_NEAR(runs[1].volume, 0.6f, 1e-5f);
  EXPECT_TRUE(Plays("CHARA_BREAK").empty());
}

TEST_F(GachaCapsuleTest, ShadowFollowsShrinksAndFadesThenHidesBelowTheFloorForGood) {
  // Capsule and shadow are siblings, so the shadow's position comes from its own following and not
  // from the capsule as a parent.
  auto* holder = engine::GameObject::Create("Capsules");
  auto* target = engine::GameObject::Create("Capsule", holder);
  auto* shadowObject = engine::GameObject::Create("Shadow", holder);
  auto* sprite = shadowObject->AddComponent<engine::SpriteRenderer>();
  sprite->SetColor({0.2f, 0.2f, 0.2f, 1.0f});
  auto* shadow = shadowObject->AddComponent<CapsuleShadow>();
  shadow->targetObj = target;
  struct Case {
    float height;
    float scale;
    float alpha;
  };
  // The scale falls as 1 - height / 4 and stops at 0, so height 2 gives 0.5. The alpha is 0.75
  // times that with a floor of 0.25: height 2 gives 0.375, while 4 and 9 both give 0.25.
  for (Case c : {Case{0.0f, 1.0f, 0.75f}, Case{2.0f, 0.5f, 0.375f}, Case{4.0f, 0.0f, 0.25f}, Case{9.0f, 0.0f, 0.25f}}) {
    target->transform().SetLocalPosition({1.5f, c.height, -2.0f});
    Step();
    EXPECT_NEAR(shadowObject->transform().localScale().x, c.scale, 1e-5f) << c.height;
    EXPECT_NEAR(shadowObject->transform().localScale().y, c.scale, 1e-5f) << c.height;
    EXPECT_NEAR(sprite->color().a, c.alpha, 1e-5f) << c.height;
    EXPECT_NEAR(sprite->color().r, 0.2f, 1e-5f);
    EXPECT_NEAR(shadowObject->transform().position().x, 1.5f, 1e-5f);
    EXPECT_NEAR(shadowObject->transform().position().z, -2.0f, 1e-5f);
  }
  // The target is still at height 9, where the scale was 0, so the new minimum alone explains the
  // 0.3.
  shadow->SHADOW_SIZE_MIN = {0.3f, 0.0f, 0.0f};
  Step();
  EXPECT_NEAR(shadowObject->transform().localScale().x, 0.3f, 1e-5f);

  // Height 0 still showed a full-size shadow above; a height below the floor switches the object
  // off.
  target->transform().SetLocalPosition({0.0f, -0.1f, 0.0f});
  Step();
  EXPECT_FALSE(shadowObject->activeSelf());
  target->transform().SetLocalPosition({0.0f, 1.0f, 0.0f});
  Step(3);
  EXPECT_FALSE(shadowObject->activeSelf());  // its own work stopped with it
}

}  // namespace
}  // namespace gacha_testing
