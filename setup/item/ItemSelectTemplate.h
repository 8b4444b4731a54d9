#pragma once
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

// Builds the ITEM_SELECT screen's objects under its screen object.
void BuildItemSelectTemplate(engine::GameObject& screen);
// The grid button template "ItemSelectBtn".
void RegisterItemSelectBtnTemplate(engine::Engine& engine);
