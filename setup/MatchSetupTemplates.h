#pragma once

namespace engine {
class Engine;
}

// Registers the match setup screens (game settings, event menu, team slots, court selection),
// the school details card with its shortcut, and the turn-order roulette of the pre-match loading
// panel. The program calls it before the framework's scenes, so these templates replace the
// placeholder screens and the advert manager's panel finds the roulette when the splash builds it.
void RegisterMatchSetupTemplates(engine::Engine& engine);
