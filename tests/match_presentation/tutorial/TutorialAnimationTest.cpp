/*
 * Checks the lesson's guide marks twice over: first their motion curves as plain functions of
 * time, then live marks stepped at sixty frames a second. The fixture builds one TutorialAnimation
 * with its anchors, sprites, gauge, labels and ball; a test plays a mark, advances the engine and
 * reads back alpha, local position, label or outline colour. The finger and the arrow fade in for
 * one second before their motion starts from zero, so expected times read as 1.0 plus a time on
 * the curve.
 */
#include "match_presentation/tutorial/TutorialAnimation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/sprite/SpriteCollection.h"
#include "framework/widgets/ColorPalet.h"

namespace {

using Type = TutorialAnimation::Type;
constexpr float kFrame = 1.0f / 60.0f;
constexpr float kPi = std::numbers::pi_v<float>;

TEST(TutorialAnimationFormulaTest, FingerAndArrowMotions) {
  struct Case {
    float t, move, push, hold, arrow;
  };
  // The move curve is 50 * (1 - cos 3t): t = pi/6 gives 50 and t = pi/3 the full 100. The hold
  // curve is cut off at 17.5: at t = 0.5, 70 * (1 - |cos(pi * t)|) would be 70, yet the row
  // expects 17.5, while at t = 0.1 the uncut value of about 3.4 stands.
  const Case cases[] = {
      {0.0f, 0.0f, 0.0f, 0.0f, 0.0f},
      {kPi / 6.0f, 50.0f, 25.0f, 17.5f, -25.0f * std::sin(kPi / 3.0f)},
      {kPi / 3.0f, 100.0f, 0.0f, 70.0f * (1.0f - std::abs(std::cos(kPi * kPi / 3.0f))), -25.0f * std::sin(2.0f * kPi / 3.0f)},
      {0.5f, 50.0f * (1.0f - std::sin(1.5f + kPi / 2.0f)), -25.0f * (std::abs(std::sin(1.5f + kPi / 2.0f)) - 1.0f), 17.5f,
       -25.0f * std::sin(1.0f)},
      {0.1f, 50.0f * (1.0f - std::sin(0.3f + kPi / 2.0f)), -25.0f * (std::abs(std::sin(0.3f + kPi / 2.0f)) - 1.0f),
       70.0f * (1.0f - std::abs(std::sin(0.1f * kPi + kPi / 2.0f))), -25.0f * std::sin(0.2f)},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(TutorialAnimation::MoveFingerY(c.t), c.move, 1e-3f) << c.t;
    EXPECT_NEAR(TutorialAnimation::PushFingerY(c.t), c.push, 1e-3f) << c.t;
    EXPECT_NEAR(TutorialAnimation::HoldFingerY(c.t), c.hold, 1e-3f) << c.t;
    EXPECT_NEAR(TutorialAnimation::ArrowY(c.t), c.arrow, 1e-3f) << c.t;
  }
}

// The marks of a lesson screen: two anchors each for the finger and the arrow, the gauge with
// six labels, two area pictures and the ball.
class TutorialAnimationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto art = engine::SpriteCollection::FromArt("tutorial_test", {"finger", "arrow", "area"});
    engine::GameObject* root = engine::GameObject::Create("Tutorial");
    marks = root->AddComponent<TutorialAnimation>();
    for (int i = 0; i < 2; ++i) {
      marks->fingerAnchor.emplace_back(engine::GameObject::Create("FingerAnchor" + std::to_string(i), root));
      marks->arrowAnchor.emplace_back(engine::GameObject::Create("ArrowAnchor" + std::to_string(i), root));
      marks->fingerAnchor.back()->transform().SetLocalPosition({100.0f * i, 0, 0});
      marks->arrowAnchor.back()->transform().SetLocalPosition({-100.0f * i, 300, 0});
      marks->areaTexs.emplace_back(engine::GameObject::Create("Area" + std::to_string(i), root)->AddComponent<engine::Sprite>(art));
    }
    marks->areaBaseTexs.emplace_back(engine::GameObject::Create("AreaBase", root)->AddComponent<engine::Sprite>(art));
    marks->finger = engine::GameObject::Create("Finger", root)->AddComponent<engine::Sprite>(art);
    marks->arrow = engine::GameObject::Create("Arrow", root)->AddComponent<engine::Sprite>(art);
    engine::GameObject* gauge = engine::GameObject::Create("Gauge", root);
    marks->gauge = CharacterCursor::Build(*gauge);
    for (int i = 0; i < 6; ++i) marks->gaugeTexts.emplace_back(engine::GameObject::Create("Label" + std::to_string(i), root));
    engine::GameObject* ball = engine::GameObject::Create("Ball", root);
    marks->ball = ball->AddComponent<engine::MeshRenderer>(std::make_shared<engine::Material>("Ball", engine::Color::white()));
    marks->changeColorList = {ColorPalet::yellow, ColorPalet::red};
  }
  // Rounds to whole frames, so each call can be off by up to half a frame: 0.5 + pi/6 is 61.4
  // frames and steps 61. The tolerances on moving values absorb this.
  void Seconds(float s) { engine_.StepFrames(static_cast<int>(std::lround(s / kFrame)), kFrame); }
  float Alpha(engine::Sprite* s) const { return s->color().a; }
  // Local to the anchor the mark hangs from, so only the motion shows: the arrow's dip reads as
  // -25 even though its anchor stands at 300.
  float FingerY() const { return marks->finger->transform().localPosition().y; }
  float ArrowY() const { return marks->arrow->transform().localPosition().y; }
  int ShownLabel() const {
    for (int i = 0; i < 6; ++i)
      if (marks->gaugeTexts[static_cast<std::size_t>(i)]->activeSelf()) return i;
    return -1;
  }
  engine::Color Outline() const { return marks->ball->materials().front()->GetColor(TutorialAnimation::OUTLINE_COLOR); }

  engine::Engine engine_;
  TutorialAnimation* marks = nullptr;
};

