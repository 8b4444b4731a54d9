/*
 * Sends a battle's result and takes one side's record from the answer, first the own side and then
 * the rival's. The pending result in the rival state links the two steps: it keeps the result as
 * first sent and notes which sides have been read back. Both steps share Send and ReadBack, where
 * the side picks the record in the answer and the place it is stored. The rival step ends FALSE
 * until the own step is done for the same battle id.
 */
#include "backend/steps/battle/BattleResultStep.h"

#include <memory>
#include <string>
#include <nlohmann/json.hpp>

#include "backend/steps/StepHub.h"
#include "backend/state/PlayerPrefsUtility.h"
#include "backend/steps/StepGuard.h"
#include "engine/core/Log.h"
#include "engine/datastore/DataCodec.h"
#include "engine/datastore/DataStore.h"

namespace {

constexpr const char* kTag = "CloudNetwork";
constexpr const char* kBattleResultFunction = "battleResult";

// Each held total is passed along as the fallback for its own field.
void CopyTotals(const engine::DataObject& record, TeamData& team) {
  team.totalBattle = static_cast<int>(record.Get(CloudFieldNames::FIELD_TOTAL_BATTLE).AsInt(team.totalBattle));
  team.totalWin = static_cast<int>(record.Get(CloudFieldNames::FIELD_TOTAL_WIN).AsInt(team.totalWin));
  team.totalLose = static_cast<int>(record.Get(CloudFieldNames::FIELD_TOTAL_LOSE).AsInt(team.totalLose));
  team.totalDraw = static_cast<int>(record.Get(CloudFieldNames::FIELD_TOTAL_DRAW).AsInt(team.totalDraw));
}

}  // namespace

void BattleResultStep::BattleMyResultAsync(StepHub& hub, uint64_t generation) {
  // An empty id could never match a pending result, since Holds is false for it, so a retry could
  // not be recognised.
  if (hub.Rival().battleId.empty()) {
    engine::Log::Write(kTag, "no battle id for the result");
    hub.AccessEnd(RESULT::FALSE);
    return;
  }
  PendingBattleResult& pending = hub.Rival().pendingBattle;
  // Another battle id replaces the pending result and resets both done flags. The same id keeps
  // the result stored first, so arguments that changed before a retry are ignored.
  if (!pending.Holds(hub.Rival().battleId)) pending = PendingBattleResult{hub.Rival().battleId, hub.Args().battleResult};
  if (pending.myDone) {
    hub.AccessEnd(RESULT::SUCCESS);
    return;
  }
  Send(hub, generation, Side::MY);
}

void BattleResultStep::BattleRivalResultAsync(StepHub& hub, uint64_t generation) {
  const PendingBattleResult& pending = hub.Rival().pendingBattle;
  // This step takes the result from the pending one and not from the arguments, so it needs the
  // own step to have stored it under the current id.
  if (!pending.Holds(hub.Rival().battleId) || !pending.myDone) {
    hub.AccessEnd(RESULT::FALSE);
    return;
  }
  if (pending.rivalDone) {
    hub.AccessEnd(RESULT::SUCCESS);
    return;
  }
  Send(hub, generation, Side::RIVAL);
}

// Both steps send the same result under the same id: the server applies what it has not yet
// applied and answers with both live records.
void BattleResultStep::Send(StepHub& hub, uint64_t generation, Side side) {
  engine::DataStore* store = engine::DataStore::Current();
  if (!store) {
    hub.AccessEnd(RESULT::FALSE);
    return;
  }
  const PendingBattleResult& pending = hub.Rival().pendingBattle;
  nlohmann::json params{{CloudFieldNames::FIELD_SCHOOL_ID, hub.GetSchoolId()},
                        {"battleId", pending.battleId},
                        {"result", static_cast<int>(pending.result.result)},
                        {"myScore", pending.result.myScore},
                        {"rivalScore", pending.result.rivalScore}};
  store->Call(kBattleResultFunction, std::move(params),
              StepGuard::For(hub, generation,
                             [side](StepHub& n, const std::optional<engine::DataError>& error,
                                    const nlohmann::json& answer) {
                               if (error) {
                                 engine::Log::Write(kTag, "e:" + error->message);
                                 n.AccessEnd(RESULT::FALSE);
                                 return;
                               }
                               ReadBack(n, side, answer);
                             }));
}

void BattleResultStep::ReadBack(StepHub& hub, Side side, const nlohmann::json& answer) {
  const char* key = side == Side::MY ? "my" : "rival";
  std::optional<engine::DataObject> record;
  // The key is tested first because reading a missing key of a const json object is undefined.
  if (answer.is_object() && answer.contains(key)) record = engine::DataCodec::DecodeObject(answer[key]);
  if (!record) {
    engine::Log::Write(kTag, std::string("e:the answer holds no record of ") + key);
    hub.AccessEnd(RESULT::FALSE);
    return;
  }
  // The clock is restarted before AddBattleRival reads it for the time list.
  if (record->updatedAt()) hub.StartClock(*record->updatedAt());
  if (side == Side::MY) {
    TakeRecord(*record, hub.Own().myObject, hub.Own().myData);
    // The week's figures after every result, so the own ranking place is computed from them.
    hub.Own().myWeeklyData.Init(*record);
    // Set once the own record is held. From here a repeat of the own step returns early, so the
    // rival is listed once for this pending result.
    hub.Rival().pendingBattle.myDone = true;
    AddBattleRival(hub);
  } else {
    TakeRecord(*record, hub.Rival().rivalObject, hub.Rival().rivalData);
    hub.Rival().pendingBattle.rivalDone = true;
  }
  hub.AccessEnd(RESULT::SUCCESS);
}

// A record of another week, or another record altogether (the school's record was carried into
// a new week), replaces the held one and is read in full; otherwise only the totals change.
void BattleResultStep::TakeRecord(const engine::DataObject& record, std::shared_ptr<engine::DataObject>& held,
                                  TeamData& team) {
  // The comparison must come before `held` is replaced, or the record would be compared with
  // itself. Held week 40 against an answered week 41 leads to a full Init; the same object in the
  // same week gets its four totals copied. The null test goes first because the other two read
  // through `held`.
  bool newWeek = !held || held->objectId() != record.objectId() ||
                 held->Get(CloudFieldNames::FIELD_WEEKLY_NUM).AsInt() != record.Get(CloudFieldNames::FIELD_WEEKLY_NUM).AsInt();
  // A new object is made instead of writing into the old one, so whoever still shares the old
  // pointer keeps the old record.
  held = std::make_shared<engine::DataObject>(record);
  if (newWeek) {
    team.Init(record);
  } else {
    CopyTotals(record, team);
  }
}

void BattleResultStep::AddBattleRival(StepHub& hub) {
  // Despite its name the list takes the rival's school id, not the battle id. It runs parallel to
  // the time list, entry by entry, so both must grow and be saved together. The id is the one
  // already held in rivalData, as the rival's own record is read back in the later step.
  hub.Rival().battleIdList.push_back(hub.Rival().rivalData.schoolId);
  hub.Rival().battleTimeList.push_back(hub.GetClock());
  PlayerPrefsUtility::SaveList(NetworkConstants::DEFINE_BATTLE_ID_LIST, hub.Rival().battleIdList);
  PlayerPrefsUtility::SaveList(NetworkConstants::DEFINE_BATTLE_TIME_LIST, hub.Rival().battleTimeList);
}
