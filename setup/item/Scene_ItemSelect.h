#pragma once
#include <array>

#include "engine/core/Ref.h"
#include "setup/catalogue/CatalogueSelectScreen.h"
#include "setup/item/ItemSelectBtn.h"
#include "setup/item/ItemSelectManager.h"

// The ITEM_SELECT screen: the strengthening item of the player the school editor named. Every
// tap lands in the edit buffer; the decision refuses a locked item or one of which every owned
// copy is held by other players; return puts the entry item back.
class Scene_ItemSelect : public CatalogueSelectScreen {
 public:
  static constexpr const char* kLockedText = "解放されていない\nアイテムのため\n選択できません";
  static constexpr const char* kNoStockText = "他の選手がすべて使用してい\nるため使用できません";

  // Scene data.
  engine::Ref<ItemSelectManager> itemSelectManager;
  engine::Ref<ButtonController> decisionBtn;
  engine::Ref<engine::GameObject> areaSelectBtn;
  engine::Ref<engine::GameObject> playerBtnAnchor;
  engine::Ref<engine::GameObject> pleaseChoiceItem;
  std::array<engine::Ref<engine::GameObject>, 2> playerMark{};

  void ClickItemSelectBtn(int _no, int _itemNo);
  void ClickDecisionBtn();
  void ClickHelpBtn();
  void ClickDebugAllItemUnlock();
  void ClickDLSmudgle();
  void ReturnScene() override;
  void SelectItem(int _no, int _itemNo, bool _unlock = true);
  // In school editing the buffer, else the saved choice ("SELECT_ITEM_NO", no suffix in a
  // single match, the player's digit otherwise).
  static int GetSelectItemNo(int _playerNo);
  static void SetSelectItemData(int _playerNo, int _itemNo);
  bool CheckUnlockItem(int _itemNo) const { return CheckUnlockRacket(_itemNo); }
  void OpenDialogSeleLocuItem();
  void OpenDialogSeleNotRestOfNumItem();
  void OpenUnlockRouteDialog(int _itemNo);
  void StartCallBack();

  int CurrentChooseNo() const { return currentChooseNo; }
  int ItemNoBuf() const { return itemNoBuf; }

 protected:
  AudioManager::BGM_INDEX Music() const override { return AudioManager::BGM_INDEX::TEAM_EDIT; }
  void ResetData() override;
  std::vector<int> GridOrder() override;
  void SetUpButton(CatalogueSelectBtn& _button, int _btnNo, int _no) override;
  int ChosenNo() const override { return GetSelectItemNo(0); }

 private:
  static int SavedPlayer(int _playerNo);

  int nowPlayerNo = 0;
  std::array<bool, 2> isDecisionPlayer{};
  std::array<bool, 2> isSelectItem{};
  int currentChooseNo = -1;
  int itemNoBuf = 0;
};
