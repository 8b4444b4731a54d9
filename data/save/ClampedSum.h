#pragma once
#include <algorithm>
#include <cstdint>

// Sums in 64 bits and clamps, so no amount can wrap a stored count around.
inline int ClampedSum(int value, int amount, int min = INT32_MIN, int max = INT32_MAX) {
  int64_t sum = static_cast<int64_t>(value) + static_cast<int64_t>(amount);
  return static_cast<int>(std::clamp<int64_t>(sum, min, max));
}
