#pragma once

namespace engine {
class TemplateRegistry;
}

// Registers "Scene_AreaSelect" (the court row with its random button, arrows and decision) and
// "TurnOrderRouletteManager" (the turn-order roulette that the advert manager's pre-match loading
// panel builds into itself, so it must be registered before the advert manager is built).
void RegisterAreaSelectTemplates(engine::TemplateRegistry& templates);
