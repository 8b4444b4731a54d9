#pragma once
#include "engine/core/Engine.h"

// The calendar "LoginBonusDialog" with its reward pop-up, and its two cell templates.
void RegisterLoginBonusTemplates(engine::Engine& engine);
