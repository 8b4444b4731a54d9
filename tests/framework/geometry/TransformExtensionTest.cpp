/*
 * Checks the transform helpers that set or add to single components of position, rotation and
 * scale, by calling them and reading the transform back. The cases cover an object without a
 * parent, a child under a turned parent and a tilted object. Expected values build on the calls
 * before them, so the order within a test matters.
 */
#include "framework/geometry/TransformExtension.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace {

class TransformExtensionTest : public ::testing::Test {
 protected:
  engine::Engine engine_;
};

TEST_F(TransformExtensionTest, ComponentSettersAndAdders) {
  auto& t = engine::GameObject::Create("t")->transform();
  TransformExtension::SetLocalPosition(t, 1, 2, 3);
  TransformExtension::SetLocalPositionY(t, 5);
  EXPECT_EQ(t.localPosition(), (engine::Vector3{1, 5, 3}));
  TransformExtension::SetLocalPosition(t, 1, 2, 3);
  // Y is back at 2 after the full set, so adding 5 gives 7, not 10.
  TransformExtension::AddLocalPositionY(t, 5);
  EXPECT_EQ(t.localPosition(), (engine::Vector3{1, 7, 3}));
  TransformExtension::AddPositionZ(t, -1);
  TransformExtension::SetPositionX(t, 9);
  EXPECT_EQ(t.position(), (engine::Vector3{9, 7, 2}));
  TransformExtension::SetLocalScale(t, 2, 2, 2);
  TransformExtension::SetLocalScaleY(t, 0.5f);
  EXPECT_EQ(t.localScale(), (engine::Vector3{2, 0.5f, 2}));
}

TEST_F(TransformExtensionTest, WorldYawUnderATurnedParent) {
  auto* parent = engine::GameObject::Create("parent");
  parent->transform().SetLocalEulerAngles({0, 30, 0});
  auto& child = engine::GameObject::Create("child", parent)->transform();
  // The yaw is given in world space, so the local yaw becomes 90 - 30 = 60.
  TransformExtension::SetEulerAnglesY(child, 90);
  EXPECT_NEAR(child.eulerAngles().y, 90.0f, 1e-3f);
  EXPECT_NEAR(child.localEulerAngles().y, 60.0f, 1e-3f);
}

TEST_F(TransformExtensionTest, FourQuarterTurnsKeepTheTiltAndComeBack) {
  auto& t = engine::GameObject::Create("t")->transform();
  TransformExtension::SetLocalEulerAngles(t, 20, 10, 0);
  engine::Quaternion start = t.localRotation();
  engine::Vector3 up = t.up();
  TransformExtension::AddLocalEulerAnglesY(t, 90);
  EXPECT_LT(engine::Vector3::Distance(t.up(), up), 1e-4f);  // turned about its own tilted axis
  // With the first turn these add up to 360 degrees.
  for (int i = 0; i < 3; ++i) TransformExtension::AddLocalEulerAnglesY(t, 90);
  EXPECT_LT(engine::Quaternion::Angle(start, t.localRotation()), 0.01f);
}

}  // namespace
