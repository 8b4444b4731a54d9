#pragma once
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

// Builds the UNIFORM_SELECT screen's objects under its screen object.
void BuildUniformSelectTemplate(engine::GameObject& screen);
// The grid button template "UniformSelectBtn".
void RegisterUniformSelectBtnTemplate(engine::Engine& engine);
