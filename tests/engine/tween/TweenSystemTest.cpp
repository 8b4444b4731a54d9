/*
 * Drives the tween system inside a real engine, one fixed 0.1 s frame at a time, and checks what
 * lands where and on which frame. Each test builds a tween through the chained builder, steps a
 * counted number of frames, then compares the transform, the captured values or the callback
 * counts. Landing positions are compared exactly, while intermediate values and rotations get a
 * tolerance. Callbacks write into locals captured by reference, so a test's tweens and its locals
 * belong to the same scope. The engine and the two target objects are built anew for each test.
 */
#include "engine/tween/TweenSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

class TweenSystemTest : public ::testing::Test {
 protected:
  // Members are built in this order, so the engine must stay first: TweenSystem::Of needs it, and
  // it is destroyed after the members below.
  Engine engine;
  TweenSystem& tweens = TweenSystem::Of(engine);
  GameObject* a = GameObject::Create("a");
  GameObject* b = GameObject::Create("b");
  // A step count is the duration times ten. As 0.1 has no exact float form, a test that ends on
  // frame ten also proves that summed rounding does not push the end to frame eleven.
  static constexpr float kFrame = 0.1f;
};

// Compares orientations instead of Euler numbers, because different Euler triples can describe the
// same rotation.
float AngleBetween(Quaternion q, Vector3 euler) { return Quaternion::Angle(q, Quaternion::Euler(euler)); }

TEST_F(TweenSystemTest, EveryEaseLandsExactlyOnItsEndValueAtItsEndTime) {
  for (int i = 0; i < kEaseTypeCount; ++i) {
    const auto ease = static_cast<EaseType>(i);
    SCOPED_TRACE(std::string(Easing::Name(ease)));
    // Asked from Easing because not every ease rests on its end value: punch swings back, so the
    // position branch below expects the start, 0, where the others expect 1.7.
    const float rest = Easing::RestValue(ease, 0.3f, -7.9f);
    float value = 0.0f;
    int completed = 0;
    tweens.ValueTo(a, 0.3f, -7.9f, [&](float v) { value = v; }).Time(1.0f).Ease(ease).OnComplete([&] {
      ++completed;
    });
    // The previous pass left the object on the target; without this reset the next move would
    // cover no distance and the punch check could not expect 0.
    a->transform().SetPosition({0, 0, 0});
    tweens.MoveTo(*a, {1.7f, -2.3f, 4.1f}).Time(1.0f).Ease(ease);
    // Nine frames and then one pin the completion to the tenth frame, neither early nor late.
    engine.StepFrames(9, kFrame);
    EXPECT_EQ(completed, 0);
    engine.Step(kFrame);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(value, rest);
    if (ease != EaseType::punch) {
      EXPECT_EQ(a->transform().position().x, 1.7f);
      EXPECT_EQ(a->transform().position().y, -2.3f);
      EXPECT_EQ(a->transform().position().z, 4.1f);
    } else {
      EXPECT_EQ(a->transform().position().x, 0.0f);
    }
    // The value tween must be gone here, since its callbacks refer to variables that end with this
    // loop pass.
    EXPECT_EQ(tweens.Count(*a), 0);
  }
}

TEST_F(TweenSystemTest, PingPongHitsExactlyOneAndZeroAtTheEndOfEveryLeg) {
  std::vector<float> values;
  tweens.ValueTo(a, 0.0f, 1.0f, [&](float v) { values.push_back(v); }).Time(0.5f).Loop(LoopType::PingPong);
  a->transform().SetLocalPosition({2, 3, 4});
  tweens.MoveTo(*a, {5, 3, 4}).Time(0.5f).Local().Ease(EaseType::easeInOutSine).Loop(LoopType::PingPong);
  // Five frames make one 0.5 s leg. Odd legs end on the target and even legs on the start.
  for (int leg = 1; leg <= 6; ++leg) {
    engine.StepFrames(5, kFrame);
    // Exactly one update per frame: a turn neither skips a value nor reports one twice.
    ASSERT_EQ(values.size(), static_cast<std::size_t>(5 * leg));
    EXPECT_EQ(values.back(), leg % 2 == 1 ? 1.0f : 0.0f) << "leg " << leg;
    EXPECT_EQ(a->transform().localPosition().x, leg % 2 == 1 ? 5.0f : 2.0f) << "leg " << leg;
  }
  EXPECT_GT(values[6], values[7]);  // falling in the second leg
  EXPECT_EQ(tweens.Count(*a), 2);
}

