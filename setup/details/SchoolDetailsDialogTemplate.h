#pragma once

namespace engine {
class TemplateRegistry;
}

// Registers "Scene_SchoolDetailsDialog": the team card with its field view, its seven player
// markers and its four status gauges; and "Scene_UserSchoolDetailsDialog", the card with the
// uniform and the seven player plates that no screen opens.
void RegisterSchoolDetailsDialogTemplate(engine::TemplateRegistry& templates);
