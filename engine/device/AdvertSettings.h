#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/device/DeviceInfo.h"

namespace engine {

// The keys and ids the advert and offerwall SDKs are started with. They are configuration,
// never source: a JSON file and the environment fill them, and they are never logged.
//
// File form: the top-level entries hold values for every platform; an "android", "ios" or
// "desktop" object overrides them for that platform:
//   { "sdkKey": "...", "rewardedUnit": "...", "nativeSpots": ["a", "b", "c"],
//     "ios": { "rewardedUnit": "..." } }
// Environment form: the prefix followed by the entry in upper snake case
// (ADVERT_SDK_KEY, ADVERT_REWARDED_UNIT, ADVERT_NATIVE_SPOTS=a,b,c); it overrides the file.
struct AdvertSettings {
  std::string sdkKey;            // the mediation SDK's key
  std::string interstitialUnit;  // mediation units
  std::string rewardedUnit;
  std::string bannerUnit;
  std::string publisherId;  // the second network's publisher, media and spots
  std::string mediaId;
  std::string textPopUpSpot;
  std::string rectangleSpot;
  std::vector<std::string> nativeSpots;
  std::vector<std::string> fullScreenSpots;
  std::string videoMediaId;  // the video advert SDK
  std::string videoZone;
  std::string offerwallAppKey;
  std::string offerwallUserId;
  std::string offerwallPlacement;

  bool operator==(const AdvertSettings&) const = default;

  // Entries of the wrong type are reported in `errors` and keep their defaults; text that is not
  // JSON at all gives the defaults and one error.
  static AdvertSettings FromJson(std::string_view jsonText, Platform platform, std::vector<std::string>* errors = nullptr);
  // A missing file gives the defaults without an error.
  static AdvertSettings LoadFile(const std::string& path, Platform platform, std::vector<std::string>* errors = nullptr);
  // Overrides every entry whose variable is set and not empty.
  void ApplyEnvironment(std::string_view prefix = "ADVERT_");
};

}  // namespace engine