TEST_F(TweenSystemTest, LoopStartsEachRunAgainFromTheStartAndCompletesEveryRun) {
  std::vector<float> values;
  int runs = 0;
  tweens.ValueTo(a, 0.0f, 1.0f, [&](float v) { values.push_back(v); })
      .Time(0.3f)
      .Ease(EaseType::linear)
      .Loop(LoopType::Loop)
      .OnComplete([&] { ++runs; });
  // A run takes three frames, so nine frames give three runs and three completions, although the
  // tween never ends.
  engine.StepFrames(9, kFrame);
  EXPECT_EQ(runs, 3);
  ASSERT_EQ(values.size(), 9u);
  EXPECT_EQ(values[2], 1.0f);
  // The fourth update is already one frame into the second run, 0.1 / 0.3, so no extra frame is
  // spent at 0 between runs.
  EXPECT_NEAR(values[3], 1.0f / 3.0f, 1e-4f);
  EXPECT_EQ(values[8], 1.0f);
}

TEST_F(TweenSystemTest, RealTimeTweenRunsAtTimeScaleZeroAndGameTimeTweenWaits) {
  tweens.ScaleTo(*a, {2, 2, 2}).Time(0.5f).IgnoreTimeScale();
  tweens.ScaleTo(*b, {2, 2, 2}).Time(0.5f);
  Time::SetTimeScale(0.0f);
  engine.StepFrames(10, kFrame);
  EXPECT_EQ(a->transform().localScale().x, 2.0f);
  EXPECT_EQ(b->transform().localScale().x, 1.0f);
  EXPECT_EQ(tweens.Count(*b), 1);
  Time::SetTimeScale(1.0f);
  // b still needs its full five frames, which shows that none of the ten frames at scale zero
  // counted for it.
  engine.StepFrames(5, kFrame);
  EXPECT_EQ(b->transform().localScale().x, 2.0f);
}

TEST_F(TweenSystemTest, StopByObjectStopsOnlyThatObjectsTweensWithoutCompleting) {
  GameObject* child = GameObject::Create("child", a);
  int completions = 0;
  auto count = [&] { ++completions; };
  tweens.MoveTo(*a, {1, 0, 0}).Time(0.5f).OnComplete(count);
  tweens.ScaleTo(*a, {2, 2, 2}).Time(0.5f).OnComplete(count);
  tweens.ScaleTo(*child, {2, 2, 2}).Time(0.5f);
  tweens.MoveTo(*b, {1, 0, 0}).Time(0.5f).OnComplete(count);
  engine.Step(kFrame);

  tweens.Stop(*a, TweenKind::Scale);
  EXPECT_EQ(tweens.Count(*a), 1);
  EXPECT_EQ(tweens.Count(*a, TweenKind::Position), 1);
  // Without the second argument the child's tween goes on; with true, below, it stops too. As a
  // itself has none left by then, the child's count shows the effect of the flag alone.
  tweens.Stop(*a);
  EXPECT_EQ(tweens.Count(*a), 0);
  EXPECT_EQ(tweens.Count(*child), 1);
  EXPECT_EQ(tweens.Count(*b), 1);
  tweens.Stop(*a, true);
  EXPECT_EQ(tweens.Count(*child), 0);

  // Stopping leaves the object where it was after one frame; it jumps neither to the end nor back
  // to the start.
  const float stoppedAt = a->transform().position().x;
  engine.StepFrames(5, kFrame);
  EXPECT_EQ(a->transform().position().x, stoppedAt);
  EXPECT_EQ(b->transform().position().x, 1.0f);
  // Only b's move completes, as the stopped tweens must not call their handler.
  EXPECT_EQ(completions, 1);

  tweens.MoveTo(*a, {3, 0, 0});
  tweens.MoveTo(*b, {3, 0, 0});
  tweens.StopAll();
  EXPECT_EQ(tweens.Count(), 0);
  EXPECT_EQ(tweens.stopAllCalls(), 1);
}

