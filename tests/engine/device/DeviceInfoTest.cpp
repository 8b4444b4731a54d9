/*
 * Checks that a device language tag is matched by its primary part alone, whatever its letter
 * case.
 */
#include "engine/device/SettableDeviceInfo.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(DeviceInfoTest, LanguageIsComparesThePrimarySubtagOnly) {
  struct Case {
    const char* tag;
    const char* asked;
    bool same;
  };
  // Both - and _ end the primary part. "jav" merely starts with ja, "-ja" has an empty primary
  // part, and asking for "" does not match "en".
  const Case cases[] = {
      {"ja", "ja", true},      {"ja-JP", "ja", true}, {"JA_jp", "ja", true}, {"en-US", "ja", false},
      {"jav", "ja", false},    {"", "ja", false},     {"-ja", "ja", false},  {"en", "", false},
  };
  for (const auto& c : cases) {
    SettableDeviceInfo info(Platform::Android, c.tag);
    EXPECT_EQ(info.LanguageIs(c.asked), c.same) << c.tag << " / " << c.asked;
  }
}

}  // namespace
}  // namespace engine
