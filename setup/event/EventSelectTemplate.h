#pragma once

namespace engine {
class TemplateRegistry;
}

// Registers "Scene_EventSelect": the three event buttons, the tournament status line and the
// return button.
void RegisterEventSelectTemplate(engine::TemplateRegistry& templates);
