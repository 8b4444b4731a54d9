#pragma once
#include "engine/core/Engine.h"

// Registers the templates of the school editor and its sub-screens (team status, position
// check, items, uniforms, formations) and of the ball choice, replacing their placeholders.
// The program calls it before the framework's scenes are registered.
void RegisterSchoolEditScreens(engine::Engine& engine);
