#pragma once
#include <cstdint>
#include <memory>

#include <nlohmann/json_fwd.hpp>

namespace engine {
class DataObject;
}
class StepHub;
struct TeamData;

// The two steps of a battle result, BATTLE_MY_RESULT and then BATTLE_RIVAL_RESULT. The server's
// `battleResult` function writes both schools' records (counters, points, derived totals, win
// times, the roll-over of a past week's record) once per battle id; the client sends no
// counters. Each step sends the result under the battle id of the rival search and reads back
// its own record: the own one into `myObject`, `myData` and `myWeeklyData`, the rival's into
// `rivalObject` and `rivalData`. A step whose side is already confirmed for this battle id
// ends SUCCESS without a call, so a retry repeats only what is not done.
class BattleResultStep {
 public:
  static void BattleMyResultAsync(StepHub& hub, uint64_t generation);
  static void BattleRivalResultAsync(StepHub& hub, uint64_t generation);

  BattleResultStep() = delete;

 private:
  enum class Side { MY, RIVAL };

  static void Send(StepHub& hub, uint64_t generation, Side side);
  static void ReadBack(StepHub& hub, Side side, const nlohmann::json& answer);
  static void TakeRecord(const engine::DataObject& record, std::shared_ptr<engine::DataObject>& held, TeamData& team);
  static void AddBattleRival(StepHub& hub);
};
