#include "tournament/screen/TournamentDayRule.h"

TournamentDayRule::Row TournamentDayRule::Decide(const DayState& s) {
  if (!s.newDay) {
    if (s.eliminated) return Row::ELIMINATED;
    if (s.finalDecided && s.finalProcessed) return Row::FINISHED_TODAY;
    return Row::IN_PROGRESS;
  }
  if (s.taking && !s.eliminated && !s.finalDecided) return Row::MISSED_DAY;
  if (s.taking && s.finalDecided && !s.finalProcessed) return Row::FINAL_UNPROCESSED;
  if (s.cycleOver) return s.taking && !s.eliminated ? Row::PASSED_NEXT_LEVEL : Row::NEW_CYCLE;
  if (s.eliminated) return Row::ELIMINATED;
  // A school that never entered (the team-slot choice was left by closing the game) is not
  // promoted to the next level: it opens a new cycle.
  if (!s.taking) return Row::NEW_CYCLE;
  return Row::NEXT_LEVEL;
}
