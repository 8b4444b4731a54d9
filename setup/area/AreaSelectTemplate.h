#pragma once

namespace engine {
class TemplateRegistry;
}

// Registers "Scene_AreaSelect" (the court row with its random button, arrows and decision) and
// "PreMatchLoadingPanel" (the loading panel with its gauge, roulette and start button).
void RegisterAreaSelectTemplates(engine::TemplateRegistry& templates);
