#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "framework/screens/SceneManager.h"
#include "framework/widgets/SpriteController.h"

// The base of the simple pop-ups: an optional dimmed background that fades to alpha 0.5 in
// 0.25 s (and out in 0.5 s), a panel that scales in with an overshoot and out with a pull-back
// over 0.5 s, all on unscaled time, and a layer of its own from Open to the end of the closing.
// The back key acts as the return button.
class SimpleDialogBase : public engine::Component {
 public:
  void Open();
  // Unconditional: callers test IsBtnActive first.
  void Close();
  bool IsOpen() const;
  bool IsActive();
  bool IsBtnActive();
  bool IsDialogAnimation() const { return isDialogAnimation; }
  void ClickReturnButton();
  void SetDialog(engine::GameObject* _dialog) { dialog = _dialog; }
  engine::GameObject* GetDialog() const { return dialog.get(); }
  void OpenComplete();

  // Scene data.
  engine::Ref<SpriteController> backGround;
  engine::Ref<engine::GameObject> dialog;
  float OPEN_TIME = 0.5f;
  float FADE_ALPHA = 0.5f;
  std::function<void()> OnOpenComplete;
  std::function<void()> OnCloseComplete;

 private:
  SceneManager::LayerClose Handler() { return SceneManager::LayerClose(this, &SimpleDialogBase::LayerEnd); }
  void OpenLayer();
  void LayerEnd(SceneManager::LayerCloseType _closeType);
  void CloseComplete();
  // Fades the background towards `colorTemp` over `seconds` on unscaled time.
  void FadeBackground(float seconds);

  engine::Color colorTemp;
  bool isDialogAnimation = false;
  bool addLayer = false;
};
