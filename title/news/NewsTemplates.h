#pragma once
#include "engine/core/Engine.h"

// Every announcement's dialog template, and the apology dialog's.
void RegisterNewsTemplates(engine::Engine& engine);
