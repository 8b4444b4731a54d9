/*
 * Checks the layer that launches tweens from flat key and value lists and reports back by message
 * name. TweenArgs::Hash turns a list into named arguments, the static Tween calls launch from
 * them, and a component on a second object records the messages and floats that arrive while the
 * engine steps at 0.1 s. Refused or replaced arguments are checked through captured log lines, so
 * the capture has to exist before the call that logs.
 */
#include "engine/tween/Tween.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// Receives callbacks by name, as a manager or dialog does.
class Receiver : public Component {
 public:
  std::vector<std::string> messages;
  std::vector<float> values;
  // Records each name, but a value only if the argument holds exactly a float: the pointer form of
  // any_cast gives null for an int, a double or an empty argument. A missing entry in values can
  // therefore mean a wrong type.
  bool OnMessage(std::string_view message, const std::any& argument) override {
    messages.emplace_back(message);
    if (const float* v = std::any_cast<float>(&argument)) values.push_back(*v);
    return true;
  }
};

class TweenTest : public ::testing::Test {
 protected:
  Engine engine;
  GameObject* panel = GameObject::Create("panel");
  GameObject* manager = GameObject::Create("manager");
  Receiver* receiver = manager->AddComponent<Receiver>();
  static constexpr float kFrame = 0.1f;
};

TEST_F(TweenTest, OddHashIsRefusedWithItsErrorAndLaunchesNothing) {
  Log::Capture log;
  // "time" has no partner, so the whole list is invalid, and the launch below is refused instead
  // of using the complete x pair.
  TweenArgs args = TweenArgs::Hash({"x", 1, "time"});
  EXPECT_FALSE(args.valid());
  EXPECT_TRUE(log.Contains("Tween Error: Hash requires an even number of arguments!"));
  EXPECT_FALSE(Tween::ScaleTo(panel, args));
  EXPECT_EQ(Tween::Count(*panel), 0);
}

TEST_F(TweenTest, HashKeysAreCaseInsensitiveAndNumbersReadAsFloats) {
  // 2 is stored as an int and 0.5 as a double, yet both must read as floats.
  TweenArgs args = TweenArgs::Hash({"Time", 2, "DELAY", 0.5, "islocal", true});
  EXPECT_EQ(args.Float("time"), 2.0f);
  EXPECT_EQ(args.Float("delay"), 0.5f);
  EXPECT_EQ(args.Flag("IsLocal"), true);
}

TEST_F(TweenTest, ScaleWithCompletionByNameOnAnotherTargetOnUnscaledTime) {
  panel->transform().SetLocalScale({0, 0, 1});
  // Z is not named and keeps its 1. The completion goes to a component on another object, and the
  // real-time flag lets the tween run although the time scale is set to 0 afterwards.
  Tween::ScaleTo(panel, TweenArgs::Hash({"x", 1, "y", 1, "time", 0.5f, "easetype", EaseType::easeOutBack,
                                         "ignoretimescale", true, "oncomplete", "OpenComplete",
                                         "oncompletetarget", receiver}));
  Time::SetTimeScale(0.0f);
  // Four frames are 0.4 s of 0.5 s, so no message may have come yet; the fifth frame sends it.
  engine.StepFrames(4, kFrame);
  EXPECT_TRUE(receiver->messages.empty());
  engine.Step(kFrame);
  EXPECT_EQ(receiver->messages, std::vector<std::string>{"OpenComplete"});
  EXPECT_EQ(panel->transform().localScale().x, 1.0f);
  EXPECT_EQ(panel->transform().localScale().y, 1.0f);
  EXPECT_EQ(panel->transform().localScale().z, 1.0f);
}

