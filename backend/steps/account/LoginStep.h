#pragma once
#include <cstdint>

#include <nlohmann/json_fwd.hpp>

class StepHub;

// Step LOGIN: the server's login function refreshes the live week record (or restores one
// from the mirror), credits away wins only on losses it has not paid for before, and brings
// the mirror up to date; the client reads back the live record. Once a week (unless the
// online screen was opened for its ranking) the reward check follows in the same request.
class LoginStep {
 public:
  static void Run(StepHub& hub, uint64_t generation);
  // The stored reward week differs from `week` and the online screen was not opened for its
  // ranking.
  static bool NeedsRewardCheck(int week);

  LoginStep() = delete;

 private:
  static void Finish(StepHub& hub, const nlohmann::json& answer);
};
