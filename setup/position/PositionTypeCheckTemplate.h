#pragma once
#include "engine/core/GameObject.h"

// Builds the POSITION_TYPE_CHECK screen's objects under its screen object.
void BuildPositionTypeCheckTemplate(engine::GameObject& screen);
