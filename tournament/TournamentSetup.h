#pragma once

namespace engine {
class Engine;
}

// The tournament screen's pieces as stored templates: "TournamentBracket", "OpenProduction",
// "BattleStartProduction", "LoseProduction" and "VictoryProduction" (with its fireworks).
class TournamentSetup {
 public:
  TournamentSetup() = delete;
  static void Register(engine::Engine& engine);
};
