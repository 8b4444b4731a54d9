#pragma once

// Which of the tournament screen's day decisions applies after a rival fetch, from the day
// values of the server clock and the stored bookkeeping. The screen carries out the row.
class TournamentDayRule {
 public:
  TournamentDayRule() = delete;

  enum class Row {
    MISSED_DAY,          // forfeit the unfinished bracket
    FINAL_UNPROCESSED,   // the won final waits for its processing: next tournament
    PASSED_NEXT_LEVEL,   // the following level's day has passed too
    NEW_CYCLE,           // reset everything, open today
    ELIMINATED,          // the next-cycle message
    NEXT_LEVEL,          // the next level opens
    FINISHED_TODAY,      // the next-level message
    IN_PROGRESS,
  };

  struct DayState {
    bool newDay = false;
    bool cycleOver = false;
    bool taking = false;      // taking part
    bool eliminated = false;
    bool finalDecided = false;
    bool finalProcessed = false;
  };

  static Row Decide(const DayState& _state);
};
