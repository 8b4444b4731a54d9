/*
 * Counts heal periods from a start time kept both in memory and in the preferences. Arming loads
 * or stores that start, the queries divide the time since it by the period, and paying out heals
 * moves it forward by whole periods.
 */
#include "backend/clock/StaminaClock.h"

#include <cstdio>

#include "engine/prefs/PreferenceStore.h"

namespace {
// The default date's text stands for no stored start: it is the fallback on reading and what a
// full heal writes.
const std::string& EmptyDateText() {
  static const std::string text = engine::DateTime{}.ToGeneralText();
  return text;
}
}  // namespace

void StaminaClock::StaminaDown(engine::DateTime now) {
  startHealFlg = true;
  engine::PreferenceStore& prefs = engine::PreferenceStore::Current();
  std::string stored = prefs.GetString(DEFINE_START_HEAL_TIME, EmptyDateText());
  auto parsed = stored == EmptyDateText() ? std::nullopt : engine::DateTime::ParseGeneralText(stored);
  if (parsed) {
    startHealTime = *parsed;
    return;
  }
  startHealTime = now;
  prefs.SetString(DEFINE_START_HEAL_TIME, now.ToGeneralText());
}

int StaminaClock::StaminaHeal(engine::DateTime now) const {
  if (!startHealFlg || healTimeSpan.Ticks() <= 0) return 0;
  int64_t periods = (now - startHealTime).Ticks() / healTimeSpan.Ticks();
  return periods < 0 ? 0 : static_cast<int>(periods);
}

void StaminaClock::StaminaHealed(int _heal, bool _maxFlg) {
  if (!startHealFlg) return;
  // Moving by whole periods keeps the remainder: 25 minutes give 2 heals, the start moves 20, and
  // 5 minutes still count.
  startHealTime = startHealTime.AddTicks(healTimeSpan.Ticks() * _heal);
  if (_maxFlg) startHealFlg = false;
  engine::PreferenceStore::Current().SetString(DEFINE_START_HEAL_TIME, _maxFlg ? EmptyDateText() : startHealTime.ToGeneralText());
}

std::string StaminaClock::StaminaWaitingTime(engine::DateTime now) const {
  engine::TimeSpan left = startHealFlg ? engine::TimeSpan(healTimeSpan.Ticks() - (now - startHealTime).Ticks()) : engine::TimeSpan();
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d", left.Minutes(), left.Seconds());
  return text;
}
