/*
 * Shows a pop-up pick list for one of three form fields and destroys itself when done. Show takes
 * input away from the form and records in StateType which field is being chosen; a tapped row
 * returns through ClickList, which uses StateType to pick the setter and then closes. Hide shrinks
 * the window and schedules HideInvoke, which gives the form its input back.
 */
#include "online/profile/lists/OnlineProfileList.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/sprite/TextRenderer.h"
#include "engine/tween/Tween.h"
#include "online/Scene_Online.h"
#include "online/profile/OnlineEditableDialog.h"
#include "online/profile/OnlineProfile.h"
#include "online/profile/OnlineProfileUser.h"
#include "online/profile/lists/OnlineSetProfileList.h"
#include "framework/widgets/TitleWidgets.h"

namespace {

void ScaleX(engine::GameObject& window, float from, float to) {
  engine::Vector3 scale = window.transform().localScale();
  // The start width is set at once and the tween then runs on x alone, so the window keeps its own
  // y and z scale.
  window.transform().SetLocalScale({from, scale.y, scale.z});
  engine::Tween::ScaleTo(window, {to, scale.y, scale.z}, engine::Axes::X)
      .Local()
      .Time(OnlineProfileList::POP_TIME)
      .Ease(engine::EaseType::easeOutQuad);
}

}  // namespace

void OnlineProfileList::Show(LIST_TYPE index) {
  PlayButtonSound();
  if (onlineProfile) onlineProfile->Interactable(false);
  StateType = index;
  // Only the address list can be refused; with no form attached the flag isn't checked and the
  // list opens.
  if (index == LIST_TYPE::ADDRESS && onlineProfile && !onlineProfile->editOkFlg) {
    if (sceneOnline && sceneOnline->editableDialog) {
      sceneOnline->editableDialog->Show(OnlineEditableDialog::DIALOG_TYPE::EDITABLE_EDIT_NO);
    }
    // A refused list shows nothing and would only pile up under the list parent.
    gameObject().engine().Destroy(&gameObject());
    return;
  }
  if (Frame) Frame->SetActive(true);
  if (titleText) titleText->SetText(titleList[static_cast<int>(index)]);
  if (profileList && onlineProfileUser) profileList->SetListType(index, *onlineProfileUser);
  if (!dialog) return;
  dialog->SetActive(true);
  ScaleX(*dialog, 0.0f, OPEN_SCALE_X);
}

void OnlineProfileList::ShowInvoke() {
  if (!dialog) return;
  ScaleX(*dialog, 0.0f, 1.0f);
  dialog->SetActive(true);
}

void OnlineProfileList::ClickList(int index) {
  if (onlineProfileUser) {
    switch (StateType) {
      case LIST_TYPE::ADDRESS:
        onlineProfileUser->SetAddrress(index);
        break;
      case LIST_TYPE::TACTICS:
        onlineProfileUser->SetTactics(index);
        break;
      case LIST_TYPE::ACHIEVELINK:
        onlineProfileUser->SetAchieveLink(index);
        break;
    }
  }
  Hide();
}

void OnlineProfileList::Hide() {
  // A second close (a row tapped while the window shrinks) would enable the form twice.
  if (hiding_) return;
  // Stays set for good, since HideInvoke ends the object's life.
  hiding_ = true;
  if (onlineProfileUser) onlineProfileUser->PlayListCloseSound();
  if (dialog) {
    engine::Vector3 scale = dialog->transform().localScale();
    engine::Tween::ScaleTo(*dialog, {0, scale.y, scale.z}, engine::Axes::X)
        .Local()
        .Time(POP_TIME)
        .Ease(engine::EaseType::easeOutQuad);
  }
  if (Frame) Frame->SetActive(false);
  // The delay keeps the dialog active while it shrinks, and the form stays disabled until
  // HideInvoke runs.
  Invoke("HideInvoke", HIDE_DELAY, [this] { HideInvoke(); });
}

void OnlineProfileList::HideInvoke() {
  if (dialog) dialog->SetActive(false);
  if (onlineProfile) onlineProfile->Interactable(true);
  gameObject().engine().Destroy(&gameObject());
}
