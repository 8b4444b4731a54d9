/*
 * Checks the easing equations of cTween at their ends and at a few known points, then how launches
 * are recorded. Ease calls are plain computations on a component, while Launch and MoveFrom add
 * entries to a static list that the tests read through TweensList(). Arguments travel as a
 * TweenArgs hash of names and values.
 */
#include "framework/effects/cTween.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace {

using E = cTween::EASE_TYPE;

class cTweenTest : public ::testing::Test {
 protected:
  // The list is static and outlives a test's engine, so it is emptied on both sides; a leftover
  // entry would break the size checks.
  void SetUp() override { cTween::ClearTweensList(); }
  void TearDown() override { cTween::ClearTweensList(); }
  engine::Engine engine_;
};

TEST_F(cTweenTest, EveryEaseEndsWhereItsEquationSays) {
  engine::GameObject* o = engine::GameObject::Create("tweened");
  cTween* tween = o->AddComponent<cTween>();
  const float start = 2.0f, end = 7.0f, d = end - start;
  // The expected values at t = 0 and t = 1 are held per ease, because some curves do not start or
  // finish exactly on the given values.
  struct Case {
    E ease;
    float atZero;
    float atOne;
  };
  // Expo has no special cases at its ends; punch kicks away and comes back to the start.
  const Case cases[] = {
      {E::easeInQuad, start, end},         {E::easeOutQuad, start, end},
      {E::easeInOutQuad, start, end},      {E::easeInCubic, start, end},
      {E::easeOutCubic, start, end},       {E::easeInOutCubic, start, end},
      {E::easeInQuart, start, end},        {E::easeOutQuart, start, end},
      {E::easeInOutQuart, start, end},     {E::easeInQuint, start, end},
      {E::easeOutQuint, start, end},       {E::easeInOutQuint, start, end},
      {E::easeInSine, start, end},         {E::easeOutSine, start, end},
      {E::easeInOutSine, start, end},      {E::easeInExpo, start + d / 1024.0f, end},
      {E::easeOutExpo, start, end - d / 1024.0f},
      {E::easeInOutExpo, start + d / 2048.0f, end - d / 2048.0f},
      {E::easeInCirc, start, end},         {E::easeOutCirc, start, end},
      {E::easeInOutCirc, start, end},      {E::linear, start, end},
      {E::spring, start, end},             {E::easeInBounce, start, end},
      {E::easeOutBounce, start, end},      {E::easeInOutBounce, start, end},
      {E::easeInBack, start, end},         {E::easeOutBack, start, end},
      {E::easeInOutBack, start, end},      {E::easeInElastic, start, end},
      {E::easeOutElastic, start, end},     {E::easeInOutElastic, start, end},
      {E::punch, start, start},            {E::easeOutBackPowerful, start, end},
      {E::easeInBackPowerful, start, end}, {E::easeOutBackFeeble, start, end},
      {E::easeInBackFeeble, start, end},
  };
  // Catches a row dropped from the table. An ease added to the enum needs its own row and a new
  // count here.
  ASSERT_EQ(std::size(cases), 37u);
  for (const Case& c : cases) {
    EXPECT_NEAR(tween->Ease(c.ease, start, end, 0.0f), c.atZero, 1e-4f) << static_cast<int>(c.ease);
    EXPECT_NEAR(tween->Ease(c.ease, start, end, 1.0f), c.atOne, 1e-4f) << static_cast<int>(c.ease);
  }
}

