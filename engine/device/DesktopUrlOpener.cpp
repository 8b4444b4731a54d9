#include "engine/device/DesktopUrlOpener.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace engine {

bool DesktopUrlOpener::OpenChecked(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) {
    Log::Write("Device", std::string("could not open a link: ") + SDL_GetError());
    return false;
  }
  return true;
}

}  // namespace engine
