/*
 * Applies the start flag to its object's active state on start.
 */
#include "framework/effects/GameObjectController.h"

#include "engine/core/GameObject.h"

void GameObjectController::Start() { gameObject().SetActive(mStartVisibleFlg); }
