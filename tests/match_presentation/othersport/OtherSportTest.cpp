/*
 * Tests small displays of the match one at a time: a super-shot gauge, a time-limit bar, a pop-up,
 * a bobbing arrow and a goal's transparency. Most tests build the component by hand on an empty
 * engine, fill in its fields and hooks, step frames of a sixtieth of a second and read the result
 * from the objects. No match or scene is running, so whatever a component would ask of the match
 * comes from the test.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/sprite/SpriteCollection.h"
#include "match_presentation/othersport/GoalScript.h"
#include "match_presentation/othersport/JumpBallHelpManager.h"
#include "match_presentation/othersport/NiceCatchUI.h"
#include "match_presentation/othersport/SuperGauge.h"
#include "match_presentation/othersport/TimeLimitGauge.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class OtherSportTest : public ::testing::Test {
 protected:
  // Adding a half rounds to the nearest frame. A plain cast could turn a quotient just under 54
  // into 53 for 0.9 seconds.
  void Seconds(float s) { engine_.StepFrames(static_cast<int>(s / kFrame + 0.5f), kFrame); }
  engine::Engine engine_;
};

TEST_F(OtherSportTest, TheSuperGaugeFillsToItsFullStateAndATapReadiesTheShot) {
  auto* object = engine::GameObject::Create("SuperGauge");
  auto* gauge = object->AddComponent<SuperGauge>();
  gauge->gauge = engine::GameObject::Create("Bar", object)->AddComponent<engine::MeshRenderer>(
      std::make_shared<engine::Material>("Bar", engine::Color::white()));
  auto marks = engine::SpriteCollection::FromArt("super_test", {SuperGauge::MARK_MAX, SuperGauge::MARK_SHOT});
  gauge->maxMark = engine::GameObject::Create("Mark", object)->AddComponent<engine::Sprite>(marks);
  int readied = 0;
  // The hook only counts its calls, which tells a refused tap from one that readied the shot.
  gauge->superShotReady = [&](int) { ++readied; };
  gauge->Init();
  EXPECT_EQ(gauge->Cutoff(), 1.0f);
  gauge->AddGauge(0.45f);
  Seconds(1.0f);
  // An empty gauge has a cutoff of 1 and a full one 0.25. Half of that way is 1 - 0.375 = 0.625.
  EXPECT_NEAR(gauge->Cutoff(), 1.0f - 0.75f * 0.5f, 1e-3f) << "half of the way to full";
  EXPECT_FALSE(gauge->IsMax());
  gauge->ClickChangeUseSuperShot();
  EXPECT_EQ(readied, 0) << "a gauge that is not full has no shot";
  // Adding 1.0 to the 0.45 already there overshoots, so the value is held at the maximum. The
  // value is right at once, while the full state is read after one more frame.
  gauge->AddGauge(1.0f);
  EXPECT_EQ(gauge->gaugeValue, SuperGauge::gaugeMaxVal);
  Seconds(kFrame);
  EXPECT_TRUE(gauge->IsMax());
  EXPECT_TRUE(gauge->maxMark->gameObject().activeSelf());
  gauge->ClickChangeUseSuperShot();
  EXPECT_EQ(readied, 1);
  EXPECT_TRUE(gauge->isUseSuperShot);
  gauge->ResetGauge();
  EXPECT_FALSE(gauge->IsMax());
  EXPECT_FALSE(gauge->maxMark->gameObject().activeSelf());
}

TEST_F(OtherSportTest, TheTimeLimitBarRunsOutAndFollowsTheHolder) {
  auto* object = engine::GameObject::Create("TimeLimit");
  auto* bar = object->AddComponent<TimeLimitGauge>();
  bar->obj = engine::GameObject::Create("Shown", object);
  bar->gauge = engine::GameObject::Create("Bar", bar->obj.get());
  // The hook returns this variable by reference to the test's local, so assigning to it later
  // changes the holder the bar sees in its next frame. The pair is the holder's side and its place
  // on the screen.
  std::optional<std::pair<int, engine::Vector3>> holder = std::make_pair(0, engine::Vector3{10, 20, 0});
  bar->holderOnScreen = [&] { return holder; };
  bar->TimeStart(TimeLimitGauge::TIME_LIMIT_TYPE::THROW_IN, 0, 2.0f);
  Seconds(1.0f);
  // One of two seconds is gone, so the bar has half its width; the tolerance of 0.02 allows for
  // about two frames.
  EXPECT_NEAR(bar->gauge->transform().localScale().x, 0.5f, 0.02f);
  EXPECT_EQ(bar->obj->transform().position().y, 20 + bar->showPosOffset[0]);
  holder = std::make_pair(1, engine::Vector3{});
  Seconds(kFrame);
  EXPECT_FALSE(bar->obj->activeSelf()) << "not over the CPU's players in a one-player match";
  // The clock goes on while the bar is hidden: by now about 2.1 seconds have passed of the 2. The
  // limit stays with side 0, for which it was started, although side 1 is the holder.
  Seconds(1.1f);
  EXPECT_TRUE(bar->IsFinish(0));
  EXPECT_FALSE(bar->IsFinish(1));
  bar->Finish();
  EXPECT_FALSE(bar->IsFinish(0));
}

TEST_F(OtherSportTest, TheNiceCatchPopUpRisesAndHidesItself) {
  auto* object = engine::GameObject::Create("NiceCatch");
  auto* pop = object->AddComponent<NiceCatchUI>();
  auto* picture = engine::GameObject::Create("Picture", object)->AddComponent<engine::Sprite>(
      engine::SpriteCollection::FromArt("nice_test", {"nice"}));
  pop->renderer = picture;
  pop->startLocalY = -50.0f;
  pop->endLocalY = 40.0f;
  pop->Show();
  EXPECT_TRUE(picture->enabled());
  // The rise is over by 0.9 seconds, and by 1.3 seconds the picture has switched itself off.
  Seconds(0.9f);
  EXPECT_NEAR(picture->transform().localPosition().y, 40.0f, 0.5f);
  Seconds(0.4f);
  EXPECT_FALSE(picture->enabled());
}

TEST_F(OtherSportTest, TheJumpBallArrowBobsBelowItsRestHeight) {
  using State = JumpBallHelpManager::AnimationState;
  // The drop is measured downwards from the rest height: 10 in the middle of the way down, 20
  // where the way up begins, and nearly 0 at its end.
  EXPECT_FLOAT_EQ(JumpBallHelpManager::ArrowDrop(State::DOWN, 0.5f), 10.0f);
  EXPECT_FLOAT_EQ(JumpBallHelpManager::ArrowDrop(State::UP, 0.0f), 20.0f);
  EXPECT_NEAR(JumpBallHelpManager::ArrowDrop(State::UP, 1.0f), 0.0f, 0.05f);
  auto* goal = engine::GameObject::Create("Goal")->AddComponent<GoalScript>();
  auto* part = engine::GameObject::Create("Part", &goal->gameObject())->AddComponent<engine::MeshRenderer>(
      std::make_shared<engine::Material>("Part", engine::Color::FromBytes(200, 10, 10)));
  goal->parts.emplace_back(part);
  goal->SetAlpha(0.25f);
  EXPECT_FLOAT_EQ(part->material()->color().a, 0.25f);
  EXPECT_FLOAT_EQ(part->material()->color().g, 10.0f / 255.0f) << "the colour is kept";
  // The goal has a single part, so index 3 is out of range and gives null instead of reading past
  // the list.
  EXPECT_EQ(goal->GetParts(3), nullptr);
}

}  // namespace
