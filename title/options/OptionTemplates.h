#pragma once
#include "engine/core/Engine.h"

// The options dialog template "OptionDialog".
void RegisterOptionTemplates(engine::Engine& engine);
