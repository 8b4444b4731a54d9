/*
 * Checks that GetChildren lists descendants depth first, leaves out the object itself, and
 * includes inactive ones only when its second argument is true.
 */
#include "gacha/capsule/ComponentExtensions.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"

namespace {

TEST(ComponentExtensionsTest, ChildrenComeDepthFirstWithoutTheObjectAndInactiveOnesOnlyWhenAsked) {
  engine::Engine engine;
  auto* root = engine::GameObject::Create("Root");
  auto* self = root->AddComponent<engine::Component>();
  auto* a = engine::GameObject::Create("A", root);
  auto* a1 = engine::GameObject::Create("A1", a);
  auto* b = engine::GameObject::Create("B", root);
  auto* b1 = engine::GameObject::Create("B1", b);
  // Only B is switched off, yet B1 below it must drop out of the default list as well.
  b->SetActive(false);
  EXPECT_EQ(ComponentExtensions::GetChildren(*self), (std::vector<engine::GameObject*>{a, a1}));
  EXPECT_EQ(ComponentExtensions::GetChildren(*self, true), (std::vector<engine::GameObject*>{a, a1, b, b1}));
}

}  // namespace
