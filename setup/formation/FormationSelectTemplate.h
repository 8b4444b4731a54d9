#pragma once
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

// Builds the FORMATION_SELECT screen's objects under its screen object.
void BuildFormationSelectTemplate(engine::GameObject& screen);
// The grid button template "FormationSelectBtn".
void RegisterFormationSelectBtnTemplate(engine::Engine& engine);
