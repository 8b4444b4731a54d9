/*
 * Sends the entered code and, when the server accepts it, swaps the device's identity for the one
 * in the answer. Finish checks the id, the new code and the record before it adopts the session
 * and changes the id, so an incomplete answer ends FALSE with both left alone.
 */
#include "backend/steps/account/TakeOverStep.h"

#include <nlohmann/json.hpp>

#include "backend/steps/StepHub.h"
#include "backend/steps/account/AccountStep.h"
#include "engine/datastore/DataStore.h"

namespace {

// The server's answer to a code of the wrong form.
constexpr int kInvalidValue = 162;

RESULT Refused(StepHub&, const engine::DataError& error) {
  bool noSchool = error.code == engine::DataErrorCode::kObjectNotFound || error.code == kInvalidValue;
  return noSchool ? RESULT::NOT_FOUND : RESULT::FALSE;
}

// A missing key or a value that is no string gives an empty text, which Finish treats as a failed
// answer.
std::string TextOf(const nlohmann::json& answer, const char* key) {
  auto it = answer.find(key);
  return it != answer.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

void TakeOverStep::Run(StepHub& hub, uint64_t generation) {
  AccountStep::Call(hub, generation, "takeOver", {{"code", hub.Args().takeOver.takeOverId}},
                    &TakeOverStep::Finish, &Refused);
}

void TakeOverStep::Finish(StepHub& hub, const nlohmann::json& answer) {
  std::string schoolId = TextOf(answer, CloudFieldNames::FIELD_SCHOOL_ID);
  std::string code = TextOf(answer, "takeoverCode");
  // A null "weekly" still counts as contained, so the type is tested too before "user" is ruled
  // out.
  bool hasWeekly = answer.contains("weekly") && answer["weekly"].is_object();
  if (schoolId.empty() || code.empty() || !AccountStep::ReadOwnRecord(hub, answer, hasWeekly ? "weekly" : "user")) {
    hub.AccessEnd(RESULT::FALSE);
    return;
  }
  AccountStep::AdoptSession(hub, answer);
  hub.ChangeId(schoolId, code);
  hub.AccessEnd(RESULT::SUCCESS);
}
