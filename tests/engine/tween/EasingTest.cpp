/*
 * Checks the easing curves at their ends, at chosen points against formulas written out in double
 * precision, and by name. Loops over the enum cast an index through Ease, which relies on the
 * values running from 0 to kEaseTypeCount - 1. The angle interpolation and the punch helper are
 * tested separately.
 */
#include "engine/tween/Easing.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

EaseType Ease(int i) { return static_cast<EaseType>(i); }

TEST(EasingTest, EveryCurveStartsAtItsStartAndEndsAtItsEndWithinTheExpoTail) {
  for (int i = 0; i < kEaseTypeCount; ++i) {
    SCOPED_TRACE(std::string(Easing::Name(Ease(i))));
    const bool expo = Ease(i) == EaseType::easeInExpo || Ease(i) == EaseType::easeOutExpo ||
                      Ease(i) == EaseType::easeInOutExpo;
    // The exponential curves miss their ends by 1/1024 of the span. The span here is 7 - 2 = 5,
    // and doubling the miss gives a tolerance of about 0.0098.
    const float tolerance = expo ? 5.0f * 2.0f / 1024.0f : 1e-4f;
    EXPECT_NEAR(Easing::Evaluate(Ease(i), 2.0f, 7.0f, 0.0f), 2.0f, tolerance);
    // RestValue stands in for the plain end value because a curve may settle elsewhere, as Punch
    // does by returning to 0.
    EXPECT_NEAR(Easing::Evaluate(Ease(i), 2.0f, 7.0f, 1.0f), Easing::RestValue(Ease(i), 2.0f, 7.0f), tolerance);
  }
}

TEST(EasingTest, CurvesFollowTheirPublishedEquations) {
  const double pi = 3.14159265358979323846;
  struct Case {
    EaseType ease;
    float value;
    double expected;
  };
  // Expected values are for a curve from 0 to 1. The linear case at 1.5 shows the input held at 1,
  // and easeInBack at 0.5 gives about -0.088, so results may leave the range.
  const Case cases[] = {
      {EaseType::easeInQuad, 0.5f, 0.25},
      {EaseType::easeOutQuad, 0.5f, 0.75},
      {EaseType::easeInOutQuad, 0.25f, 0.125},
      {EaseType::easeInCubic, 0.5f, 0.125},
      {EaseType::easeOutCubic, 0.5f, 0.875},
      {EaseType::easeInOutQuart, 0.75f, 1.0 - 0.5 * std::pow(0.5, 4)},
      {EaseType::easeOutQuint, 0.5f, 1.0 - std::pow(0.5, 5)},
      {EaseType::easeInSine, 0.5f, 1.0 - std::cos(pi / 4.0)},
      {EaseType::easeInOutSine, 0.5f, 0.5},
      {EaseType::easeInExpo, 0.0f, 1.0 / 1024.0},
      {EaseType::easeOutExpo, 1.0f, 1.0 - 1.0 / 1024.0},
      {EaseType::easeInCirc, 0.5f, 1.0 - std::sqrt(0.75)},
      {EaseType::linear, 1.5f, 1.0},
      {EaseType::easeOutBounce, 1.0f, 1.0},
      {EaseType::easeOutBounce, 0.5f, 7.5625 * std::pow(0.5 - 1.5 / 2.75, 2) + 0.75},
      {EaseType::easeOutBack, 0.5f, 0.25 * (2.70158 * -0.5 + 1.70158) + 1.0},
      {EaseType::easeInBack, 0.5f, 0.25 * (2.70158 * 0.5 - 1.70158)},
      {EaseType::easeInBackPowerful, 0.5f, 0.25 * (6.00158 * 0.5 - 5.00158)},
      {EaseType::easeOutBackFeeble, 0.5f, 0.25 * (2.00158 * -0.5 + 1.00158) + 1.0},
      {EaseType::easeInElastic, 0.0f, 0.0},
      {EaseType::easeOutElastic, 1.0f, 1.0},
      {EaseType::easeOutElastic, 0.5f, 1.0 + std::pow(2.0, -5.0) * std::sin((0.5 - 0.075) * 2.0 * pi / 0.3)},
      {EaseType::punch, 0.5f, std::pow(2.0, -5.0) * std::sin(pi / 0.3)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(Easing::Name(c.ease)) + " at " + std::to_string(c.value));
    EXPECT_NEAR(Easing::Evaluate(c.ease, 0.0f, 1.0f, c.value), c.expected, 1e-6);
  }
  EXPECT_NEAR(Easing::Punch(1.0f, 0.5f), std::pow(2.0, -5.0) * std::sin(pi / 0.3), 1e-6);
  // Both ends are compared exactly, since the formula alone would leave a small remainder.
  EXPECT_EQ(Easing::Punch(3.0f, 0.0f), 0.0f);
  EXPECT_EQ(Easing::Punch(3.0f, 1.0f), 0.0f);
}

TEST(EasingTest, ClerpTakesTheShortWayRound) {
  // From 350 to 10 the short way is +20, so halfway is 360; the result is not wrapped back to 0.
  EXPECT_FLOAT_EQ(Easing::Clerp(350.0f, 10.0f, 0.5f), 360.0f);
  EXPECT_FLOAT_EQ(Easing::Clerp(10.0f, 350.0f, 0.5f), 0.0f);
  EXPECT_FLOAT_EQ(Easing::Clerp(10.0f, 90.0f, 0.5f), 50.0f);
}

TEST(EasingTest, NamesRoundTripInAnyCaseAndBothPowerfulSpellingsAreKnown) {
  for (int i = 0; i < kEaseTypeCount; ++i) EXPECT_EQ(Easing::FromName(Easing::Name(Ease(i))), Ease(i));
  EXPECT_EQ(Easing::FromName("EASEOUTBACK"), EaseType::easeOutBack);
  // The spelling with a double l is accepted as input, but Name has to return one that maps back
  // to the same value.
  EXPECT_EQ(Easing::FromName("easeInBackPowerfull"), EaseType::easeInBackPowerful);
  EXPECT_EQ(Easing::FromName("easeOutBackPowerfull"), EaseType::easeOutBackPowerful);
  EXPECT_FALSE(Easing::FromName("easeSideways").has_value());
  // Fixes the numeric value, so inserting a curve earlier in the enum fails here.
  EXPECT_EQ(static_cast<int>(EaseType::easeInBackFeeble), 36);
  EXPECT_EQ(Easing::kDefault, EaseType::easeOutExpo);
}

}  // namespace
}  // namespace engine
