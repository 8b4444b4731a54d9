#pragma once
#include <string>

#include "data/save/GameSaveDataTournament.h"

// The tournament screen's texts: the names of the three levels for the entered school's
// prefecture, and the next-cycle and next-level messages by the days elapsed and left.
class TournamentMessages {
 public:
  using TournamentType = GameSaveDataTournament::TournamentType;
  TournamentMessages() = delete;

  static std::string CheckTournamentName(TournamentType _type, int _prefecture);
  // `_daysLeft` is D (days to the next cycle).
  static std::string NewTournament(bool _alreadyFinish, const std::string& _shownName, int _daysLeft);
  // `_elapsedOverLevel` is E minus the shown level.
  static std::string NextTournament(bool _alreadyFinish, TournamentType _shown, const std::string& _nextName,
                                    int _elapsedOverLevel, int _daysLeft);

 private:
  static std::string Wait(int _daysLeft, const char* _runningText);
};
