#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "backend/records/ArgData.h"
#include "backend/records/CloudEnums.h"
#include "backend/records/TeamData.h"

namespace engine {
struct DataError;
}
class StepHub;

// What the steps of the own school share: a call of one of the server's school functions for
// the running step (an answer that arrives after the step stopped running is dropped with all
// its effects), the profile as the functions take it, and the reading back of the records
// they return. The server writes every record; the client only reads what it is given.
class AccountStep {
 public:
  using Answer = std::function<void(StepHub&, const nlohmann::json&)>;
  // How a refusal of the server ends the step; FALSE unless a step says otherwise.
  using Refusal = std::function<RESULT(StepHub&, const engine::DataError&)>;

  static void Call(StepHub& hub, uint64_t generation, const char* function, nlohmann::json params,
                   Answer answer, Refusal refusal = nullptr);
  // The parameters that name the own school.
  static nlohmann::json OwnSchool(StepHub& hub);
  static nlohmann::json Profile(const ArgData::SignUp& signUp);
  static nlohmann::json Profile(const TeamData& data);
  // The answer's record under `key` becomes the own record: myObject, myData, myWeeklyData.
  // False when the answer holds none.
  static bool ReadOwnRecord(StepHub& hub, const nlohmann::json& answer, const char* key = "weekly");
  // Keeps a credential the server issued (a text under "sessionToken") for this and later runs.
  static void AdoptSession(StepHub& hub, const nlohmann::json& answer);

  AccountStep() = delete;
};
