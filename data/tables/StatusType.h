#pragma once
#include <cstdint>

// Four status values in the order OFFENSE, DEFENSE, SPEED, JUMP: an item's bonus, or the total
// a player takes into the match.
struct StatusType {
  int32_t offense = 0;
  int32_t defense = 0;
  int32_t speed = 0;
  int32_t jump = 0;

  constexpr bool operator==(const StatusType&) const = default;
};
