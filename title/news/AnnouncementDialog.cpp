/*
 * Runs the open and close sequence that the announcement dialogs inherit. Opening registers a
 * layer handler, lets the subclass fill in its content, then animates; closing animates back and
 * gives up the layer entry at the end. The background's active state doubles as the open flag,
 * while isDialogAnimation holds off the return button during both animations.
 */
#include "title/news/AnnouncementDialog.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"

void AnnouncementDialog::Open() {
  if (IsOpen()) return;
  OpenLayer();
  // Runs while the body is still hidden, so a subclass can change texts and icons unseen.
  PrepareOpen();
  isDialogAnimation = true;
  // From here IsOpen() is true, and a second Open() returns at once.
  backGround->gameObject().SetActive(true);
  // With the default OPEN_TIME of 0.5 the background is fully dimmed after 0.25 seconds, halfway
  // through the body's scaling.
  FadeBackground(FADE_ALPHA, OPEN_TIME * 0.5f);
  engine::Tween::Stop(*dialog);
  dialog->transform().SetLocalScale({0, 0, 1});
  dialog->SetActive(true);
  engine::Ref<AnnouncementDialog> self(*this);
  engine::Tween::ScaleTo(*dialog, {1, 1, 1}, engine::Axes::XY)
      .Time(OPEN_TIME)
      .IgnoreTimeScale()
      .Ease(engine::EaseType::easeOutBack)
      .OnComplete([self] {
        if (self) self->OpenComplete();
      });
  SwitchLight(true);
}

// Checks nothing itself; ClickReturnButton holds the guards. IsOpen() stays true until
// CloseComplete, so an Open() during the closing animation has no effect.
void AnnouncementDialog::Close() {
  isDialogAnimation = true;
  FadeBackground(0.0f, OPEN_TIME);
  engine::Tween::Stop(*dialog);
  dialog->transform().SetLocalScale({1, 1, 1});
  engine::Ref<AnnouncementDialog> self(*this);
  engine::Tween::ScaleTo(*dialog, {0, 0, 1}, engine::Axes::XY)
      .Time(OPEN_TIME)
      .IgnoreTimeScale()
      .Ease(engine::EaseType::easeInBack)
      .OnComplete([self] {
        if (self) self->CloseComplete();
      });
}

void AnnouncementDialog::CloseComplete() {
  backGround->gameObject().SetActive(false);
  isDialogAnimation = false;
  SwitchLight(false);
  if (auto manager = SceneManager::Instance()) manager->CloseComplete();
}

void AnnouncementDialog::ClickReturnButton() {
  if (IsActive() && IsOpen() && !isDialogAnimation) Close();
}

void AnnouncementDialog::LayerEnd(SceneManager::LayerCloseType) { ClickReturnButton(); }

bool AnnouncementDialog::IsOpen() const { return backGround && backGround->gameObject().activeSelf(); }

// True while this dialog's own handler is the current layer entry. With another dialog on top, or
// no SceneManager, the return button does nothing.
bool AnnouncementDialog::IsActive() {
  auto manager = SceneManager::Instance();
  return manager && manager->GetNowLayerCloseCallBack() == Handler();
}

void AnnouncementDialog::OpenLayer() {
  if (auto manager = SceneManager::Instance()) manager->AddNowLayerCloseCallBack(Handler());
}

void AnnouncementDialog::FadeBackground(float alpha, float seconds) {
  engine::GameObject& back = backGround->gameObject();
  // Stops a fade still in progress, so that two tweens do not write the same colour.
  engine::Tween::Stop(back);
  colorTemp = backGround->Color();
  // Keeps the current red, green and blue, so the tween changes nothing but the opacity.
  colorTemp.a = alpha;
  engine::Ref<SpriteController> target = backGround;
  engine::Tween::ColorTo(back, [target] { return target ? target->Color() : engine::Color(); },
                         [target](engine::Color c) {
                           if (target) target->SetColor(c);
                         },
                         colorTemp)
      .Time(seconds)
      .IgnoreTimeScale();
}

void AnnouncementDialog::SwitchLight(bool on) {
  if (directionalLight) directionalLight->SetActive(on);
}
