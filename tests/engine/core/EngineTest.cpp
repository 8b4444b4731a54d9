/*
 * Checks the engine's frame loop: the order of component hooks, when activation and destruction
 * take effect, how scene loads clear objects, and how the clocks run. Most tests attach
 * HookRecorder components, which append entries such as "a.Update" to a shared list, then step the
 * engine and compare the list. Objects are created without naming an engine, so the fixture's
 * engine has to exist first. Several tests rely on Destroy and LoadScene waiting for the end of
 * the frame, while DestroyImmediate and LoadSceneNow act during the call.
 */
#include "engine/core/Engine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "HookRecorder.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using testing::HookRecorder;

class EngineTest : public ::testing::Test {
 protected:
  std::vector<std::string> hooks;  // outlives the engine, whose teardown still records
  Engine engine;
  // The recorder also logs FixedUpdate, so at frames of about 0.016 s a one-second fixed step
  // keeps those entries out of the exact lists below.
  void SetUp() override { engine.time().fixedDeltaTime = 1.0f; }  // no fixed steps unless asked
};

TEST_F(EngineTest, AddingToAnActiveObjectWakesAtOnceAndStartsBeforeTheFirstUpdate) {
  GameObject* a = GameObject::Create("a");
  a->AddComponent<HookRecorder>(&hooks);
  // Awake and OnEnable run inside AddComponent, before any step; Start waits for the first frame.
  EXPECT_THAT(hooks, ElementsAre("a.Awake", "a.OnEnable"));
  engine.Step(1.0f / 60.0f);
  EXPECT_THAT(hooks, ElementsAre("a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"));
}

TEST_F(EngineTest, InactiveObjectWakesOnlyWhenFirstActivated) {
  GameObject* a = GameObject::Create("a");
  // Deactivation comes before the component is added; the other way round, Awake and OnEnable
  // would already have run.
  a->SetActive(false);
  a->AddComponent<HookRecorder>(&hooks);
  engine.Step(0.016f);
  EXPECT_TRUE(hooks.empty());
  a->SetActive(true);
  EXPECT_THAT(hooks, ElementsAre("a.Awake", "a.OnEnable"));
}

TEST_F(EngineTest, ActivationChangesWithinOneFrameRunTheirHooksInOrder) {
  class Toggler : public Component {
   public:
    GameObject* target = nullptr;
    // Switches the target off and on within one Update, so its hooks must run during each call;
    // comparing states at the end of the frame would show no change.
    void Update() override {
      target->SetActive(false);
      target->SetActive(true);
    }
  };
  // Created before the toggling object, so b has had its Update when a switches it. The list then
  // shows that re-enabling does not repeat Awake or Start and that b still gets LateUpdate in the
  // same frame.
  GameObject* b = GameObject::Create("b");
  b->AddComponent<HookRecorder>(&hooks);
  GameObject* a = GameObject::Create("a");
  a->AddComponent<Toggler>()->target = b;
  engine.Step(0.016f);
  EXPECT_THAT(hooks, ElementsAre("b.Awake", "b.OnEnable", "b.Start", "b.Update", "b.OnDisable", "b.OnEnable",
                                 "b.LateUpdate"));
}

TEST_F(EngineTest, ComponentEnabledDuringUpdateStartsAndUpdatesNextFrame) {
  class Spawner : public Component {
   public:
    std::vector<std::string>* hooks = nullptr;
    bool done = false;
    void Update() override {
      // Spawns once; without the flag the second step would create another object and add its
      // hooks to the list.
      if (done) return;
      done = true;
      GameObject::Create("late")->AddComponent<HookRecorder>(hooks);
    }
  };
  GameObject::Create("s")->AddComponent<Spawner>()->hooks = &hooks;
  engine.Step(0.016f);
  // The object made during Update wakes at once but gets no Start, Update or LateUpdate in that
  // frame, not even the LateUpdate pass that comes after.
  EXPECT_THAT(hooks, ElementsAre("late.Awake", "late.OnEnable"));
  engine.Step(0.016f);
  EXPECT_THAT(hooks, ElementsAre("late.Awake", "late.OnEnable", "late.Start", "late.Update", "late.LateUpdate"));
}

