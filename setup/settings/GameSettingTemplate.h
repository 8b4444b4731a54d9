#pragma once

namespace engine {
class TemplateRegistry;
}

// Registers "Scene_GameSetting": the settings screen with its rows, its strength dialog and
// its ball row.
void RegisterGameSettingTemplate(engine::TemplateRegistry& templates);
