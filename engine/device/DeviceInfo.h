#pragma once
#include <string>
#include <string_view>

namespace engine {

enum class Platform { Android, IOS, Desktop };

// What the game asks about the device it runs on.
class DeviceInfo {
 public:
  virtual ~DeviceInfo() = default;
  virtual Platform platform() const = 0;
  // The system language as a language tag: "ja", "en-US", ...
  virtual std::string language() const = 0;

  // Compares the primary language subtag, ignoring case: LanguageIs("ja") for "ja-JP".
  bool LanguageIs(std::string_view primary) const;
};

}  // namespace engine
