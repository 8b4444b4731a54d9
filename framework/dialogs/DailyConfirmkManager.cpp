/*
 * Decides whether a new day has begun since the last recorded draw, and records the next one.
 * IsDayPasses compares the stored device uptime and standard time with the current uptime, turning
 * to the local clock when the uptime has gone backwards. DataUpdate works from the members
 * IsDayPasses filled, so the check must run first. Between runs the state lives in the preference
 * store.
 */
#include "framework/dialogs/DailyConfirmkManager.h"

#include "engine/core/Log.h"
#include "engine/datetime/DeviceClock.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/text/Strings.h"

namespace {

constexpr const char* kTag = "DailyConfirmkManager";

engine::TimeSpan Milliseconds(int64_t ms) { return engine::TimeSpan(ms * engine::TimeSpan::TicksPerMillisecond); }

int64_t WholeMilliseconds(engine::TimeSpan span) { return span.Ticks() / engine::TimeSpan::TicksPerMillisecond; }

engine::DateTime LocalNow() { return engine::DeviceClock::Current().Now(); }

}  // namespace

bool DailyConfirmkManager::IsDayPasses() {
  mOperationTimeOld = Milliseconds(StoredOperationTime());
  DebugLog("保存された端末稼働時間 = " + std::to_string(WholeMilliseconds(mOperationTimeOld)));
  LoadStandardTime();
  DebugLog("保存された基準時間 = " + mStandardTime.ToGeneralText());
  // The flag reads 0 until DataUpdate sets it. Returning here leaves mOperationTime unread, which
  // DataUpdate does not need on its first-start path.
  if (engine::PreferenceStore::Current().GetInt(PREF_FIRST_START, 0) == 0) {
    DebugLog("初回起動なので無条件で引ける");
    return true;
  }
  mOperationTime = Milliseconds(CurrentOperationTime());
  const engine::TimeSpan day = Milliseconds(TIME_ON_THE_DAY);
  // An uptime below the stored one means the device restarted or the 31-bit count wrapped, so
  // their difference is no elapsed time. A full day of uptime, or a local clock a day past the
  // standard time, is then enough.
  if (mOperationTime < mOperationTimeOld) {
    if (mOperationTime >= day) {
      DebugLog("端末がリセットされてから２４時間が経過した");
      return true;
    }
    if (LocalNow() - mStandardTime >= day) {
      DebugLog("前回引いた日から１日が経過した");
      return true;
    }
    return false;
  }
  // The local clock is not read for the span: a standard time of 22:30 plus 1 hour stays on its
  // date and gives false, plus 2 hours reaches 00:30 and gives true.
  mCheckTimeSpan = mOperationTime - mOperationTimeOld;
  const int64_t elapsedHours = WholeMilliseconds(mCheckTimeSpan) / HOUR_CONVERT_MILLISECONDS;
  DebugLog("前回引いた時刻 = " + std::to_string(mStandardTime.Hour()));
  DebugLog("経過時間 = " + std::to_string(elapsedHours));
  DebugLog("今回引いた時刻 = " + std::to_string(elapsedHours + mStandardTime.Hour()));
  // A new day is the calendar date moving on. Counting the standard time's hour as complete,
  // as an hour-based sum would, answers up to an hour early (and always from 23:00).
  if ((mStandardTime + mCheckTimeSpan).Date() <= mStandardTime.Date()) return false;
  DebugLog("日付が変わったので引く");
  return true;
}

// Moves the standard time on by the uptime passed, so 22:30 plus 2 hours is stored as 00:30 of the
// next day. A negative span, as after a restart, takes the local clock instead.
void DailyConfirmkManager::DataUpdate() {
  const int now = CurrentOperationTime();
  DebugLog("経過時間保存 : " + std::to_string(now));
  SaveOperationTime(now);
  engine::PreferenceStore& prefs = engine::PreferenceStore::Current();
  engine::DateTime standard;
  if (prefs.GetInt(PREF_FIRST_START, 0) != 0) {
    const engine::TimeSpan elapsed = mOperationTime - mOperationTimeOld;
    standard = elapsed < engine::TimeSpan::Zero() ? LocalNow() : mStandardTime + elapsed;
    DebugLog("引いた時刻 = " + standard.ToGeneralText());
  } else {
    prefs.SetInt(PREF_FIRST_START, 1);
    prefs.Save();
    standard = LocalNow();
  }
  mCheckTime = standard;
  SaveStandardTime(standard);
}

void DailyConfirmkManager::LoadStandardTime() { mStandardTime = GetStandardTime(); }

engine::DateTime DailyConfirmkManager::GetStandardTime() const {
  const std::string text = engine::PreferenceStore::Current().GetString(PREF_STANDARD_TIME, "");
  // An absent or damaged value reads as now, as if nothing had been stored.
  const std::optional<engine::DateTime> stored = engine::DateTime::FromBinaryText(text);
  return stored ? stored->ToLocalTime() : LocalNow();
}

void DailyConfirmkManager::SaveStandardTime(engine::DateTime _nowTime) {
  engine::PreferenceStore& prefs = engine::PreferenceStore::Current();
  // Marked as local to match GetStandardTime, which converts what it reads to local time.
  prefs.SetString(PREF_STANDARD_TIME, engine::DateTime::SpecifyKind(_nowTime, engine::DateTimeKind::Local).ToBinaryText());
  prefs.Save();
}

void DailyConfirmkManager::SaveOperationTime(int _nowOperationTime) {
  engine::PreferenceStore& prefs = engine::PreferenceStore::Current();
  prefs.SetString(PREF_OPERATION_TIME, std::to_string(_nowOperationTime));
  prefs.Save();
}

// Keeping the low 31 bits means the int is never negative, but the count starts again from 0 after
// nearly 25 days.
int DailyConfirmkManager::GetOperationTime() const {
  return static_cast<int>(engine::DeviceClock::Current().UptimeMilliseconds() & 0x7FFFFFFF);
}

// A debug value of -1 means no override. The check and the save both read through here, so they
// see the same simulated uptime.
int DailyConfirmkManager::CurrentOperationTime() const {
  return DEBUG && DEBUG_OPERATION_TIME != -1 ? DEBUG_OPERATION_TIME : GetOperationTime();
}

int DailyConfirmkManager::StoredOperationTime() const {
  const std::string text = engine::PreferenceStore::Current().GetString(PREF_OPERATION_TIME, "0");
  const std::optional<long long> value = engine::ParseInt(text);
  // A damaged value counts as 0: the next check then measures from the device's start.
  return value && *value >= 0 && *value <= 0x7FFFFFFF ? static_cast<int>(*value) : 0;
}

void DailyConfirmkManager::DebugLog(const std::string& text) const {
  if (DEBUG) engine::Log::Write(kTag, text);
}
