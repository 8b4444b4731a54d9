#pragma once
#include "data/save/GameSaveDataTournament.h"
#include "data/tables/GameDataParams.h"

// The choices of a tournament match by level: the two courts, the CPU strength from the
// rival's winning percentage and the ball.
class TournamentMatchRules {
 public:
  using TournamentType = GameSaveDataTournament::TournamentType;
  using AiStrength = GameDataParams::AiStrength;
  TournamentMatchRules() = delete;

  static constexpr int STAGE_PRE1 = 5, STAGE_PRE2 = 6, STAGE_REG1 = 1, STAGE_REG2 = 4, STAGE_NAT1 = 2, STAGE_NAT2 = 3;
  static constexpr int SET_NUM_INDEX = 1;    // 3 sets
  static constexpr int POINT_INDEX = 0;      // 5 points, 3 in the last set

  // `_courtChoice` 0 or 1.
  static int Court(TournamentType _type, int _courtChoice);
  static AiStrength Strength(TournamentType _type, float _winningPercentage);
  // A random ball of the level's range.
  static int Ball(TournamentType _type);
};
