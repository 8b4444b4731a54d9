#pragma once
#include "engine/device/DeviceInfo.h"

namespace engine {

// Platform and language as set. The desktop reports the Android platform by default, so a
// desktop run takes the same paths as the main phone build (settings, links, dialogs); set
// IOS to try the other phone's variants, or Desktop for neither. The desktop's language is
// the user's first preferred locale.
class SettableDeviceInfo : public DeviceInfo {
 public:
  explicit SettableDeviceInfo(Platform platform = Platform::Android, std::string language = "ja")
      : platform_(platform), language_(std::move(language)) {}

  Platform platform() const override { return platform_; }
  std::string language() const override { return language_; }
  void SetPlatform(Platform platform) { platform_ = platform; }
  void SetLanguage(std::string language) { language_ = std::move(language); }

  // The user's first preferred locale as a language tag, or `fallback` when none is known.
  static std::string SystemLanguage(const std::string& fallback = "ja");

 private:
  Platform platform_;
  std::string language_;
};

}  // namespace engine