TEST_F(cTweenTest, NamedPointsOfTheEquations) {
  cTween* tween = engine::GameObject::Create("t")->AddComponent<cTween>();
  // The curve is 2^(10 * (t - 1)), which at t = 0 is 2^-10 and not 0.
  EXPECT_FLOAT_EQ(tween->Ease(E::easeInExpo, 0, 1, 0), 1.0f / 1024.0f);
  EXPECT_FLOAT_EQ(tween->Ease(E::easeOutBounce, 0, 1, 1), 1.0f);
  const double pi = 3.14159265358979323846;
  // The curve is a decaying sine of period 0.3: at t = 0.5 the decay is 2^(-10 * 0.5) and the
  // angle 0.5 * 2 * pi / 0.3, which is pi / 0.3.
  EXPECT_NEAR(tween->punch(1, 0.5f), std::pow(2.0, -5.0) * std::sin(pi / 0.3), 1e-5);
  EXPECT_FLOAT_EQ(tween->punch(1, 0), 0.0f);
  EXPECT_FLOAT_EQ(tween->punch(1, 1), 0.0f);
  EXPECT_FLOAT_EQ(tween->Ease(E::easeInQuad, 0, 10, 0.5f), 2.5f);
  // The short way round: from 350 to 10 is 20 degrees forward.
  EXPECT_FLOAT_EQ(tween->clerp(350, 10, 0.5f), 360.0f);
}

TEST_F(cTweenTest, LaunchRecordsTheDelayOnTheFirstTweenOfTheTarget) {
  engine::GameObject* o = engine::GameObject::Create("target");
  // The static Launch takes the target object and adds the component itself, so the test finds it
  // only through the list.
  cTween::Launch(*o, engine::TweenArgs::Hash({"type", 0, "delay", 0.5f}));
  ASSERT_EQ(cTween::TweensList().size(), 1u);
  EXPECT_FLOAT_EQ(cTween::TweensList()[0].tween->DelayTime(), 0.5f);

  // A second launch lands on the earlier component; the new one stays idle.
  cTween::Launch(*o, engine::TweenArgs::Hash({"type", 4}));
  ASSERT_EQ(cTween::TweensList().size(), 2u);
  // The list has two entries but both point to the same component, so an entry does not stand for
  // a tween of its own.
  EXPECT_EQ(cTween::TweensList()[1].tween.get(), cTween::TweensList()[0].tween.get());
  // The second hash has no "delay", and that resets the earlier 0.5 to 0 instead of keeping it.
  EXPECT_FLOAT_EQ(cTween::TweensList()[0].tween->DelayTime(), 0.0f);
}

TEST_F(cTweenTest, AnInvalidTypeIsLoggedAndChangesNothing) {
  cTween* tween = engine::GameObject::Create("t")->AddComponent<cTween>();
  tween->Launch(engine::TweenArgs::Hash({"type", 0, "delay", 2}));
  engine::Log::Capture capture;
  // Type 5 is refused before the delay is stored, so the 2 from the valid launch survives.
  tween->Launch(engine::TweenArgs::Hash({"type", 5, "delay", 9}));
  EXPECT_TRUE(capture.Contains("無効なタイプ"));
  EXPECT_FLOAT_EQ(tween->DelayTime(), 2.0f);

  // This level silences the message, yet the launch is still refused: a hash without "type" counts
  // as invalid too, and the delay stays 2.
  tween->SHOW_LOG = cTween::SHOW_LOG_TYPE::ERROR;
  capture.Clear();
  tween->Launch(engine::TweenArgs::Hash({"delay", 9}));
  EXPECT_FALSE(capture.Contains("無効なタイプ"));
  EXPECT_FLOAT_EQ(tween->DelayTime(), 2.0f);
}

TEST_F(cTweenTest, MoveFromCleansKeysAndLaunchesMoveToDoesNot) {
  engine::GameObject* o = engine::GameObject::Create("target");
  // The keys are capitalised on purpose, while the values are read back below under lower-case
  // names.
  engine::TweenArgs args = engine::TweenArgs::Hash({"Type", 0, "Time", 2, "Delay", 0.5});
  cTween::MoveTo(*o, args);
  // MoveTo records no tween, so the single entry found later comes from MoveFrom.
  EXPECT_TRUE(cTween::TweensList().empty());
  EXPECT_EQ(args.Float("time"), 2.0f);
  cTween::MoveFrom(*o, args);
  ASSERT_EQ(cTween::TweensList().size(), 1u);
  EXPECT_FLOAT_EQ(cTween::TweensList()[0].tween->DelayTime(), 0.5f);
}

}  // namespace
