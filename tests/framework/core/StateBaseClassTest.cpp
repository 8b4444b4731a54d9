/*
 * Tests a component that runs one state method per frame, with an optional init method and start
 * delay, and the static pause mask that controls its clocks. A small machine writes each callback
 * into a log, which makes the order of init, state and update visible. Time is advanced in fixed
 * steps of 1/60 s, so delays become exact frame counts. The pause mask and the time scale outlive
 * a single machine, so the fixture clears the pause around each test.
 */
#include "framework/core/StateBaseClass.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
using Level = StateBaseClass::PAUSE_LEVEL;

class Machine : public StateBaseClass {
 public:
  std::vector<std::string> log;
  // Starts as true so that a false afterwards proves InitA ran and saw the old state.
  bool sawNewStateInInit = true;

  void StartA(float interval) { SetState(StateMethod(this, &Machine::InitA), StateMethod(this, &Machine::StateA), interval); }
  // A bound method needs a non-const owner. The cast is used only to build the value for the
  // comparison; the method is not called.
  bool InA() const { return IsState(StateMethod(const_cast<Machine*>(this), &Machine::StateA)); }
  bool InB() const { return IsState(StateMethod(const_cast<Machine*>(this), &Machine::StateB)); }
  // No init method and no interval, so B is the plain state to switch away from.
  void StartB() { SetState(StateMethod(this, &Machine::StateB)); }
  using Method = void (Machine::*)();
  // The state check by owner and method, and by a bound method built for it.
  bool IsByMethod(const Machine* owner, Method method) const { return IsState(owner, method); }
  bool IsByBound(const Machine* owner, Method method) const {
    return IsState(StateMethod(const_cast<Machine*>(owner), method));
  }
  float StateTime() const { return mStateTime; }
  float Interval() const { return mIntervalTime; }
  void InitA() {
    log.push_back("initA");
    sawNewStateInInit = InA();
  }
  void StateA() { log.push_back("A"); }
  void StateB() { log.push_back("B"); }
  // Logged after the state method in each frame, so a log of only "update" means that no init or
  // state ran.
  void UpdateMethod() override { log.push_back("update"); }
};

class StateBaseClassTest : public ::testing::Test {
 protected:
  void SetUp() override { StateBaseClass::SetPauseFlg(Level::NONE); }
  void TearDown() override { StateBaseClass::SetPauseFlg(Level::NONE); }
  Machine& Make() { return *engine::GameObject::Create("machine")->AddComponent<Machine>(); }
  void Step(int n = 1) { engine_.StepFrames(n, kFrame); }
  engine::Engine engine_;
};

TEST_F(StateBaseClassTest, InitWithoutIntervalRunsInsideSetStateAndStateFromNextFrame) {
  Machine& m = Make();
  // Lets the machine have its first frame before the log is cleared, so the entries below come
  // from StartA alone.
  Step();
  m.log.clear();
  m.StartA(0.0f);
  EXPECT_EQ(m.log, std::vector<std::string>{"initA"});
  EXPECT_FALSE(m.sawNewStateInInit);  // the new state is stored only after its init ran
  EXPECT_TRUE(m.InA());
  Step();
  EXPECT_EQ(m.log, (std::vector<std::string>{"initA", "A", "update"}));
}

TEST_F(StateBaseClassTest, IntervalDelaysInitToTheFirstFrameAfterItAndIsStateSeesTheBackUp) {
  Machine& m = Make();
  // B has to be in place first, so that there is a state to back up while A waits out its
  // interval.
  m.StartB();
  Step();
  m.StartA(0.5f);
  EXPECT_FALSE(m.InA());
  EXPECT_TRUE(m.InB());
  int framesBeforeInit = 0;
  m.log.clear();
  // The empty log lets the first frame run. After that, frames that logged only "update" are
  // waiting frames, and the loop ends at the first one that begins with something else.
  while (m.log.empty() || m.log.front() == "update") {
    m.log.clear();
    Step();
    ++framesBeforeInit;
  }
  // The frame that runs the init does not also run A; A follows one frame later.
  EXPECT_EQ(m.log, (std::vector<std::string>{"initA", "update"}));
  EXPECT_EQ(framesBeforeInit, 31);  // 30 frames run the interval down, the 31st starts the state
  EXPECT_TRUE(m.InA());
  m.log.clear();
  Step();
  EXPECT_EQ(m.log, (std::vector<std::string>{"A", "update"}));
}

