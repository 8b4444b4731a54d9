/*
 * Builds the objects of the item selection screen and wires them to Scene_ItemSelect and
 * ItemSelectManager. The scene component is added first, because the preview, the grid and the
 * button callbacks all refer to it. The preview builder fills the manager's references and hands
 * the manager to the scene. Grid buttons come from a separately registered template, which the
 * grid area asks for by name.
 */
#include "setup/item/ItemSelectTemplate.h"

#include <string>

#include "setup/catalogue/CatalogueTemplate.h"
#include "setup/common/SetupTemplate.h"
#include "setup/item/Scene_ItemSelect.h"

namespace {
using namespace setup_ui;

// All positions below are local to the preview panel, and ShowPlates and PlaceStars count in the
// same space. Moving the item plate therefore also means checking kPlatesLeft in the manager.
void BuildPreview(engine::GameObject& screen, Scene_ItemSelect& scene, const Art& art) {
  engine::GameObject* panel = Node(screen, "ItemSelectManager", {0, 380, 0});
  auto* manager = panel->AddComponent<ItemSelectManager>();
  Panel(*panel, "PreviewBack", art, "preview_window_panel", {0, 0, 10}, {720, 300}, kScreenOrder - 1, kPaper);
  manager->itemPlate = Panel(*panel, "ItemPlate", art, "item_plate_panel", {-230, 0, 5}, {230, 230}, kScreenOrder);
  manager->rootItemOperation = Node(*panel, "RootItemOperation", {-230, 0, kModelDepth});
  manager->itemCreateAnchor = manager->rootItemOperation;
  // The x and the size of both text plates last only until the first item is shown, when
  // ShowPlates replaces them; the heights 90 and 10 remain. Each label has to be a direct child of
  // its plate, since ShowPlates finds the plate through the label's parent.
  auto* name = Panel(*panel, "ItemNamePlate", art, "name_plate", {0, 90, 0}, {189, 63}, kScreenOrder + 1, setup_ui::kBlue);
  manager->itemNameText = Label(name->gameObject(), "ItemName", "", 34, {0, 0, 0}, kScreenOrder + 2, engine::Color::white());
  auto* info = Panel(*panel, "ItemInfoPlate", art, "info_plate", {190, 10, 0}, {255, 63}, kScreenOrder + 1);
  manager->itemInfoText = Label(info->gameObject(), "ItemInfo", "", 24, {0, 0, 0}, kScreenOrder + 2);
  // Star places are the catalogue's own numbers, shown twice as large.
  manager->rarityAnchor = Node(*panel, "RarityAnchor", {-150, 150, 0});
  // The scale applies to the places in kStarX as well: the first of three stars, at -110, lands at
  // -150 - 132 = -282 in the panel, and the star height -53 at 150 - 63.6 = 86.4.
  manager->rarityAnchor->transform().SetLocalScale({1.2f, 1.2f, 1});
  for (int k = 0; k < ItemSelectManager::RARITY_NUM; ++k)
    manager->rarity[k] = Picture(*manager->rarityAnchor, "Rarity" + std::to_string(k), art, "rarity_star", {0, 0, 0},
                                 kScreenOrder + 3, 0.5f);
  catalogue_template::Counts counts = catalogue_template::BuildCounts(*panel, {180, -70, 0});
  manager->itemHaveNumAnchor = counts.haveAnchor;
  manager->itemHaveNumText = counts.haveText;
  manager->itemCanUseNumAnchor = counts.canUseAnchor;
  manager->itemCanUseNumText = counts.canUseText;
  auto* rotation = panel->AddComponent<CataloguePreviewRotation>();
  // The turning root is the parent of both copies, so front and back rotate as one piece.
  rotation->roots.emplace_back(manager->rootItemOperation.get());
  rotation->hitCheckArea = manager->rootItemOperation;
  rotation->hitCheckSize = {260, 260};
  rotation->ROT_SPEED = 30.0f;
  manager->rotation = rotation;
  // MakeCopies reads this once per item, when the copies are built, so a later change would not
  // reach items already built.
  manager->ITEM_SIZE_CORR = 0.6f;
  scene.itemSelectManager = manager;
}

// Adds only the component and the frame; number, callback and lock state arrive later through
// SetUpButton. The component has to be an ItemSelectBtn, because the scene casts its grid buttons
// to that type without a check.
void BuildButton(engine::GameObject& root) {
  Art art = MakeArt("item_select_btn", {});
  auto* button = root.AddComponent<ItemSelectBtn>();
  catalogue_template::BuildButtonFrame(root, *button, art);
}
}  // namespace

// The name must match the one given to BuildGridArea below.
void RegisterItemSelectBtnTemplate(engine::Engine& engine) { engine.templates().Register("ItemSelectBtn", BuildButton); }

void BuildItemSelectTemplate(engine::GameObject& screenObject) {
  Art art = MakeArt("item_select", {});
  auto* scene = screenObject.AddComponent<Scene_ItemSelect>();
  // The callbacks hold this reference and test it on each click instead of keeping a bare pointer
  // to the scene.
  engine::Ref<Scene_ItemSelect> ref(scene);
  engine::GameObject& screen = ScreenRoot(screenObject);
  setup_template::Frame(screen, art, "text_item_select_title");
  setup_template::HelpButton(screen, art, [ref] { if (ref) ref->ClickHelpBtn(); });
  BuildPreview(screen, *scene, art);
  catalogue_template::BuildGridArea(screen, *scene, art, "ItemSelectBtn");
  setup_template::ReturnButton(screen, art, [ref] { if (ref) ref->ClickReturnBtn(); });
  scene->decisionBtn = setup_template::DecisionButton(screen, art, [ref] { if (ref) ref->ClickDecisionBtn(); });
  Button(screen, "DLSmudgleBtn", art, "btn_smudgle", {0, -360, 0}, {300, 70}, "姉妹アプリ", 28, kScreenOrder + 2,
         [ref] { if (ref) ref->ClickDLSmudgle(); }, kBlue);
#ifdef QUORVEL_DEBUG_TOOLS
  Button(screen, "DebugAllItemUnlockBtn", art, "btn_debug", {260, -560, 0}, {200, 70}, "全解放", 28, kScreenOrder + 2,
         [ref] { if (ref) ref->ClickDebugAllItemUnlock(); }, kGrey);
#endif
}
