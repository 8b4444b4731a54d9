/*
 * Checks the grid of 25 columns and 41 rows that measures how crowded the court is. AddChara adds
 * a weight around each player, CellOf turns a position into a cell, and FindSpaceCells returns the
 * cells of a window where the weights of two grids add up to the least.
 */
#include "match/ai/CharaDistribution.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Cell = CharaDistribution::Cell;

TEST(CharaDistributionTest, APlayerAddsAPyramidFromFourDownToOneInsideTheGrid) {
  CharaDistribution grid;
  grid.AddChara({12, 20});
  // The weight is 4 less the larger of the column and row distances: (10, 22) is 2 away both ways
  // and gets 2.
  EXPECT_EQ(grid.Get(12, 20), 4);
  EXPECT_EQ(grid.Get(13, 19), 3);
  EXPECT_EQ(grid.Get(10, 22), 2);
  EXPECT_EQ(grid.Get(15, 17), 1);
  EXPECT_EQ(grid.Get(16, 20), 0);
  // At a corner the cells beyond the edge are left out and the rest still add.
  CharaDistribution corner;
  // Players on the same cell add up: 4 + 4 in the corner, 1 + 1 at (3, 3).
  corner.AddChara({0, 0});
  corner.AddChara({0, 0});
  EXPECT_EQ(corner.Get(0, 0), 8);
  EXPECT_EQ(corner.Get(3, 3), 2);
  EXPECT_EQ(corner.Get(-1, 0), 0);
}

TEST(CharaDistributionTest, CellsAreCountedFromTheLeftEdgeAndTheEndLine) {
  EXPECT_EQ(CharaDistribution::CellOf({0.0f, 0.0f, 0.0f}), Cell(12, 0));
  EXPECT_EQ(CharaDistribution::CellOf({-0.5f, 0.0f, 0.5f}), Cell(0, 20));
  EXPECT_EQ(CharaDistribution::CellOf({0.49f, 0.0f, 0.99f}), Cell(24, 40));
}

TEST(CharaDistributionTest, TheFreeSpaceSearchFindsTheLeastCrowdedCellsOfBothTeams) {
  CharaDistribution a, b;
  a.AddChara({5, 5});
  b.AddChara({8, 5});
  // Window columns 4..9, row 5 only: the emptiest cells lie between and beyond the two players.
  auto cells = CharaDistribution::FindSpaceCells(a, b, {6, 5}, -2, 3, 0, 0);
  ASSERT_FALSE(cells.empty());
  // Over columns 4 to 9 the sums are 3, 5, 5, 5, 5, 3, so columns 4 and 9 tie and both are
  // returned.
  int best = a.Get(cells[0].first, cells[0].second) + b.Get(cells[0].first, cells[0].second);
  for (int column = 4; column <= 9; ++column) EXPECT_LE(best, a.Get(column, 5) + b.Get(column, 5));
  for (Cell cell : cells) EXPECT_EQ(a.Get(cell.first, cell.second) + b.Get(cell.first, cell.second), best);
}

TEST(CharaDistributionTest, AWindowStickingOutIsMovedBackInsideTheGrid) {
  CharaDistribution a, b;
  // Columns -3 to 1 move right by three and rows 39 to 42 back by two; the window keeps its size.
  auto cells = CharaDistribution::FindSpaceCells(a, b, {0, 40}, -3, 1, -1, 2);
  // Five columns and four rows, all empty, all inside.
  EXPECT_EQ(cells.size(), 20u);
  for (Cell cell : cells) {
    EXPECT_GE(cell.first, 0);
    EXPECT_LE(cell.first, 4);
    EXPECT_GE(cell.second, 37);
    EXPECT_LE(cell.second, 40);
  }
}

TEST(CharaDistributionTest, ACellAboveTheFullWeightNeverQualifies) {
  CharaDistribution a, b;
  // 25 players of weight 4 make 100. With a window of one cell nothing else can be chosen, so
  // callers must expect an empty result.
  for (int i = 0; i < 25; ++i) a.AddChara({2, 2});
  EXPECT_EQ(a.Get(2, 2), 100);
  EXPECT_TRUE(CharaDistribution::FindSpaceCells(a, b, {2, 2}, 0, 0, 0, 0).empty());
}

}  // namespace
