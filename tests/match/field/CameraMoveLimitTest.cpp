#include "match/field/CameraMoveLimit.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::Vector3;

TEST(CameraMoveLimitTest, ClampsEachAxisOnlyWhileTheViewIsSmallerThanTheArea) {
  // A view 10 wide and 12 high in an area 22 wide and 30 deep, pulled back by 0.5.
  CameraMoveLimit limit{{10, 12, 0}, {22, 0, 30}};
  const float k = 0.5f;
  struct Case {
    const char* what;
    Vector3 p;
    bool out;
    Vector3 clamped;
  };
  const std::vector<Case> cases = {
      {"inside", {0, -11, 0}, false, {0, -11, 0}},
      // Depth: out below -D/2 - h k = -21 for the view's near edge (p.z - 6), above D/2 - h k = 9.
      {"too near", {0, -11, -15.5f}, true, {0, -11, -15.0f}},
      {"near edge exactly", {0, -11, -15.0f}, false, {0, -11, -15.0f}},
      {"too far", {0, -11, 4.0f}, true, {0, -11, 3.0f}},
      {"too far left", {-6.5f, -11, 0}, true, {-6.0f, -11, 0}},
      {"too far right", {7, -11, 0}, true, {6.0f, -11, 0}},
      {"out on both", {7, -11, -20}, true, {6.0f, -11, -15.0f}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(limit.IsOut(c.p, k), c.out) << c.what;
    Vector3 q = limit.Clamp(c.p, k);
    EXPECT_FLOAT_EQ(q.x, c.clamped.x) << c.what;
    EXPECT_FLOAT_EQ(q.y, c.clamped.y) << c.what;
    EXPECT_FLOAT_EQ(q.z, c.clamped.z) << c.what;
  }
  // A view deeper and wider than the area is never held.
  CameraMoveLimit wide{{30, 40, 0}, {22, 0, 30}};
  EXPECT_FALSE(wide.IsOut({50, 0, -50}, k));
  EXPECT_FLOAT_EQ(wide.Clamp({50, 0, -50}, k).x, 50.0f);
}

}  // namespace
