#pragma once
#include <filesystem>
#include "engine/core/BuildPaths.h"
#include <string>

#include <gtest/gtest.h>

namespace quorvel_test {

// An emptied folder of the running test's own, so that tests run in parallel never share a file.
inline std::filesystem::path FreshTestFolder(const char* what) {
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(test->test_suite_name()) + "." + test->name();
  for (char& c : name) {
    if (c == '/') c = '_';
  }
  auto dir = std::filesystem::path(engine::BuildPaths::TestOutputDir()) / what / name;
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

}  // namespace quorvel_test
