#pragma once
#include "data/catalogue/ItemData.h"
#include "setup/catalogue/CatalogueSelectBtn.h"

// One item of the item grid: the item's display object on the frame.
class ItemSelectBtn : public CatalogueSelectBtn {
 public:
  static constexpr float ITEM_SCALE = 0.4f;

  void SetData(int _no, int _itemNo, BtnCallBack _btnCallBack, bool _unlock);
  // The no-stock fade, again each time the button is shown.
  void OnEnable() override { RefreshFade(); }
  void RefreshFade();
  int GetSelectItemNo(int _playerNo) const;
  bool IsUnlockOtherColor() const { return isOtherColor; }
  int ItemNo() const { return no; }

 private:
  engine::Ref<ItemData> itemObj;
  bool isOtherColor = false;
};
