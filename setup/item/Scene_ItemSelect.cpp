/*
 * Runs the item selection screen: taps on the grid preview an item and store it at once, and the
 * decision button checks it before leaving. The choice lives in the school edit buffer or in the
 * saved game, depending on GameSaveData::isEditSchoolData, which every read and write looks up
 * anew. ResetData remembers the choice found on entry in itemNoBuf. That value serves both to
 * leave the player's own copy out of the use count and to restore the choice in ReturnScene.
 */
#include "setup/item/Scene_ItemSelect.h"

#include <string>

#include "data/catalogue/ItemListManager.h"
#include "data/save/GameSaveData.h"
#include "engine/device/DeviceServices.h"
#include "engine/prefs/PreferenceStore.h"
#include "framework/core/Define.h"
#include "setup/catalogue/CatalogueRoutes.h"
#include "setup/catalogue/HouseAdLinks.h"
#include "setup/common/Catalogues.h"
#include "setup/common/SetupDialog.h"

namespace {
using Scene = SceneManager::SceneType;
constexpr int kItemHaveMax = 99;
}  // namespace

// In a single match every player number leads to the same saved choice.
int Scene_ItemSelect::SavedPlayer(int _playerNo) {
  return GameSaveData::CheckSelectMainGameMode(GameSaveData::MainGameMode::SINGLE) ? -1 : _playerNo;
}

int Scene_ItemSelect::GetSelectItemNo(int _playerNo) {
  if (GameSaveData::isEditSchoolData) return GameSaveData::schoolEditSelectItemNo;
  return GameSaveData::GetSelectItemNo(SavedPlayer(_playerNo));
}

void Scene_ItemSelect::SetSelectItemData(int _playerNo, int _itemNo) {
  if (GameSaveData::isEditSchoolData) GameSaveData::schoolEditSelectItemNo = _itemNo;
  else GameSaveData::SetSelectItemNo(_itemNo, SavedPlayer(_playerNo));
}

void Scene_ItemSelect::ResetData() {
  nowPlayerNo = 0;
  isDecisionPlayer = {true, true};
  isSelectItem = {true, true};
  if (decisionBtn) decisionBtn->SetColorA(1.0f);
  // Has to be read before a tap overwrites the stored choice. Each further ResetData takes the
  // choice stored at that moment as the new entry item.
  itemNoBuf = GetSelectItemNo(0);
  for (auto& mark : playerMark)
    if (mark) mark->SetActive(false);
  if (itemSelectManager) itemSelectManager->CreateItem(itemNoBuf, itemNoBuf);
  if (pleaseChoiceItem) pleaseChoiceItem->SetActive(false);
  if (playerBtnAnchor) playerBtnAnchor->SetActive(false);
  // On a first showing the grid may not exist yet, and its buttons then get their lock state from
  // SetUpButton. This branch brings an existing grid up to date.
  if (IsGridBuilt()) {
    MoveFrameTo(itemNoBuf);
    SetLocks([](int no) { return GameSaveData::IsUnlockItem(no); });
  }
  if (scrollBar) scrollBar->SetActive(true);
  if (areaSelectBtn) areaSelectBtn->SetActive(false);
}

std::vector<int> Scene_ItemSelect::GridOrder() {
  ItemListManager* items = catalogues::Items();
  return items ? items->GetSelectItemOrder() : std::vector<int>{};
}

void Scene_ItemSelect::SetUpButton(CatalogueSelectBtn& _button, int _btnNo, int _no) {
  static_cast<ItemSelectBtn&>(_button).SetData(_btnNo, _no, [this](int b, int n) { ClickItemSelectBtn(b, n); },
                                               GameSaveData::IsUnlockItem(_no));
}

// A locked item takes two taps: the first previews it, and a second on the same item opens the
// dialog telling how to unlock it. An unlocked item is selected on every tap.
void Scene_ItemSelect::ClickItemSelectBtn(int _no, int _itemNo) {
  if (!CanTap()) return;
  bool unlocked = ButtonUnlocked(_no);
  bool previewed = itemSelectManager && itemSelectManager->SelectItemNo() == _itemNo;
  if (unlocked || !previewed) SelectItem(_no, _itemNo, unlocked);
  else OpenUnlockRouteDialog(_itemNo);
  ButtonSe();
}

