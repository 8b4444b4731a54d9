/*
 * Measures how crowded the court is, so that open cells can be found. AddChara stamps players into
 * a grid and adds to what is already there, so a grid being refilled needs Clear first.
 * FindSpaceCells then sums two grids over a window and returns the lightest cells.
 */
#include "match/ai/CharaDistribution.h"

#include <algorithm>
#include <cstdlib>

namespace {

// The window [from, to] moved back inside [0, size - 1].
std::pair<int, int> ShiftInside(int from, int to, int size) {
  if (from < 0) {
    to -= from;
    from = 0;
  }
  // A window wider than the grid ends up covering all of it: -2 to 30 over 25 columns gives 0 to
  // 24.
  if (to > size - 1) {
    from -= to - (size - 1);
    to = size - 1;
  }
  return {std::max(from, 0), to};
}

}  // namespace

int CharaDistribution::Get(int column, int row) const {
  return Inside(column, row) ? cells[static_cast<std::size_t>(row * SPLIT_NUM_X + column)] : 0;
}

void CharaDistribution::AddChara(Cell cell) {
  for (int dc = -SPREAD; dc <= SPREAD; ++dc) {
    for (int dr = -SPREAD; dr <= SPREAD; ++dr) {
      int column = cell.first + dc, row = cell.second + dr;
      if (!Inside(column, row)) continue;
      // The farther axis decides the weight: offset (2, -1) adds 4 - 2 = 2.
      cells[static_cast<std::size_t>(row * SPLIT_NUM_X + column)] += SPREAD + 1 - std::max(std::abs(dc), std::abs(dr));
    }
  }
}

CharaDistribution::Cell CharaDistribution::CellOf(engine::Vector3 posPer) {
  // The cast drops the fraction: x 0 gives 12.5, so column 12.
  return {static_cast<int>((posPer.x + 0.5f) / (1.0f / SPLIT_NUM_X)), static_cast<int>(posPer.z / (1.0f / SPLIT_NUM_Y))};
}

std::vector<CharaDistribution::Cell> CharaDistribution::FindSpaceCells(const CharaDistribution& a, const CharaDistribution& b,
                                                                       Cell centre, int xRangeMin, int xRangeMax,
                                                                       int yRangeMin, int yRangeMax) {
  auto [c0, c1] = ShiftInside(centre.first + xRangeMin, centre.first + xRangeMax, SPLIT_NUM_X);
  auto [r0, r1] = ShiftInside(centre.second + yRangeMin, centre.second + yRangeMax, SPLIT_NUM_Y);
  std::vector<Cell> best;
  int bestWeight = FULL_WEIGHT + 1;
  for (int column = c0; column <= c1; ++column) {
    for (int row = r0; row <= r1; ++row) {
      int weight = a.Get(column, row) + b.Get(column, row);
      if (weight > FULL_WEIGHT || weight > bestWeight) continue;
      // A lighter cell discards the earlier ties. The result is empty when every cell weighs over
      // 99.
      if (weight < bestWeight) best.clear();
      bestWeight = weight;
      best.emplace_back(column, row);
    }
  }
  return best;
}
