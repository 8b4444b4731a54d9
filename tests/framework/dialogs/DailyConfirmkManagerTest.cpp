/*
 * Checks when the daily grant falls due: on the first run, and after that once midnight has passed
 * since the last one. IsDayPasses only answers the question, and DataUpdate then records the
 * grant, so the two are called in that order. Elapsed time is taken from the device's uptime,
 * which a changed clock cannot alter; the clock decides just after a restart has reset the uptime.
 * A manual clock and an in-memory store let each test set both sources and the saved values by
 * hand.
 */
#include "framework/dialogs/DailyConfirmkManager.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/datetime/ManualClock.h"
#include "engine/datetime/TimeZone.h"
#include "engine/prefs/MemoryPreferenceStore.h"

namespace {

using engine::DateTime;
using engine::TimeSpan;

// In milliseconds, the unit of the uptime.
constexpr int64_t kHour = 3600000;

class DailyConfirmkManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    daily_ = engine::GameObject::Create("Daily")->AddComponent<DailyConfirmkManager>();
  }
  // The state after a grant at `standard`, with the device up for `uptime` ms then.
  void GrantedAt(DateTime standard, int64_t uptime) {
    // Without this flag the check would count as the first of the installation and grant whatever
    // the times say.
    prefs_.SetInt(DailyConfirmkManager::PREF_FIRST_START, 1);
    daily_->SaveStandardTime(standard);
    daily_->SaveOperationTime(static_cast<int>(uptime));
    clock_.SetNow(standard);
    clock_.SetUptimeMilliseconds(uptime);
  }
  // Moves the uptime forward. Tests that want a contradicting clock call SetNow afterwards, so
  // that this step cannot shift it.
  void Pass(int64_t ms) { clock_.Advance(TimeSpan(ms * TimeSpan::TicksPerMillisecond)); }

  // Members are built from top to bottom and destroyed in reverse: the zone, clock and store are
  // in place before the engine and its component, and outlast them.
  engine::TimeZone::ScopedFixedOffset zone_{TimeSpan(9, 0, 0)};
  engine::ManualClock clock_{DateTime(2024, 5, 10, 12, 0, 0)};
  engine::DeviceClock::Scoped installedClock_{clock_};
  engine::MemoryPreferenceStore prefs_;
  engine::PreferenceStore::Scoped installedPrefs_{prefs_};
  engine::Engine engine_;
  DailyConfirmkManager* daily_ = nullptr;
};

TEST_F(DailyConfirmkManagerTest, TheFirstCheckOfAnInstallationGrants) {
  EXPECT_TRUE(daily_->IsDayPasses());
  daily_->DataUpdate();
  EXPECT_EQ(prefs_.GetInt(DailyConfirmkManager::PREF_FIRST_START), 1);
  EXPECT_EQ(daily_->GetStandardTime(), DateTime(2024, 5, 10, 12, 0, 0));
  EXPECT_FALSE(daily_->IsDayPasses());
}

TEST_F(DailyConfirmkManagerTest, ANewDayBeginsAtMidnightByUptime) {
  struct Case {
    int hour, minute;
    int64_t elapsed;
    bool newDay;
  } cases[] = {
      {10, 30, 13 * kHour + 29 * 60000, false},  // 23:59
      {10, 30, 13 * kHour + 30 * 60000, true},   // midnight
      {10, 0, 13 * kHour, false},                // 23:00: the hour-sum rule said yes here
      {23, 10, 30 * 60000, false},               // 23:40
      {23, 10, 50 * 60000, true},                // 00:00
      {0, 0, 23 * kHour + 59 * 60000, false},
      {8, 0, 40 * kHour, true},
  };
  // The start hour plus the elapsed time must reach 24:00. The last row, 8:00 plus 40 h, ends at
  // midnight two days on and still counts as one yes.
  for (const Case& c : cases) {
    GrantedAt(DateTime(2024, 5, 10, c.hour, c.minute, 0), 5000);
    // The device clock is set back a day: only the uptime counts.
    Pass(c.elapsed);
    clock_.SetNow(DateTime(2024, 5, 9, 12, 0, 0));
    EXPECT_EQ(daily_->IsDayPasses(), c.newDay) << c.hour << ":" << c.minute << " +" << c.elapsed;
  }
}

