/*
 * Checks that lists of texts and dates, kept as Base64 text under a preference key, come back
 * unchanged, and that unreadable content turns into an empty list. The fixture makes an in-memory
 * store the current one. The utility takes just a key, so this is how a test can plant or inspect
 * the raw text it works on.
 */
#include "backend/state/PlayerPrefsUtility.h"

#include <gtest/gtest.h>

#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/serial/Base64.h"
#include "engine/serial/BinaryListFormat.h"

namespace {

using engine::DateTime;

class PlayerPrefsUtilityTest : public ::testing::Test {
 protected:
  engine::MemoryPreferenceStore prefs;
  // Declared after the store it refers to, so it is destroyed first and never outlives it.
  engine::PreferenceStore::Scoped scoped{prefs};
};

TEST_F(PlayerPrefsUtilityTest, ListsRoundTripInOrder) {
  EXPECT_TRUE(PlayerPrefsUtility::LoadTextList("absent").empty());
  // The empty entry must keep its place between the others, and the multi-byte name its bytes.
  std::vector<std::string> texts{"b2c3", "", "桜丘"};
  PlayerPrefsUtility::SaveList("T", texts);
  EXPECT_EQ(PlayerPrefsUtility::LoadTextList("T"), texts);
  std::vector<DateTime> times{DateTime(2017, 6, 6, 10, 0, 0), DateTime(2024, 5, 10, 23, 59, 59, 999, engine::DateTimeKind::Local)};
  PlayerPrefsUtility::SaveList("D", times);
  std::vector<DateTime> read = PlayerPrefsUtility::LoadDateTimeList("D");
  ASSERT_EQ(read.size(), 2u);
  EXPECT_EQ(read, times);
  // The kind is checked by itself, so the test does not depend on the list comparison to cover it.
  EXPECT_EQ(read[1].Kind(), engine::DateTimeKind::Local);
  PlayerPrefsUtility::SaveList("E", std::vector<std::string>{});
  EXPECT_TRUE(PlayerPrefsUtility::LoadTextList("E").empty());
}

// The format the original stores hold, written elsewhere, reads as it was written.
TEST_F(PlayerPrefsUtilityTest, ReadsTheStoredBinaryListText) {
  // The text is built from the two format classes without SaveList, so a mistake made alike in
  // saving and loading would still show.
  prefs.SetString("T", engine::Base64::Encode(engine::BinaryListFormat::Write(engine::BinaryListFormat::TextList{"x", "y"})));
  EXPECT_EQ(PlayerPrefsUtility::LoadTextList("T"), (std::vector<std::string>{"x", "y"}));
}

TEST_F(PlayerPrefsUtilityTest, ADamagedListLoadsEmptyAndIsWrittenBack) {
  const std::string emptyText = engine::Base64::Encode(engine::BinaryListFormat::Write(engine::BinaryListFormat::TextList{}));
  PlayerPrefsUtility::SaveList("Dates", std::vector<DateTime>{DateTime(2020, 1, 1)});
  for (const char* damaged : {"not base64 !", "AAEC", ""}) {
    prefs.SetString("T", damaged);
    EXPECT_TRUE(PlayerPrefsUtility::LoadTextList("T").empty()) << damaged;
    // Loading also repairs: the key now holds the encoding of an empty list, which the next load
    // can read.
    EXPECT_EQ(prefs.GetString("T", ""), emptyText) << damaged;
  }
  // A list of the other kind is as unreadable as noise.
  prefs.SetString("T", prefs.GetString("Dates", ""));
  EXPECT_TRUE(PlayerPrefsUtility::LoadTextList("T").empty());
  prefs.SetString("Dates", emptyText);
  EXPECT_TRUE(PlayerPrefsUtility::LoadDateTimeList("Dates").empty());
}

}  // namespace
