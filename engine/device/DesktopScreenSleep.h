#pragma once
#include "engine/device/ScreenSleep.h"

namespace engine {

// Switches the desktop's screen saver off while the game asks the screen never to sleep.
class DesktopScreenSleep : public ScreenSleep {
 public:
  void Set(ScreenSleepSetting setting) override;
  ScreenSleepSetting current() const override { return setting_; }

 private:
  ScreenSleepSetting setting_ = ScreenSleepSetting::SystemSetting;
};

}  // namespace engine
