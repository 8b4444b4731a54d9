/*
 * Fills one item button with a catalogue object in its frame, the lock tint and the stock fade.
 * The object is made on the first successful SetData and kept, while the other parts are refreshed
 * on every call.
 */
#include "setup/item/ItemSelectBtn.h"

#include "data/catalogue/ItemListManager.h"
#include "data/save/GameSaveData.h"
#include "setup/common/Catalogues.h"
#include "setup/common/SetupUi.h"
#include "setup/item/Scene_ItemSelect.h"

void ItemSelectBtn::SetData(int _no, int _itemNo, BtnCallBack _btnCallBack, bool _unlock) {
  ItemListManager* items = catalogues::Items();
  // Testing itemObj stops a repeated call from stacking a second object in the frame. A button
  // given another index would therefore still show its first item.
  if (items && frame && !itemObj) {
    // The grid index is the catalogue row: the item order is the catalogue order.
    if (ItemData* made = items->InstantiateObj(_no, transform().position(), engine::Quaternion::identity())) {
      made->gameObject().SetParent(&frame->gameObject(), false);
      // Position and scale are local to the frame, so they are set after the parent.
      made->transform().SetLocalPosition({0, 0, -1});
      made->transform().SetLocalScale({ITEM_SCALE, ITEM_SCALE, ITEM_SCALE});
      setup_ui::ShowInInterface(made->gameObject(), setup_ui::kScreenOrder + 3);
      itemObj.Reset(made);
    }
  }
  SetButton(_no, _itemNo, std::move(_btnCallBack), _unlock);
  TintLock(GameDataParams::ITEM_REWORD_UNLOCK_DESC.ContainsKey(_itemNo));
  RefreshFade();
}

void ItemSelectBtn::RefreshFade() {
  // Number 0 skips the stock check, so its button stays unfaded whatever the counts are.
  if (no == 0) {
    if (noUseFade) noUseFade->SetActive(false);
    return;
  }
  ShowNoUseFade(GameSaveData::GetItemHaveNum(no), GameSaveData::GetItemUseNum(no), no == GameSaveData::schoolEditSelectItemNo);
}

int ItemSelectBtn::GetSelectItemNo(int _playerNo) const { return Scene_ItemSelect::GetSelectItemNo(_playerNo); }
