/*
 * Turns item rows into display-object templates and makes scene copies of them. RegisterTemplates
 * stores one builder per row under the row's template name, and InstantiateObj later asks the
 * current engine's registry for that same name. Registration therefore has to come first, or no
 * copy can be made. Each built object carries its own ItemData, which is how a caller gets from
 * the copy back to the row's values.
 */
#include "data/catalogue/ItemListManager.h"

#include "data/catalogue/CatalogueGuard.h"
#include "engine/core/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/sprite/ArtLibrary.h"
#include "engine/sprite/GeneratedArt.h"

namespace {

constexpr int kPanelPixels = 120;

// The display object: a rounded panel in the item's colour with its icon on top.
void BuildItemDisplay(engine::GameObject& object, const ItemData& row) {
  object.AddComponent<ItemData>(row);
  auto panel = std::make_shared<engine::Image>(engine::GeneratedArt::Panel(kPanelPixels, kPanelPixels, 24.0f, row.panelColor));
  object.AddComponent<engine::SpriteRenderer>(panel);
  engine::GameObject* icon = engine::GameObject::Create("Icon", &object);
  // The small z offset keeps the icon off the panel's plane, and the sorting order below adds a
  // second separation between the two sprites.
  icon->transform().SetLocalPosition({0, 0, -0.01f});
  auto* sprite = icon->AddComponent<engine::SpriteRenderer>(engine::ArtLibrary::Default().Picture(row.icon));
  sprite->SetSortingOrder(1);
}

}  // namespace

void ItemListManager::RegisterTemplates(engine::TemplateRegistry& templates) const {
  for (const auto& item : itemList) {
    // The builder captures this copy by value, so it holds no pointer into itemList and can run
    // after the catalogue has changed or gone.
    ItemData row = *item;
    templates.Register(TemplateName(row), [row](engine::GameObject& o) { BuildItemDisplay(o, row); });
  }
}

const ItemData& ItemListManager::GetData(int _itemNo) const {
  static const ItemData empty;
  if (itemList.empty()) return empty;
  return *itemList[static_cast<std::size_t>(GuardCatalogueNo(_itemNo, GetNum(), LOG_TAG, NO_ITEM_TEXT))];
}

ItemData* ItemListManager::InstantiateObj(int _no, engine::Vector3 _pos, engine::Quaternion _rot) const {
  engine::Engine* engine = engine::Engine::CurrentOrNull();
  // GetData would answer an empty list with a nameless default row, so that case stops here
  // instead of asking for the template "Item/".
  if (!engine || itemList.empty()) return nullptr;
  engine::GameObject* copy = engine->templates().Instantiate(TemplateName(GetData(_no)), _pos, _rot);
  return copy ? copy->GetComponent<ItemData>() : nullptr;
}