// Components that leave the frame hooks alone are skipped after their first frame; the ones
// that use them keep being called, in order, as the live list loses members and closes up.
TEST_F(EngineTest, FrameHooksKeepReachingTheirUsersAsIdleComponentsComeAndGo) {
  class OnlyLate : public Component {
   public:
    std::vector<std::string>* hooks = nullptr;
    // Overrides LateUpdate alone, so being idle has to be judged for each hook: skipping this
    // component in Update must not drop it from LateUpdate.
    void LateUpdate() override { hooks->push_back(gameObject().name() + ".LateUpdate"); }
  };
  GameObject* idle1 = GameObject::Create("idle1");
  idle1->AddComponent<Component>();
  GameObject::Create("a")->AddComponent<HookRecorder>(&hooks);
  GameObject::Create("idle2")->AddComponent<Component>();
  GameObject::Create("late")->AddComponent<OnlyLate>()->hooks = &hooks;
  engine.Step(0.016f);
  // Drops the waking and first-frame entries, leaving just the two frames that follow.
  hooks.clear();

  // The destroyed object sits at the front of the list, so closing the hole shifts the components
  // behind it. The first step covers the frame with the object still present and the second the
  // frame after; both must give the same three entries in the same order.
  engine.Destroy(idle1);
  engine.Step(0.016f);  // the hole closes at the end of this frame
  engine.Step(0.016f);
  EXPECT_THAT(hooks, ElementsAre("a.Update", "a.LateUpdate", "late.LateUpdate", "a.Update", "a.LateUpdate",
                                 "late.LateUpdate"));
}

TEST_F(EngineTest, DeactivatingAParentDisablesChildrenButKeepsTheirOwnFlags) {
  GameObject* parent = GameObject::Create("p");
  GameObject* child = GameObject::Create("c", parent);
  child->AddComponent<HookRecorder>(&hooks);
  // The child's own flag stays true while its state in the hierarchy turns false, and its
  // component is disabled during this call.
  parent->SetActive(false);
  EXPECT_TRUE(child->activeSelf());
  EXPECT_FALSE(child->activeInHierarchy());
  EXPECT_THAT(hooks, ElementsAre("c.Awake", "c.OnEnable", "c.OnDisable"));
  engine.Step(0.016f);
  // Still the three earlier entries: a component under an inactive parent gets neither Start nor
  // any frame hook.
  EXPECT_EQ(hooks.size(), 3u);
}

TEST_F(EngineTest, DestroyedObjectReadsEmptyThroughEveryHandleAfterTheFrame) {
  GameObject* a = GameObject::Create("a");
  GameObject* child = GameObject::Create("child", a);
  auto* rec = child->AddComponent<HookRecorder>(&hooks);
  Ref<GameObject> objectRef(a), childRef(child);
  Ref<HookRecorder> componentRef(rec);
  // Converting a handle to the base type must keep it tied to the same component, so that it
  // empties along with the original.
  Ref<Component> baseRef = componentRef;
  // Destroying the parent takes the child and its component with it, which is why handles to all
  // three are checked.
  engine.Destroy(a);
  EXPECT_TRUE(objectRef);  // still there until the end of the frame
  engine.Step(0.016f);
  EXPECT_FALSE(objectRef);
  EXPECT_FALSE(childRef);
  EXPECT_FALSE(componentRef);
  EXPECT_FALSE(baseRef);
  EXPECT_EQ(hooks.back(), "child.OnDestroy");
  EXPECT_TRUE(engine.roots().empty());
}

TEST_F(EngineTest, DestroyingOneComponentLeavesTheObject) {
  GameObject* a = GameObject::Create("a");
  auto* rec = a->AddComponent<HookRecorder>(&hooks);
  Ref<HookRecorder> ref(rec);
  // The component goes at the end of the frame, so it still gets Start, Update and LateUpdate in
  // the step below, followed by OnDisable and OnDestroy.
  engine.Destroy(rec);
  engine.Step(0.016f);
  EXPECT_FALSE(ref);
  EXPECT_EQ(a->GetComponent<HookRecorder>(), nullptr);
  // Still updated in the frame it was destroyed in.
  EXPECT_THAT(hooks, ElementsAre("a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate", "a.OnDisable",
                                 "a.OnDestroy"));
}

