/*
 * Checks how the command line is parsed: one test gives every tested option a good value and reads
 * the fields back, the other feeds in one faulty argument list at a time and compares the exact
 * error text.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

TEST(CommandLineTest, ReadsEveryOption) {
  auto c = CommandLine::Parse({"--headless", "--frames", "120", "--seed", "42", "--data-dir", "/tmp/q",
                               "--screenshot", "out.png"});
  EXPECT_TRUE(c.error.empty());
  EXPECT_TRUE(c.headless);
  EXPECT_EQ(c.frames, 120);
  EXPECT_EQ(c.seed, 42u);
  EXPECT_EQ(c.dataDir, "/tmp/q");
  EXPECT_EQ(c.screenshot, "out.png");
}

TEST(CommandLineTest, RejectsBadArguments) {
  struct Case {
    std::vector<std::string> args;
    std::string error;
  };
  // A negative count and trailing letters must be refused whole: "12x" may not pass as 12. An
  // empty path gets the same message as a missing value, and "-3" is judged as the value of
  // --frames, not as an unknown option.
  for (const Case& k : std::vector<Case>{{{"--frames"}, "--frames needs a value"},
                                         {{"--frames", "ten"}, "--frames takes a whole number of frames, not ten"},
                                         {{"--frames", "-3"}, "--frames takes a whole number of frames, not -3"},
                                         {{"--seed", "12x"}, "--seed takes a whole number, not 12x"},
                                         {{"--data-dir", ""}, "--data-dir needs a value"},
                                         {{"--screenshot", ""}, "--screenshot needs a value"},
                                         {{"--fly"}, "unknown option --fly"}}) {
    EXPECT_EQ(CommandLine::Parse(k.args).error, k.error);
  }
}

}  // namespace
}  // namespace quorvel
