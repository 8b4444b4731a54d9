/*
 * Checks the static helpers of CalcManager: chance, headings, segment and sight tests, ballistic
 * flight, weighted choice, text width, random dates and camera sizes. Where a result depends on
 * chance, the test queues the next draw in engine::Random, so the outcome is fixed. The flight
 * tests feed one helper's result into the next, so launch velocity, landing point, time and apex
 * must agree with each other.
 */
#include "framework/geometry/CalcManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Random.h"

namespace {

using engine::Vector3;

class CalcManagerTest : public ::testing::Test {
 protected:
  // The queue is static, so a draw that a failed or changed test left unused would otherwise be
  // taken by the next test.
  void TearDown() override { engine::Random::ClearQueued(); }
};

TEST_F(CalcManagerTest, PercentChecksCompareTheDrawWithLessThan) {
  struct Case {
    int draw;
    bool per0, per100, per50_5;
  };
  // The bounds matter most: 0 < 0 is false, so 0 % never passes even on the lowest draw, and 99 <
  // 100 is true. For 50.5 the split lies between 50 and 51.
  for (Case c : {Case{0, false, true, true}, Case{50, false, true, true}, Case{51, false, true, false},
                 Case{99, false, true, false}}) {
    // A queued draw serves one check, so the same value is queued again before each of the three.
    engine::Random::QueueInt(c.draw);
    EXPECT_EQ(CalcManager::IsPerCheck(0), c.per0) << c.draw;
    engine::Random::QueueInt(c.draw);
    EXPECT_EQ(CalcManager::IsPerCheck(100), c.per100) << c.draw;
    engine::Random::QueueInt(c.draw);
    EXPECT_EQ(CalcManager::IsPerCheck(50.5f), c.per50_5) << c.draw;
  }
  engine::Random::QueueInt(1);
  EXPECT_EQ(CalcManager::RandomPlusOrMinus(), -1.0f);
  engine::Random::QueueInt(1);
  EXPECT_EQ(CalcManager::RandomPlusOrMinus(2.0f), 2.0f);
  engine::Random::QueueInt(0);
  EXPECT_TRUE(CalcManager::GetHalfProbability());
}

TEST_F(CalcManagerTest, RangesAndHeadings) {
  EXPECT_TRUE(CalcManager::CheckRange(1, 0, 1));
  // The last argument leaves out the bounds, so a value equal to the upper one no longer counts as
  // inside.
  EXPECT_FALSE(CalcManager::CheckRange(1, 0, 1, false));
  EXPECT_TRUE(CalcManager::CheckRange(0.5f, 0.0f, 1.0f, false));
  EXPECT_NEAR(CalcManager::Rot(Vector3{0, 0, -1}, CalcManager::AXIS::Y), 180.0f, 1e-4f);
  // The heading is measured from +z towards +x. In degrees it is wrapped to a positive value, so
  // -90 becomes 270; the radian form below keeps -pi / 2.
  EXPECT_NEAR(CalcManager::Rot(Vector3{-1, 0, 0}, CalcManager::AXIS::Y), 270.0f, 1e-4f);
  EXPECT_NEAR(CalcManager::Rot(Vector3{1, 0, 0}, CalcManager::AXIS::Y), 90.0f, 1e-4f);
  EXPECT_NEAR(CalcManager::Rot(Vector3{-1, 0, 0}, CalcManager::AXIS::Y, false), -M_PI / 2, 1e-5f);
  Vector3 turned = CalcManager::PosRotation2D({1, 0, 0}, Vector3::zero(), 90.0f, CalcManager::AXIS::Y);
  EXPECT_NEAR(turned.x, 0.0f, 1e-6f);
  EXPECT_NEAR(turned.z, -1.0f, 1e-6f);
  EXPECT_NEAR(CalcManager::AngleVec({1, 0, 0}, {0, 1, 0}), 90.0f, 1e-4f);
  EXPECT_NEAR(CalcManager::AngleVec({1, 1, 0}, {2, 2, 0}), 0.0f, 1e-2f);
  // Unlike AngleVec this angle has a sign, taken around the last vector: a target at +x gives 90
  // and one at -x gives -90.
  EXPECT_NEAR(CalcManager::Rot(Vector3{}, {0, 0, 1}, {1, 0, 0}, {0, 1, 0}), 90.0f, 1e-4f);
  EXPECT_NEAR(CalcManager::Rot(Vector3{}, {0, 0, 1}, {-1, 0, 0}, {0, 1, 0}), -90.0f, 1e-4f);
}

TEST_F(CalcManagerTest, SegmentsAndSight) {
  EXPECT_TRUE(CalcManager::CheckIntersection(0, 0, 2, 2, 0, 2, 2, 0));
  EXPECT_FALSE(CalcManager::CheckIntersection(0, 0, 1, 0, 0, 1, 1, 1));
  EXPECT_TRUE(CalcManager::CheckIntersection(0, 0, 2, 0, 1, 0, 1, 5));  // touching end point
  // With AXIS::Y the height is ignored: the flat distance is sqrt(1 + 9) = 3.16, within 4, and the
  // heading is 18.4 degrees off. With the height of 5 included, the point would be out of reach.
  EXPECT_TRUE(CalcManager::CheckInSight({0, 0, 0}, {1, 5, 3}, {0, 0, 1}, 90.0f, 4.0f, CalcManager::AXIS::Y));
  // The distance is again 3.16, but the heading is 71.6 degrees off. The 90 is the full width of
  // the view, 45 to each side, so this fails.
  EXPECT_FALSE(CalcManager::CheckInSight({0, 0, 0}, {3, 0, 1}, {0, 0, 1}, 90.0f, 4.0f));
  EXPECT_FALSE(CalcManager::CheckInSight({0, 0, 0}, {0, 0, 5}, {0, 0, 1}, 90.0f, 4.0f));
}

TEST_F(CalcManagerTest, LaunchVelocityLandsOnItsTarget) {
  Vector3 v = CalcManager::GetVelocityPositionVec({0, 0, 0}, {10, 0, 0}, 1.0f);
  EXPECT_NEAR(v.x, 10.0f, 1e-5f);
  // To return to its own height after 1 s the body needs half of g as upward speed: 9.80665 * 1 /
  // 2.
  EXPECT_NEAR(v.y, 4.903325f, 1e-5f);
  EXPECT_NEAR(v.z, 0.0f, 1e-6f);
  Vector3 landing = CalcManager::GetVelocityFallPositionY(v, {0, 0, 0}, 0.0f);
  EXPECT_NEAR(landing.x, 10.0f, 1e-3f);
  EXPECT_EQ(landing.y, 0.0f);
  EXPECT_NEAR(CalcManager::GetVelocityFallGroundTime(v, {0, 0, 0}, 0.0f), 1.0f, 1e-4f);
  Vector3 apex = CalcManager::GetVelocityTopPos(v, {0, 0, 0});
  EXPECT_NEAR(apex.x, 5.0f, 1e-3f);
  EXPECT_NEAR(apex.y, 4.903325f * 4.903325f / (2 * 9.80665f), 1e-4f);
  Vector3 at = CalcManager::GetVelocityTimeToPosition(v, {0, 0, 0}, 0.5f);
  // Start and landing are level, so half the flight time of 1 s is the moment of the apex.
  EXPECT_NEAR(at.y, apex.y, 1e-4f);
  EXPECT_NEAR(CalcManager::GetVelocityTopVec(apex.y), v.y, 1e-4f);
}

TEST_F(CalcManagerTest, HeightAboveTheApexGivesTheApexInsteadOfNaN) {
  Vector3 v{2, 3, 1};
  float apexTime = CalcManager::GetVelocityTopTime(v.y);
  // The apex is only 1 + 9 / (2 * 9.80665) = 1.46 high, so no time solves for a height of 50 and
  // the square root would be of a negative number.
  float t = CalcManager::GetVelocityFallGroundTime(v, {0, 1, 0}, 50.0f);
  EXPECT_FALSE(std::isnan(t));
  EXPECT_NEAR(t, apexTime, 1e-6f);
  Vector3 p = CalcManager::GetVelocityFallPositionY(v, {0, 1, 0}, 50.0f);
  EXPECT_NEAR(p.x, 2 * apexTime, 1e-5f);
  EXPECT_NEAR(p.z, apexTime, 1e-5f);
}

TEST_F(CalcManagerTest, WeightedIndexNeverReturnsMinusOne) {
  const std::vector<float> zeroFive{0, 5};
  engine::Random::QueueFloat(0.0f);
  // The draw is compared with the running sum, and equality is enough: 0 reaches the sum 0 of the
  // first entry, so an entry of weight 0 can still be chosen on this one draw.
  EXPECT_EQ(CalcManager::GetRandomIndex(zeroFive), 0);
  engine::Random::QueueFloat(0.001f);
  EXPECT_EQ(CalcManager::GetRandomIndex(zeroFive), 1);
  engine::Random::QueueFloat(5.0f);
  EXPECT_EQ(CalcManager::GetRandomIndex(zeroFive), 1);
  const std::vector<int> zeros{0, 0, 0};
  EXPECT_EQ(CalcManager::GetRandomIndex(zeros), 0);
  const std::vector<float> split{1, 2, 3};
  engine::Random::QueueFloat(3.0f);
  // The running sums are 1, 3 and 6, and the draw 3 equals the second.
  EXPECT_EQ(CalcManager::GetRandomIndex(split), 1);  // a boundary goes to the lower index
  // A draw past the sum (rounding at the top end) lands on the last drawable index.
  const std::vector<float> tail{0.1f, 0.2f, 0.0f};
  engine::Random::QueueFloat(0.30001f);
  EXPECT_EQ(CalcManager::GetRandomIndex(tail), 1);
  engine::Random::Seed(3);
  const std::vector<float> thirds{0.1f, 0.1f, 0.1f};
  for (int i = 0; i < 2000; ++i) EXPECT_GE(CalcManager::GetRandomIndex(thirds), 0);
}

TEST_F(CalcManagerTest, FullWidthShiftAndDates) {
  std::u16string full = CalcManager::ConvertToFullWidth(u"A1");
  // Full-width forms lie 0xFEE0 above their ASCII characters: 0x41 becomes 0xFF21 and 0x31 becomes
  // 0xFF11.
  EXPECT_EQ(full, std::u16string({u'\uFF21', u'\uFF11'}));
  EXPECT_EQ(CalcManager::ConvertToHalfWidth(full), u"A1");
  using namespace std::chrono;
  auto start = system_clock::time_point{} + hours(100);
  auto end = start - hours(1);
  // A range whose end lies before its start gives the start back.
  EXPECT_EQ(CalcManager::RandomDateTime(start, end), start);
  engine::Random::QueueInt(1500);
  EXPECT_EQ(CalcManager::RandomDateTime(end, start), end + milliseconds(1500));
}

TEST_F(CalcManagerTest, RandomDateTimeReachesSingleMillisecondsOverYears) {
  using namespace std::chrono;
  auto start = system_clock::time_point{} + hours(24 * 365 * 50);
  // Ten years are about 3.15e11 ms, more than a 32-bit integer can hold.
  auto end = start + hours(24 * 365 * 10);
  int offGrid = 0;
  for (int i = 0; i < 200; ++i) {
    auto t = CalcManager::RandomDateTime(start, end);
    ASSERT_GE(t, start);
    ASSERT_LE(t, end);
    // A float draw past 100 days lands only on multiples of 1024 ms (its 24 bits run out).
    if (duration_cast<milliseconds>(t - start).count() % 1024 != 0) ++offGrid;
  }
  // About one in 1024 even draws is a multiple by chance, so nearly all 200 should count; 190
  // leaves ample room.
  EXPECT_GT(offGrid, 190);
}

TEST_F(CalcManagerTest, SumsCentresAndCamera) {
  const std::vector<int> ints{1, 2, 3};
  EXPECT_EQ(CalcManager::ArraySum(ints), 6);
  EXPECT_EQ(CalcManager::Vec3Center({0, 0, 0}, {2, 4, 6}), (Vector3{1, 2, 3}));
  EXPECT_EQ(CalcManager::Vec2Cross({1, 0}, {0, 1}), 1.0f);
  EXPECT_NEAR(CalcManager::Vec2Length({0, 0, 9}, {3, 4, -9}), 5.0f, 1e-6f);
  Vector3 view = CalcManager::CalcCameraViewSize(90.0f, 0.5f, 10.0f);
  // The height is 2 * 10 * tan(45 degrees) = 20, and the width is that times the aspect of 0.5.
  EXPECT_NEAR(view.y, 20.0f, 1e-4f);
  EXPECT_NEAR(view.x, 10.0f, 1e-4f);
  EXPECT_NEAR(CalcManager::CalcCameraDistance(20.0f, 90.0f), 10.0f, 1e-4f);
  auto grid = CalcManager().GetGridPos(2, 3, 1.5f, 2.0f);
  ASSERT_EQ(grid.size(), 6u);
  // With two columns running fastest, index 3 is column 1 of row 1: x = 1 * 1.5 and y = 1 * 2.
  EXPECT_EQ(grid[3], (Vector3{1.5f, 2.0f, 0.0f}));
}

}  // namespace
