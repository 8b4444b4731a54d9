#pragma once
#include "engine/core/Component.h"
#include "framework/audio/AudioManager.h"
#include "framework/screens/SceneManager.h"

// What every setup screen does the same way: each showing starts its music unless that track
// already plays, pushes its own close handler and resets its view; hiding cancels its pending
// delayed calls. A screen is active while its own handler is the top of the layer stack.
class SetupScreen : public engine::Component {
 public:
  void OnEnable() override;
  void OnDisable() override;

  bool IsActive() const;
  // The back key; also what the layer stack calls.
  virtual void LayerEnd(SceneManager::LayerCloseType _closeType) = 0;

 protected:
  virtual AudioManager::BGM_INDEX Music() const = 0;
  // Runs after the close handler is pushed, each time the screen is shown.
  virtual void Show() = 0;

  static void ButtonSe();
  static void MoveScene(SceneManager::SceneType _scene);
  // The bottom banner. (The advert manager has no interstitial yet.)
  static void ShowBottomBanner();
  static bool CheckPrevScene(SceneManager::SceneType _scene);
  // The match after the pre-match loading panel: the loading picture's text hidden, MAIN_GAME.
  static void StartMainGame();

 private:
  void OnLayerClose(SceneManager::LayerCloseType _closeType) { LayerEnd(_closeType); }
  SceneManager::LayerClose Handler() { return SceneManager::LayerClose(this, &SetupScreen::OnLayerClose); }
};