TEST_F(DailyConfirmkManagerTest, AfterARestartTheClockDecides) {
  GrantedAt(DateTime(2024, 5, 10, 9, 0, 0), 50 * kHour);
  // Uptime below the stored 50 h can only mean a restart, so the difference is of no use. The
  // clock then has to show 24 full hours since the grant: 8:00 the next day is 23 h and refused,
  // 9:00 is accepted.
  clock_.SetUptimeMilliseconds(2 * kHour);
  clock_.SetNow(DateTime(2024, 5, 11, 8, 0, 0));
  EXPECT_FALSE(daily_->IsDayPasses());
  clock_.SetNow(DateTime(2024, 5, 11, 9, 0, 0));
  EXPECT_TRUE(daily_->IsDayPasses());
  // A whole day of uptime since the restart grants whatever the clock says.
  clock_.SetNow(DateTime(2024, 5, 10, 10, 0, 0));
  clock_.SetUptimeMilliseconds(24 * kHour);
  EXPECT_TRUE(daily_->IsDayPasses());
}

TEST_F(DailyConfirmkManagerTest, TheGrantMovesTheStandardTimeByUptime) {
  GrantedAt(DateTime(2024, 5, 10, 8, 0, 0), 1000);
  Pass(5 * kHour);
  clock_.SetNow(DateTime(2030, 1, 1, 3, 0, 0));
  daily_->IsDayPasses();
  daily_->DataUpdate();
  // 8:00 plus 5 h of uptime; the clock's jump to 2030 leaves no trace in the saved time.
  EXPECT_EQ(daily_->GetStandardTime(), DateTime(2024, 5, 10, 13, 0, 0));
  EXPECT_EQ(prefs_.GetString(DailyConfirmkManager::PREF_OPERATION_TIME), std::to_string(1000 + 5 * kHour));
  EXPECT_FALSE(prefs_.HasUnsavedChanges());
}

TEST_F(DailyConfirmkManagerTest, TheUptimeIsKeptTo31BitsAndDebugOverridesIt) {
  clock_.SetUptimeMilliseconds((int64_t{1} << 31) + 42);
  // The bit for 2^31 is masked off, which leaves 42 and keeps the value within a positive int.
  EXPECT_EQ(daily_->GetOperationTime(), 42);
  GrantedAt(DateTime(2024, 5, 10, 20, 0, 0), 1000);
  daily_->DEBUG = true;
  // 20:00 plus 4 h is midnight. The clock's own uptime is still 1000, so the yes can come only
  // from this override.
  daily_->DEBUG_OPERATION_TIME = static_cast<int>(1000 + 4 * kHour);
  engine::Log::Capture capture;
  EXPECT_TRUE(daily_->IsDayPasses());
  EXPECT_TRUE(capture.Contains("日付が変わったので引く"));
}

TEST_F(DailyConfirmkManagerTest, DamagedStoredValuesReadAsDefaults) {
  prefs_.SetInt(DailyConfirmkManager::PREF_FIRST_START, 1);
  prefs_.SetString(DailyConfirmkManager::PREF_STANDARD_TIME, "not a date");
  prefs_.SetString(DailyConfirmkManager::PREF_OPERATION_TIME, "-5x");
  clock_.SetUptimeMilliseconds(3 * kHour);
  // An unreadable date reads as the present moment. Even all 3 h of uptime counted from 12:00
  // would reach just 15:00, so damaged data does not hand out a grant.
  EXPECT_EQ(daily_->GetStandardTime(), clock_.Now());
  EXPECT_FALSE(daily_->IsDayPasses());
}

}  // namespace