TEST_F(TutorialAnimationTest, AFingerFadesInOverItsAnchorThenPressesAndRests) {
  marks->Play(Type::PUSH_FINGER, 1);
  EXPECT_EQ(marks->finger->gameObject().parent(), marks->fingerAnchor[1].get());
  Seconds(0.5f);
  EXPECT_NEAR(Alpha(marks->finger.get()), 0.5f, 0.03f);
  // Half a second ends the fade; pi/6 later 3t is pi/2, where 25 * (1 - |cos 3t|) peaks at 25.
  Seconds(0.5f + kPi / 6.0f);
  EXPECT_NEAR(FingerY(), 25.0f, 3.0f) << "the top of the press";
  // One press lasts pi/3, so this stops 0.1 s into the rest. The next 0.3 s reach 0.4 s, still
  // short of the half second at which the next press begins.
  Seconds(kPi / 6.0f + 0.1f);
  float resting = FingerY();
  Seconds(0.3f);
  EXPECT_EQ(FingerY(), resting) << "it rests half a second between presses";
  // The finger was started as PUSH_FINGER: the finger types share one sprite, so hiding by another
  // finger type clears it too.
  marks->Hide(Type::HOLD_FINGER);
  EXPECT_EQ(Alpha(marks->finger.get()), 0.0f);
  EXPECT_FALSE(marks->isShowFinger);
}

TEST_F(TutorialAnimationTest, HidingAMarkThatIsNotShowingDoesNothing) {
  marks->Play(Type::ARROW_MOVE, 0);
  Seconds(1.2f);
  marks->Hide(Type::MOVE_FINGER);
  marks->Hide(Type::GAUGE_CHARGE);
  EXPECT_TRUE(marks->isShowArrow);
  EXPECT_EQ(Alpha(marks->arrow.get()), 1.0f);
  marks->Hide();
  EXPECT_EQ(Alpha(marks->arrow.get()), 0.0f);
  EXPECT_TRUE(marks->ball->enabled()) << "a mark never shown is left as it is";
}

