/*
 * Keeps the start of the last game as text in the preferences and works out from it whether the
 * cool-down is over and how long is left.
 */
#include "match_presentation/minigame/MiniGameTime.h"

#include <algorithm>
#include <cstdio>

#include "engine/datetime/TimeSpan.h"
#include "engine/prefs/PreferenceStore.h"

engine::DateTime MiniGameTime::DefaultTime() {
  return engine::DateTime(2000, 1, 1, 16, 32, 0, 0, engine::DateTimeKind::Local);
}

engine::DateTime MiniGameTime::GetSaveTime() {
  engine::DateTime fallback = DefaultTime();
  std::string text = engine::PreferenceStore::Current().GetString(PREF_MINIGAME_SAVE_TIME, fallback.ToBinaryText());
  return engine::DateTime::FromBinaryText(text).value_or(fallback);
}

void MiniGameTime::SaveTime(engine::DateTime start) {
  engine::PreferenceStore& prefs = engine::PreferenceStore::Current();
  prefs.SetString(PREF_MINIGAME_SAVE_TIME, start.ToBinaryText());
  prefs.Save();
}

void MiniGameTime::ClampFutureSaveTime(engine::DateTime now) {
  if (GetSaveTime() > now) SaveTime(now);
}

bool MiniGameTime::CheckTime(engine::DateTime saveTime, engine::DateTime now) {
  return (now - saveTime).TotalSeconds() >= PREF_MINIGAME_TIME_SPAN;
}

std::string MiniGameTime::CountdownText(engine::DateTime saveTime, engine::DateTime now) {
  // Without the min, a start in the future would show more than 05:00:00.
  engine::DateTime start = std::min(saveTime, now);
  engine::TimeSpan left = (start + engine::TimeSpan::FromSeconds(PREF_MINIGAME_TIME_SPAN)) - now;
  // Cut to whole seconds and held at zero: 3,661 s after the start 14,339 s are left, shown as
  // 03:58:59. In the last part of a second it reads 00:00:00 while CheckTime is still false.
  long long seconds = std::max(0LL, static_cast<long long>(left.TotalSeconds()));
  char text[32];
  std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", seconds / 3600, seconds / 60 % 60, seconds % 60);
  return std::string("遊べるまであと") + text;
}
