#pragma once
#include "engine/core/Engine.h"

// Registers the stored templates "PointGetManager" (the free-points dialog) and
// "PointGetProduction" (the point-gain label), and connects the screen build's production
// reset and the advert manager's offerwall production to them.
void RegisterPointGetTemplates(engine::Engine& engine);
