#pragma once
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

// Builds the BALL_SELECT screen's objects under its screen object.
void BuildBallSelectTemplate(engine::GameObject& screen);
// The grid button template "BallSelectBtn".
void RegisterBallSelectBtnTemplate(engine::Engine& engine);
