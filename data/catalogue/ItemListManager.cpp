#include "data/catalogue/ItemListManager.h"

#include "data/catalogue/CatalogueGuard.h"
#include "engine/core/Engine.h"

void ItemListManager::RegisterTemplates(engine::TemplateRegistry& templates) const {
  for (const auto& item : itemList) {
    ItemData row = *item;
    templates.Register(TemplateName(row), [row](engine::GameObject& o) { o.AddComponent<ItemData>(row); });
  }
}

const ItemData& ItemListManager::GetData(int _itemNo) const {
  static const ItemData empty;
  if (itemList.empty()) return empty;
  return *itemList[static_cast<std::size_t>(GuardCatalogueNo(_itemNo, GetNum(), LOG_TAG, NO_ITEM_TEXT))];
}

ItemData* ItemListManager::InstantiateObj(int _no, engine::Vector3 _pos, engine::Quaternion _rot) const {
  engine::Engine* engine = engine::Engine::CurrentOrNull();
  if (!engine || itemList.empty()) return nullptr;
  engine::GameObject* copy = engine->templates().Instantiate(TemplateName(GetData(_no)), _pos, _rot);
  return copy ? copy->GetComponent<ItemData>() : nullptr;
}
