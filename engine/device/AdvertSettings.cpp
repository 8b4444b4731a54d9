/*
 * Fills AdvertSettings from JSON text, a file or environment variables, driven by two tables that
 * tie each entry's JSON key and variable name to its field. FromJson reads the top level and then
 * the platform's section over it, both through ReadObject. LoadFile wraps FromJson and logs what
 * it reports. ApplyEnvironment overwrites whatever is already set, so it has to run after the file
 * is loaded to take precedence.
 */
#include "engine/device/AdvertSettings.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

namespace engine {
namespace {

using Json = nlohmann::json;

// The pointer to member lets one loop fill every text field, whichever settings object it is
// given.
struct TextEntry {
  const char* key;
  const char* env;
  std::string AdvertSettings::*field;
};

struct ListEntry {
  const char* key;
  const char* env;
  std::vector<std::string> AdvertSettings::*field;
};

// A new text field needs a row here, or neither the file nor the environment can set it. The
// variable name is stored without its prefix, which ApplyEnvironment puts in front.
constexpr TextEntry kTexts[] = {
    {"sdkKey", "SDK_KEY", &AdvertSettings::sdkKey},
    {"interstitialUnit", "INTERSTITIAL_UNIT", &AdvertSettings::interstitialUnit},
    {"rewardedUnit", "REWARDED_UNIT", &AdvertSettings::rewardedUnit},
    {"bannerUnit", "BANNER_UNIT", &AdvertSettings::bannerUnit},
    {"publisherId", "PUBLISHER_ID", &AdvertSettings::publisherId},
    {"mediaId", "MEDIA_ID", &AdvertSettings::mediaId},
    {"textPopUpSpot", "TEXT_POP_UP_SPOT", &AdvertSettings::textPopUpSpot},
    {"rectangleSpot", "RECTANGLE_SPOT", &AdvertSettings::rectangleSpot},
    {"videoMediaId", "VIDEO_MEDIA_ID", &AdvertSettings::videoMediaId},
    {"videoZone", "VIDEO_ZONE", &AdvertSettings::videoZone},
    {"offerwallAppKey", "OFFERWALL_APP_KEY", &AdvertSettings::offerwallAppKey},
    {"offerwallUserId", "OFFERWALL_USER_ID", &AdvertSettings::offerwallUserId},
    {"offerwallPlacement", "OFFERWALL_PLACEMENT", &AdvertSettings::offerwallPlacement},
};

constexpr ListEntry kLists[] = {
    {"nativeSpots", "NATIVE_SPOTS", &AdvertSettings::nativeSpots},
    {"fullScreenSpots", "FULL_SCREEN_SPOTS", &AdvertSettings::fullScreenSpots},
};

const char* PlatformSection(Platform platform) {
  switch (platform) {
    case Platform::Android: return "android";
    case Platform::IOS: return "ios";
    case Platform::Desktop: return "desktop";
  }
  return "desktop";
}

void Report(std::vector<std::string>* errors, std::string text) {
  if (errors) errors->push_back(std::move(text));
}

// Items are collected aside and moved out only at the end, so a list such as ["a", 1] is refused
// whole and out keeps its earlier value.
bool ReadList(const Json& value, std::vector<std::string>& out) {
  if (!value.is_array()) return false;
  std::vector<std::string> items;
  for (const auto& item : value) {
    if (!item.is_string()) return false;
    items.push_back(item.get<std::string>());
  }
  out = std::move(items);
  return true;
}

// A missing key leaves its field alone, which is what lets the platform section override just the
// entries it names. The where prefix goes into the messages, as in "ios.sdkKey is not a text".
void ReadObject(const Json& object, const std::string& where, AdvertSettings& settings, std::vector<std::string>* errors) {
  for (const auto& entry : kTexts) {
    auto it = object.find(entry.key);
    if (it == object.end()) continue;
    if (it->is_string()) {
      settings.*entry.field = it->get<std::string>();
    } else {
      Report(errors, where + entry.key + " is not a text");
    }
  }
  for (const auto& entry : kLists) {
    auto it = object.find(entry.key);
    if (it != object.end() && !ReadList(*it, settings.*entry.field)) Report(errors, where + entry.key + " is not a list of texts");
  }
}

// Spaces are kept and nothing is trimmed. "a,,b" gives three parts with an empty one in the
// middle, "a," gives only "a", and an empty text gives no parts.
std::vector<std::string> SplitCommas(const std::string& text) {
  std::vector<std::string> parts;
  std::stringstream in(text);
  std::string part;
  while (std::getline(in, part, ',')) parts.push_back(part);
  return parts;
}

}  // namespace

AdvertSettings AdvertSettings::FromJson(std::string_view jsonText, Platform platform, std::vector<std::string>* errors) {
  AdvertSettings settings;
  // With exceptions switched off, malformed text comes back as a discarded value, tested below,
  // instead of throwing.
  Json root = Json::parse(jsonText.begin(), jsonText.end(), nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    Report(errors, "advert settings are not a JSON object");
    return settings;
  }
  // The shared entries must be read before the platform's section, as the later read wins.
  ReadObject(root, "", settings, errors);
  const char* section = PlatformSection(platform);
  auto it = root.find(section);
  if (it != root.end()) {
    if (it->is_object()) {
      ReadObject(*it, std::string(section) + ".", settings, errors);
    } else {
      Report(errors, std::string(section) + " is not an object");
    }
  }
  return settings;
}

AdvertSettings AdvertSettings::LoadFile(const std::string& path, Platform platform, std::vector<std::string>* errors) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    Log::Write("Device", "no advert settings file; advert ids stay empty");
    return {};
  }
  std::stringstream text;
  text << in.rdbuf();
  // A list of its own, so that messages are logged even when the caller passes none, and entries
  // already in the caller's list are not logged again.
  std::vector<std::string> found;
  AdvertSettings settings = FromJson(text.str(), platform, &found);
  for (const auto& e : found) Log::Write("Device", "advert settings: " + e);
  if (errors) errors->insert(errors->end(), found.begin(), found.end());
  return settings;
}

void AdvertSettings::ApplyEnvironment(std::string_view prefix) {
  auto read = [&](const char* name) -> const char* {
    std::string full = std::string(prefix) + name;
    const char* value = std::getenv(full.c_str());
    // An empty variable counts as unset, so the environment can replace a value from the file but
    // cannot blank it.
    return value && value[0] != '\0' ? value : nullptr;
  };
  for (const auto& entry : kTexts) {
    if (const char* value = read(entry.env)) this->*entry.field = value;
  }
  for (const auto& entry : kLists) {
    if (const char* value = read(entry.env)) this->*entry.field = SplitCommas(value);
  }
}

}  // namespace engine
