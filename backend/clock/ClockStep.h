#pragma once
#include <cstdint>

#include <nlohmann/json.hpp>

namespace engine {
class DataObject;
}
class CloudNetwork;

// The clock step (step TIME): reads the one "ServerData" record, checks the version and the
// server's status, takes the release switches and the CPU weights, then restarts the server
// clock from the server's time function (clients never write "ServerData") and does the
// bookkeeping of a new clock: week, tournament level, expired recent rivals, ranking caches,
// week change. Answers that arrive after the step stopped running are dropped.
class ClockStep {
 public:
  static void Run(CloudNetwork& network, uint64_t generation);

  ClockStep() = delete;

 private:
  template <class F>
  static auto ForStep(CloudNetwork& network, uint64_t generation, F f);
  static void ReadServerData(CloudNetwork& network, const engine::DataObject& server);
  static void ReadReleaseSwitches(CloudNetwork& network, const engine::DataObject& server);
  // True when the version or status ends the request here.
  static bool EndsOnStatus(CloudNetwork& network);
  static void AskServerTime(CloudNetwork& network, uint64_t generation);
  static void Finish(CloudNetwork& network, const nlohmann::json& answer);
  static void ExpireBattleRivals(CloudNetwork& network);
};
