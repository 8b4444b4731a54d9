#pragma once
#include <functional>
#include <vector>

#include "engine/math/Vector3.h"

// A player's waypoint list: entry 0 is the goal of the current run, entries after it are
// detour points added on the way; the player always heads for the last entry.
class CharaWaypoints {
 public:
  enum class Arrival { ON_THE_WAY, DETOUR_PASSED, ARRIVED };

  std::vector<engine::Vector3> points{engine::Vector3{}};

  void Reset(engine::Vector3 goal) { points.assign(1, goal); }
  void SetGoal(engine::Vector3 goal) { points[0] = goal; }
  engine::Vector3 Goal() const { return points.front(); }
  engine::Vector3 Last() const { return points.back(); }
  void Append(engine::Vector3 point) { points.push_back(point); }
  std::size_t Count() const { return points.size(); }

  // Within `stopDistance` of the last entry: a detour point is passed and removed; the goal is
  // reached.
  Arrival CheckArrival(engine::Vector3 position, float stopDistance);
  // Drops detour points within a body width of the player; then, if detours remain, keeps the
  // list only up to the first entry (from the goal on) whose straight line `isClear` answers.
  void PruneDetours(engine::Vector3 position, float bodySize, const std::function<bool(engine::Vector3)>& isClear);
};
