#pragma once
#include "engine/device/UrlOpener.h"

namespace engine {

// Opens links in the desktop's browser through SDL.
class DesktopUrlOpener : public UrlOpener {
 protected:
  bool OpenChecked(const std::string& url) override;
};

}  // namespace engine
