/*
 * Checks that objects built from a registered template, or cloned from a live object, wake only
 * once their values are in place. The fixture registers one template, a panel with a labelled
 * child, and a component that notes the value it saw on waking; the tests compare that note with
 * the values set.
 */
#include "engine/core/TemplateRegistry.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

class Settings : public Component {
 public:
  int value = 0;
  // Stays -1 until Awake runs, and then tells whether the value was set before or after waking.
  int valueSeenInAwake = -1;
  void Awake() override { valueSeenInAwake = value; }
};

class TemplateRegistryTest : public ::testing::Test {
 protected:
  Engine engine;
  void SetUp() override {
    engine.templates().Register("Panel", [](GameObject& root) {
      // The value is set after AddComponent returns, so Awake sees 7 only if waking waits until
      // the builder is done.
      root.AddComponent<Settings>()->value = 7;
      GameObject* child = GameObject::Create("Label", &root);
      child->AddComponent<Settings>()->value = 3;
      child->transform().SetLocalPosition({1, 2, 0});
    });
  }
};

TEST_F(TemplateRegistryTest, InstantiatedObjectsAreNamedCloneAndWakeAfterTheyAreBuilt) {
  GameObject* parent = GameObject::Create("Parent");
  parent->transform().SetPosition({10, 0, 0});
  GameObject* panel = engine.templates().Instantiate("Panel", parent);
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->name(), "Panel(Clone)");
  EXPECT_EQ(panel->parent(), parent);
  EXPECT_EQ(panel->GetComponent<Settings>()->valueSeenInAwake, 7);
  GameObject* label = panel->FindChild("Label");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->GetComponent<Settings>()->valueSeenInAwake, 3);
  // The parent's x of 10 plus the label's local 1; the panel between them adds no offset.
  EXPECT_FLOAT_EQ(label->transform().position().x, 11.0f);
  EXPECT_EQ(engine.templates().InstantiateCount("Panel"), 1);
}

TEST_F(TemplateRegistryTest, MissingTemplateGivesNothingAndALogLine) {
  Log::Capture log;
  EXPECT_EQ(engine.templates().Instantiate("Nope"), nullptr);
  EXPECT_TRUE(log.Contains("no template named Nope"));
  // A failed call must not leave a half-made object at the top level.
  EXPECT_TRUE(engine.roots().empty());
}

TEST_F(TemplateRegistryTest, CloningALiveObjectCopiesComponentsAndChildren) {
  GameObject* panel = engine.templates().Instantiate("Panel");
  // Differs from the builder's 7, so a copy holding 42 was taken from the live object and not
  // built anew from the template.
  panel->GetComponent<Settings>()->value = 42;
  panel->FindChild("Label")->SetActive(false);
  GameObject* copy = engine.templates().Clone(*panel);
  // The suffix is added to the source's name, which already carries one.
  EXPECT_EQ(copy->name(), "Panel(Clone)(Clone)");
  auto* settings = copy->GetComponent<Settings>();
  ASSERT_NE(settings, nullptr);
  EXPECT_NE(settings, panel->GetComponent<Settings>());
  EXPECT_EQ(settings->value, 42);
  EXPECT_EQ(settings->valueSeenInAwake, 42);
  GameObject* label = copy->FindChild("Label");
  ASSERT_NE(label, nullptr);
  EXPECT_FALSE(label->activeSelf());
  EXPECT_EQ(label->GetComponent<Settings>()->value, 3);
  // The component is not enabled in effect because its object was copied inactive.
  EXPECT_FALSE(label->GetComponent<Settings>()->isActiveAndEnabled());
}

}  // namespace
}  // namespace engine
