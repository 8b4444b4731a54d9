/*
 * Returns to the event menu by button, if the screen is active, or by LayerEnd, without that test
 * or the sound.
 */
#include "setup/event/Scene_RandomMatch.h"

void Scene_RandomMatch::Show() { ShowBottomBanner(); }

void Scene_RandomMatch::ClickReturnBtn() {
  if (!IsActive()) return;
  MoveScene(SceneManager::SceneType::EVENT_SELECT);
  ButtonSe();
}

void Scene_RandomMatch::LayerEnd(SceneManager::LayerCloseType) { MoveScene(SceneManager::SceneType::EVENT_SELECT); }
