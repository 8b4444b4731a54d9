#pragma once
#include <array>
#include <functional>

#include "data/save/GameSaveDataTournament.h"

// The level's reward dialog as the victory production uses it: opened in result form and
// asked once a frame whether it is still open. The tournament screen, which owns the dialog,
// connects both; left unconnected, the production moves straight on to the points.
struct RewardDialogSeam {
  using TournamentType = GameSaveDataTournament::TournamentType;
  // The reward points of each level, in level order.
  static constexpr std::array<int, 3> REWARD_POINT{1000, 1500, 3000};

  std::function<void(TournamentType type, bool help)> Open;
  std::function<bool()> IsOpen;

  static int RewardPoint(TournamentType type) {
    const int level = static_cast<int>(type);
    return level >= 0 && level < 3 ? REWARD_POINT[static_cast<std::size_t>(level)] : 0;
  }
};
