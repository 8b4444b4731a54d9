/*
 * Pairs the game pause with a close callback on the current layer. isShow_ makes repeated Open or
 * Close calls do nothing, and both ways of closing end in Close.
 */
#include "match/seams/PauseManager.h"

#include "framework/core/StateBaseClass.h"

void PauseManager::Open() {
  if (isShow_) return;
  isShow_ = true;
  StateBaseClass::SetPauseFlg(StateBaseClass::PAUSE_LEVEL::GAME);
  if (auto manager = SceneManager::Instance())
    manager->AddNowLayerCloseCallBack(SceneManager::LayerClose(this, &PauseManager::LayerEnd));
}

void PauseManager::Close() {
  if (!isShow_) return;
  isShow_ = false;
  StateBaseClass::SetPauseFlg(StateBaseClass::PAUSE_LEVEL::NONE);
  auto manager = SceneManager::Instance();
  // The layer is completed only while its callback is still this screen's own.
  if (manager && manager->GetNowLayerCloseCallBack() == SceneManager::LayerClose(this, &PauseManager::LayerEnd))
    manager->CloseComplete();
}

void PauseManager::LayerEnd(SceneManager::LayerCloseType) { Close(); }
