#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/Image.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// Runs the real program as a player's launch would, headless.
int RunProgram(std::vector<std::string> args) {
  std::string program = std::string(QUORVEL_BINARY_DIR) + "/quorvel";
  args.insert(args.begin(), program);
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", 1, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", 1, 0);
  pid_t pid = 0;
  int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return -1;
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class MainTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::path(QUORVEL_TEST_OUTPUT_DIR) / "program" /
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
  EXPECT_EQ(splash->height, 1334);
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
  EXPECT_EQ(RunProgram({"--help"}), 0);
}

}  // namespace
