/*
 * Runs the program against storage that cannot be written and checks its exit code and error
 * output. Each test spoils one path in its own folder, starts a short headless run through
 * RunProgram and counts the messages, so that a repeated complaint fails as surely as a missing
 * one. Where something already lies at the path, the test also checks that it is still there
 * afterwards.
 */
#include <gtest/gtest.h>
#include "engine/core/BuildPaths.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/ProgramRunner.h"

namespace {

namespace fs = std::filesystem;

// Binary mode keeps each byte as stored. A file that cannot be opened reads as an empty string, so
// callers should check the size.
std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

int Count(const std::string& text, const std::string& part) {
  int n = 0;
  // The search resumes one character after each hit, so overlapping matches count too: "aa" is
  // found twice in "aaa".
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// The real program, headless, on a broken disk or data folder.
class ProgramFaultsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::path(engine::BuildPaths::TestOutputDir()) / "program-faults" /
          ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // Leftovers of an earlier run would change the outcome, for instance a preference file that is
    // already damaged.
    fs::remove_all(dir);
    fs::create_directories(dir);
  }

  ProgramRun RunProgram(std::vector<std::string> args) const {
    // The common options go in front of the test's own; five frames are enough to start, run and
    // reach the save at exit.
    args.insert(args.begin(), {"--headless", "--frames", "5"});
    return RunQuorvel(std::move(args), (dir / "stderr.txt").string());
  }

  fs::path dir;
};

TEST_F(ProgramFaultsTest, AScreenshotToAFullDiskFailsTheRun) {
  // On Linux /dev/full can be opened but refuses each write for lack of space, so the failure
  // comes while writing, not on opening.
  ProgramRun run = RunProgram({"--data-dir", dir.string(), "--screenshot", "/dev/full"});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(Count(run.errors, "quorvel: could not write /dev/full\n"), 1) << run.errors;
  // The data folder is sound here, so no message about lost progress may appear.
  EXPECT_EQ(Count(run.errors, "progress"), 0) << run.errors;
}

TEST_F(ProgramFaultsTest, AnUnusableDataFolderIsToldOnceAndFailsTheRun) {
  // A plain file as parent makes creating the folder fail whatever the user's rights, which
  // permission bits would not do for root.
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

TEST_F(ProgramFaultsTest, AnUnusableDataStoreFileIsToldOnceAndFailsTheRun) {
  fs::path store = dir / "datastore.sqlite";
  // A folder with something in it cannot be opened as a database, nor be removed like a file; the
  // last check makes sure it was left in place.
  fs::create_directories(store / "a folder in its place");
  ProgramRun run = RunProgram({"--data-dir", dir.string()});
  EXPECT_EQ(run.exitCode, 1) << "every online record of the run was lost at exit";
  EXPECT_EQ(Count(run.errors, "quorvel: progress will not be kept: the data store file cannot be used: " +
                                  store.string() + "\n"),
            1)
      << run.errors;
  EXPECT_TRUE(fs::is_directory(store / "a folder in its place"));
}

TEST_F(ProgramFaultsTest, AReadOnlyPreferenceFileIsToldOnceAndKeptAsItWas) {
  // A good run first writes a real preference file. The size check then proves that the byte
  // changed below exists.
  ASSERT_EQ(RunProgram({"--data-dir", dir.string()}).exitCode, 0);
  fs::path prefs = dir / "preferences.sqlite";
  std::string bytes = ReadBytes(prefs);
  ASSERT_GT(bytes.size(), 100u);
  bytes[18] = 3;  // a write version this library does not know: read-only to it
  // The temporary stream closes at the end of this statement, so the changed file is complete
  // before the second run opens it.
  std::ofstream(prefs, std::ios::binary | std::ios::trunc) << bytes;

  ProgramRun run = RunProgram({"--data-dir", dir.string()});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(Count(run.errors, "quorvel: progress will not be kept: the preference file is read-only: " +
                                  prefs.string() + "\n"),
            1)
      << run.errors;
  EXPECT_EQ(Count(run.errors, "quorvel: progress could not be saved"), 1) << run.errors;
  // Comparing inside EXPECT_TRUE keeps a failure from printing the whole binary file.
  EXPECT_TRUE(ReadBytes(prefs) == bytes);
}

}  // namespace
