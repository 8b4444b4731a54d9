#pragma once

namespace engine {
class TemplateRegistry;
}

// Registers "Scene_SchoolEditSelect": four team cards with their dressed characters, the fifth
// slot for a generated team, the side markers and buttons, the prompts and the watching mode.
void RegisterSchoolEditSelectTemplate(engine::TemplateRegistry& templates);
