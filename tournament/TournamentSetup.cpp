/*
 * Hands the builder functions to the engine's template registry, each under the string that names
 * its template. It has to run after the framework's own registration, because the last entry takes
 * over a name already in use there.
 */
#include "tournament/TournamentSetup.h"

#include "engine/core/Engine.h"
#include "tournament/bracket/BracketTemplate.h"
#include "tournament/productions/ProductionTemplates.h"
#include "tournament/rewards/RewardDialogTemplate.h"
#include "tournament/screen/TournamentScreenTemplate.h"

void TournamentSetup::Register(engine::Engine& engine) {
  // The names are plain strings, so renaming one means changing its users too.
  engine.templates().Register("TournamentBracket", BuildTournamentBracket);
  engine.templates().Register("OpenProduction", BuildOpenProduction);
  engine.templates().Register("BattleStartProduction", BuildBattleStartProduction);
  engine.templates().Register("LoseProduction", BuildLoseProduction);
  engine.templates().Register("TournamentRewardDialog", BuildTournamentRewardDialog);
  engine.templates().Register("VictoryProduction", BuildVictoryProduction);
  // Replaces the placeholder the framework registered for the screen.
  engine.templates().Register("Scene_Tournament", BuildTournamentScreen);
}
