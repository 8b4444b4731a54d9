/*
 * Builds the court selection screen and the turn-order roulette as object trees. The stage list
 * decides how many buttons the row gets; BuildRow hands the row to the ScrollManager and the
 * buttons to Scene_AreaSelect, whose methods the arrow, return and decision buttons call. The
 * roulette builder makes two sets of items, one for each kind of match, and links them to
 * TurnOrderRouletteManager, which RouletteItemFade in turn refers to.
 */
#include "setup/area/AreaSelectTemplate.h"

#include <array>
#include <string>

#include "data/catalogue/StageListManager.h"
#include "engine/core/TemplateRegistry.h"
#include "framework/input/ScrollManager.h"
#include "framework/widgets/ButtonController.h"
#include "setup/area/AreaSelectButton.h"
#include "setup/area/RouletteItemFade.h"
#include "setup/area/Scene_AreaSelect.h"
#include "setup/area/TurnOrderRouletteManager.h"
#include "setup/common/SetupUi.h"
#include "services/ads/NativeAdManager.h"

namespace {

using setup_ui::Art;
using setup_ui::kScreenOrder;

constexpr float kRowY = 150.0f;
constexpr engine::Vector2 kThumbSize{170, 170};

// The court list is read at start-up; the row gets one button per court and the random one.
int CourtCount() {
  auto stages = StageListManager::Instance();
  // Without a stage list the count is 0, and the row then holds only the random button.
  return stages ? stages->GetStageNum() : 0;
}

void BuildRow(engine::GameObject& content, Scene_AreaSelect& screen, ScrollManager& scroller, const Art& art) {
  // The parent is shifted left by one button distance, so with the row at 0 button 0 is left of
  // the middle, button 1 in the middle and button 2 to the right.
  auto* rowParent = setup_ui::Node(content, "RowParent", {-screen.btnDistance, kRowY, 0});
  auto* row = setup_ui::Node(*rowParent, "Row", {0, 0, 0});
  scroller.scrollObj = row;
  // A sibling of the row and not its child, so it stays put when the row scrolls.
  scroller.endAnchor = setup_ui::Node(*rowParent, "EndAnchor", {0, 0, 0});
  // Top, bottom, left and right: y from 260 down to 40, which leaves 25 above and below the
  // 170-high thumbnails centred on 150.
  scroller.scrollTourchArea = {kRowY + 110, kRowY - 110, -375, 375};
  screen.scrollManager = &scroller;
  int courts = CourtCount();
  // The bound is inclusive to make room for the random button: 3 courts give numbers 0 to 3, and 3
  // is the random one.
  for (int no = 0; no <= courts; ++no) {
    bool random = no == courts;
    // The empty action does nothing on a press; AreaSelectButton::SetData replaces it with the
    // real callback.
    auto* frame = setup_ui::Button(*row, "AreaSelectButton" + std::to_string(no), art,
                                   random ? "btn_area_random" : "area_thumbnail", {screen.btnDistance * no, 0, 0},
                                   kThumbSize, "", 0, kScreenOrder + 2, [] {});
    auto* button = frame->gameObject().AddComponent<AreaSelectButton>();
    button->frame = frame;
    auto stages = StageListManager::Instance();
    // `stages` is not tested because a null list gives 0 courts, which makes the only pass the
    // random one.
    std::string name = random ? "おまかせ" : stages->thumbnails[static_cast<std::size_t>(no)].name;
    setup_ui::Label(frame->gameObject(), "Name", name, 24, {0, -112, 0}, kScreenOrder + 3);
    // Added in number order, so an index in this list equals the court number.
    screen.selectBtnList.emplace_back(button);
  }
  // 24 larger than a thumbnail and one order beneath it, so a 12-wide border shows around the
  // picture. As a child of the row it scrolls along with the buttons.
  screen.selectFrameAnchor = setup_ui::Panel(*row, "SelectFrame", art, "select_frame", {0, 0, 0},
                                             {kThumbSize.x + 24, kThumbSize.y + 24}, kScreenOrder + 1,
                                             engine::Color::FromBytes(255, 230, 40))
                                 ->gameObject();
}

void BuildAreaSelect(engine::GameObject& root) {
  Art art = setup_ui::MakeArt("area_select", {});
  // The scroller comes first so that it has started before the screen's first showing.
  auto* scroller = root.AddComponent<ScrollManager>();
  auto* screen = root.AddComponent<Scene_AreaSelect>();
  // The button actions below capture this Ref and do nothing once the screen is gone.
  engine::Ref<Scene_AreaSelect> self(screen);
  auto* content = setup_ui::Node(root, "Content", {0, 0, 50});
  setup_ui::Panel(*content, "Desk", art, "white", {0, 0, 0}, {1000, 1334}, kScreenOrder - 1, setup_ui::kDesk);
  setup_ui::Label(*content, "HeadLine", "コートを選んでください", 44, {0, 420, 0}, kScreenOrder + 2);
  BuildRow(*content, *screen, *scroller, art);
  const std::array<const char*, 2> arrows = {"◀", "▶"};
  for (int i = 0; i < 2; ++i) {
    auto* arrow = setup_ui::Button(*content, i == 0 ? "LeftArrow" : "RightArrow", art, "btn_page_arrow",
                                   {i == 0 ? -345.0f : 345.0f, kRowY, 0}, {56, 96}, arrows[static_cast<std::size_t>(i)],
                                   32, kScreenOrder + 4, [self, i] {
                                     if (!self) return;
                                     if (i == 0) self->ClickLeftArrowBtn();
                                     else self->ClickRightArrowBtn();
                                   }, setup_ui::kBlue);
    // Index 0 is the left arrow and 1 the right one.
    screen->pageArrowBtn[static_cast<std::size_t>(i)] = &arrow->gameObject();
  }
  setup_ui::Button(*content, "ReturnBtn", art, "btn_back", {-190, -420, 0}, {240, 90}, "", 0, kScreenOrder + 2, [self] {
    if (self) self->ClickReturnBtn();
  });
  setup_ui::Button(*content, "DecisionBtn", art, "btn_area_decision", {150, -420, 0}, {300, 90}, "決定", 40,
                   kScreenOrder + 2, [self] {
                     if (self) self->ClickDecisionBtn();
                   });
}

// Drawn over the pre-match loading panel's board and captions (orders 800 to 804).
constexpr int kRouletteOrder = 806;

void BuildItems(engine::GameObject& parent, const std::string& name, const Art& art,
                const std::array<const char*, 2>& texts) {
  auto* set = setup_ui::Node(parent, name, {0, 0, 0});
  // Four plates alternate two texts: items 0 and 2 show the first in kBlue, items 1 and 3 the
  // second in kAccent. All four are created at the same spot, so their spacing is not decided
  // here.
  for (int i = 0; i < 4; ++i) {
    auto* item = setup_ui::Panel(*set, "Item" + std::to_string(i), art, "roulette_item_plate", {0, 0, 0}, {360, 64},
                                 kRouletteOrder + 1, i % 2 == 0 ? setup_ui::kBlue : setup_ui::kAccent);
    setup_ui::Label(item->gameObject(), "Text", texts[static_cast<std::size_t>(i % 2)], 34, {0, 0, 0},
                    kRouletteOrder + 2, engine::Color::white());
  }
}

// The roulette as the loading panel holds it: a caption over a window in which the strip falls.
void BuildTurnOrderRoulette(engine::GameObject& root) {
  Art art = setup_ui::MakeArt("turn_order_roulette", {});
  setup_ui::Label(root, "RouletteTitle", "先攻はどっち？", 34, {0, 100, 0}, kRouletteOrder);
  setup_ui::Panel(root, "RouletteWindow", art, "roulette_window", {0, -30, 0}, {400, 90}, kRouletteOrder,
                  engine::Color::FromBytes(255, 230, 40));
  // Placed at the window's centre, so an item at local y 0 appears in the middle of the window.
  auto* strip = setup_ui::Node(root, "Roulette", {0, -30, 0});
  auto* roulette = root.AddComponent<TurnOrderRouletteManager>();
  BuildItems(*strip, "SingleAttackAnchor", art, {"あなたが先攻", "CPUが先攻"});
  BuildItems(*strip, "BattleAttackAnchor", art, {"1Pが先攻", "2Pが先攻"});
  // These names must match the ones given to BuildItems just above.
  roulette->singleAttackAnchor = strip->FindChild("SingleAttackAnchor");
  roulette->battleAttackAnchor = strip->FindChild("BattleAttackAnchor");
  root.AddComponent<RouletteItemFade>()->roulette = roulette;
}

}  // namespace

void RegisterAreaSelectTemplates(engine::TemplateRegistry& templates) {
  templates.Register("Scene_AreaSelect", BuildAreaSelect);
  // The name comes from NativeAdManager's own constant, so both sides use the same key.
  templates.Register(NativeAdManager::kRouletteTemplate, BuildTurnOrderRoulette);
}
