/*
 * Opens and closes a simple pop-up with paired tweens and keeps its layer entry in step. Open
 * pushes the entry and starts the fade and scale; OpenComplete then lets input through. The return
 * button and the back key both go through ClickReturnButton to Close, whose tween ends in
 * CloseComplete, where the objects are hidden, the layer is closed and the owner is told.
 */
#include "framework/dialogs/SimpleDialogBase.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"

void SimpleDialogBase::Open() {
  if (IsOpen()) return;
  addLayer = true;
  OpenLayer();
  isDialogAnimation = true;
  if (backGround) {
    engine::Tween::Stop(backGround->gameObject());
    // Keeps the background's own colour and changes only the alpha; FadeBackground reads the
    // result as its target, so it must be set before that call.
    colorTemp = backGround->SpriteColor();
    colorTemp.a = FADE_ALPHA;
    backGround->SetColorA(0.0f);
    backGround->gameObject().SetActive(true);
    FadeBackground(OPEN_TIME * 0.5f);
  }
  if (!dialog) return;
  engine::Tween::Stop(*dialog);
  dialog->transform().SetLocalScale({0, 0, 1});
  dialog->SetActive(true);
  engine::Tween::ScaleTo(*dialog, {1, 1, 1}, engine::Axes::XY)
      .Time(OPEN_TIME)
      .Ease(engine::EaseType::easeOutBack)
      .IgnoreTimeScale()
      .OnComplete([this] { OpenComplete(); });
}

void SimpleDialogBase::Close() {
  isDialogAnimation = true;
  if (backGround) {
    engine::Tween::Stop(backGround->gameObject());
    colorTemp = backGround->SpriteColor();
    colorTemp.a = 0.0f;
    FadeBackground(OPEN_TIME);
  }
  // Without a panel there is no scale tween to report the end, so the closing finishes at once.
  if (!dialog) {
    CloseComplete();
    return;
  }
  engine::Tween::Stop(*dialog);
  dialog->transform().SetLocalScale({1, 1, 1});
  engine::Tween::ScaleTo(*dialog, {0, 0, 1}, engine::Axes::XY)
      .Time(OPEN_TIME)
      .Ease(engine::EaseType::easeInBack)
      .IgnoreTimeScale()
      .OnComplete([this] { CloseComplete(); });
}

// Needs a background, which both callers test for. The tween's functions hold a Ref of their own
// and check it each time.
void SimpleDialogBase::FadeBackground(float seconds) {
  engine::Ref<SpriteController> target = backGround;
  engine::Tween::ColorTo(
      backGround->gameObject(), [target] { return target ? target->SpriteColor() : engine::Color::clear(); },
      [target](engine::Color c) {
        if (target) target->SetSpriteColor(c);
      },
      colorTemp)
      .Time(seconds)
      .IgnoreTimeScale();
}

bool SimpleDialogBase::IsOpen() const { return dialog && dialog->activeSelf(); }

bool SimpleDialogBase::IsActive() {
  auto manager = SceneManager::Instance();
  return manager && manager->GetNowLayerCloseCallBack() == Handler();
}

// A dialog covered by another layer is not active, so its buttons stay dead until that layer
// closes.
bool SimpleDialogBase::IsBtnActive() { return IsActive() && IsOpen() && !isDialogAnimation; }

void SimpleDialogBase::ClickReturnButton() {
  if (IsBtnActive()) Close();
}

void SimpleDialogBase::OpenComplete() {
  isDialogAnimation = false;
  if (OnOpenComplete) OnOpenComplete();
}

void SimpleDialogBase::OpenLayer() {
  if (auto manager = SceneManager::Instance()) manager->AddNowLayerCloseCallBack(Handler());
}

void SimpleDialogBase::LayerEnd(SceneManager::LayerCloseType) { ClickReturnButton(); }

void SimpleDialogBase::CloseComplete() {
  if (backGround) backGround->gameObject().SetActive(false);
  if (dialog) dialog->SetActive(false);
  isDialogAnimation = false;
  // Closes a layer only if Open added one, so Close on a dialog that was not opened leaves other
  // entries alone. This comes before OnCloseComplete, so a dialog opened from that callback pushes
  // its entry after this one has gone.
  if (addLayer) {
    if (auto manager = SceneManager::Instance()) manager->CloseComplete();
    addLayer = false;
  }
  if (OnCloseComplete) OnCloseComplete();
}
