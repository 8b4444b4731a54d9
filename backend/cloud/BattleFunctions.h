#pragma once
#include <array>

#include "backend/cloud/CloudCall.h"

// The battle functions: findRival (a uniform draw among the latest eligible schools, handed
// under a new battle id, within the day's bound of searches) and battleResult (once per
// battle id, only a whole match after its hand-off and before it expires, scores agreeing with
// the result, both records and their derived fields).
class BattleFunctions : public CloudCall {
 public:
  using CloudCall::CloudCall;

  // Honest play searches 5 times a day plus the battles it buys; the bound leaves room for both.
  static constexpr int DAILY_SEARCHES = 50;
  // The game excludes the rivals of its last hour of battles, which the day's bound holds.
  static constexpr std::size_t EXCLUDED_MAX = DAILY_SEARCHES;
  // A result comes after a whole match and within the hours a retry may take.
  static constexpr int64_t SHORTEST_MATCH_SECONDS = 60;
  static constexpr int64_t HANDED_LIFE_HOURS = 6;

  nlohmann::json FindRival();
  nlohmann::json BattleResult();

 private:
  std::vector<engine::DataValue> ListParam(const char* name, std::size_t longest, bool schoolIds) const;
  void CountSearch(const std::string& schoolId);
  void ApplyResult(const std::string& schoolId, int points, const std::array<const char*, 2>& counters, bool winTime);
};
