/*
 * Checks the list of points a player walks to, which holds the goal first and detour points after
 * it. The last entry is the one walked to next: reaching a detour removes it, while reaching the
 * goal keeps it. PruneDetours shortens the list, either because a detour is too close or because
 * an earlier entry is already clear.
 */
#include "match/character/CharaWaypoints.h"

#include <gtest/gtest.h>

namespace {

using Arrival = CharaWaypoints::Arrival;
using engine::Vector3;

TEST(CharaWaypointsTest, ReachingADetourPointPassesItReachingTheGoalArrives) {
  CharaWaypoints list;
  list.Reset({0.0f, 0.0f, 5.0f});
  list.Append({1.0f, 0.0f, 2.0f});
  EXPECT_EQ(list.CheckArrival({0.0f, 0.0f, 0.0f}, 0.1f), Arrival::ON_THE_WAY);
  EXPECT_EQ(list.CheckArrival({1.0f, 0.0f, 1.95f}, 0.1f), Arrival::DETOUR_PASSED);
  EXPECT_EQ(list.Count(), 1u);
  EXPECT_EQ(list.CheckArrival({0.0f, 0.0f, 4.95f}, 0.1f), Arrival::ARRIVED);
  EXPECT_EQ(list.Count(), 1u);  // the goal stays
}

TEST(CharaWaypointsTest, DetourPointsWithinABodyWidthAreDropped) {
  CharaWaypoints list;
  list.Reset({0.0f, 0.0f, 9.0f});
  list.Append({0.3f, 0.0f, 0.0f});
  list.Append({0.0f, 0.0f, 0.5f});
  // Both detours are under 0.6 from the origin, at 0.3 and 0.5, so they go though nothing is
  // clear.
  list.PruneDetours({}, 0.6f, [](Vector3) { return false; });
  EXPECT_EQ(list.Count(), 1u);
  EXPECT_EQ(list.Goal(), (Vector3{0.0f, 0.0f, 9.0f}));
}

TEST(CharaWaypointsTest, TheListIsCutAfterTheFirstClearEntryFromTheGoalOn) {
  const Vector3 goal{0, 0, 9}, a{3, 0, 3}, b{2, 0, 5};
  struct Case {
    Vector3 clear;  // the one entry with a clear line
    std::size_t count;
  };
  // With a clear, the list goal, a, b becomes goal, a.
  for (Case c : {Case{goal, 1}, Case{a, 2}, Case{b, 3}}) {
    CharaWaypoints list;
    list.Reset(goal);
    list.Append(a);
    list.Append(b);
    list.PruneDetours({}, 0.6f, [&](Vector3 p) { return p == c.clear; });
    EXPECT_EQ(list.Count(), c.count);
    EXPECT_EQ(list.Last(), c.clear);
  }
  // Nothing clear: nothing is removed.
  CharaWaypoints list;
  list.Reset(goal);
  list.Append(a);
  list.PruneDetours({}, 0.6f, [](Vector3) { return false; });
  EXPECT_EQ(list.Count(), 2u);
}

}  // namespace
