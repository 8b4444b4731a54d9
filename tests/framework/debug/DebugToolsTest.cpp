/*
 * Covers the developer helpers: a global debug switch, objects that depend on it, two frame rate
 * displays and a load generator. Switch tests hold both with and without the developer tools built
 * in, branching where the results differ. Frame rate is checked by stepping frames, and the load
 * generator against a manual clock, because its time limit is in device time. Its worker threads
 * are real, so tests wait for them or rely on a join before counting.
 */
#include <gtest/gtest.h>

#include <thread>

#include "framework/FrameworkFixture.h"
#include "engine/datetime/ManualClock.h"
#include "engine/datetime/TimeSpan.h"
#include "framework/debug/AddStress.h"
#include "framework/debug/DebugManager.h"
#include "framework/debug/DebugObject.h"
#include "framework/debug/DebugTool.h"
#include "framework/debug/EditorOnlyShow.h"
#include "framework/debug/FpsMonitor.h"

namespace {

using framework_testing::FrameworkFixture;

class DebugToolsTest : public FrameworkFixture {
 protected:
  DebugManager* MakeSwitch(bool on, const std::string& name = "Debug") {
    auto* object = engine::GameObject::Create(name);
    // The object is inactive while the component is added, so DEBUG already has its value when the
    // component is enabled.
    object->SetActive(false);
    auto* debug = object->AddComponent<DebugManager>();
    debug->DEBUG = on;
    object->SetActive(true);
    return debug;
  }
};

TEST_F(DebugToolsTest, SwitchOffMeansOffForEveryTypeWhateverTheFlagsSay) {
  DebugManager* debug = MakeSwitch(false);
  debug->SetDebugFlg({true});
  EXPECT_FALSE(debug->IsDebug());
  // The main switch is checked before the flags, so even the widest type reads as off.
  EXPECT_FALSE(debug->IsDebug(DebugManager::DEBUG_TYPE::MAX));
  EXPECT_FALSE(debug->IsShowLog());
}

TEST_F(DebugToolsTest, WithoutTheDeveloperToolsTheSwitchCannotBeTurnedOn) {
  DebugManager* debug = MakeSwitch(true);
  debug->ReverseDebugFlg();
  Step();
  // A build constant, so a given build runs only one of the two branches.
  if (DebugManager::kToolsBuilt) {
    // Built with the developer tools: scene value on, one reverse turns it off, another on.
    EXPECT_FALSE(debug->IsDebug());
    debug->ReverseDebugFlg();
    EXPECT_TRUE(debug->IsDebug());
    debug->DebugOff(DebugManager::DEBUG_TYPE::MAX);
    EXPECT_FALSE(debug->IsDebug());
  } else {
    EXPECT_FALSE(debug->IsDebug());
    // Without the tools the field itself is cleared, and setting it to true again by hand further
    // down has no effect either.
    EXPECT_FALSE(debug->DEBUG);
    debug->ReverseDebugFlg();
    debug->DEBUG = true;
    EXPECT_FALSE(debug->IsDebug());
    EXPECT_FALSE(DebugManager::IsDebugOn());
  }
}

TEST_F(DebugToolsTest, DebugObjectCreatedWhileOffStaysHiddenOutOfSight) {
  MakeSwitch(false);
  auto* object = engine::GameObject::Create("Cheat");
  object->AddComponent<DebugObject>();
  EXPECT_FALSE(object->activeSelf());
  EXPECT_FLOAT_EQ(object->transform().localPosition().y, DebugObject::kHiddenY);
  // The object was hidden when it was created. Turning the switch over afterwards must not bring
  // it back, whether or not the tools are built.
  DebugManager::Instance()->ReverseDebugFlg();
  Step();
  EXPECT_FALSE(object->activeSelf());

  auto* editorOnly = engine::GameObject::Create("Marker");
  editorOnly->AddComponent<EditorOnlyShow>();
  EXPECT_FALSE(editorOnly->activeSelf());
}

TEST_F(DebugToolsTest, FirstSwitchSurvivesSceneLoadsAndALaterCopyRemovesItself) {
  DebugManager* first = MakeSwitch(false, "First");
  // A Ref, because the second switch removes its own object during the next step; the Ref is then
  // empty.
  engine::Ref<engine::GameObject> second = &MakeSwitch(false, "Second")->gameObject();
  Step();
  EXPECT_FALSE(second);
  EXPECT_EQ(DebugManager::Instance(), first);
  engine_.LoadSceneNow(kFirstSceneName);
  Step();
  EXPECT_EQ(DebugManager::Instance(), first);
}

TEST_F(DebugToolsTest, FrameRateOverlayRunsOnRealTimeAndTheMonitorHoldsDuringAPause) {
  auto* object = engine::GameObject::Create("DebugTool");
  // Kept inactive until the flag, the text child and the monitor are attached, so they are all
  // there when the components are enabled.
  object->SetActive(false);
  auto* tool = object->AddComponent<DebugTool>();
  tool->mDebugTool = true;
  auto* fpsObject = engine::GameObject::Create("FPS", object);
  tool->mFPS = fpsObject->AddComponent<engine::TextMesh>();
  auto* monitor = object->AddComponent<FpsMonitor>();
  object->SetActive(true);

  Step(31);
  // "FPS : " is six characters long, which is why the number is read from index 6 on.
  EXPECT_EQ(tool->FpsText()->text().rfind("FPS : ", 0), 0u);
  // The first window also counts the frame the overlay started in.
  EXPECT_NEAR(std::stof(tool->FpsText()->text().substr(6)), 60.0f, 2.5f);
  EXPECT_EQ(monitor->outer, engine::Rect(10, 10, 95, 40));
  // The outer rectangle shrunk by 8 at each side and 5 at top and bottom: 10 + 8 = 18, 95 - 16 =
  // 79, 10 + 5 = 15, 40 - 10 = 30.
  EXPECT_EQ(monitor->inner, engine::Rect(18, 15, 79, 30));
  Step(40);
  EXPECT_NEAR(monitor->fps, 60.0f, 0.5f);
  EXPECT_EQ(monitor->Label().rfind("fps : 6", 0), 0u);

  StateBaseClass::SetPauseFlg(StateBaseClass::PAUSE_LEVEL::GAME);
  // Emptied so that the number read below must have been written during the pause.
  tool->FpsText()->SetText("");
  float held = monitor->fps;
  Step(90);
  EXPECT_NEAR(std::stof(tool->FpsText()->text().substr(6)), 60.0f, 0.5f);
  // The monitor keeps its last value exactly, while the overlay above went on measuring.
  EXPECT_EQ(monitor->fps, held);
}

class AddStressTest : public FrameworkFixture {
 protected:
  void SetUp() override {
    FrameworkFixture::SetUp();
    stress = engine::GameObject::Create("Stress")->AddComponent<AddStress>();
    // A small amount of work per round, so the load does not slow down the test.
    stress->m_threadCalcCnt = 10;
  }
  // Lets the workers see the frame's device time until they have all ended.
  void AwaitWorkersEnded() {
    // The loop is bounded, so workers that do not end lead to a failed check afterwards and not to
    // a hanging test.
    for (long i = 0; i < 100'000'000 && stress->LiveWorkers() > 0; ++i) std::this_thread::yield();
  }
  engine::ManualClock clock{*engine::DateTime::TryCreate(2024, 4, 1, 12, 0, 0)};
  // Declared after the clock it refers to. Device time then moves only through Advance, however
  // long the threads take.
  engine::DeviceClock::Scoped scopedClock{clock};
  AddStress* stress = nullptr;
};

TEST_F(AddStressTest, BothLoadsRunForThirtySecondsOfDeviceTimeThenStopThemselves) {
  stress->m_addStressOnCoroutine = true;
  stress->m_addStressOnSubThread = true;
  Step(3);
  EXPECT_TRUE(stress->IsCoroutineRunning());
  EXPECT_TRUE(stress->IsSubThreadRunning());
  EXPECT_EQ(stress->WorkerCount(), 2);
  int counted = stress->m_counter;
  EXPECT_GE(counted, 2);

  // 29 s are still inside the window; one more second reaches 30 and ends both loads.
  clock.Advance(engine::TimeSpan::FromSeconds(29));
  Step();
  EXPECT_TRUE(stress->m_addStressOnCoroutine);
  clock.Advance(engine::TimeSpan::FromSeconds(1));
  Step(2);
  EXPECT_FALSE(stress->m_addStressOnCoroutine);
  EXPECT_FALSE(stress->IsCoroutineRunning());
  // The workers notice the time on their own threads, so no number of frames guarantees that they
  // have ended.
  AwaitWorkersEnded();
  EXPECT_EQ(stress->LiveWorkers(), 0);
  EXPECT_FALSE(stress->m_addStressOnSubThread);
  EXPECT_FALSE(stress->IsSubThreadRunning());
  int stopped = stress->m_counter;
  Step(5);
  EXPECT_EQ(stress->m_counter, stopped);

  // Switching on again starts a fresh 30 s window.
  stress->m_addStressOnCoroutine = true;
  Step(2);
  EXPECT_TRUE(stress->IsCoroutineRunning());
  // 50 s have now passed since the first start, but only 20 since the second, so the switch stays
  // on only if the window was restarted.
  clock.Advance(engine::TimeSpan::FromSeconds(20));
  Step();
  EXPECT_TRUE(stress->m_addStressOnCoroutine);
}

TEST_F(AddStressTest, ClearingTheSwitchStopsAndJoinsTheWorkersAndQuitJoinsThemToo) {
  stress->m_addStressOnSubThread = true;
  Step();
  ASSERT_EQ(stress->WorkerCount(), 2);
  stress->m_addStressOnSubThread = false;
  Step();
  // Device time has not moved and nothing waits here, so the single frame must have stopped and
  // joined the workers.
  EXPECT_EQ(stress->LiveWorkers(), 0);
  EXPECT_FALSE(stress->IsSubThreadRunning());

  stress->m_addStressOnSubThread = true;
  stress->m_addStressOnCoroutine = true;
  Step();
  // No frame is stepped after this, so the join and the end of the coroutine must happen inside
  // the quit call.
  engine_.SendApplicationQuit();
  EXPECT_EQ(stress->LiveWorkers(), 0);
  EXPECT_FALSE(stress->IsCoroutineRunning());
}

}  // namespace
