/*
 * Drives the clock in fixed steps of 0.02 s and counts how many pass before it reports an event.
 * An action window or the time after a spike runs down first, then a freeze, and then the state is
 * STANDARD again. StepsUntil leaves the clock where the event came, so successive calls in a test
 * measure consecutive phases. States with no countdown must come through stepping unchanged.
 */
#include "match/character/CharaActionClock.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

using Event = CharaActionClock::Event;
using State = CharaActionState;
constexpr float kStep = 0.02f;

// Steps until the event comes; the number of steps, or -1.
int StepsUntil(CharaActionClock& clock, Event event, int limit = 1000) {
  for (int i = 1; i <= limit; ++i) {
    if (clock.Step(kStep) == event) return i;
  }
  // -1 lies outside every range expected here, so an event that never comes fails the EXPECT_NEAR.
  return -1;
}

struct WindowCase {
  State state;
  float window;
  bool libero;
  // Window length over the step, rounded up: 0.75 / 0.02 = 37.5 gives 38.
  int stepsToFreeze;
  int stepsInFreeze;  // from the freeze to STANDARD
};

void PrintTo(const WindowCase& c, std::ostream* os) {
  *os << "state " << static_cast<int>(c.state) << (c.libero ? " libero" : "");
}

class CharaActionClockWindowTest : public ::testing::TestWithParam<WindowCase> {};

TEST_P(CharaActionClockWindowTest, AWindowWithNoBallEndsInAFreezeThenOrdinaryPlay) {
  const WindowCase& c = GetParam();
  CharaActionClock clock;
  clock.isLibero = c.libero;
  clock.StartWindow(c.state, c.window);
  EXPECT_NEAR(StepsUntil(clock, Event::WINDOW_RAN_OUT), c.stepsToFreeze, 1);
  EXPECT_EQ(clock.actionState, State::FREEZE);
  // An ordinary freeze may be a step out through rounding; a libero's must end on exactly the
  // first step.
  EXPECT_NEAR(StepsUntil(clock, Event::FREEZE_ENDED), c.stepsInFreeze, c.libero ? 0 : 1);
  EXPECT_EQ(clock.actionState, State::STANDARD);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CharaActionClockWindowTest,
    ::testing::Values(
        // A pass window of 0.75 s, then the pass freeze of 0.25 s.
        WindowCase{State::TOSS, 0.75f, false, 38, 13},
        // A diving pass gets half the window.
        WindowCase{State::DIVING_TOSS, 0.375f, false, 19, 13},
        WindowCase{State::ATTACK, 2.0f, false, 100, 13},
        WindowCase{State::DIVING_ATTACK, 0.375f, false, 19, 13},
        // A libero's freeze lasts no time: back in ordinary play on the very next frame.
        WindowCase{State::TOSS, 0.75f, true, 38, 1}));

TEST(CharaActionClockTest, SpikeAfterEndsInItsOwnLongerFreeze) {
  CharaActionClock clock;
  clock.StartSpikeAfter();
  EXPECT_NEAR(StepsUntil(clock, Event::SPIKE_AFTER_ENDED), 13, 1);  // 0.25 s
  EXPECT_FLOAT_EQ(clock.freezeTime, CharaActionTimeData::FREEZE_TIME_SPIKE_AFTER);
  EXPECT_NEAR(StepsUntil(clock, Event::FREEZE_ENDED), 38, 1);  // 0.75 s
}

TEST(CharaActionClockTest, EveryFreezeOfALiberoIsZeroWhateverItsCause) {
  CharaActionClock clock;
  clock.isLibero = true;
  clock.EnterFreeze(clock.actionTimeData.freezeTimeKnockBack);
  EXPECT_EQ(clock.freezeTime, 0.0f);
  EXPECT_EQ(clock.Step(kStep), Event::FREEZE_ENDED);
}

TEST(CharaActionClockTest, StatesWithoutACountdownAreLeftAlone) {
  for (State s : {State::SERVE_STANDBY, State::SERVE_WAIT, State::STANDARD, State::SPIKE, State::JUMP, State::MOVE_POS}) {
    CharaActionClock clock;
    clock.actionState = s;
    // Already below zero, so a state that did count down would report its end at once.
    clock.actionInterval = -1.0f;
    for (int i = 0; i < 100; ++i) EXPECT_EQ(clock.Step(kStep), Event::NONE);
    EXPECT_EQ(clock.actionState, s);
  }
}

}  // namespace
