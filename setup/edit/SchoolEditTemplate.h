#pragma once
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

// Builds the SCHOOL_EDIT screen's objects under its screen object.
void BuildSchoolEditTemplate(engine::GameObject& screen);
// The stored plate template "CharacterDataPlate" the editor makes its seven plates from.
void RegisterCharacterDataPlateTemplate(engine::Engine& engine);
