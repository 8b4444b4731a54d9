/*
 * Shows the picture at its start height, tweens it to its end height and hides it by a timer;
 * hiding only disables the renderer.
 */
#include "match_presentation/othersport/NiceCatchUI.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "framework/audio/AudioManager.h"

void NiceCatchUI::Hide() {
  if (renderer) renderer->SetEnabled(false);
}

void NiceCatchUI::Show() {
  if (!gameObject().activeInHierarchy() || !renderer) return;
  if (auto audio = AudioManager::Instance()) audio->SePlay(AudioManager::SE_INDEX::NICE_CATCH);
  engine::GameObject& shown = renderer->gameObject();
  engine::Vector3 p = shown.transform().localPosition();
  shown.transform().SetLocalPosition({p.x, startLocalY, p.z});
  renderer->SetEnabled(true);
  engine::Tween::Stop(shown);
  engine::Tween::MoveTo(shown, {p.x, endLocalY, p.z}, engine::Axes::Y).Local().Time(MOVE_TIME).Ease(engine::EaseType::easeOutBack);
  // Without this, an earlier pop-up's timer could hide the new one before its 1.2 s are over.
  CancelInvoke("Hide");
  Invoke("Hide", SHOW_TIME, [this] { Hide(); });
}
