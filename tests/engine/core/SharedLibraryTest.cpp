/*
 * Opens one shared library of the system and one that does not exist, and checks both the binding
 * of calls and the log lines. The label and the consequence given to the constructor come back in
 * those lines, which is why the tests match on them.
 */
#include "engine/core/SharedLibrary.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

TEST(SharedLibraryTest, AnInstalledLibraryGivesItsCallsAndTellsOfOnesItLacks) {
  Log::Capture log;
  const SharedLibrary maths("libm.so.6", "Test", "libm", "no sums");
  ASSERT_TRUE(maths.opened());
  double (*cosine)(double) = nullptr;
  ASSERT_TRUE(maths.Bind("cos", cosine));
  EXPECT_EQ(cosine(0.0), 1.0);
  EXPECT_TRUE(log.Lines().empty());
  void (*missing)() = nullptr;
  EXPECT_FALSE(maths.Bind("no_such_call_here", missing));
  // A failed Bind must leave the pointer null, so callers can test it before a call.
  EXPECT_EQ(missing, nullptr);
  EXPECT_TRUE(log.Contains("libm has no no_such_call_here; no sums"));
}

TEST(SharedLibraryTest, ALibraryThatIsNotInstalledBindsNothingAndSaysWhy) {
  Log::Capture log;
  const SharedLibrary absent("libquorvel-absent.so.0", "Test", "absent", "nothing works");
  EXPECT_FALSE(absent.opened());
  // Matched only up to the colon; the reason that follows is left open.
  EXPECT_TRUE(log.Contains("absent cannot be opened; nothing works: "));
  int (*call)() = nullptr;
  EXPECT_FALSE(absent.Bind("anything", call));
  EXPECT_EQ(call, nullptr);
}

}  // namespace
}  // namespace engine