TEST_F(TweenSystemTest, CallbacksFireOnceEachInOrderAfterTheDelay) {
  std::vector<std::string> calls;
  a->transform().SetPosition({0, 0, 0});
  tweens.MoveTo(*a, {1, 0, 0})
      .Time(0.5f)
      .Delay(0.5f)
      .OnStart([&] { calls.push_back("start"); })
      .OnUpdate([&] { calls.push_back("update"); })
      .OnComplete([&] { calls.push_back("complete"); });
  engine.StepFrames(4, kFrame);
  EXPECT_TRUE(calls.empty());
  a->transform().SetPosition({-1, 0, 0});  // moved during the delay: the tween starts from here
  engine.Step(kFrame);
  // The fifth frame uses up the 0.5 s delay, so the start and the first update fall in that same
  // frame, with the progress still at about zero.
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0], "start");
  EXPECT_NEAR(a->transform().position().x, -1.0f, 1e-5f);
  engine.StepFrames(10, kFrame);
  // Six updates: one at progress zero and one for each of the five frames of the 0.5 s move. The
  // other five frames stepped add nothing.
  const std::vector<std::string> expected = {"start", "update", "update", "update", "update", "update", "update",
                                             "complete"};
  EXPECT_EQ(calls, expected);
  EXPECT_EQ(a->transform().position().x, 1.0f);
}

TEST_F(TweenSystemTest, TweenOfADestroyedObjectStopsSilently) {
  int completions = 0;
  tweens.MoveTo(*a, {1, 0, 0}).Time(0.5f).OnComplete([&] { ++completions; });
  // b is destroyed from inside its own tween's update, in the middle of a pass. A second update
  // would hand the destroyed pointer to DestroyImmediate again, so the tween must end there.
  tweens.ScaleTo(*b, {2, 2, 2}).Time(0.5f).OnUpdate([&] { engine.DestroyImmediate(b); }).OnComplete([&] {
    ++completions;
  });
  engine.Step(kFrame);
  engine.Destroy(a);
  engine.StepFrames(10, kFrame);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(tweens.Count(), 0);
}

TEST_F(TweenSystemTest, InactiveObjectsTweensPauseAndResume) {
  tweens.MoveTo(*a, {1, 0, 0}).Time(0.5f).Ease(EaseType::linear);
  engine.Step(kFrame);
  a->SetActive(false);
  engine.StepFrames(10, kFrame);
  // One of five linear frames has run, 0.2. Ten inactive frames add nothing, and the four left
  // over complete the move, so the tween resumes and does not restart.
  EXPECT_NEAR(a->transform().position().x, 0.2f, 1e-5f);
  a->SetActive(true);
  engine.StepFrames(4, kFrame);
  EXPECT_EQ(a->transform().position().x, 1.0f);
}

TEST_F(TweenSystemTest, RotationsEaseTheNumbersSoLargeTargetsMakeWholeTurns) {
  tweens.RotateTo(*a, {0, 0, 1080}, Axes::Z).Time(0.6f).Ease(EaseType::linear).Local();
  engine.Step(kFrame);
  // 1080 degrees over six frames is 180 per frame. Interpolating between orientations would show
  // no motion at all, because three whole turns end where they began.
  EXPECT_LT(AngleBetween(a->transform().localRotation(), {0, 0, 180}), 0.05f);
  engine.StepFrames(5, kFrame);
  EXPECT_EQ(a->transform().localEulerAngles().z, 0.0f);  // reported in 0..360

  tweens.RotateBy(*b, {0, 90, 0}).Time(0.2f).Ease(EaseType::linear);
  engine.StepFrames(2, kFrame);
  EXPECT_LT(AngleBetween(b->transform().rotation(), {0, 90, 0}), 0.05f);
}

TEST_F(TweenSystemTest, FromByAndPerAxisTweensCombine) {
  a->transform().SetLocalPosition({10, 20, 30});
  // The object jumps to -500 at once and later returns to the 10 it held at launch. The delay and
  // the move need 1.5 s; 16 frames are stepped in all.
  tweens.MoveFrom(*a, {-500, 0, 0}, Axes::X).Local().Delay(1.0f).Time(0.5f);
  engine.Step(kFrame);
  EXPECT_EQ(a->transform().localPosition().x, -500.0f);  // placed before the delay ends
  // Runs while the X tween is alive. Each tween may write only its own axis, or one would
  // overwrite the other and Z would lose its 30.
  tweens.MoveBy(*a, {0, 5, 0}, Axes::Y).Local().Time(0.5f);
  engine.StepFrames(15, kFrame);
  EXPECT_EQ(a->transform().localPosition().x, 10.0f);
  EXPECT_EQ(a->transform().localPosition().y, 25.0f);
  EXPECT_EQ(a->transform().localPosition().z, 30.0f);

  b->transform().SetLocalScale({2, 3, 1});
  // Scaling by an amount multiplies, 2 * 2 = 4 and 3 * 2 = 6, whereas the move above adds, 20 + 5
  // = 25.
  tweens.ScaleBy(*b, {2, 2, 2}, Axes::XY).Time(0.2f);
  engine.StepFrames(2, kFrame);
  EXPECT_EQ(b->transform().localScale().x, 4.0f);
  EXPECT_EQ(b->transform().localScale().y, 6.0f);
  EXPECT_EQ(b->transform().localScale().z, 1.0f);
}

