/*
 * Checks which store Current hands out: a memory store by default, another one while a Scoped
 * object lives, and the former one again once that object is destroyed.
 */
#include "engine/prefs/PreferenceStore.h"

#include <gtest/gtest.h>

#include "engine/prefs/MemoryPreferenceStore.h"

namespace engine {
namespace {

TEST(PreferenceStoreTest, CurrentStoreDefaultsToMemoryAndCanBeReplacedForAScope) {
  PreferenceStore& fallback = PreferenceStore::Current();
  EXPECT_NE(dynamic_cast<MemoryPreferenceStore*>(&fallback), nullptr);
  MemoryPreferenceStore mine;
  {
    PreferenceStore::Scoped use(mine);
    PreferenceStore::Current().SetInt("k", 4);
    EXPECT_EQ(&PreferenceStore::Current(), &mine);
  }
  EXPECT_EQ(&PreferenceStore::Current(), &fallback);
  EXPECT_EQ(mine.GetInt("k"), 4);
  EXPECT_FALSE(fallback.HasKey("k"));
}

}  // namespace
}  // namespace engine
