#pragma once

namespace engine {
class Engine;
}

// The tournament screen's pieces as stored templates: "TournamentBracket", "OpenProduction",
// "BattleStartProduction", "LoseProduction", "TournamentRewardDialog" and "VictoryProduction"
// (with its fireworks and its own reward dialog), and the screen itself, "Scene_Tournament".
class TournamentSetup {
 public:
  TournamentSetup() = delete;
  static void Register(engine::Engine& engine);
};
