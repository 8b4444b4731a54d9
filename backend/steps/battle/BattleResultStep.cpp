#include "backend/steps/battle/BattleResultStep.h"

#include <memory>
#include <string>

#include "backend/CloudNetwork.h"
#include "backend/state/PlayerPrefsUtility.h"
#include "backend/steps/StepGuard.h"
#include "engine/core/Log.h"
#include "engine/datastore/DataCodec.h"
#include "engine/datastore/DataStore.h"

namespace {

constexpr const char* kTag = "CloudNetwork";
constexpr const char* kBattleResultFunction = "battleResult";

void CopyTotals(const engine::DataObject& record, TeamData& team) {
  team.totalBattle = static_cast<int>(record.Get(CloudNetwork::FIELD_TOTAL_BATTLE).AsInt(team.totalBattle));
  team.totalWin = static_cast<int>(record.Get(CloudNetwork::FIELD_TOTAL_WIN).AsInt(team.totalWin));
  team.totalLose = static_cast<int>(record.Get(CloudNetwork::FIELD_TOTAL_LOSE).AsInt(team.totalLose));
  team.totalDraw = static_cast<int>(record.Get(CloudNetwork::FIELD_TOTAL_DRAW).AsInt(team.totalDraw));
}

}  // namespace

void BattleResultStep::BattleMyResultAsync(CloudNetwork& network, uint64_t generation) {
  if (network.battleId.empty()) {
    engine::Log::Write(kTag, "no battle id for the result");
    network.AccessEnd(RESULT::FALSE);
    return;
  }
  PendingBattleResult& pending = network.pendingBattle;
  if (!pending.Holds(network.battleId)) pending = PendingBattleResult{network.battleId, network.argData.battleResult};
  if (pending.myDone) {
    network.AccessEnd(RESULT::SUCCESS);
    return;
  }
  Send(network, generation, Side::MY);
}

void BattleResultStep::BattleRivalResultAsync(CloudNetwork& network, uint64_t generation) {
  const PendingBattleResult& pending = network.pendingBattle;
  if (!pending.Holds(network.battleId) || !pending.myDone) {
    network.AccessEnd(RESULT::FALSE);
    return;
  }
  if (pending.rivalDone) {
    network.AccessEnd(RESULT::SUCCESS);
    return;
  }
  Send(network, generation, Side::RIVAL);
}

// Both steps send the same result under the same id: the server applies what it has not yet
// applied and answers with both live records.
void BattleResultStep::Send(CloudNetwork& network, uint64_t generation, Side side) {
  engine::DataStore* store = engine::DataStore::Current();
  if (!store) {
    network.AccessEnd(RESULT::FALSE);
    return;
  }
  const PendingBattleResult& pending = network.pendingBattle;
  nlohmann::json params{{CloudFieldNames::FIELD_SCHOOL_ID, network.GetSchoolId()},
                        {"battleId", pending.battleId},
                        {"result", static_cast<int>(pending.result.result)},
                        {"myScore", pending.result.myScore},
                        {"rivalScore", pending.result.rivalScore}};
  store->Call(kBattleResultFunction, std::move(params),
              StepGuard::For(network, generation,
                             [side](CloudNetwork& n, const std::optional<engine::DataError>& error,
                                    const nlohmann::json& answer) {
                               if (error) {
                                 engine::Log::Write(kTag, "e:" + error->message);
                                 n.AccessEnd(RESULT::FALSE);
                                 return;
                               }
                               ReadBack(n, side, answer);
                             }));
}

void BattleResultStep::ReadBack(CloudNetwork& network, Side side, const nlohmann::json& answer) {
  const char* key = side == Side::MY ? "my" : "rival";
  std::optional<engine::DataObject> record;
  if (answer.is_object() && answer.contains(key)) record = engine::DataCodec::DecodeObject(answer[key]);
  if (!record) {
    engine::Log::Write(kTag, std::string("e:the answer holds no record of ") + key);
    network.AccessEnd(RESULT::FALSE);
    return;
  }
  if (record->updatedAt()) network.StartClock(*record->updatedAt());
  if (side == Side::MY) {
    TakeRecord(*record, network.myObject, network.myData);
    // The week's figures after every result, so the own ranking place is computed from them.
    network.myWeeklyData.Init(*record);
    network.pendingBattle.myDone = true;
    AddBattleRival(network);
  } else {
    TakeRecord(*record, network.rivalObject, network.rivalData);
    network.pendingBattle.rivalDone = true;
  }
  network.AccessEnd(RESULT::SUCCESS);
}

// A record of another week, or another record altogether (the school's record was carried into
// a new week), replaces the held one and is read in full; otherwise only the totals change.
void BattleResultStep::TakeRecord(const engine::DataObject& record, std::shared_ptr<engine::DataObject>& held,
                                  TeamData& team) {
  bool newWeek = !held || held->objectId() != record.objectId() ||
                 held->Get(CloudNetwork::FIELD_WEEKLY_NUM).AsInt() != record.Get(CloudNetwork::FIELD_WEEKLY_NUM).AsInt();
  held = std::make_shared<engine::DataObject>(record);
  if (newWeek) {
    team.Init(record);
  } else {
    CopyTotals(record, team);
  }
}

void BattleResultStep::AddBattleRival(CloudNetwork& network) {
  network.battleIdList.push_back(network.rivalData.schoolId);
  network.battleTimeList.push_back(network.GetClock());
  PlayerPrefsUtility::SaveList(CloudNetwork::DEFINE_BATTLE_ID_LIST, network.battleIdList);
  PlayerPrefsUtility::SaveList(CloudNetwork::DEFINE_BATTLE_TIME_LIST, network.battleTimeList);
}
