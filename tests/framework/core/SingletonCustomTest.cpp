/*
 * Exercises two kinds of singleton: one that finds an existing component in the scene, and one
 * that builds itself from a template on first use. Tests create objects directly and step the
 * engine so that removals and timed waits take effect. Log captures tell a silent lookup from a
 * failed one. The pause flags are static, so they are cleared before and after each test.
 */
#include "framework/core/SingletonCustom.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/core/SingletonRuntime.h"
#include "framework/core/StateBaseClass.h"

class TestManager : public SingletonCustom<TestManager> {
 public:
  int resumes = 0;

 protected:
  void Resume() override { ++resumes; }
};

class TestOverlay : public SingletonRuntime<TestOverlay> {};

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class SingletonTest : public ::testing::Test {
 protected:
  void SetUp() override { StateBaseClass::SetPauseFlg(StateBaseClass::PAUSE_LEVEL::NONE); }
  void TearDown() override { StateBaseClass::SetPauseFlg(StateBaseClass::PAUSE_LEVEL::NONE); }
  engine::Engine engine_;
};

TEST_F(SingletonTest, SecondCopyRemovesItsWholeObjectAndEveryCallerReachesTheSurvivor) {
  auto* first = engine::GameObject::Create("first")->AddComponent<TestManager>();
  // Held through a Ref because the object is removed during the step; the Ref then reads as empty,
  // where a plain pointer would dangle.
  engine::Ref<engine::GameObject> second(engine::GameObject::Create("second"));
  auto* copy = second->AddComponent<TestManager>();
  EXPECT_EQ(copy->resumes, 1);  // runs even on the copy being removed
  engine_.Step(kFrame);
  EXPECT_FALSE(second);
  EXPECT_EQ(TestManager::Instance().get(), first);
}

TEST_F(SingletonTest, AfterTheInstanceIsDestroyedTheNextUseFindsAnotherOrNothing) {
  engine::Log::Capture capture;
  auto* a = engine::GameObject::Create("a")->AddComponent<TestManager>();
  ASSERT_EQ(TestManager::Instance().get(), a);
  // A second one hidden while the first lives, so it survives its own enabling check.
  auto* hidden = engine::GameObject::Create("b");
  // Deactivated before the component is added. Added to an active object, it would be treated as a
  // second copy and removed.
  hidden->SetActive(false);
  auto* b = hidden->AddComponent<TestManager>();
  engine_.Destroy(&a->gameObject());
  engine_.Step(kFrame);
  EXPECT_FALSE(TestManager::Instance());  // inactive objects are not found
  // The class name and the message are joined without a space, so the expected text has none
  // either.
  EXPECT_TRUE(capture.Contains("TestManageris nothing"));
  // A fresh capture, since the first one already holds the message from the failed lookup.
  engine::Log::Capture later;
  hidden->SetActive(true);
  EXPECT_EQ(TestManager::Instance().get(), b);
  EXPECT_FALSE(later.Contains("is nothing"));
}

TEST_F(SingletonTest, RuntimeSingletonIsBuiltFromItsTemplateOnlyWhenUsed) {
  engine_.templates().Register("TestOverlay", [](engine::GameObject& o) { o.AddComponent<TestOverlay>(); });
  // Asking whether an instance exists must not build one, which the count of 0 on the next line
  // confirms.
  EXPECT_FALSE(TestOverlay::HasInstance());
  EXPECT_EQ(engine_.templates().InstantiateCount("TestOverlay"), 0);
  engine::Log::Capture capture;
  auto overlay = TestOverlay::Instance();
  ASSERT_TRUE(overlay);
  EXPECT_TRUE(TestOverlay::HasInstance());
  EXPECT_TRUE(capture.Contains("Try InstantiatingTestOverlay"));
  EXPECT_EQ(TestOverlay::Instance(), overlay);
  EXPECT_EQ(engine_.templates().InstantiateCount("TestOverlay"), 1);
}

TEST_F(SingletonTest, RuntimeSingletonWithoutTemplateWarnsAndYieldsNothing) {
  engine::Log::Capture capture;
  EXPECT_FALSE(TestOverlay::Instance());
  EXPECT_TRUE(capture.Contains("Resources/TestOverlayにTestOverlayのプレハブがありませんでした"));
  // The failed attempt leaves nothing behind that would count as an instance.
  EXPECT_FALSE(TestOverlay::HasInstance());
}

TEST_F(SingletonTest, WaitAfterExecRunsOnGameTimeAfterThePauseEnds) {
  auto* m = engine::GameObject::Create("m")->AddComponent<TestManager>();
  StateBaseClass::SetPauseFlg(StateBaseClass::PAUSE_LEVEL::GAME);
  engine_.Step(kFrame);
  int runs = 0;
  m->WaitAfterExec(1.0f, [&] { ++runs; });
  // 120 frames are 2 s, twice the wait, so a wait running on real time would have fired during the
  // pause.
  engine_.StepFrames(120, kFrame);
  EXPECT_EQ(runs, 0);
  StateBaseClass::SetPauseFlg(StateBaseClass::PAUSE_LEVEL::NONE);
  // 58 frames fall just short of the 60 that make up 1 s; the 4 frames after that carry it past
  // the end.
  engine_.StepFrames(58, kFrame);
  EXPECT_EQ(runs, 0);
  engine_.StepFrames(4, kFrame);
  EXPECT_EQ(runs, 1);

  m->WaitAfterExec(0.1f, [&] { ++runs; });
  m->gameObject().SetActive(false);
  m->gameObject().SetActive(true);
  // The wait of 0.1 s is 6 frames, so 30 frames would show it if reactivation had revived it.
  engine_.StepFrames(30, kFrame);
  EXPECT_EQ(runs, 1);  // the wait died with the deactivation
}

}  // namespace