TEST_F(TweenTest, ValueTweenSendsEachValueByNameToItsTarget) {
  Tween::ValueTo(panel, TweenArgs::Hash({"from", 0.0f, "to", 0.75f, "time", 0.25f, "easetype", "linear",
                                         "onupdate", "SetBgmFade", "onupdatetarget", manager,
                                         "oncomplete", "CompleteFadeBgm", "oncompletetarget", manager,
                                         "ignoretimescale", true}));
  engine.StepFrames(3, kFrame);
  ASSERT_EQ(receiver->values.size(), 3u);
  // The first frame is 0.1 / 0.25 = 0.4 of the way, and 0.4 * 0.75 = 0.3. The third passes the end
  // and must deliver exactly 0.75, followed by the completion message.
  EXPECT_NEAR(receiver->values[0], 0.3f, 1e-5f);
  EXPECT_EQ(receiver->values[2], 0.75f);
  EXPECT_EQ(receiver->messages.back(), "CompleteFadeBgm");
  EXPECT_EQ(Tween::Count(*panel), 0);  // the tween lived on the panel, not on the manager
}

TEST_F(TweenTest, ValueTweenTakesACallableAndPingPongByName) {
  std::vector<float> values;
  Tween::ValueTo(panel, TweenArgs::Hash({"from", 0, "to", 1, "time", 0.3f, "looptype", "pingPong", "onupdate",
                                         [&](float v) { values.push_back(v); }}));
  // Two legs of three frames: index 2 is the top of the first and index 5 the bottom of the
  // second.
  engine.StepFrames(6, kFrame);
  ASSERT_EQ(values.size(), 6u);
  EXPECT_EQ(values[2], 1.0f);
  EXPECT_EQ(values[5], 0.0f);
}

TEST_F(TweenTest, LocalMoveOfOneAxisWithDelayAndStop) {
  GameObject* anchor = GameObject::Create("anchor", panel);
  panel->transform().SetPosition({100, 0, 0});
  anchor->transform().SetLocalPosition({-300, 7, 0});
  // The parent stands at 100, so treating x as a world position would leave the local x at -100.
  // The omitted y keeps its 7, and the delay plus the move fill the 15 frames.
  Tween::MoveTo(anchor, TweenArgs::Hash({"x", 0, "islocal", true, "time", 1, "delay", 0.5f}));
  engine.StepFrames(15, kFrame);
  EXPECT_EQ(anchor->transform().localPosition().x, 0.0f);
  EXPECT_EQ(anchor->transform().localPosition().y, 7.0f);

  Tween::MoveTo(anchor, TweenArgs::Hash({"position", Vector3(5, 5, 5), "time", 1}));
  engine.Step(kFrame);
  EXPECT_EQ(Tween::Count(*anchor), 1);
  Tween::Stop(*anchor);
  EXPECT_EQ(Tween::Count(*anchor), 0);
}

TEST_F(TweenTest, ColourByArgumentsUsesARegisteredResolver) {
  Log::Capture log;
  EXPECT_FALSE(Tween::ColorTo(panel, TweenArgs::Hash({"a", 0.5f})));
  EXPECT_TRUE(log.Contains("Tween Error: ColorTo finds no colour on panel"));

  Color tint = Color::FromBytes(255, 252, 236);
  Tween::System().AddColorResolver([&](GameObject& o) -> std::optional<ColorAccess> {
    // A resolver answers for the objects it knows and returns nullopt for others, so it does not
    // claim their colours.
    if (&o != panel) return std::nullopt;
    return ColorAccess{[&] { return tint; }, [&](Color c) { tint = c; }};
  });
  Tween::ColorTo(panel, TweenArgs::Hash({"a", 0.5f, "time", 0.2f}));
  engine.StepFrames(2, kFrame);
  // Only alpha was given, so red, green and blue must come through unchanged.
  EXPECT_EQ(tint, Color::FromBytes(255, 252, 236).WithAlpha(0.5f));
}

TEST_F(TweenTest, UnknownEaseNameFallsBackToTheDefaultWithALogLine) {
  Log::Capture log;
  Tween::MoveBy(panel, TweenArgs::Hash({"amount", Vector3(0, 200, 100), "time", 1, "easetype", "wobbly"}));
  EXPECT_TRUE(log.Contains("Tween Error: unknown ease type wobbly"));
  engine.StepFrames(10, kFrame);
  // Landing on 200 shows that the bad name cost only the easing and not the launch.
  EXPECT_EQ(panel->transform().position().y, 200.0f);
}

}  // namespace
}  // namespace engine
