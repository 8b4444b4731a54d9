#include <gtest/gtest.h>
#include "engine/core/BuildPaths.h"

#include <filesystem>
#include <string>
#include <vector>

#include "app/ProgramRunner.h"
#include "engine/render/Image.h"

namespace {

namespace fs = std::filesystem;

int RunProgram(std::vector<std::string> args) { return RunQuorvel(std::move(args)).exitCode; }

class MainTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::path(engine::BuildPaths::TestOutputDir()) / "program" /
          ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  fs::path dir;
};

TEST_F(MainTest, StartsThroughTheSplashAndKeepsItsPreferences) {
  fs::path early = dir / "splash.png";
  ASSERT_EQ(RunProgram({"--headless", "--frames", "10", "--seed", "1", "--data-dir", dir.string(), "--screenshot",
                        early.string()}),
            0);
  auto splash = engine::Image::LoadPng(early.string());
  ASSERT_TRUE(splash);
  EXPECT_EQ(splash->width, 750);
  // The design frame's 1334 rows, then the bottom banner's strip (117 rows at this width).
  EXPECT_EQ(splash->height, 1334 + 117);
  // The white cover is still mostly there ten frames in.
  EXPECT_GT(splash->At(375, 667).r, 0.6f);
  EXPECT_TRUE(fs::exists(dir / "preferences.sqlite"));

  fs::path later = dir / "title.png";
  ASSERT_EQ(RunProgram({"--headless", "--frames", "240", "--data-dir", dir.string(), "--screenshot", later.string()}),
            0);
  EXPECT_TRUE(fs::exists(later));
}

TEST_F(MainTest, RefusesUnknownArguments) {
  EXPECT_EQ(RunProgram({"--frames", "many"}), 2);
  // An empty folder must not fall back to the player's real data, nor an empty shot vanish.
  EXPECT_EQ(RunProgram({"--headless", "--frames", "1", "--data-dir", ""}), 2);
  EXPECT_EQ(RunProgram({"--headless", "--frames", "1", "--data-dir", dir.string(), "--screenshot", ""}), 2);
  EXPECT_EQ(RunProgram({"--help"}), 0);
}

}  // namespace
