#pragma once
#include "engine/core/GameObject.h"

// Builds the TEAM_STATUS screen's objects under its screen object.
void BuildTeamStatusTemplate(engine::GameObject& screen);
