#pragma once
#include "engine/core/Component.h"
#include "framework/screens/SceneManager.h"

// The pause screen, so far the least a match needs of it: opening stops the match frame and
// takes the layer; the back key closes it again. Its panel and buttons come with the screen.
class PauseManager : public engine::Component {
 public:
  void Open();
  void Close();
  bool IsShow() const { return isShow_; }

 private:
  void LayerEnd(SceneManager::LayerCloseType _closeType);
  bool isShow_ = false;
};
