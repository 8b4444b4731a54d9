#pragma once
#include "data/save/GameSaveDataTournament.h"

// What winning a level's final pays, once its championship has been counted: the level's
// points, and at the national level item 21, the end of taking part and the tournament
// uniforms whose national-win need is reached and that the player does not own.
class TournamentRewards {
 public:
  TournamentRewards() = delete;
  static void Grant(GameSaveDataTournament::TournamentType _type);
};
