/*
 * Checks which row TournamentDayRule::Decide picks for a set of hand-built day states. Some states
 * could fit more than one row, so the table fixes the order of the checks as well as their
 * results. An undecided bracket on a new day gives MISSED_DAY even when the cycle is over, and a
 * finished cycle gives NEW_CYCLE even to an eliminated player.
 */
#include "tournament/screen/TournamentDayRule.h"

#include <gtest/gtest.h>

namespace {

using Row = TournamentDayRule::Row;
using State = TournamentDayRule::DayState;

TEST(TournamentDayRuleTest, TheFirstMatchingRowWins) {
  struct Case {
    const char* what;
    // Filled by position, so the flags in each case must keep the order named above the table.
    State state;
    Row row;
  };
  // newDay, cycleOver, taking, eliminated, finalDecided, finalProcessed
  const Case cases[] = {
      {"missed a day mid-bracket", {true, false, true, false, false, false}, Row::MISSED_DAY},
      {"missed days past the cycle mid-bracket", {true, true, true, false, false, false}, Row::MISSED_DAY},
      {"won final not yet processed", {true, false, true, false, true, false}, Row::FINAL_UNPROCESSED},
      {"cycle over while still in", {true, true, true, false, true, true}, Row::PASSED_NEXT_LEVEL},
      {"cycle over, eliminated", {true, true, false, true, false, false}, Row::NEW_CYCLE},
      {"cycle over, never entered (first visit)", {true, true, false, false, false, false}, Row::NEW_CYCLE},
      {"new day, eliminated", {true, false, false, true, true, true}, Row::ELIMINATED},
      {"new day, never entered", {true, false, false, false, false, false}, Row::NEW_CYCLE},
      {"new day after a won final", {true, false, true, false, true, true}, Row::NEXT_LEVEL},
      {"same day, eliminated", {false, false, false, true, false, false}, Row::ELIMINATED},
      {"same day, final won and processed", {false, false, true, false, true, true}, Row::FINISHED_TODAY},
      {"same day, bracket running", {false, false, true, false, false, false}, Row::IN_PROGRESS},
      {"same day, final decided but waiting", {false, false, true, false, true, false}, Row::IN_PROGRESS},
  };
  // EXPECT lets the later cases run after a mismatch, and the label tells which state failed.
  for (const Case& c : cases) EXPECT_EQ(TournamentDayRule::Decide(c.state), c.row) << c.what;
}

}  // namespace
