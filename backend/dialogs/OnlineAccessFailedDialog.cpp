/*
 * Opens and closes the failure panel with a scale tween, using delayed calls for what must follow
 * it. The type stored by Show decides at the end, in HideInvoke, whether the move to the title
 * runs.
 */
#include "backend/dialogs/OnlineAccessFailedDialog.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "framework/audio/AudioManager.h"
#include "framework/core/TimeScaleOwner.h"

namespace {
void ScaleFrame(engine::GameObject& frame, float to) {
  engine::Tween::ScaleTo(frame, {to, to, 1.0f}, engine::Axes::XY)
      .Time(OnlineAccessFailedDialog::SCALE_TIME)
      .Ease(engine::EaseType::easeOutQuad);
}
}  // namespace

void OnlineAccessFailedDialog::Show(FAILED_TYPE type) {
  FailedType = type;
  if (dialog) dialog->SetActive(true);
  if (frame) {
    // Ends a closing tween still in progress, which would otherwise pull the scale back to zero.
    engine::Tween::Stop(*frame);
    engine::Vector3 scale = frame->transform().localScale();
    frame->transform().SetLocalScale({0.0f, 0.0f, scale.z});
    ScaleFrame(*frame, 1.0f);
  }
  // The delay equals SCALE_TIME, so the freeze comes when the panel has had its time to open.
  if (type == FAILED_TYPE::DISCONNECT) Invoke("ShowInvoke", SHOW_INVOKE_TIME, [this] { ShowInvoke(); });
}

void OnlineAccessFailedDialog::ShowInvoke() { TimeScaleOwner::Hold(TimeScaleOwner::Reason::FREEZE, 0.0f); }

// Only the freeze this dialog holds ends here: a pause another part holds stays.
void OnlineAccessFailedDialog::ClickHide() {
  TimeScaleOwner::Release(TimeScaleOwner::Reason::FREEZE);
  if (auto audio = AudioManager::Instance()) audio->SePlay(AudioManager::SE_INDEX::BUTTON_COMMON);
  Hide();
}

void OnlineAccessFailedDialog::Hide() {
  if (frame) {
    engine::Tween::Stop(*frame);
    ScaleFrame(*frame, 0.0f);
  }
  // At 0.3 against a 0.2 tween, the panel has shrunk before it is switched off.
  Invoke("HideInvoke", HIDE_INVOKE_TIME, [this] { HideInvoke(); });
}

void OnlineAccessFailedDialog::HideInvoke() {
  if (dialog) dialog->SetActive(false);
  if (FailedType != FAILED_TYPE::NONE && sceneOnline) sceneOnline();
}

bool OnlineAccessFailedDialog::IsOpen() const { return dialog && dialog->activeSelf(); }