// Stores locked items too; ClickDecisionBtn is where they are refused. The entry item goes along
// as the second argument of CreateItem so that the free count stays right while browsing.
void Scene_ItemSelect::SelectItem(int _no, int _itemNo, bool) {
  if (itemSelectManager) itemSelectManager->CreateItem(_itemNo, itemNoBuf);
  SetSelectItemData(nowPlayerNo, _itemNo);
  isSelectItem[nowPlayerNo] = true;
  MoveFrameToButton(_no);
  currentChooseNo = _itemNo;
}

// The route follows from the description text: one containing the word for tournament leads there,
// any other text to the online battle, and an item without a text to the gacha. Rewording a
// description can thus change its destination.
void Scene_ItemSelect::OpenUnlockRouteDialog(int _itemNo) {
  if (auto text = GameDataParams::ITEM_REWORD_UNLOCK_DESC.TryGet(_itemNo)) {
    std::string desc(*text);
    if (desc.find("トーナメント") != std::string::npos)
      setup_dialog::Route(desc, "大会へ", [] { catalogue_routes::Check(catalogue_routes::MoveSceneTournament); });
    else
      setup_dialog::Route(desc, "全国遠征へ", [] { catalogue_routes::Check(catalogue_routes::MoveSceneOnlineBattle); });
    return;
  }
  setup_dialog::Route(setup_dialog::kGachaUnlock, "ガチャへ",
                      [] { catalogue_routes::Check(catalogue_routes::MoveSceneGacha); });
}

// The lock is checked before the stock, so a locked item gets the lock message even when no copy
// is free. The stock counts only in school editing: with 2 owned and 2 held by others the item is
// refused, but if one of the 2 is the entry item, 1 is in use and it passes.
void Scene_ItemSelect::ClickDecisionBtn() {
  if (!IsActive() || !isSelectItem[nowPlayerNo]) return;
  int chosen = GetSelectItemNo(nowPlayerNo);
  if (!CheckUnlockItem(chosen)) return OpenDialogSeleLocuItem();
  if (GameSaveData::isEditSchoolData && itemSelectManager && itemSelectManager->NotRestOfNum())
    return OpenDialogSeleNotRestOfNumItem();
  isDecisionPlayer[nowPlayerNo] = true;
  if (GameSaveData::isEditSchoolData) MoveScene(Scene::SCHOOL_EDIT);
  else StartCallBack();
  currentChooseNo = -1;
  ButtonSe();
}

void Scene_ItemSelect::OpenDialogSeleLocuItem() { setup_dialog::Message(kLockedText); }

void Scene_ItemSelect::OpenDialogSeleNotRestOfNumItem() { setup_dialog::Message(kNoStockText); }

void Scene_ItemSelect::ReturnScene() {
  // Undoes every tap since entry, as SelectItem has already written each one to the store.
  SetSelectItemData(nowPlayerNo, itemNoBuf);
  MoveScene(GameSaveData::isEditSchoolData ? Scene::SCHOOL_EDIT : Scene::GAME_SETTING);
}

void Scene_ItemSelect::ClickHelpBtn() {
  if (IsActive()) ButtonSe();
}

void Scene_ItemSelect::ClickDebugAllItemUnlock() {
  ItemListManager* items = catalogues::Items();
  // Adds one copy per item up to the cap, so 98 becomes 99 and 99 stays. Saving happens once,
  // after the loop.
  for (int no = 0; items && no < items->GetNum(); ++no)
    GameSaveData::SetItemHaveNum(no, std::min(kItemHaveMax, GameSaveData::GetItemHaveNum(no) + 1), false);
  engine::PreferenceStore::Current().Save();
  ResetData();
  // The fade depends on the stock, which has just changed, and the buttons already on show have to
  // be told to redo it.
  for (auto& button : buttons)
    if (button) static_cast<ItemSelectBtn&>(*button).RefreshFade();
}

void Scene_ItemSelect::ClickDLSmudgle() {
  if (!IsActive()) return;
  engine::DeviceServices::Current().urlOpener().Open(house_ad_links::SmudgleStoreUrl(Define::IsEnglishLanguage()));
}

void Scene_ItemSelect::StartCallBack() {
  StartMainGame();
}
