/*
 * Checks that several holders can ask for a time scale at once and that releasing one brings back
 * what the rest still want. Slow motion, freeze and the game pause are overlapped in different
 * orders, and the engine's time scale is read after each step. With nothing held the scale is 1.
 */
#include "framework/core/TimeScaleOwner.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "framework/core/StateBaseClass.h"

namespace {

using Reason = TimeScaleOwner::Reason;

class TimeScaleOwnerTest : public ::testing::Test {
 protected:
  void TearDown() override {
    // Holds are static, so one left over from a failed test would slow down the next.
    TimeScaleOwner::Release(Reason::SLOW_MOTION);
    TimeScaleOwner::Release(Reason::FREEZE);
    StateBaseClass::SetPauseFlg(StateBaseClass::PAUSE_LEVEL::NONE);
  }
  engine::Engine engine_;
};

// Each writer gives back only its own share: a pause during the slow motion, and its end.
TEST_F(TimeScaleOwnerTest, EndingOneReasonRestoresWhatTheOthersStillAsk) {
  TimeScaleOwner::Hold(Reason::SLOW_MOTION, 0.1f);
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.1f);
  StateBaseClass::SetPauseFlg(StateBaseClass::PAUSE_LEVEL::GAME);
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.0f);
  TimeScaleOwner::Release(Reason::SLOW_MOTION);
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.0f);  // still paused
  TimeScaleOwner::Hold(Reason::SLOW_MOTION, 0.1f);
  StateBaseClass::SetPauseFlg(StateBaseClass::PAUSE_LEVEL::NONE);
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.1f);  // the pause ends inside the slow motion
  TimeScaleOwner::Hold(Reason::FREEZE, 0.0f);
  // Both are held here. Dropping the slow motion must leave the 0 of the freeze in force and not
  // reset the scale to 1.
  TimeScaleOwner::Release(Reason::SLOW_MOTION);
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.0f);
  TimeScaleOwner::Release(Reason::FREEZE);
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
  EXPECT_FALSE(TimeScaleOwner::IsHeld(Reason::FREEZE));
}

}  // namespace
