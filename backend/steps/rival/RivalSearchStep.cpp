#include "backend/steps/rival/RivalSearchStep.h"

#include <memory>

#include "backend/CloudNetwork.h"
#include "backend/steps/StepGuard.h"
#include "data/catalogue/UniformListManager.h"
#include "engine/core/Log.h"
#include "engine/datastore/DataCodec.h"
#include "engine/datastore/DataStore.h"

namespace {
constexpr const char* kTag = "CloudNetwork";
}  // namespace

void RivalSearchStep::FindRivalAsync(CloudNetwork& network, uint64_t generation) {
  engine::DataStore* store = engine::DataStore::Current();
  if (!store) {
    network.AccessEnd(RESULT::FALSE);
    return;
  }
  store->Call(FIND_RIVAL_FUNCTION, Params(network),
              StepGuard::For(network, generation,
                              [](CloudNetwork& n, const std::optional<engine::DataError>& error, const nlohmann::json& answer) {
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
nlohmann::json RivalSearchStep::Params(const CloudNetwork& network) {
  return {{CloudFieldNames::FIELD_SCHOOL_ID, network.schoolId},
          {"uniformNos", ColorGroup(network.myData.uniformNo, network.myData.genderNo)},
          {"excludeIds", network.battleIdList}};
}

std::vector<int> RivalSearchStep::ColorGroup(int uniformNo, int genderNo) {
  engine::Ref<UniformListManager> uniforms = UniformListManager::Instance();
  return uniforms ? uniforms->GetMyUniformColorArray(uniformNo, genderNo) : std::vector<int>{uniformNo};
}

void RivalSearchStep::TakeRival(CloudNetwork& network, const nlohmann::json& answer) {
  const nlohmann::json* rival = answer.is_object() && answer.contains("rival") ? &answer["rival"] : nullptr;
  const nlohmann::json* battleId = answer.is_object() && answer.contains("battleId") ? &answer["battleId"] : nullptr;
  if (!rival || rival->is_null() || !battleId || !battleId->is_string()) {
    engine::Log::Write(kTag, "no rival was found");
    network.AccessEnd(RESULT::FALSE);
    return;
  }
  std::optional<engine::DataObject> record = engine::DataCodec::DecodeObject(*rival);
  if (!record || record->className() != "WeeklyData") {
    engine::Log::Write(kTag, "e:the rival's record could not be read");
    network.AccessEnd(RESULT::FALSE);
    return;
  }
  network.rivalObject = std::make_shared<engine::DataObject>(std::move(*record));
  network.rivalData.Init(*network.rivalObject);
  network.rivalWeeklyData.Init(*network.rivalObject);
  network.battleId = battleId->get<std::string>();
  network.AccessEnd(RESULT::SUCCESS);
}
