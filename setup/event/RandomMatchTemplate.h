#pragma once

namespace engine {
class TemplateRegistry;
}

// Registers "Scene_RandomMatch": the headline, the not-held notice and the return button.
void RegisterRandomMatchTemplate(engine::TemplateRegistry& templates);
