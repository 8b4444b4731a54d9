#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/input/ScrollManager.h"
#include "setup/catalogue/CatalogueGrid.h"
#include "setup/catalogue/CatalogueSelectBtn.h"
#include "setup/common/SetupScreen.h"

// What the item, uniform, formation and ball screens share: the two-row grid built on the
// first showing, its highlight frame, lock covers, the scroller that rests while the screen is
// not on top, and taps that count only when the list is neither gliding nor dragged.
class CatalogueSelectScreen : public SetupScreen {
 public:
  // Scene data.
  engine::Ref<engine::GameObject> btnCreateAnchor;
  std::string selectBtnPref;
  std::string comingSoonPref = "CatalogueComingSoon";
  engine::Ref<engine::GameObject> selectFrame;
  engine::Ref<ScrollManager> scrollManager;
  engine::Ref<engine::GameObject> scrollBar;
  float BUTTON_HORIZONTAL_GAP = 48.0f;
  float BUTTON_VERTICAL_GAP = 48.0f;

  void Update() override;
  void LayerEnd(SceneManager::LayerCloseType _closeType) override;
  void ClickReturnBtn();
  virtual void ReturnScene() = 0;

  // The lock state of the grid button that shows catalogue number `_no`; false when none does.
  bool CheckUnlockRacket(int _no) const;
  CatalogueSelectBtn* ButtonOf(int _no) const;
  const std::vector<engine::Ref<CatalogueSelectBtn>>& Buttons() const { return buttons; }
  bool IsGridBuilt() const { return !buttons.empty(); }

 protected:
  void Show() override;
  // The screen's part of each showing, before the grid exists the first time.
  virtual void ResetData() = 0;
  // The numbers the grid shows, in display order.
  virtual std::vector<int> GridOrder() = 0;
  // Sets button `_btnNo` up for catalogue number `_no`.
  virtual void SetUpButton(CatalogueSelectBtn& _button, int _btnNo, int _no) = 0;
  // The number the frame marks once the grid is built.
  virtual int ChosenNo() const = 0;

  bool CanTap() const;
  // The lock state of grid button `_btnNo`; false for an index no button has.
  bool ButtonUnlocked(int _btnNo) const;
  void MoveFrameTo(int _no);
  void MoveFrameToButton(int _btnNo);
  void SetLocks(const std::function<bool(int)>& _isUnlock);

  std::vector<engine::Ref<CatalogueSelectBtn>> buttons;

 private:
  void BuildGrid();
};
