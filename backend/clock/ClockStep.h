#pragma once
#include <cstdint>

#include <nlohmann/json_fwd.hpp>

namespace engine {
class DataObject;
}
class StepHub;

// The clock step (step TIME): reads the one "ServerData" record, checks the version and the
// server's status, takes the release switches and the CPU weights, then restarts the server
// clock from the server's time function (clients never write "ServerData") and does the
// bookkeeping of a new clock: week, tournament level, expired recent rivals, ranking caches,
// week change. Answers that arrive after the step stopped running are dropped.
class ClockStep {
 public:
  static void Run(StepHub& hub, uint64_t generation);

  ClockStep() = delete;

 private:
  static void ReadServerData(StepHub& hub, const engine::DataObject& server);
  static void ReadReleaseSwitches(StepHub& hub, const engine::DataObject& server);
  // True when the version or status ends the request here.
  static bool EndsOnStatus(StepHub& hub);
  static void AskServerTime(StepHub& hub, uint64_t generation);
  static void Finish(StepHub& hub, const nlohmann::json& answer);
  static void ExpireBattleRivals(StepHub& hub);
};
