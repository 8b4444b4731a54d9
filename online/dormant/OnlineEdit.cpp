/*
 * Handles the page buttons, the cell marker and the sliding panels of the edit layer. The four
 * arrows ask SelectPageRule for the next page and store it through TurnPage. Showing and hiding
 * pass the same four panels to SelectPanels.
 */
#include "online/dormant/OnlineEdit.h"

#include "engine/core/GameObject.h"
#include "online/select/OnlineSelectList.h"
#include "online/select/SelectPageRule.h"
#include "framework/widgets/TitleWidgets.h"

void OnlineEdit::TurnPage(int newPage) {
  PlayButtonSound();
  page = newPage;
}

void OnlineEdit::ClickArrowRight() { TurnPage(SelectPageRule::Right(page, pageMax)); }
void OnlineEdit::ClickArrowRight2() { TurnPage(SelectPageRule::Right2(page, pageMax)); }
void OnlineEdit::ClickArrowLeft() { TurnPage(SelectPageRule::Left(page, pageMax)); }
void OnlineEdit::ClickArrowLeft2() { TurnPage(SelectPageRule::Left2(page, pageMax)); }

void OnlineEdit::ShowInit() { SelectPanels::PlaceAtStart(Panels()); }

void OnlineEdit::ShowInvoke() { SelectPanels::SlideIn(Panels()); }

void OnlineEdit::Hide(float time) {
  SelectPanels::SlideOut(Panels());
  // The frame goes inactive only after this delay, so a time shorter than the slide cuts it off
  // midway.
  Invoke("HideInvoke", time, [this] { HideInvoke(); });
}

void OnlineEdit::HideInvoke() {
  if (Frame) Frame->SetActive(false);
}

void OnlineEdit::ClickList(int i) {
  PlayButtonSound();
  if (i < 0 || i >= CELL_NUM || !onlineSelectList[i] || !selectobj) return;
  const engine::Vector3 at = onlineSelectList[i]->transform().position();
  engine::Transform& marker = selectobj->transform();
  // Takes the cell's x and y but keeps the marker's own z, so its depth stays as built.
  marker.SetPosition({at.x, at.y, marker.position().z});
}
