#pragma once

namespace engine {

enum class ScreenSleepSetting { SystemSetting, NeverSleep };

// Whether the screen may dim and sleep while the game runs.
class ScreenSleep {
 public:
  virtual ~ScreenSleep() = default;
  virtual void Set(ScreenSleepSetting setting) = 0;
  virtual ScreenSleepSetting current() const = 0;
};

}  // namespace engine
