/*
 * Checks how AdvertSettings is filled from JSON text, a file and environment variables. Common
 * entries apply first, the section of the requested platform replaces them by name, and
 * ApplyEnvironment can then replace either. Problems in the input go to the caller's error list
 * while the affected entries keep their defaults, so a settings object comes back either way.
 */
#include "engine/device/AdvertSettings.h"
#include "engine/core/BuildPaths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"

namespace engine {
namespace {

// sdkKey is in no section, rewardedUnit in both and videoZone in android alone, which covers
// fallback, override and absence.
constexpr const char* kFile = R"({
  "sdkKey": "key-common",
  "rewardedUnit": "rewarded-common",
  "nativeSpots": ["n0", "n1", "n2"],
  "android": { "rewardedUnit": "rewarded-android", "videoZone": "zone-a" },
  "ios": { "rewardedUnit": "rewarded-ios", "nativeSpots": ["i0"] }
})";

TEST(AdvertSettingsTest, ThePlatformSectionOverridesTheCommonEntries) {
  std::vector<std::string> errors;
  AdvertSettings android = AdvertSettings::FromJson(kFile, Platform::Android, &errors);
  AdvertSettings ios = AdvertSettings::FromJson(kFile, Platform::IOS, &errors);
  AdvertSettings desktop = AdvertSettings::FromJson(kFile, Platform::Desktop, &errors);
  EXPECT_TRUE(errors.empty());
  EXPECT_EQ(android.sdkKey, "key-common");
  EXPECT_EQ(android.rewardedUnit, "rewarded-android");
  EXPECT_EQ(android.videoZone, "zone-a");
  EXPECT_EQ(android.nativeSpots, (std::vector<std::string>{"n0", "n1", "n2"}));
  EXPECT_EQ(ios.rewardedUnit, "rewarded-ios");
  // A section's list replaces the common one as a whole; n0 to n2 are not merged in.
  EXPECT_EQ(ios.nativeSpots, std::vector<std::string>{"i0"});
  EXPECT_EQ(ios.videoZone, "");
  EXPECT_EQ(desktop.rewardedUnit, "rewarded-common");
}

TEST(AdvertSettingsTest, BadEntriesAreReportedAndKeepTheirDefaults) {
  struct Case {
    const char* json;
    std::size_t errors;
  };
  // One wrong element rejects its whole list, so the valid "a" before the 3 is dropped too. An
  // unknown name is ignored without an error.
  const Case cases[] = {
      {"not json", 1},
      {"[1, 2]", 1},
      {R"({"sdkKey": 12, "bannerUnit": "b"})", 1},
      {R"({"nativeSpots": ["a", 3]})", 1},
      {R"({"nativeSpots": "a"})", 1},
      {R"({"android": "x", "bannerUnit": "b"})", 1},
      {R"({"bannerUnit": "b", "retries": 1e400})", 1},
      {R"({"unknown": 1, "bannerUnit": "b"})", 0},
  };
  for (const auto& c : cases) {
    std::vector<std::string> errors;
    AdvertSettings s = AdvertSettings::FromJson(c.json, Platform::Android, &errors);
    EXPECT_EQ(errors.size(), c.errors) << c.json;
    EXPECT_EQ(s.sdkKey, "") << c.json;
    EXPECT_TRUE(s.nativeSpots.empty()) << c.json;
  }
}

TEST(AdvertSettingsTest, AFileIsReadAndAMissingOneGivesTheDefaults) {
  std::filesystem::path dir = std::filesystem::path(engine::BuildPaths::TestOutputDir()) / "device";
  std::filesystem::create_directories(dir);
  std::string path = (dir / "adverts.json").string();
  // The temporary stream is closed at the end of this statement, so the text is written out before
  // LoadFile reads it.
  std::ofstream(path) << kFile;
  Log::Capture capture;
  EXPECT_EQ(AdvertSettings::LoadFile(path, Platform::IOS).rewardedUnit, "rewarded-ios");
  std::vector<std::string> errors;
  EXPECT_EQ(AdvertSettings::LoadFile((dir / "absent.json").string(), Platform::IOS, &errors), AdvertSettings{});
  EXPECT_TRUE(errors.empty());
  // The SDK key must not appear in any log line written while loading.
  for (const auto& line : capture.Lines()) EXPECT_EQ(line.text.find("key-common"), std::string::npos);
}

TEST(AdvertSettingsTest, TheEnvironmentOverridesSetEntriesOnly) {
  setenv("DEVTEST_SDK_KEY", "from-env", 1);
  setenv("DEVTEST_NATIVE_SPOTS", "a,b,c", 1);
  // A variable set to empty text counts as not set, so the banner unit from the file stays.
  setenv("DEVTEST_BANNER_UNIT", "", 1);
  AdvertSettings s = AdvertSettings::FromJson(R"({"bannerUnit": "file-banner", "sdkKey": "file"})", Platform::Android);
  s.ApplyEnvironment("DEVTEST_");
  unsetenv("DEVTEST_SDK_KEY");
  unsetenv("DEVTEST_NATIVE_SPOTS");
  unsetenv("DEVTEST_BANNER_UNIT");
  EXPECT_EQ(s.sdkKey, "from-env");
  EXPECT_EQ(s.nativeSpots, (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(s.bannerUnit, "file-banner");
}

}  // namespace
}  // namespace engine
