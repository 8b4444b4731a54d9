#pragma once
#include <vector>

#include "engine/device/ScreenSleep.h"

namespace engine {

// Keeps every setting it was given, in order, for tests.
class RecordingScreenSleep : public ScreenSleep {
 public:
  void Set(ScreenSleepSetting setting) override { history_.push_back(setting); }
  ScreenSleepSetting current() const override {
    return history_.empty() ? ScreenSleepSetting::SystemSetting : history_.back();
  }
  const std::vector<ScreenSleepSetting>& history() const { return history_; }

 private:
  std::vector<ScreenSleepSetting> history_;
};

}  // namespace engine
