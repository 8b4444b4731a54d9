#pragma once
#include <chrono>
#include <functional>
#include <thread>

#include "engine/datastore/DataStore.h"

namespace quorvel_test {

// Polls the store as frames would until `done` holds; false after `seconds` (a real server
// answers in its own time, the local stores at the next poll).
inline bool PollUntil(engine::DataStore& store, const std::function<bool()>& done, double seconds = 10.0) {
  auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    store.Poll();
    if (!done() && store.HasPending()) std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  return true;
}

}  // namespace quorvel_test

#include <filesystem>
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
  auto dir = std::filesystem::path(QUORVEL_TEST_OUTPUT_DIR) / what / name;
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

}  // namespace quorvel_test
