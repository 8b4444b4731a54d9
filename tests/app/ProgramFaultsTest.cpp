#include <gtest/gtest.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct ProgramRun {
  int exitCode = -1;
  std::string errors;  // what the program wrote to stderr
};

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

int Count(const std::string& text, const std::string& part) {
  int n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// The real program, headless, on a broken disk or data folder.
class ProgramFaultsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::path(QUORVEL_TEST_OUTPUT_DIR) / "program-faults" /
          ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(dir);
    fs::create_directories(dir);
  }

  ProgramRun RunProgram(std::vector<std::string> args) const {
    std::string program = std::string(QUORVEL_BINARY_DIR) + "/quorvel";
    std::string errorFile = (dir / "stderr.txt").string();
    args.insert(args.begin(), {program, "--headless", "--frames", "5"});
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ProgramRun run;
    if (spawned != 0) return run;
    int status = 0;
    waitpid(pid, &status, 0);
    if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
    run.errors = ReadBytes(errorFile);
    return run;
  }

  fs::path dir;
};

TEST_F(ProgramFaultsTest, AScreenshotToAFullDiskFailsTheRun) {
  ProgramRun run = RunProgram({"--data-dir", dir.string(), "--screenshot", "/dev/full"});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(Count(run.errors, "quorvel: could not write /dev/full\n"), 1) << run.errors;
  EXPECT_EQ(Count(run.errors, "progress"), 0) << run.errors;
}

TEST_F(ProgramFaultsTest, AnUnusableDataFolderIsToldOnceAndFailsTheRun) {
  std::ofstream(dir / "blocker") << "a file where the folder should be";
  fs::path prefs = dir / "blocker" / "quorvel" / "preferences.sqlite";
  ProgramRun run = RunProgram({"--data-dir", (dir / "blocker" / "quorvel").string()});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(Count(run.errors, "quorvel: progress will not be kept: the preference file cannot be used: " +
                                  prefs.string() + "\n"),
            1)
      << run.errors;
  EXPECT_EQ(Count(run.errors, "quorvel: progress could not be saved to " + prefs.string()), 1) << run.errors;
}

TEST_F(ProgramFaultsTest, AReadOnlyPreferenceFileIsToldOnceAndKeptAsItWas) {
  ASSERT_EQ(RunProgram({"--data-dir", dir.string()}).exitCode, 0);
  fs::path prefs = dir / "preferences.sqlite";
  std::string bytes = ReadBytes(prefs);
  ASSERT_GT(bytes.size(), 100u);
  bytes[18] = 3;  // a write version this library does not know: read-only to it
  std::ofstream(prefs, std::ios::binary | std::ios::trunc) << bytes;

  ProgramRun run = RunProgram({"--data-dir", dir.string()});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(Count(run.errors, "quorvel: progress will not be kept: the preference file is read-only: " +
                                  prefs.string() + "\n"),
            1)
      << run.errors;
  EXPECT_EQ(Count(run.errors, "quorvel: progress could not be saved"), 1) << run.errors;
  EXPECT_TRUE(ReadBytes(prefs) == bytes);
}

}  // namespace
