/*
 * Handles a pop-up hint that pulses while it fades away, and an options dialog that is built on
 * demand and destroyed after closing. Both are held in Refs that are cleared on destruction, so
 * repeated calls find either a live object or nothing.
 */
#include "title/options/OptionButton.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/sprite/Sprite.h"
#include "engine/tween/Tween.h"
#include "framework/screens/SceneManager.h"
#include "framework/widgets/TitleWidgets.h"

void OptionButton::PopAnimation() {
  if (!pop_auto) return;
  auto* sprite = pop_auto->GetComponent<engine::Sprite>();
  engine::Ref<engine::Sprite> target(sprite);
  engine::Ref<OptionButton> self(*this);
  // The fade's completion is what removes the hint; without a sprite there is no fade, and the
  // hint keeps pulsing until DestroyPop() is called.
  if (sprite) {
    engine::Tween::ColorTo(*pop_auto, [target] { return target ? target->color() : engine::Color(); },
                           [target](engine::Color c) {
                             if (target) target->SetColor(c);
                           },
                           engine::Color(1, 1, 1, 0))
        .Delay(POP_FADE_DELAY)
        .Time(POP_FADE_TIME)
        .OnComplete([self] {
          if (self) self->DestroyPop();
        });
  }
  // Runs alongside the fade and loops without end, so DestroyPop() has to stop it.
  engine::Tween::ScaleTo(*pop_auto, {1.1f, 1.1f, 1}, engine::Axes::XY)
      .Time(1.0f)
      .Ease(engine::EaseType::easeInOutSine)
      .Loop(engine::LoopType::PingPong);
}

void OptionButton::DestroyPop() {
  if (!pop_auto) return;
  engine::Tween::Stop(*pop_auto);
  gameObject().engine().Destroy(pop_auto.get());
  pop_auto.Reset(nullptr);
}

void OptionButton::OpenDialog() {
  auto manager = SceneManager::Instance();
  // Ignores the tap while the scene manager reports a fade.
  if (manager && manager->GetFadeFlg()) return;
  // An existing dialog is reused, so repeated taps do not stack copies.
  if (!dialog) {
    engine::GameObject* built = gameObject().engine().templates().Instantiate(dialogTemplate, dialogAnchor.get());
    dialog.Reset(built ? built->GetComponent<OptionDialog>() : nullptr);
  }
  // Reached without a dialog when the template is missing or lacks an OptionDialog; no sound plays
  // then.
  if (!dialog) return;
  dialog->OpenDialog();
  engine::Ref<OptionButton> self(*this);
  dialog->OnCloseComplete = [self] {
    if (self) self->Close();
  };
  PlayButtonSound();
}

void OptionButton::Close() {
  if (!dialog) return;
  engine::Tween::Stop(dialog->gameObject(), true);
  gameObject().engine().Destroy(&dialog->gameObject());
  // Clearing the Ref makes the next OpenDialog() build a fresh dialog.
  dialog.Reset(nullptr);
}
