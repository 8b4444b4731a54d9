/*
 * Asks the server for an online opponent and stores the answer in the hub's rival state.
 * FindRivalAsync sends the exclusions built by Params, and the guarded callback passes a faultless
 * answer to TakeRival. That method finishes its checks before it writes anything, then ends the
 * step through AccessEnd, which also reports the failures.
 */
#include "backend/steps/rival/RivalSearchStep.h"

#include <memory>
#include <nlohmann/json.hpp>

#include "backend/steps/StepHub.h"
#include "backend/steps/StepGuard.h"
#include "data/catalogue/UniformListManager.h"
#include "engine/core/Log.h"
#include "engine/datastore/DataCodec.h"
#include "engine/datastore/DataStore.h"

namespace {
constexpr const char* kTag = "CloudNetwork";
}  // namespace

void RivalSearchStep::FindRivalAsync(StepHub& hub, uint64_t generation) {
  engine::DataStore* store = engine::DataStore::Current();
  // Without a store the step ends here, before the call returns and with no request sent.
  if (!store) {
    hub.AccessEnd(RESULT::FALSE);
    return;
  }
  store->Call(FIND_RIVAL_FUNCTION, Params(hub),
              StepGuard::For(hub, generation,
                              [](StepHub& n, const std::optional<engine::DataError>& error, const nlohmann::json& answer) {
                                if (error) {
                                  engine::Log::Write(kTag, "e:" + error->message);
                                  n.AccessEnd(RESULT::FALSE);
                                  return;
                                }
                                TakeRival(n, answer);
                              }));
}

// The exclusions the client knows of: its colour group and the rivals of the last hour. The
// server adds the own school and the fixed conditions.
nlohmann::json RivalSearchStep::Params(StepHub& hub) {
  return {{CloudFieldNames::FIELD_SCHOOL_ID, hub.GetSchoolId()},
          {"uniformNos", ColorGroup(hub.Own().myData.uniformNo, hub.Own().myData.genderNo)},
          {"excludeIds", hub.Rival().battleIdList}};
}

std::vector<int> RivalSearchStep::ColorGroup(int uniformNo, int genderNo) {
  engine::Ref<UniformListManager> uniforms = UniformListManager::Instance();
  // Without the uniform manager the group shrinks to the own number, so that one is still
  // excluded.
  return uniforms ? uniforms->GetMyUniformColorArray(uniformNo, genderNo) : std::vector<int>{uniformNo};
}

void RivalSearchStep::TakeRival(StepHub& hub, const nlohmann::json& answer) {
  // `contains` has to come first: operator[] on a const json object is undefined for a missing
  // key.
  const nlohmann::json* rival = answer.is_object() && answer.contains("rival") ? &answer["rival"] : nullptr;
  const nlohmann::json* battleId = answer.is_object() && answer.contains("battleId") ? &answer["battleId"] : nullptr;
  // A null rival counts as none found. The string test keeps the later get<std::string> from
  // throwing.
  if (!rival || rival->is_null() || !battleId || !battleId->is_string()) {
    engine::Log::Write(kTag, "no rival was found");
    hub.AccessEnd(RESULT::FALSE);
    return;
  }
  std::optional<engine::DataObject> record = engine::DataCodec::DecodeObject(*rival);
  // Last check before the hub is touched; a decodable record of another class is refused too.
  if (!record || record->className() != "WeeklyData") {
    engine::Log::Write(kTag, "e:the rival's record could not be read");
    hub.AccessEnd(RESULT::FALSE);
    return;
  }
  // The record moves into its shared object first, because both Init calls below read it from
  // there.
  hub.Rival().rivalObject = std::make_shared<engine::DataObject>(std::move(*record));
  hub.Rival().rivalData.Init(*hub.Rival().rivalObject);
  hub.Rival().rivalWeeklyData.Init(*hub.Rival().rivalObject);
  hub.Rival().battleId = battleId->get<std::string>();
  hub.AccessEnd(RESULT::SUCCESS);
}
