/*
 * Keeps one scale factor per reason and hands the product of the held ones to the engine after
 * each change.
 */
#include "framework/core/TimeScaleOwner.h"

#include "engine/core/Time.h"

// A function-local static is built on first use, so the table is ready even for a call during
// static initialisation.
std::array<TimeScaleOwner::Entry, static_cast<int>(TimeScaleOwner::Reason::MAX)>& TimeScaleOwner::Entries() {
  static std::array<Entry, static_cast<int>(Reason::MAX)> entries{};
  return entries;
}

void TimeScaleOwner::Hold(Reason reason, float scale) {
  Entry& entry = Entries()[static_cast<std::size_t>(reason)];
  entry.held = true;
  entry.scale = scale < 0.0f ? 0.0f : scale;
  Apply();
}

void TimeScaleOwner::Release(Reason reason) {
  Entries()[static_cast<std::size_t>(reason)] = Entry{};
  Apply();
}

bool TimeScaleOwner::IsHeld(Reason reason) { return Entries()[static_cast<std::size_t>(reason)].held; }

float TimeScaleOwner::Scale() {
  float scale = 1.0f;
  // Factors of 0 and 0.5 give 0; releasing the 0 gives 0.5 back.
  for (const Entry& entry : Entries())
    if (entry.held) scale *= entry.scale;
  return scale;
}

void TimeScaleOwner::Apply() { engine::Time::SetTimeScale(Scale()); }