TEST_F(TweenSystemTest, SpeedSetsTheDurationFromTheDistance) {
  // The distance is 5 (3, 4, 0), and at 5 units per second that lasts 1 s, or ten frames.
  tweens.MoveTo(*a, {3, 4, 0}).Speed(5.0f);
  engine.StepFrames(9, kFrame);
  EXPECT_EQ(tweens.Count(*a), 1);
  engine.Step(kFrame);
  EXPECT_EQ(tweens.Count(*a), 0);
  EXPECT_EQ(a->transform().position().y, 4.0f);
}

TEST_F(TweenSystemTest, ZeroTimeTweenLandsOnTheNextPass) {
  int completions = 0;
  tweens.ScaleTo(*a, {0, 0, 0}).Time(0.0f).OnComplete([&] { ++completions; });
  engine.Step(kFrame);
  EXPECT_EQ(a->transform().localScale().x, 0.0f);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenSystemTest, ColourGoesThroughTheGivenSetter) {
  Color color = Color::white();
  ColorAccess access{[&] { return color; }, [&](Color c) { color = c; }};
  // 0.25 s is no multiple of the frame: the third frame reaches 0.3 s and must be held to the
  // exact end colour.
  tweens.ColorTo(*a, access, Color(1, 1, 1, 0.5f)).Time(0.25f);
  engine.StepFrames(3, kFrame);
  EXPECT_EQ(color, Color(1, 1, 1, 0.5f));
}

TEST_F(TweenSystemTest, ShakeSettlesBackOnItsStart) {
  a->transform().SetLocalEulerAngles({0, 0, 0});
  std::vector<float> angles;
  tweens.ShakeRotation(*a, {0, 0, 5}, Axes::Z).Local().Time(0.5f).OnUpdate([&] {
    // Euler angles are reported in 0..360, so a swing to -3 reads as 357; DeltaAngle gives the
    // signed value back.
    angles.push_back(Mathf::DeltaAngle(0.0f, a->transform().localEulerAngles().z));
  });
  engine.StepFrames(5, kFrame);
  ASSERT_EQ(angles.size(), 5u);
  EXPECT_NE(angles[0], 0.0f);
  EXPECT_LE(std::fabs(angles[0]), 5.0f);
  EXPECT_EQ(angles.back(), 0.0f);
}

TEST_F(TweenSystemTest, CallbacksMayStopEverythingOrLaunchMore) {
  int followUps = 0;
  tweens.MoveTo(*a, {1, 0, 0}).Time(0.1f).OnComplete([&] {
    // The order matters: stopping after the launch would remove the follow-up as well. This also
    // empties the tween list while the system is walking through it.
    tweens.StopAll();
    tweens.ValueTo(nullptr, 0.0f, 1.0f, [&](float) { ++followUps; }).Time(0.2f);
  });
  tweens.MoveTo(*b, {1, 0, 0}).Time(1.0f);
  engine.Step(kFrame);
  EXPECT_EQ(followUps, 0);  // launched during the pass: begins on the next one
  EXPECT_EQ(tweens.Count(*b), 0);
  engine.StepFrames(2, kFrame);
  EXPECT_EQ(followUps, 2);
  EXPECT_EQ(tweens.Count(), 0);
}

TEST_F(TweenSystemTest, BuilderOfAFinishedTweenIsInert) {
  TweenBuilder builder = tweens.MoveTo(*a, {1, 0, 0}).Time(0.1f);
  EXPECT_TRUE(builder.IsRunning());
  engine.Step(kFrame);
  EXPECT_FALSE(builder.IsRunning());
  // The builder outlives its tween, so late settings must neither revive it nor attach a handler;
  // FAIL would report the call.
  builder.Time(5.0f).OnComplete([] { FAIL(); });
  engine.Step(kFrame);
}

}  // namespace
}  // namespace engine
