#pragma once
#include <array>
#include <utility>
#include <vector>

#include "engine/math/Vector3.h"

// One team's occupancy grid of the court: 25 columns across, 41 rows along, each player adding
// a little pyramid of weight (4 under it down to 1 three cells away).
class CharaDistribution {
 public:
  static constexpr int SPLIT_NUM_X = 25;
  static constexpr int SPLIT_NUM_Y = 41;
  static constexpr int SPREAD = 3;
  // A cell whose summed weight is above this is never free.
  static constexpr int FULL_WEIGHT = 99;
  using Cell = std::pair<int, int>;

  void Clear() { cells.fill(0); }
  int Get(int column, int row) const;
  // Adds one player standing in (column, row); cells outside the grid are left out.
  void AddChara(Cell cell);

  // The cell of a point given as fractions of team 0's half (x from -0.5 to 0.5).
  static Cell CellOf(engine::Vector3 posPer);
  // The least weighted cells of both grids in the window [column + xMin, column + xMax] ×
  // [row + yMin, row + yMax], the window moved back inside the grid where it sticks out.
  static std::vector<Cell> FindSpaceCells(const CharaDistribution& a, const CharaDistribution& b, Cell centre,
                                          int xRangeMin, int xRangeMax, int yRangeMin, int yRangeMax);

 private:
  static bool Inside(int column, int row) { return column >= 0 && column < SPLIT_NUM_X && row >= 0 && row < SPLIT_NUM_Y; }
  std::array<int, SPLIT_NUM_X * SPLIT_NUM_Y> cells{};
};
