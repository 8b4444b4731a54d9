/*
 * Checks that preference arrays, vectors and serialised lists survive a trip through the store,
 * and what comes back when the data is absent, short or damaged. Values go in through the static
 * helpers and are read back either through the matching getter, to prove the round trip, or
 * straight from the memory store, to pin the stored text. The fixture gives each test a fresh
 * store, so keys such as "I" can be reused between tests.
 */
#include <gtest/gtest.h>

#include "engine/prefs/MemoryPreferenceStore.h"
#include "framework/store/DeepCopyHelper.h"
#include "framework/store/PlayerPrefsCustom.h"
#include "framework/store/Serializable.h"

namespace {

class StorageUtilitiesTest : public ::testing::Test {
 protected:
  engine::MemoryPreferenceStore store;
  // Declared after the store, so it is built once the store exists and released before the store
  // goes. The static helpers take no store argument and reach this one through it.
  engine::PreferenceStore::Scoped installed{store};
};

TEST_F(StorageUtilitiesTest, ArraysAreStoredAsJoinedTextWithoutSaving) {
  EXPECT_TRUE(PlayerPrefsCustom::SetIntArray("I", {1, 2, 3}));
  EXPECT_EQ(store.GetString("I"), "1|2|3");
  EXPECT_TRUE(PlayerPrefsCustom::SetBoolArray("B", {true, false}));
  EXPECT_EQ(store.GetString("B"), "True|False");
  EXPECT_TRUE(PlayerPrefsCustom::SetFloatArray("F", {1.5f, -0.25f}));
  EXPECT_EQ(PlayerPrefsCustom::GetFloatArray("F"), (std::vector<float>{1.5f, -0.25f}));
  EXPECT_EQ(PlayerPrefsCustom::GetIntArray("I"), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(PlayerPrefsCustom::GetBoolArray("B"), (std::vector<bool>{true, false}));
  EXPECT_EQ(store.SaveCount(), 0);
}

TEST_F(StorageUtilitiesTest, EmptyArraysAbsentKeysAndDefaults) {
  // An empty array is refused rather than stored as empty text, so the key stays absent.
  EXPECT_FALSE(PlayerPrefsCustom::SetIntArray("I", {}));
  EXPECT_FALSE(store.HasKey("I"));
  EXPECT_TRUE(PlayerPrefsCustom::GetIntArray("I").empty());
  // The default value comes before the count: an absent key with 7 and 4 gives four sevens.
  EXPECT_EQ(PlayerPrefsCustom::GetIntArray("I", 7, 4), (std::vector<int>{7, 7, 7, 7}));
  EXPECT_EQ(PlayerPrefsCustom::GetStringArray("S", "x", 2), (std::vector<std::string>{"x", "x"}));
}

TEST_F(StorageUtilitiesTest, TextArraysKeepEmptyEntriesAndVectorsNeedThreeNumbers) {
  EXPECT_TRUE(PlayerPrefsCustom::SetStringArray("S", {"一", "", "三"}));
  EXPECT_EQ(PlayerPrefsCustom::GetStringArray("S"), (std::vector<std::string>{"一", "", "三"}));
  EXPECT_TRUE(PlayerPrefsCustom::SetStringArray("T", ",", {"a", "b"}));
  EXPECT_EQ(store.GetString("T"), "a,b");
  EXPECT_TRUE(PlayerPrefsCustom::SetFloatArray("V", {1, 2}));
  // Two numbers are one short of a vector, so the whole result is zero, not a half-filled (1, 2,
  // 0).
  EXPECT_EQ(PlayerPrefsCustom::GetVector3("V"), engine::Vector3::zero());
  EXPECT_TRUE(PlayerPrefsCustom::SetVector3("V", {1, 2, 3}));
  EXPECT_EQ(PlayerPrefsCustom::GetVector3("V"), engine::Vector3(1, 2, 3));
}

TEST_F(StorageUtilitiesTest, DamagedOrRefusedValuesAreReportedNotTrusted) {
  store.SetString("I", "1|x|3");
  // One unreadable entry discards the whole text: the answer is the two defaults, not 1, 0, 3.
  EXPECT_EQ(PlayerPrefsCustom::GetIntArray("I", 0, 2), (std::vector<int>{0, 0}));
  store.SetWritesFail(true);
  EXPECT_FALSE(PlayerPrefsCustom::SetIntArray("J", {1}));
}

TEST_F(StorageUtilitiesTest, StoredListsRoundTripAndDamagedTextReadsAsNothing) {
  Serializable::SaveData("L", engine::BinaryListFormat::TextList{"a", "b", "c"});
  auto text = Serializable::Loaddata("L");
  ASSERT_TRUE(text);
  EXPECT_EQ(std::get<engine::BinaryListFormat::TextList>(*text), (engine::BinaryListFormat::TextList{"a", "b", "c"}));
  Serializable::SaveData("D", engine::BinaryListFormat::DateTimeList{636349824000000000LL});
  auto times = Serializable::Loaddata("D");
  ASSERT_TRUE(times);
  EXPECT_EQ(std::get<engine::BinaryListFormat::DateTimeList>(*times).at(0), 636349824000000000LL);
  EXPECT_EQ(store.SaveCount(), 0);
  Serializable::SaveComplete();
  EXPECT_EQ(store.SaveCount(), 1);
  for (const char* damaged : {"", "@@@@", "AAAAAAAA", "bm90IGEgZ3JhcGg="}) {
    store.SetString("X", damaged);
    EXPECT_FALSE(Serializable::Loaddata("X")) << damaged;
  }
}

TEST(DeepCopyHelperTest, ChangingTheCopyLeavesTheOriginal) {
  std::vector<int> list{1, 2, 3};
  auto copy = DeepCopyHelper::DeepCopy(list);
  copy[0] = 9;
  EXPECT_EQ(list[0], 1);
}

}  // namespace