// Destroys another object (or its own) from its OnDestroy hook.
class DestroysOnDestroy : public Component {
 public:
  GameObject* target = nullptr;
  void OnDestroy() override {
    // Destroys at once, so this call re-enters the engine while it is already destroying
    // something. With no target it does nothing.
    if (target) gameObject().engine().DestroyImmediate(target);
  }
};

TEST_F(EngineTest, OnDestroyMayDestroyItsOwnObjectAtOnce) {
  GameObject* a = GameObject::Create("a");
  a->AddComponent<DestroysOnDestroy>()->target = a;
  a->AddComponent<HookRecorder>(&hooks);
  Ref<GameObject> ref(a);
  // The hook calls DestroyImmediate on the same object while this call is still working on it. The
  // nested call must not run the recorder's OnDestroy a second time, hence the count of one.
  engine.DestroyImmediate(a);
  EXPECT_FALSE(ref);
  EXPECT_TRUE(engine.roots().empty());
  EXPECT_EQ(std::count(hooks.begin(), hooks.end(), "a.OnDestroy"), 1);
}

TEST_F(EngineTest, SceneLoadSurvivesAnOnDestroyThatDestroysAnotherLeavingObject) {
  engine.RegisterScene("Main", [] { GameObject::Create("fromScene"); });
  GameObject* first = GameObject::Create("first");
  GameObject* second = GameObject::Create("second");
  second->AddComponent<HookRecorder>(&hooks);
  // The load clears both objects, and the first one's hook removes the second during that
  // clearing. The load must cope with an object that has already gone and still report its
  // OnDestroy once.
  first->AddComponent<DestroysOnDestroy>()->target = second;
  ASSERT_TRUE(engine.LoadSceneNow("Main"));
  ASSERT_EQ(engine.roots().size(), 1u);
  EXPECT_EQ(engine.roots().front()->name(), "fromScene");
  EXPECT_EQ(std::count(hooks.begin(), hooks.end(), "second.OnDestroy"), 1);
}

TEST_F(EngineTest, FixedStepsFollowGameTimeAndStopAtTimeScaleZero) {
  engine.time().fixedDeltaTime = 0.02f;
  GameObject::Create("a")->AddComponent<HookRecorder>(&hooks);
  // A zero-length frame gets Awake, OnEnable and Start out of the way without adding game time, so
  // the counts below begin from a clean clock.
  engine.Step(0.0f);
  hooks.clear();
  engine.StepFrames(3, 0.02f);
  EXPECT_EQ(std::count(hooks.begin(), hooks.end(), "a.FixedUpdate"), 3);
  hooks.clear();
  Time::SetTimeScale(0.0f);
  // Scaled time stands still, so no fixed step falls due, yet Update still runs in each of the
  // five frames.
  engine.StepFrames(5, 0.02f);
  EXPECT_EQ(std::count(hooks.begin(), hooks.end(), "a.FixedUpdate"), 0);
  EXPECT_EQ(std::count(hooks.begin(), hooks.end(), "a.Update"), 5);
}

TEST_F(EngineTest, TimeClocksSeparateScaledUnscaledAndLevelTime) {
  engine.RegisterScene("Main", [] {});
  engine.StepFrames(30, 0.02f);
  Time::SetTimeScale(0.5f);
  engine.StepFrames(10, 0.02f);
  // Thirty frames at full scale give 0.6 s and ten at half scale give 0.1 s, so game time is 0.7
  // s; the unscaled clocks count all forty frames as 0.8 s.
  EXPECT_NEAR(Time::GameTime(), 0.7f, 1e-4);
  EXPECT_NEAR(Time::UnscaledTime(), 0.8f, 1e-4);
  EXPECT_NEAR(Time::RealtimeSinceStartup(), 0.8f, 1e-4);
  EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.01f);
  EXPECT_EQ(Time::FrameCount(), 40);
  engine.LoadSceneNow("Main");
  engine.StepFrames(2, 0.02f);
  // The time scale of 0.5 outlives the scene load, so two frames of 0.02 s count as 0.02 s of
  // level time.
  EXPECT_NEAR(Time::TimeSinceLevelLoad(), 0.02f, 1e-5);
}

