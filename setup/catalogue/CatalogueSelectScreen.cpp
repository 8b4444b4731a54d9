/*
 * Builds the button grid once and then keeps its locks, highlight and scroller in step with the
 * screen. Show lets the derived screen reset its data first, since GridOrder and SetUpButton may
 * draw on it, and later showings reuse the same buttons. Lookups go two ways: by catalogue number
 * through ButtonOf, or by position in the buttons list.
 */
#include "setup/catalogue/CatalogueSelectScreen.h"

void CatalogueSelectScreen::Show() {
  ResetData();
  ShowBottomBanner();
  if (!IsGridBuilt()) BuildGrid();
}

void CatalogueSelectScreen::BuildGrid() {
  // Without an anchor the list stays empty, so the next showing tries again.
  if (!btnCreateAnchor) return;
  std::vector<int> order = GridOrder();
  CatalogueGrid grid(BUTTON_HORIZONTAL_GAP, BUTTON_VERTICAL_GAP);
  int count = static_cast<int>(order.size());
  // Build runs the callback before it returns, so capturing the local order by reference holds. An
  // object without the button component is left out of the list.
  grid.Build(*btnCreateAnchor, selectBtnPref, comingSoonPref, count, [&](int i, engine::GameObject& object) {
    auto* button = object.GetComponent<CatalogueSelectBtn>();
    if (!button) return;
    SetUpButton(*button, i, order[static_cast<std::size_t>(i)]);
    buttons.emplace_back(button);
  });
  // The frame is placed by searching the buttons, so this has to follow Build.
  MoveFrameTo(ChosenNo());
  grid.SetScrollEnd(scrollManager.get(), count);
}

void CatalogueSelectScreen::Update() {
  if (scrollManager) scrollManager->isDisable = !IsActive();
}

// Without a scroller, being the active screen is enough for a tap to count.
bool CatalogueSelectScreen::CanTap() const {
  return IsActive() && !(scrollManager && (scrollManager->IsScrollMove() || scrollManager->isScroll));
}

CatalogueSelectBtn* CatalogueSelectScreen::ButtonOf(int _no) const {
  for (const auto& button : buttons)
    if (button && button->No() == _no) return button.get();
  return nullptr;
}

// The index is checked against the list before use, so a negative or too large one reads as
// locked.
bool CatalogueSelectScreen::ButtonUnlocked(int _btnNo) const {
  return _btnNo >= 0 && _btnNo < static_cast<int>(buttons.size()) && buttons[_btnNo] && buttons[_btnNo]->IsUnlock();
}

bool CatalogueSelectScreen::CheckUnlockRacket(int _no) const {
  CatalogueSelectBtn* button = ButtonOf(_no);
  return button && button->IsUnlock();
}

// A number no button shows leaves the frame where it is.
void CatalogueSelectScreen::MoveFrameTo(int _no) {
  if (CatalogueSelectBtn* button = ButtonOf(_no)) CatalogueGrid::PlaceFrame(selectFrame.get(), &button->gameObject());
}

void CatalogueSelectScreen::MoveFrameToButton(int _btnNo) {
  if (_btnNo >= 0 && _btnNo < static_cast<int>(buttons.size()) && buttons[_btnNo])
    CatalogueGrid::PlaceFrame(selectFrame.get(), &buttons[_btnNo]->gameObject());
}

void CatalogueSelectScreen::SetLocks(const std::function<bool(int)>& _isUnlock) {
  for (auto& button : buttons)
    if (button) button->SetUnlockData(_isUnlock(button->No()));
}

void CatalogueSelectScreen::LayerEnd(SceneManager::LayerCloseType) { ReturnScene(); }

// Unlike LayerEnd, the on-screen button needs its own active check, and it adds the click sound.
void CatalogueSelectScreen::ClickReturnBtn() {
  if (!IsActive()) return;
  ReturnScene();
  ButtonSe();
}
