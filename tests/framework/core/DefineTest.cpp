/*
 * Checks the share text and the stored language setting against a replaceable device and an
 * in-memory preference store. The share text is the configured header, an optional extra line and
 * a store address chosen by platform. Store data is static and goes back to its default after each
 * test.
 */
#include "framework/core/Define.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/device/DeviceServices.h"
#include "engine/device/SettableDeviceInfo.h"
#include "engine/prefs/MemoryPreferenceStore.h"

namespace {

class DefineTest : public ::testing::Test {
 protected:
  void TearDown() override { Define::SetStore({}); }

  engine::DeviceServices services_;
  // The services own the device and this is only a borrowed pointer, so services_ has to be
  // declared first.
  engine::SettableDeviceInfo* device_ = services_.Install(std::make_unique<engine::SettableDeviceInfo>());
  engine::MemoryPreferenceStore prefs_;
  // Declared after prefs_, so it is destroyed before the store it refers to.
  engine::PreferenceStore::Scoped installedPrefs_{prefs_};
};

TEST_F(DefineTest, ShareTextStartsWithTheThreeLinesAndEndsWithThePlatformsStorePage) {
  Define::SetStore({"https://store.test/android", "https://store.test/ios", "A\nB\nC\n"});
  const struct {
    engine::Platform platform;
    std::string_view extra;
    std::string expected;
  } cases[] = {
      {engine::Platform::Android, "", "A\nB\nC\nhttps://store.test/android"},
      {engine::Platform::Android, "勝った！", "A\nB\nC\n勝った！\nhttps://store.test/android"},
      {engine::Platform::IOS, "勝った！\n", "A\nB\nC\n勝った！\nhttps://store.test/ios"},
      {engine::Platform::Desktop, "", "A\nB\nC\nhttps://store.test/android"},
  };
  // An extra text without a line break gets one, a text that already ends in one gets no second,
  // and an empty text adds no blank line. Desktop shares the Android address.
  for (const auto& c : cases) {
    device_->SetPlatform(c.platform);
    EXPECT_EQ(Define::ShareText(c.extra), c.expected) << c.extra;
  }
}

TEST_F(DefineTest, DefaultShareTextIsThreeLinesHeadedByTheTitle) {
  const std::string& text = Define::SHARE_TEXT();
  // Searching backwards from position 0 can match only at the start, so this is a prefix check.
  EXPECT_EQ(text.rfind("[新作アプリ]Quorvel\n", 0), 0u);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 3);
  EXPECT_EQ(text.back(), '\n');
}

TEST_F(DefineTest, StoredLanguageThatNamesNoLanguageReadsAsJapanese) {
  EXPECT_EQ(Define::GetLanguage(), Define::Language::Japanese);
  prefs_.SetInt("LanguageNo", 2);
  EXPECT_EQ(Define::GetLanguage(), Define::Language::Korean);
  // 9 and -1 lie beyond either end of the known languages, and both read the same as a missing
  // value.
  prefs_.SetInt("LanguageNo", 9);
  EXPECT_EQ(Define::GetLanguage(), Define::Language::Japanese);
  prefs_.SetInt("LanguageNo", -1);
  EXPECT_EQ(Define::GetLanguage(), Define::Language::Japanese);
  EXPECT_FALSE(Define::IsEnglishLanguage());
}

}  // namespace
