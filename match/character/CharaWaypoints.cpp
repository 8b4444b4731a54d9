/*
 * Shortens a player's route as points are reached, come close or can be bypassed, keeping the goal
 * at entry 0.
 */
#include "match/character/CharaWaypoints.h"

CharaWaypoints::Arrival CharaWaypoints::CheckArrival(engine::Vector3 position, float stopDistance) {
  if (engine::Vector3::Distance(position, Last()) > stopDistance) return Arrival::ON_THE_WAY;
  if (points.size() < 2) return Arrival::ARRIVED;
  points.pop_back();
  return Arrival::DETOUR_PASSED;
}

void CharaWaypoints::PruneDetours(engine::Vector3 position, float bodySize,
                                  const std::function<bool(engine::Vector3)>& isClear) {
  // Runs from the back so an erase shifts no entry still to be tested, and stops before the goal.
  for (std::size_t i = points.size() - 1; i >= 1; --i) {
    if (engine::Vector3::Distance(position, points[i]) <= bodySize) points.erase(points.begin() + static_cast<long>(i));
  }
  if (points.size() < 2) return;
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (isClear(points[i])) {
      points.resize(i + 1);
      return;
    }
  }
}
