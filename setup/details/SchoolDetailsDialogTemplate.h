#pragma once

namespace engine {
class TemplateRegistry;
}

// Registers "Scene_SchoolDetailsDialog": the team card with its field view, its seven player
// markers and its four status gauges.
void RegisterSchoolDetailsDialogTemplate(engine::TemplateRegistry& templates);