TEST_F(StateBaseClassTest, TheCheckByOwnerAndMethodAgreesWithTheCheckByBoundMethod) {
  Machine& m = Make();
  Machine& other = Make();
  // Compares both forms of the check for two owners and three methods, six pairs per call,
  // including InitA, which is an init and not a state.
  auto agree = [&](const char* when) {
    for (const Machine* owner : {&m, &other}) {
      for (Machine::Method method : {&Machine::StateA, &Machine::StateB, &Machine::InitA}) {
        EXPECT_EQ(m.IsByMethod(owner, method), m.IsByBound(owner, method)) << when;
      }
    }
  };
  agree("no state");
  EXPECT_FALSE(m.IsByMethod(&m, &Machine::StateA));
  m.StartA(0.0f);
  Step();
  agree("A running");
  EXPECT_TRUE(m.IsByMethod(&m, &Machine::StateA));
  // The same method on another object is a different state, so the owner must be compared too.
  EXPECT_FALSE(m.IsByMethod(&other, &Machine::StateA));
  m.StartB();
  Step();
  m.StartA(0.5f);
  agree("B backed up in A's interval");
  // While A waits out its interval, the backed up B is what both checks report.
  EXPECT_TRUE(m.IsByMethod(&m, &Machine::StateB));
}

TEST_F(StateBaseClassTest, GamePauseFreezesTheClockButStillCallsTheState) {
  Machine& m = Make();
  m.StartA(0.0f);
  Step(10);
  float stateTime = m.StateTime();
  StateBaseClass::SetPauseFlg(Level::GAME);
  m.log.clear();
  Step(10);
  // Compared exactly, without a tolerance, because a frozen clock must not change at all.
  EXPECT_EQ(m.StateTime(), stateTime);
  EXPECT_EQ(std::count(m.log.begin(), m.log.end(), "A"), 10);

  m.StartB();
  StateBaseClass::SetPauseFlg(Level::NONE);
  // Started without a pause, so the interval is stored in full. The pause then covers 60 frames, 1
  // s, and none of the 0.2 s may be used up.
  m.StartA(0.2f);
  StateBaseClass::SetPauseFlg(Level::GAME);
  Step(60);
  EXPECT_FLOAT_EQ(m.Interval(), 0.2f);
}

TEST_F(StateBaseClassTest, PauseMaskSetsTimeScaleZeroExactlyWhileAllOrGameIsSet) {
  struct Case {
    std::vector<Level> levels;
    float timeScale;
  };
  const std::vector<Case> cases{
      {{Level::GAME}, 0.0f},
      {{Level::ALL}, 0.0f},
      {{Level::GAME, Level::EFFECT}, 0.0f},
      {{Level::GAME, Level::NONE}, 1.0f},
      {{Level::EFFECT}, 1.0f},
      {{Level::CHARACTER, Level::OBJECT}, 1.0f},
  };
  for (const Case& c : cases) {
    StateBaseClass::SetPauseFlg(Level::NONE);
    // 0.5 is neither of the expected results, so each row passes only if setting the flags writes
    // the time scale.
    engine::Time::SetTimeScale(0.5f);
    // Levels add up in the mask, except NONE, which clears it: GAME followed by NONE ends at 1.
    for (Level l : c.levels) StateBaseClass::SetPauseFlg(l);
    EXPECT_EQ(engine::Time::TimeScale(), c.timeScale);
  }
  StateBaseClass::SetPauseFlg(Level::GAME);
  StateBaseClass::SetPauseFlg(Level::EFFECT);
  EXPECT_TRUE(StateBaseClass::CheckPauseFlg(Level::EFFECT));
  EXPECT_TRUE(StateBaseClass::CheckPauseFlg(Level::GAME));
  StateBaseClass::SetPauseFlg(Level::NONE);
  // The value has its seven low bits set, so the cleared mask is tested with several levels at
  // once.
  EXPECT_FALSE(StateBaseClass::CheckPauseFlg(static_cast<Level>(0x7f)));
}

TEST_F(StateBaseClassTest, OwnPauseLevelStopsOnlyThatClockAndUnscaledIgnoresPauses) {
  Machine& effect = Make();
  Machine& unscaled = Make();
  Machine& plain = Make();
  effect.SetPauseLevel(Level::EFFECT);
  unscaled.SetUnscaledDeltaTime(true);
  Step();
  StateBaseClass::SetPauseFlg(Level::EFFECT);
  // Readings taken after the effect pause is set, so the differences below count only the frames
  // stepped from here on.
  float before[3] = {effect.GetTotalTime(), unscaled.GetTotalTime(), plain.GetTotalTime()};
  Step(6);
  EXPECT_EQ(effect.GetTotalTime(), before[0]);
  EXPECT_NEAR(plain.GetTotalTime() - before[2], 6 * kFrame, 1e-5f);
  StateBaseClass::SetPauseFlg(Level::GAME);
  Step(6);
  // The unscaled clock ran through both pauses, 6 + 6 = 12 frames. The plain one ran only during
  // the effect pause and stays at 6.
  EXPECT_NEAR(unscaled.GetTotalTime() - before[1], 12 * kFrame, 1e-5f);
  EXPECT_NEAR(plain.GetTotalTime() - before[2], 6 * kFrame, 1e-5f);
}

}  // namespace