// The clocks read the newest engine's state and fall back to the one it replaced when it goes.
TEST_F(EngineTest, TimeClocksFollowTheCurrentEngineAndComeBackWhenANewerOneGoes) {
  engine.StepFrames(3, 0.02f);
  {
    Engine inner;
    EXPECT_EQ(Time::FrameCount(), 0);
    // Changes the inner engine's scale: its frame becomes 0.02 * 0.25 = 0.005 s, while the outer
    // engine still reads 1 after the block.
    Time::SetTimeScale(0.25f);
    inner.StepFrames(1, 0.02f);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.005f);
  }
  EXPECT_EQ(Time::FrameCount(), 3);
  EXPECT_FLOAT_EQ(Time::TimeScale(), 1.0f);
  EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.02f);
}

TEST_F(EngineTest, SceneLoadKeepsObjectsMarkedToSurvive) {
  engine.RegisterScene("Main", [] { GameObject::Create("fromScene"); });
  GameObject* keeper = GameObject::Create("keeper");
  GameObject::Create("keeperChild", keeper);
  // Marking the parent is enough: its child survives too and is still found by its path.
  engine.DontDestroyOnLoad(keeper);
  Ref<GameObject> leaving(GameObject::Create("leaving"));
  ASSERT_TRUE(engine.LoadScene("Main"));
  EXPECT_TRUE(leaving);  // a load happens at the end of the frame
  engine.Step(0.016f);
  EXPECT_FALSE(leaving);
  EXPECT_NE(GameObject::Find("keeper/keeperChild"), nullptr);
  EXPECT_NE(GameObject::Find("fromScene"), nullptr);
  EXPECT_EQ(engine.ActiveSceneName(), "Main");
  // A name that was never registered is refused right away by the return value, without waiting
  // for the end of the frame.
  EXPECT_FALSE(engine.LoadScene("Missing"));
}

TEST_F(EngineTest, FindObjectOfTypeSkipsInactiveObjects) {
  GameObject* hidden = GameObject::Create("hidden");
  hidden->AddComponent<HookRecorder>(&hooks);
  // Hidden after its component has woken, so the search must go by the present state and not by
  // whether the component ever ran.
  hidden->SetActive(false);
  EXPECT_EQ(engine.FindObjectOfType<HookRecorder>(), nullptr);
  GameObject* shown = GameObject::Create("shown");
  auto* rec = shown->AddComponent<HookRecorder>(&hooks);
  EXPECT_EQ(engine.FindObjectOfType<HookRecorder>(), rec);
  EXPECT_EQ(GameObject::Find("hidden"), nullptr);
}

TEST_F(EngineTest, MessagesReachEveryComponentThatHandlesThem) {
  class Receiver : public Component {
   public:
    int value = 0;
    bool OnMessage(std::string_view m, const std::any& arg) override {
      // Returning false reports the message as not handled; SendMessage gives false when no
      // component takes it.
      if (m != "Add") return false;
      // The cast throws std::bad_any_cast unless the argument holds exactly an int.
      value += std::any_cast<int>(arg);
      return true;
    }
  };
  GameObject* a = GameObject::Create("a");
  auto* r1 = a->AddComponent<Receiver>();
  auto* r2 = a->AddComponent<Receiver>();
  EXPECT_TRUE(a->SendMessage("Add", 3));
  EXPECT_FALSE(a->SendMessage("Unknown"));
  // Both receivers must add 3: if delivery stopped at the first one that handled the message, the
  // sum would be 3.
  EXPECT_EQ(r1->value + r2->value, 6);
}

TEST_F(EngineTest, ReparentingKeepsTheWorldPose) {
  GameObject* parent = GameObject::Create("p");
  parent->transform().SetPosition({10, 0, 0});
  parent->transform().SetLocalEulerAngles({0, 30, 0});
  GameObject* child = GameObject::Create("c");
  child->transform().SetPosition({1, 2, 3});
  // The parent is moved and turned 30 degrees, so the child's local pose has to be worked out anew
  // for its world position to stay at (1, 2, 3).
  child->SetParent(parent);
  Vector3 p = child->transform().position();
  EXPECT_NEAR(p.x, 1, 1e-4);
  EXPECT_NEAR(p.y, 2, 1e-4);
  EXPECT_NEAR(p.z, 3, 1e-4);
  child->transform().SetEulerAngles({0, 90, 0});
  // A world yaw of 90 under a parent turned by 30 leaves a local yaw of 60.
  EXPECT_NEAR(child->transform().localEulerAngles().y, 60.0f, 1e-3);
}

}  // namespace
}  // namespace engine
