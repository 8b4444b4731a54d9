#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "backend/records/ArgData.h"
#include "backend/records/CloudEnums.h"
#include "backend/records/CloudFieldNames.h"
#include "backend/records/NetworkConstants.h"
#include "backend/records/ReturnData.h"
#include "backend/records/TeamData.h"
#include "backend/records/WeeklyRankData.h"
#include "backend/steps/battle/PendingBattleResult.h"
#include "data/save/GameSaveDataTournament.h"
#include "engine/datetime/DateTime.h"

namespace engine {
class DataObject;
struct DataError;
}  // namespace engine

// What a step of a request sees of the backend client: the running step, the request's
// arguments and answer, the installation's identity, the server clock, and the records the
// steps read and write, grouped by what they are. The client implements it; steps and their
// tests see nothing else of it.
class StepHub {
 public:
  // The own school: its record as the client holds it, its week, and the store's object both
  // were read from.
  struct OwnSchool {
    TeamData myData;
    WeeklyRankData myWeeklyData;
    std::shared_ptr<engine::DataObject> myObject;
  };
  // The rival of the online battle, the battle's id and its result on the way to the server,
  // and the rivals of the last hour (ids and times, entry by entry), kept out of searches.
  struct RivalBattle {
    TeamData rivalData;
    WeeklyRankData rivalWeeklyData;
    std::shared_ptr<engine::DataObject> rivalObject;
    // The server's id of the battle against `rivalObject`, handed by the rival search; battle
    // results are sent under it.
    std::string battleId;
    PendingBattleResult pendingBattle;
    std::vector<std::string> battleIdList;
    std::vector<engine::DateTime> battleTimeList;
  };
  // The tournament's rivals: the bracket, the ids drawn so far in this tournament, and the
  // prefecture of each regional slot from the last regional search.
  struct TournamentRivals {
    std::vector<TeamData> rivalDataList;
    std::vector<std::string> tournamentIdList;
    std::vector<int> searchList;
    GameSaveDataTournament::TournamentType tournamentType = GameSaveDataTournament::TournamentType::MAX;
  };
  // What the clock step works out of a new clock besides the clock itself.
  struct WeekState {
    engine::DateTime weeklyStartDate;
    // True while the ranking rewards of the current week have not been checked.
    bool changeWeekly = false;
  };
  using ReleaseSwitches = std::array<int, NetworkConstants::RELEASE_DIALOG_NUM>;
  // The hub while the step of one generation is the running one, else null.
  using Reach = std::function<StepHub*()>;

  // Week numbers count 7-day steps from this Tuesday.
  static engine::DateTime WeeklyDefaultDate() { return engine::DateTime{2017, 6, 6}; }

  // ---- the running step
  virtual Reach ReachStep(uint64_t generation) = 0;
  virtual void AccessEnd(RESULT _result) = 0;
  // Empties the queue so that no further step runs.
  virtual void AccessSuspend() = 0;
  // Adds a step at the end of the running request.
  virtual void AccessAppend(ACCESS_KIND kind) = 0;

  // ---- the request's arguments and what it hands back
  virtual const ArgData& Args() const = 0;
  virtual ReturnData& Reply() = 0;

  // ---- the installation's identity
  virtual std::string GetSchoolId() const = 0;
  virtual const std::string& GetTakeoverId() const = 0;
  // Keeps a credential the server issued for this and later runs.
  virtual void AdoptSession(const std::string& token) = 0;
  virtual void AdoptTakeoverCode(const std::string& code) = 0;
  // Adopts a school taken over: its id and the new take-over code the server issued for it.
  virtual void ChangeId(const std::string& _id, const std::string& _takeoverId) = 0;
  virtual void DataReset() = 0;
  // Drops a credential the server no longer accepts.
  virtual void ForgetRevokedSession(const engine::DataError& error) = 0;

  // ---- the server clock
  virtual engine::DateTime GetClock() = 0;
  // Restarts the clock from a record's update time (UTC).
  virtual void StartClock(engine::DateTime _updateTime) = 0;
  // The week number of the clock; stored and flushed.
  virtual int CheckWeeklyNum() = 0;
  // The clock's last start, on Japan time.
  virtual engine::DateTime ServerTime() const = 0;

  // ---- the records
  virtual OwnSchool& Own() = 0;
  virtual RivalBattle& Rival() = 0;
  virtual TournamentRivals& Tournament() = 0;
  virtual WeekState& Week() = 0;
  virtual ReleaseSwitches& Releases() = 0;

 protected:
  StepHub() = default;
  StepHub(const StepHub&) = default;
  StepHub& operator=(const StepHub&) = default;
  ~StepHub() = default;
};