// The serve lesson shows the arrow at anchor 1 while the one at anchor 0 still shows: the mark
// moves, fades in anew and bobs at its own pace, and one hide ends it.
TEST_F(TutorialAnimationTest, ASecondPlayOfTheArrowStartsItAfreshAtTheNewAnchor) {
  marks->Play(Type::ARROW_MOVE, 0);
  Seconds(1.5f);
  marks->Play(Type::ARROW_MOVE, 1);
  EXPECT_EQ(marks->arrow->gameObject().parent(), marks->arrowAnchor[1].get());
  Seconds(0.5f);
  EXPECT_NEAR(Alpha(marks->arrow.get()), 0.5f, 0.03f) << "a one-second fade-in, not two driving it";
  Seconds(0.5f + kPi / 4.0f);
  EXPECT_NEAR(ArrowY(), -25.0f, 0.5f) << "the bottom of a dip after a quarter period";
  // The 0.2 s after the hide give a fade or bob left over from the first Play time to bring the
  // arrow back.
  marks->Hide(Type::ARROW_MOVE);
  Seconds(0.2f);
  EXPECT_EQ(Alpha(marks->arrow.get()), 0.0f);
}

TEST_F(TutorialAnimationTest, AFingerPlayedBeforeAnotherMarkStaysWhereItIs) {
  marks->Play(Type::PUSH_FINGER, 1);
  marks->Play(Type::ARROW_MOVE, 1);
  // 0.3 s past the fade a running press would stand at about 9.5, so the exact zero below shows
  // that the finger has not moved.
  Seconds(1.3f);
  EXPECT_TRUE(marks->isShowFinger);
  EXPECT_TRUE(marks->isShowArrow);
  EXPECT_EQ(FingerY(), 0.0f) << "the finger moves only while the last Play was a finger's";
}

TEST_F(TutorialAnimationTest, TheServeGaugeShowsItsTwoLabelsThroughEachFill) {
  marks->Play(Type::GAUGE_CHARGE, 2);
  EXPECT_TRUE(marks->gauge->gameObject().activeSelf());
  EXPECT_EQ(ShownLabel(), -1);
  // Taking the first second off, the samples fall 0.2, 0.5, 1.5 and 2.75 s into the gauge's run.
  // Label 0 holds for a third of a second, so the last sample puts the new fill's start after
  // about 2.4 s.
  Seconds(1.0f + 0.2f);
  EXPECT_EQ(ShownLabel(), 0) << "a short press stands";
  EXPECT_NEAR(marks->gauge->GetGaugeValue(), 0.15f, 0.02f);
  Seconds(0.3f);
  EXPECT_EQ(ShownLabel(), 1) << "from a third of a second on";
  Seconds(1.0f);
  EXPECT_EQ(ShownLabel(), 1) << "and through the full gauge's hold";
  EXPECT_NEAR(marks->gauge->GetGaugeValue(), 1.0f, 1e-3f);
  Seconds(1.25f);
  EXPECT_EQ(ShownLabel(), 0) << "the fill starts again";
  marks->Hide(Type::GAUGE_CHARGE);
  EXPECT_FALSE(marks->gauge->gameObject().activeSelf());
  EXPECT_EQ(ShownLabel(), -1);

  marks->Play(Type::GAUGE_CHARGE, 1);
  Seconds(2.0f);
  EXPECT_EQ(marks->gauge->GetGaugeValue(), 1.0f) << "the over-charge warning stays full";
  EXPECT_EQ(ShownLabel(), -1);
}

TEST_F(TutorialAnimationTest, TheAreaPulsesAndTheBallOutlineBlinks) {
  marks->Play(Type::DUNK_AREA);
  Seconds(1.0f + kPi / 2.0f);
  EXPECT_NEAR(Alpha(marks->areaBaseTexs[0].get()), 1.0f, 0.02f);
  EXPECT_NEAR(Alpha(marks->areaTexs[1].get()), 0.375f, 0.01f) << "the top of the pulse";
  // Hiding by SHOOT_AREA clears what DUNK_AREA started, as the two share the area pictures.
  marks->Hide(Type::SHOOT_AREA);
  EXPECT_EQ(Alpha(marks->areaTexs[1].get()), 0.0f);

  marks->Play(Type::CHANGE_BALL_OUTLINE_COLOR, 1);
  EXPECT_TRUE(marks->ball->enabled());
  // Samples at 0.3 s and 0.7 s after Play land on the black and the coloured part of a blink.
  Seconds(0.3f);
  EXPECT_EQ(Outline(), ColorPalet::black);
  Seconds(0.4f);
  EXPECT_EQ(Outline(), ColorPalet::red) << "the red glow of the second colour";
  marks->Hide(Type::CHANGE_BALL_OUTLINE_COLOR);
  EXPECT_FALSE(marks->ball->enabled());
}

}  // namespace
