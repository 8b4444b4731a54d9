/*
 * Checks when routines and delayed calls run, and what ends them, by stepping an engine in fixed
 * frames of 0.1 s. Each routine reports through a pointer to a local of its test, so counts and
 * log lines show how far it got. Starting a routine runs it to its first wait inside StartRoutine;
 * the later parts run from the engine's steps.
 */
#include "engine/core/Routine.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"

namespace engine {
namespace {

class Owner : public Component {};

// Members are initialised in the order they are declared: the engine must stand before the object
// is created, and the object before its component is added.
class RoutineTest : public ::testing::Test {
 protected:
  Engine engine;
  GameObject* object = GameObject::Create("owner");
  Owner* owner = object->AddComponent<Owner>();
  static constexpr float kFrame = 0.1f;
};

// Counts before it waits, so the start itself gives 1 and each frame adds one. It never ends by
// itself, which lets the tests see what stops it.
Routine CountFrames(int* frames) {
  for (;;) {
    ++*frames;
    co_await NextFrame();
  }
}

Routine AfterWait(bool realtime, float seconds, bool* done) {
  if (realtime) {
    co_await WaitRealtime(seconds);
  } else {
    co_await Wait(seconds);
  }
  *done = true;
}

TEST_F(RoutineTest, RunsAtOnceToTheFirstWaitThenOncePerFrame) {
  int frames = 0;
  owner->StartRoutine(CountFrames(&frames));
  EXPECT_EQ(frames, 1);
  engine.StepFrames(3, kFrame);
  EXPECT_EQ(frames, 4);
}

TEST_F(RoutineTest, GameTimeWaitStandsStillAtTimeScaleZeroWhileRealTimeWaitGoesOn) {
  bool game = false, real = false;
  owner->StartRoutine(AfterWait(false, 0.5f, &game));
  owner->StartRoutine(AfterWait(true, 0.5f, &real));
  Time::SetTimeScale(0.0f);
  // Ten frames make 1 s of real time, past the 0.5 s wait, while at scale 0 no game time passes.
  engine.StepFrames(10, kFrame);
  EXPECT_TRUE(real);
  EXPECT_FALSE(game);
  Time::SetTimeScale(1.0f);
  // Four frames bring game time to 0.4 s, short of 0.5; the fifth completes the wait.
  engine.StepFrames(4, kFrame);
  EXPECT_FALSE(game);
  engine.Step(kFrame);
  EXPECT_TRUE(game);
}

TEST_F(RoutineTest, StopsWhenTheOwnerIsDeactivatedOrDestroyed) {
  int frames = 0;
  owner->StartRoutine(CountFrames(&frames));
  object->SetActive(false);
  object->SetActive(true);
  engine.StepFrames(3, kFrame);
  // Switching the object back on does not revive the routine: the count stays at the 1 from its
  // start.
  EXPECT_EQ(frames, 1);

  // The start takes the count from 1 to 2, and the frame in which the destroyed object goes takes
  // it to 3.
  owner->StartRoutine(CountFrames(&frames));
  engine.Destroy(object);
  engine.StepFrames(3, kFrame);
  EXPECT_EQ(frames, 3);  // runs on in the frame of the call; the object goes at its end
  EXPECT_EQ(engine.routines().Count(), 0u);
}

TEST_F(RoutineTest, CannotStartOnAnInactiveObject) {
  int frames = 0;
  object->SetActive(false);
  // The handle tests false and the body does not run even to its first wait.
  EXPECT_FALSE(owner->StartRoutine(CountFrames(&frames)));
  EXPECT_EQ(frames, 0);
}

Routine Child(std::vector<std::string>* log) {
  log->push_back("child start");
  co_await Wait(0.2f);
  log->push_back("child end");
}

Routine Parent(std::vector<std::string>* log) {
  log->push_back("parent start");
  // Runs the child at once up to its own wait, so "child start" is logged before StartRoutine
  // returns.
  co_await Child(log);
  log->push_back("parent end");
}

TEST_F(RoutineTest, AwaitingARoutineResumesWhenItEnds) {
  std::vector<std::string> log;
  owner->StartRoutine(Parent(&log));
  EXPECT_EQ(log, (std::vector<std::string>{"parent start", "child start"}));
  engine.StepFrames(4, kFrame);
  EXPECT_EQ(log, (std::vector<std::string>{"parent start", "child start", "child end", "parent end"}));
}

TEST_F(RoutineTest, StoppingAParentStopsTheRoutineItAwaits) {
  std::vector<std::string> log;
  RoutineHandle h = owner->StartRoutine(Parent(&log));
  owner->StopRoutine(h);
  engine.StepFrames(5, kFrame);
  // Only the two start lines stand. The count of 0 below shows that the awaited child went along
  // with its parent.
  EXPECT_EQ(log.size(), 2u);
  EXPECT_EQ(engine.routines().Count(), 0u);
}

Routine UntilFlag(bool* flag, bool* done) {
  // Captures the pointer, not the value, so the condition sees the flag the test sets later.
  co_await WaitUntil([flag] { return *flag; });
  *done = true;
}

Routine WaitOther(RoutineHandle other, bool* done) {
  co_await WaitFor(other);
  *done = true;
}

TEST_F(RoutineTest, WaitsForConditionsAndOtherRoutines) {
  bool flag = false, untilDone = false, otherDone = false;
  RoutineHandle waiting = owner->StartRoutine(UntilFlag(&flag, &untilDone));
  owner->StartRoutine(WaitOther(waiting, &otherDone));
  engine.StepFrames(3, kFrame);
  EXPECT_FALSE(untilDone);
  flag = true;
  engine.Step(kFrame);
  EXPECT_TRUE(untilDone);
  // The waiter is given one more frame after the routine it waits for has ended; the test does not
  // require both to finish in the same frame.
  engine.Step(kFrame);
  EXPECT_TRUE(otherDone);
}

Routine EndOfFrameMarks(std::vector<int>* marks) {
  for (;;) {
    co_await EndOfFrame();
    // The frame number is read after the wait, so a mark shows the frame in which the routine
    // resumed; the start adds none.
    marks->push_back(Time::FrameCount());
  }
}

TEST_F(RoutineTest, EndOfFrameResumesEveryFrameAfterRendering) {
  std::vector<int> marks;
  owner->StartRoutine(EndOfFrameMarks(&marks));
  engine.StepFrames(3, kFrame);
  EXPECT_EQ(marks, (std::vector<int>{1, 2, 3}));
}

TEST_F(RoutineTest, DelayedCallsByNameCancelAndStopWithTheirOwner) {
  int a = 0, b = 0;
  // The delay of 0.25 s lies between the second frame (0.2) and the third (0.3), so the call is
  // due on the third.
  owner->Invoke("A", 0.25f, [&] { ++a; });
  owner->Invoke("B", 0.25f, [&] { ++b; });
  EXPECT_TRUE(owner->IsInvoking("A"));
  owner->CancelInvoke("B");
  EXPECT_FALSE(owner->IsInvoking("B"));
  engine.StepFrames(2, kFrame);
  EXPECT_EQ(a, 0);
  engine.Step(kFrame);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 0);
  EXPECT_FALSE(owner->IsInvoking());

  owner->Invoke("A", 0.1f, [&] { ++a; });
  Time::SetTimeScale(0.0f);
  engine.StepFrames(5, kFrame);
  EXPECT_EQ(a, 1);  // game time stands still
  Time::SetTimeScale(1.0f);
  // Deactivation drops the pending call for good: five more frames after reactivation, well past
  // its 0.1 s, do not run it.
  object->SetActive(false);
  object->SetActive(true);
  engine.StepFrames(5, kFrame);
  EXPECT_EQ(a, 1);
  EXPECT_FALSE(owner->IsInvoking());
}

TEST_F(RoutineTest, RepeatingDelayedCallRunsUntilCancelled) {
  int n = 0;
  owner->InvokeRepeating("tick", 0.0f, 0.2f, [&] { ++n; });
  engine.StepFrames(10, kFrame);
  EXPECT_EQ(n, 6);  // at 0.1 (first pass), 0.2, 0.4, 0.6, 0.8, 1.0
  // Without a name it cancels "tick" as well, so the next ten frames add nothing.
  owner->CancelInvoke();
  engine.StepFrames(10, kFrame);
  EXPECT_EQ(n, 6);
}

}  // namespace
}  // namespace engine
