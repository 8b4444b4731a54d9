/*
 * Shows one of six pages over a backdrop and passes the answer to the profile layer. Show records
 * the page, and after a short delay ShowInvoke pops it in; the click handlers go through Hide, and
 * HideInvoke then switches the pages off. The delayed steps read dialogType, and HideInvoke also
 * checkFlg, when they run, so these two fields carry the state between the halves.
 */
#include "online/profile/OnlineEditableDialog.h"

#include "backend/CloudNetwork.h"
#include "engine/core/GameObject.h"
#include "engine/sprite/TextRenderer.h"
#include "online/OnlinePopup.h"
#include "online/profile/OnlineProfile.h"
#include "framework/widgets/TitleWidgets.h"

namespace {
constexpr int kWeekLastDay = 6;
}

void OnlineEditableDialog::OnEnable() {
  if (enabledOnce_) return;
  enabledOnce_ = true;
  for (auto& page : dialog) {
    if (page) page->SetActive(false);
  }
  if (Frame) Frame->SetActive(false);
}

engine::DateTime OnlineEditableDialog::WeekStart() {
  auto client = CloudNetwork::Instance();
  return client ? client->Week().weeklyStartDate : engine::DateTime(2017, 6, 6);
}

// For a week starting on 6 June, adding 6 days gives 12 June and the text 6月12日, because the start
// day counts as the first of the seven.
std::string OnlineEditableDialog::WeekEndText(engine::DateTime start, const char* colorTag, const char* sentence) {
  engine::DateTime last = start.AddDays(kWeekLastDay);
  return std::string(colorTag) + std::to_string(last.Month()) + "月" + std::to_string(last.Day()) + "日</color>" +
         sentence;
}

void OnlineEditableDialog::InitEditCheck() {
  if (check_text) check_text->SetText(WeekEndText(WeekStart(), "<color=#FF5050FF>", "に再度変更できます。"));
}

void OnlineEditableDialog::InitEditNo() {
  if (no_text) no_text->SetText(WeekEndText(WeekStart(), "<color=#FFFF00FF>", "に全国遠征が終了します。"));
}

engine::GameObject* OnlineEditableDialog::Page() const { return dialog[static_cast<int>(dialogType)].get(); }

bool OnlineEditableDialog::IsShow() const { return Frame && Frame->activeSelf(); }

void OnlineEditableDialog::Show(DIALOG_TYPE type) {
  dialogType = type;
  checkFlg = false;
  if (type == DIALOG_TYPE::EDITABLE_EDIT_CHECK) InitEditCheck();
  if (type == DIALOG_TYPE::EDITABLE_EDIT_NO) InitEditNo();
  // The second delete question sets the flag too, but HideInvoke also asks for EDITABLE_DELETE, so
  // closing this page does not open it again.
  if (type == DIALOG_TYPE::EDITABLE_DELETE_CHECK) checkFlg = true;
  if (Frame) Frame->SetActive(true);
  Invoke("ShowInvoke", SHOW_DELAY, [this] { ShowInvoke(); });
}

void OnlineEditableDialog::ShowInvoke() {
  engine::GameObject* page = Page();
  if (!page) return;
  page->SetActive(true);
  online_popup::PopIn(*page);
}

void OnlineEditableDialog::Hide() {
  if (engine::GameObject* page = Page()) online_popup::PopOut(*page);
  const bool chainDelete = checkFlg && dialogType == DIALOG_TYPE::EDITABLE_DELETE;
  if (!chainDelete && Frame) Frame->SetActive(false);
  Invoke("HideInvoke", online_popup::SWITCH_DELAY, [this] { HideInvoke(); });
  if (onlineProfile) onlineProfile->Interactable(true);
}

void OnlineEditableDialog::HideInvoke() {
  for (auto& page : dialog) {
    if (page) page->SetActive(false);
  }
  if (checkFlg && dialogType == DIALOG_TYPE::EDITABLE_DELETE) Show(DIALOG_TYPE::EDITABLE_DELETE_CHECK);
}

void OnlineEditableDialog::ClickHide() {
  PlayButtonSound();
  Hide();
}

void OnlineEditableDialog::ClickOk() {
  PlayButtonSound();
  if (onlineProfile) onlineProfile->Entry();
  Hide();
}

void OnlineEditableDialog::ClickDeleteOk() {
  PlayButtonSound();
  // Has to be set before Hide: read there, it keeps the backdrop up, and read again in HideInvoke
  // it opens the second question.
  checkFlg = true;
  Hide();
}

void OnlineEditableDialog::ClickDeleteCheckOk() {
  PlayButtonSound();
  Hide();
  if (onlineProfile) onlineProfile->DeleteData();
}
