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

