#pragma once
#include <memory>
#include <vector>

#include "framework/core/SingletonCustom.h"
#include "data/catalogue/ItemData.h"
#include "data/catalogue/SelectOrder.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/math/Quaternion.h"

// The item catalogue. Each row is the ItemData of an item's display object, whose template
// "Item/" + objName the catalogue registers.
class ItemListManager : public SingletonCustom<ItemListManager> {
 public:
  static constexpr const char* LOG_TAG = "ItemListManager";
  static constexpr const char* NO_ITEM_TEXT = "アイテム番号が存在しません！ --> ";

  explicit ItemListManager(std::vector<std::unique_ptr<ItemData>> rows = {})
      : itemList(std::move(rows)), selectOrder_(std::vector<SelectOrder::OrderInsertData>{{0, {1}}}) {}
  ItemListManager(const ItemListManager&) = delete;
  ItemListManager& operator=(const ItemListManager&) = delete;

  // Display objects: a copy of the row's ItemData on a panel in the item's colour showing its
  // icon (a sprite child "Icon").
  void RegisterTemplates(engine::TemplateRegistry& templates) const;
  static std::string TemplateName(const ItemData& item) { return "Item/" + item.objName; }

  int GetNum() const { return static_cast<int>(itemList.size()); }
  const ItemData& GetData(int _itemNo) const;
  const std::string& GetName(int _itemNo) const { return GetData(_itemNo).name; }
  const std::string& GetInfo(int _itemNo) const { return GetData(_itemNo).info; }
  GameDataParams::Rarity GetRarity(int _itemNo) const { return GetData(_itemNo).rarity; }
  StatusType GetStatus(int _itemNo) const { return GetData(_itemNo).status; }
  // A new top-level copy of the row's display object; its ItemData, or null without an engine
  // or a registered template.
  ItemData* InstantiateObj(int _no, engine::Vector3 _pos, engine::Quaternion _rot) const;
  // The copy itself. Only the scene object is served: asking for any other type makes no copy,
  // so nothing is left in the scene that the caller cannot reach.
  template <class T>
  T* InstantiateObjAs(int _no, engine::Vector3 _pos, engine::Quaternion _rot) const {
    if constexpr (std::is_same_v<T, engine::GameObject>) {
      ItemData* item = InstantiateObj(_no, _pos, _rot);
      return item ? &item->gameObject() : nullptr;
    } else {
      return nullptr;
    }
  }
  const std::vector<int>& GetSelectItemOrder() { return selectOrder_.Get(GetNum()); }
  int CheckOrderInsertData(int _orderNo) const { return selectOrder_.CheckOrderInsertData(_orderNo); }

  std::vector<std::unique_ptr<ItemData>> itemList;

 private:
  SelectOrder selectOrder_;
};
