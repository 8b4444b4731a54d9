#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "framework/screens/SceneManager.h"
#include "framework/widgets/SpriteController.h"

// The one design of the title's announcement pop-ups: it opens itself on its first frame,
// fades its background in and scales its body in on unscaled time, switches its light on, and
// closes on its return button or the back key, popping its layer entry. Unlike the shared
// pop-up base, openness is the background's state and the closed body stays active, scaled to 0.
class AnnouncementDialog : public engine::Component {
 public:
  void Start() override { Open(); }

  void Open();
  void Close();
  void ClickReturnButton();
  void LayerEnd(SceneManager::LayerCloseType _closeType);
  bool IsOpen() const;
  bool IsActive();
  bool IsDialogAnimation() const { return isDialogAnimation; }

  // Scene data.
  engine::Ref<SpriteController> backGround;
  engine::Ref<engine::GameObject> dialog;
  float OPEN_TIME = 0.5f;
  float FADE_ALPHA = 0.5f;
  engine::Ref<engine::GameObject> directionalLight;

 protected:
  // What a dialog fills in before it shows.
  virtual void PrepareOpen() {}

 private:
  SceneManager::LayerClose Handler() { return SceneManager::LayerClose(this, &AnnouncementDialog::LayerEnd); }
  void OpenLayer();
  void FadeBackground(float alpha, float seconds);
  void SwitchLight(bool on);
  void OpenComplete() { isDialogAnimation = false; }
  void CloseComplete();

  engine::Color colorTemp;
  bool isDialogAnimation = false;
};
