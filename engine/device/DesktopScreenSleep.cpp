#include "engine/device/DesktopScreenSleep.h"

#include <SDL.h>

namespace engine {

void DesktopScreenSleep::Set(ScreenSleepSetting setting) {
  setting_ = setting;
  // Without a video subsystem there is no screen to keep awake.
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
  if (setting == ScreenSleepSetting::NeverSleep) {
    SDL_DisableScreenSaver();
  } else {
    SDL_EnableScreenSaver();
  }
}

}  // namespace engine
