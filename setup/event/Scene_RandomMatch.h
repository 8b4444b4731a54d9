#pragma once
#include "setup/common/SetupScreen.h"

// The random match of the event menu. Matching with strangers is not held in this game, so the
// screen says so and leaves the way it came: its button and the back key return to the event
// menu. It is a screen of its own so that the menu's button never leads nowhere.
class Scene_RandomMatch : public SetupScreen {
 public:
  static constexpr const char* NOT_HELD_MESSAGE = "ランダムマッチは\n現在開催されていません";

  void ClickReturnBtn();
  void LayerEnd(SceneManager::LayerCloseType _closeType) override;

 protected:
  AudioManager::BGM_INDEX Music() const override { return AudioManager::BGM_INDEX::MENU; }
  void Show() override;
};
