#pragma once
#include <cstdint>
#include <vector>

#include <nlohmann/json_fwd.hpp>

class StepHub;

// The online rival search (step FIND_RIVAL): the server's `findRival` function draws the rival
// uniformly among the 50 fitting schools that logged in last (never the own school, a school
// fought within the hour, the own uniform's colour group, a school out of battles, barred or
// closed) and keeps it under a new battle id; the step reads back the record it hands over.
// No record, or any fault, ends FALSE and leaves the previous rival in place.
class RivalSearchStep {
 public:
  static constexpr const char* FIND_RIVAL_FUNCTION = "findRival";

  RivalSearchStep() = delete;

  static void FindRivalAsync(StepHub& hub, uint64_t generation);

 private:
  static nlohmann::json Params(StepHub& hub);
  static std::vector<int> ColorGroup(int uniformNo, int genderNo);
  static void TakeRival(StepHub& hub, const nlohmann::json& answer);
};
