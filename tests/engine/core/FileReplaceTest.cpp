/*
 * Checks on real files that ReplaceFile makes the joined chunks the whole content of a path, and
 * that a failed call returns false and leaves no extra file. Each test gets its own emptied
 * folder, so the number of entries in it shows whether a helper file stayed behind.
 */
#include "engine/core/FileReplace.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/core/BuildPaths.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

fs::path Folder(const std::string& name) {
  // Entries left by an earlier run would upset the counts, so the folder is removed before it is
  // made again.
  fs::path dir = fs::path(BuildPaths::TestOutputDir()) / name;
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(FileReplaceTest, TheWholeNewFileTakesTheOldOnesPlaceAndNothingIsLeftBeside) {
  const fs::path dir = Folder("file_replace_whole");
  const fs::path path = dir / "kept.bin";
  std::ofstream(path, std::ios::binary) << "an older and longer file";
  const std::string head = "head", body = "body";
  // The null chunk of size 0 must add nothing. The joined 8 bytes are shorter than the 24 already
  // there, so an overwrite in place would leave an old tail.
  ASSERT_TRUE(ReplaceFile(path.string(), {{head.data(), head.size()}, {nullptr, 0}, {body.data(), body.size()}}));
  EXPECT_EQ(ReadAll(path), "headbody");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

TEST(FileReplaceTest, AFileThatCannotBeWrittenOrPutInPlaceIsAFailureWithNothingLeftBehind) {
  const fs::path dir = Folder("file_replace_fails");
  const std::string bytes = "bytes";
  // No such folder: the file beside cannot even be made.
  EXPECT_FALSE(ReplaceFile((dir / "missing" / "file.bin").string(), {{bytes.data(), bytes.size()}}));
  // A folder stands where the file would go: the rename fails and the written file goes.
  fs::create_directories(dir / "taken" / "inside");
  EXPECT_FALSE(ReplaceFile((dir / "taken").string(), {{bytes.data(), bytes.size()}}));
  EXPECT_TRUE(fs::is_directory(dir / "taken" / "inside"));
  // The one entry is "taken"; "missing" must not have been created on the way.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

}  // namespace
}  // namespace engine
