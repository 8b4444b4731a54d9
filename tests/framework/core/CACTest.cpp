/*
 * Checks static shortcuts that reach managers through replaceable lookup functions, and the helper
 * that finds or builds a dialog from a named template. The lookups are shared static state, so
 * they are reset around each test. The dialog tests cover the three outcomes of the helper: an
 * object already in the scene is taken, otherwise the template is built and cached, and without a
 * template the result is empty.
 */
#include "framework/core/CAC.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "framework/audio/AudioManager.h"
#include "framework/screens/Scene_Blank.h"
#include "framework/core/TemplateInstance.h"
#include "tests/framework/FrameworkFixture.h"

namespace {

using framework_testing::FrameworkFixture;

class CACTest : public FrameworkFixture {
 protected:
  void SetUp() override {
    FrameworkFixture::SetUp();
    CAC::ResetLookups();
  }
  void TearDown() override {
    // A test may install a lambda that captures its own locals by reference. Resetting here keeps
    // that lambda from being called after those locals are gone.
    CAC::ResetLookups();
    FrameworkFixture::TearDown();
  }
};

TEST_F(CACTest, MatchAndSetupShortcutsYieldNoneUntilTheirOwnersInstallALookup) {
  EXPECT_FALSE(CAC::FM());
  EXPECT_FALSE(CAC::GUM());
  EXPECT_FALSE(CAC::BM());
  EXPECT_FALSE(CAC::Ball());
  EXPECT_FALSE(CAC::MGM());
  EXPECT_FALSE(CAC::CM());
  EXPECT_FALSE(CAC::MCM());
  EXPECT_EQ(CAC::MAI(), nullptr);
  EXPECT_EQ(CAC::CAI(), nullptr);
  EXPECT_FALSE(CAC::SDD());
}

TEST_F(CACTest, ShortcutsAskTheirLookupAfreshOnEveryUse) {
  int asked = 0;
  CAC::lookups().FM = [&asked] {
    ++asked;
    return engine::Ref<FieldManager>();
  };
  CAC::FM();
  CAC::FM();
  // Two uses give two calls, so an empty answer is not remembered and an owner that appears later
  // can be found.
  EXPECT_EQ(asked, 2);
}

TEST_F(CACTest, AudioShortcutIsTheManagerWhilePresent) {
  EXPECT_FALSE(CAC::AM());
  auto* manager = engine::GameObject::Create("AudioManager")->AddComponent<AudioManager>();
  EXPECT_EQ(CAC::AM().get(), manager);
  engine_.Destroy(&manager->gameObject());
  // The step lets the destruction complete; after it the shortcut must yield none and not the old
  // pointer.
  Step();
  EXPECT_FALSE(CAC::AM());
}

// Stands in for the school details dialog, which looks itself up the same way.
class DetailsDialog : public engine::Component {};

TEST_F(CACTest, TemplateInstanceLogsAndYieldsNoneWithoutItsTemplate) {
  engine::Log::Capture log;
  EXPECT_FALSE(TemplateInstance<DetailsDialog>::Get("Scene_SchoolDetailsDialog"));
  EXPECT_TRUE(log.Contains("Scene_SchoolDetailsDialog is nothing"));
}

TEST_F(CACTest, TemplateInstanceBuildsOnceUnderTheScreenManagerAndCachesIt) {
  // The main scene supplies the screen manager that the built dialog is expected to have as its
  // parent.
  engine_.LoadSceneNow(Scene_Blank::kMainSceneName);
  engine_.templates().Register("Scene_SchoolDetailsDialog",
                               [](engine::GameObject& root) { root.AddComponent<DetailsDialog>(); });
  auto first = TemplateInstance<DetailsDialog>::Get("Scene_SchoolDetailsDialog");
  ASSERT_TRUE(first);
  EXPECT_EQ(first->gameObject().parent(), &SceneManager::Instance()->gameObject());
  EXPECT_EQ(TemplateInstance<DetailsDialog>::Get("Scene_SchoolDetailsDialog").get(), first.get());
  // Two calls to Get but one build: the second returned the dialog made by the first.
  EXPECT_EQ(engine_.templates().InstantiateCount("Scene_SchoolDetailsDialog"), 1);
}

TEST_F(CACTest, TemplateInstanceTakesAnActiveOneAlreadyInTheScene) {
  // The template is registered although it is not needed, so a build count of 0 shows that the
  // placed object was preferred.
  engine_.templates().Register("Scene_SchoolDetailsDialog",
                               [](engine::GameObject& root) { root.AddComponent<DetailsDialog>(); });
  auto* placed = engine::GameObject::Create("Placed")->AddComponent<DetailsDialog>();
  EXPECT_EQ(TemplateInstance<DetailsDialog>::Get("Scene_SchoolDetailsDialog").get(), placed);
  EXPECT_EQ(engine_.templates().InstantiateCount("Scene_SchoolDetailsDialog"), 0);
}

}  // namespace
