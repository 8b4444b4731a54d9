#pragma once
#include "engine/core/Component.h"
#include "framework/screens/SceneManager.h"

// A screen with nothing but its layer: what a screen template holds until its own screen is
// built. It pushes its layer when enabled, like every screen.
class PlaceholderScreen : public engine::Component {
 public:
  void OnEnable() override { OpenLayer(); }

  void OpenLayer();
  bool IsActive();
  void LayerEnd(SceneManager::LayerCloseType _closeType);
  int BackKeyCount() const { return backKeyCount_; }

 private:
  int backKeyCount_ = 0;
};
