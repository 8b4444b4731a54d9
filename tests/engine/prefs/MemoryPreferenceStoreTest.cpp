/*
 * Drives an in-memory preference store through typed reads, writes, deletes, saves and a simulated
 * restart. Writes change the live values at once, Save copies them to a saved set, and Restart
 * goes back to that set, so the tests compare the two to see what would outlast a process.
 * Switches that make saves or writes fail show that neither failure harms what is already saved.
 */
#include "engine/prefs/MemoryPreferenceStore.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

TEST(MemoryPreferenceStoreTest, AbsentOrOtherTypedKeyGivesTheDefaultWithoutWriting) {
  MemoryPreferenceStore store;
  EXPECT_EQ(store.GetInt("PREF_FIRST_START", 0), 0);
  EXPECT_EQ(store.GetInt("missing", 5), 5);
  EXPECT_FLOAT_EQ(store.GetFloat("missing", 0.5f), 0.5f);
  EXPECT_EQ(store.GetString("TOURNAMENT_OPEN_DAY", "1/1/1"), "1/1/1");
  EXPECT_FALSE(store.HasKey("missing"));
  EXPECT_FALSE(store.HasUnsavedChanges());
  EXPECT_EQ(store.Dump(), "");

  store.SetString("mixed", "3");
  EXPECT_EQ(store.GetInt("mixed", 7), 7);
  EXPECT_FLOAT_EQ(store.GetFloat("mixed", 1.5f), 1.5f);
  EXPECT_EQ(store.GetString("mixed"), "3");
  // A key holds one value of one type: the int replaces the text, so reading the key as a string
  // now gives the default.
  store.SetInt("mixed", 3);
  EXPECT_EQ(store.GetInt("mixed"), 3);
  EXPECT_EQ(store.GetString("mixed", "none"), "none");
}

TEST(MemoryPreferenceStoreTest, OnlySavedWritesSurviveARestart) {
  MemoryPreferenceStore store;
  store.SetInt("saved", 1);
  EXPECT_TRUE(store.SavedValues().empty());
  ASSERT_TRUE(store.Save());
  EXPECT_EQ(store.SaveCount(), 1);
  store.SetInt("saved", 2);
  store.SetString("unsaved", "x");
  store.DeleteKey("saved");
  EXPECT_TRUE(store.HasUnsavedChanges());
  // Restart drops the write of 2, the new key and the deletion alike, which brings back the saved
  // 1.
  store.Restart();
  EXPECT_EQ(store.GetInt("saved"), 1);
  EXPECT_FALSE(store.HasKey("unsaved"));
  EXPECT_FALSE(store.HasUnsavedChanges());

  store.DeleteAll();
  EXPECT_FALSE(store.HasKey("saved"));
  ASSERT_TRUE(store.Save());
  EXPECT_TRUE(store.SavedValues().empty());
  EXPECT_EQ(store.SaveCount(), 2);
}

TEST(MemoryPreferenceStoreTest, InjectedFailuresAreReportedAndLoseNothingSaved) {
  Log::Capture log;
  MemoryPreferenceStore store;
  store.SetInt("a", 1);
  ASSERT_TRUE(store.Save());

  store.SetSavesFail(true);
  store.SetInt("a", 2);
  EXPECT_FALSE(store.Save());
  EXPECT_TRUE(log.Contains("save failed"));
  EXPECT_EQ(std::get<int>(store.SavedValues().at("a")), 1);
  // A failed save is not counted, so the count stays at 1.
  EXPECT_EQ(store.SaveCount(), 1);
  store.SetSavesFail(false);
  EXPECT_TRUE(store.Save());
  EXPECT_EQ(std::get<int>(store.SavedValues().at("a")), 2);

  store.SetWritesFail(true);
  store.SetInt("a", 3);
  store.DeleteKey("a");
  store.DeleteAll();
  EXPECT_EQ(store.GetInt("a"), 2);
  EXPECT_TRUE(log.Contains("write refused: a"));
}

TEST(MemoryPreferenceStoreTest, DumpListsEveryKeyWithItsType) {
  MemoryPreferenceStore store;
  store.SetString("name", "山田");
  store.SetInt("count", -3);
  store.SetFloat("volume", 0.5f);
  // The lines come in key order, not in the order of the calls above.
  EXPECT_EQ(store.Dump(), "count = int -3\nname = string \"山田\"\nvolume = float 0.5\n");
}

}  // namespace
}  // namespace engine
