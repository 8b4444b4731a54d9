/*
 * Pushes a close handler that identifies this screen as the top layer and counts back key presses;
 * the handler does not pop the layer, so it stays on the stack.
 */
#include "framework/screens/PlaceholderScreen.h"

void PlaceholderScreen::OpenLayer() {
  if (auto manager = SceneManager::Instance())
    manager->AddNowLayerCloseCallBack(SceneManager::LayerClose(this, &PlaceholderScreen::LayerEnd));
}

bool PlaceholderScreen::IsActive() {
  auto manager = SceneManager::Instance();
  return manager && manager->GetNowLayerCloseCallBack() == SceneManager::LayerClose(this, &PlaceholderScreen::LayerEnd);
}

void PlaceholderScreen::LayerEnd(SceneManager::LayerCloseType _closeType) {
  if (_closeType == SceneManager::LayerCloseType::BACK_KEY) ++backKeyCount_;
}
