/*
 * Drives a paged help panel from opening to closing. Show picks one page set and its panel,
 * ClickHide turns pages through Hide, and Close shrinks the panel and schedules its switch-off.
 * The countdown in Interval, run down by Update, gates Show and ClickHide.
 */
#include "online/OnlineHelpDialog.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "online/OnlinePopup.h"
#include "online/profile/OnlineProfile.h"
#include "framework/widgets/TitleWidgets.h"

void OnlineHelpDialog::Update() {
  if (Interval > 0.0f) Interval = std::max(0.0f, Interval - engine::Time::DeltaTime());
}

std::vector<engine::Ref<engine::GameObject>>& OnlineHelpDialog::Pages(DIALOG_TYPE type) {
  switch (type) {
    case DIALOG_TYPE::HELP_MAIN: return mainPage;
    case DIALOG_TYPE::HELP_RANKING: return rankingPage;
    case DIALOG_TYPE::HELP_PROFILE: break;
  }
  return profilePage;
}

void OnlineHelpDialog::HideAllPages() {
  for (DIALOG_TYPE type : {DIALOG_TYPE::HELP_PROFILE, DIALOG_TYPE::HELP_MAIN, DIALOG_TYPE::HELP_RANKING}) {
    for (auto& object : Pages(type)) {
      if (object) object->SetActive(false);
    }
  }
}

void OnlineHelpDialog::ShowPage(int index) {
  auto& pages = Pages(dialogType);
  if (index >= 0 && index < static_cast<int>(pages.size()) && pages[index]) pages[index]->SetActive(true);
}

void OnlineHelpDialog::Show(DIALOG_TYPE type) {
  if (Interval > 0.0f) return;
  showFlg = true;
  Interval = INTERVAL_TIME;
  dialogType = type;
  page = 0;
  // A help closed on its last page leaves that page switched on, so the pages are cleared before
  // the first one appears.
  HideAllPages();
  // An empty set gives -1, so the first tap closes the help at once.
  maxPage = static_cast<int>(Pages(type).size()) - 1;
  ShowPage(0);
  if (Frame) Frame->SetActive(true);
  CancelInvoke("HideInvoke");
  if (auto& panel = dialog[static_cast<int>(type)]) {
    panel->SetActive(true);
    online_popup::PopIn(*panel);
  }
}

void OnlineHelpDialog::ClickHide() {
  if (Interval > 0.0f) return;
  PlayButtonSound();
  Hide();
}

void OnlineHelpDialog::Hide() {
  // With three pages maxPage is 2: two taps lead to pages 1 and 2, and the third closes.
  if (page >= maxPage) {
    Close();
    return;
  }
  HideAllPages();
  ++page;
  ShowPage(page);
}

void OnlineHelpDialog::Close() {
  showFlg = false;
  Interval = INTERVAL_TIME;
  if (Frame) Frame->SetActive(false);
  if (auto& panel = dialog[static_cast<int>(dialogType)]) online_popup::PopOut(*panel);
  // The panels stay on for 0.3 s so the 0.2 s shrink can be seen.
  Invoke("HideInvoke", online_popup::SWITCH_DELAY, [this] { HideInvoke(); });
  if (onlineProfile) onlineProfile->Interactable(true);
}

void OnlineHelpDialog::HideInvoke() {
  for (auto& panel : dialog) {
    if (panel) panel->SetActive(false);
  }
}
