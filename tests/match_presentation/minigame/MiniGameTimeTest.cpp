/*
 * Checks the mini game's five-hour lock, first as plain arithmetic on two given times and then
 * through the preference store that keeps the last start. The table needs no store, since both
 * times are passed in. The store tests write a start, read it back and feed it to the same check,
 * under a fixed time zone.
 */
#include "match_presentation/minigame/MiniGameTime.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/datetime/TimeSpan.h"
#include "engine/datetime/TimeZone.h"
#include "engine/prefs/MemoryPreferenceStore.h"

namespace {

using engine::DateTime;
using engine::TimeSpan;

// Keeps every time in one month and of the local kind, so a case needs only its day and clock
// time.
DateTime Local(int day, int hour, int minute = 0, int second = 0) {
  return DateTime(2026, 3, day, hour, minute, second, 0, engine::DateTimeKind::Local);
}

TEST(MiniGameTimeTest, CountdownAndLockByStoredStart) {
  struct Case {
    const char* what;
    DateTime saved, now;
    bool playable;
    std::string text;
  };
  // The text is the span less the time gone, and never below zero. From 23:30 to 01:00 an hour and
  // a half is gone, which leaves 03:30:00. The game is playable exactly when nothing is left.
  const Case cases[] = {
      {"one hour after the start", Local(10, 12), Local(10, 13), false, "遊べるまであと04:00:00"},
      {"a second short of the span", Local(10, 12), Local(10, 16, 59, 59), false, "遊べるまであと00:00:01"},
      {"the span passed", Local(10, 12), Local(10, 17), true, "遊べるまであと00:00:00"},
      {"across midnight", Local(10, 23, 30), Local(11, 1), false, "遊べるまであと03:30:00"},
      // The device clock was moved back a day: the start counts as now, not as tomorrow.
      {"start in the future", Local(11, 12), Local(10, 12), false, "遊べるまであと05:00:00"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MiniGameTime::CheckTime(c.saved, c.now), c.playable) << c.what;
    EXPECT_EQ(MiniGameTime::CountdownText(c.saved, c.now), c.text) << c.what;
  }
}

class MiniGameTimeStoreTest : public ::testing::Test {
 protected:
  // The store is declared before the scope that refers to it, so it is destroyed after it.
  engine::MemoryPreferenceStore store;
  engine::PreferenceStore::Scoped scope{store};
  engine::TimeZone::ScopedFixedOffset zone{TimeSpan::FromHours(9)};
};

TEST_F(MiniGameTimeStoreTest, NeverPlayedOrUnreadableIsPlayable) {
  EXPECT_TRUE(MiniGameTime::CheckTime(MiniGameTime::GetSaveTime(), Local(10, 12)));
  // A text that cannot be read must act like a missing one, or a damaged entry could lock the
  // game.
  store.SetString(MiniGameTime::PREF_MINIGAME_SAVE_TIME, "not a date");
  EXPECT_TRUE(MiniGameTime::CheckTime(MiniGameTime::GetSaveTime(), Local(10, 12)));
}

TEST_F(MiniGameTimeStoreTest, StoredStartReadsBackAsTheSameLocalTime) {
  MiniGameTime::SaveTime(Local(10, 12, 34, 56));
  std::string text = store.GetString(MiniGameTime::PREF_MINIGAME_SAVE_TIME);
  ASSERT_FALSE(text.empty());
  // A set top bit makes a signed number negative, so its decimal text begins with a minus.
  EXPECT_EQ(text.front(), '-') << "the local-time mark sets the top bit";
  EXPECT_EQ(MiniGameTime::GetSaveTime(), Local(10, 12, 34, 56));
}

TEST_F(MiniGameTimeStoreTest, AFutureStartIsStoredAgainAsNow) {
  MiniGameTime::SaveTime(Local(12, 8));
  MiniGameTime::ClampFutureSaveTime(Local(10, 12));
  EXPECT_EQ(MiniGameTime::GetSaveTime(), Local(10, 12));
  EXPECT_TRUE(MiniGameTime::CheckTime(MiniGameTime::GetSaveTime(), Local(10, 17))) << "one span from now, not from the 12th";
  // At 14:00 the stored 12:00 lies in the past. Moving it here would lengthen the lock at each
  // visit.
  MiniGameTime::ClampFutureSaveTime(Local(10, 14));
  EXPECT_EQ(MiniGameTime::GetSaveTime(), Local(10, 12)) << "a start in the past stays";
}

}  // namespace
