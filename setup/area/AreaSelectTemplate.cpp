#include "setup/area/AreaSelectTemplate.h"

#include <array>
#include <string>

#include "data/catalogue/StageListManager.h"
#include "engine/core/TemplateRegistry.h"
#include "framework/input/ScrollManager.h"
#include "framework/widgets/ButtonController.h"
#include "setup/area/AreaSelectButton.h"
#include "setup/area/PreMatchLoadingPanel.h"
#include "setup/area/Scene_AreaSelect.h"
#include "setup/area/TurnOrderRouletteManager.h"
#include "setup/common/SetupUi.h"

namespace {

using setup_ui::Art;
using setup_ui::kScreenOrder;

constexpr float kRowY = 150.0f;
constexpr engine::Vector2 kThumbSize{170, 170};
// Above every screen and the team card, below the message dialog.
constexpr int kPanelOrder = 850;

// The court list is read at start-up; the row gets one button per court and the random one.
int CourtCount() {
  auto stages = StageListManager::Instance();
  return stages ? stages->GetStageNum() : 0;
}

void BuildRow(engine::GameObject& content, Scene_AreaSelect& screen, ScrollManager& scroller, const Art& art) {
  auto* rowParent = setup_ui::Node(content, "RowParent", {-screen.btnDistance, kRowY, 0});
  auto* row = setup_ui::Node(*rowParent, "Row", {0, 0, 0});
  scroller.scrollObj = row;
  scroller.endAnchor = setup_ui::Node(*rowParent, "EndAnchor", {0, 0, 0});
  scroller.scrollTourchArea = {kRowY + 110, kRowY - 110, -375, 375};
  screen.scrollManager = &scroller;
  int courts = CourtCount();
  for (int no = 0; no <= courts; ++no) {
    bool random = no == courts;
    auto* frame = setup_ui::Button(*row, "AreaSelectButton" + std::to_string(no), art,
                                   random ? "btn_area_random" : "area_thumbnail", {screen.btnDistance * no, 0, 0},
                                   kThumbSize, "", 0, kScreenOrder + 2, [] {});
    auto* button = frame->gameObject().AddComponent<AreaSelectButton>();
    button->frame = frame;
    auto stages = StageListManager::Instance();
    std::string name = random ? "おまかせ" : stages->thumbnails[static_cast<std::size_t>(no)].name;
    setup_ui::Label(frame->gameObject(), "Name", name, 24, {0, -112, 0}, kScreenOrder + 3);
    screen.selectBtnList.emplace_back(button);
  }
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

void BuildItems(engine::GameObject& parent, const std::string& name, const Art& art,
                const std::array<const char*, 2>& texts) {
  auto* set = setup_ui::Node(parent, name, {0, 0, 0});
  for (int i = 0; i < 4; ++i) {
    auto* item = setup_ui::Panel(*set, "Item" + std::to_string(i), art, "roulette_item", {0, 0, 0}, {360, 64},
                                 kPanelOrder + 3, i % 2 == 0 ? setup_ui::kBlue : setup_ui::kAccent);
    setup_ui::Label(item->gameObject(), "Text", texts[static_cast<std::size_t>(i % 2)], 34, {0, 0, 0}, kPanelOrder + 4,
                    engine::Color::white());
  }
}

void BuildRoulette(engine::GameObject& window, PreMatchLoadingPanel& loading, const Art& art) {
  setup_ui::Label(window, "RouletteTitle", "先攻はどっち？", 34, {0, 225, 0}, kPanelOrder + 2);
  setup_ui::Panel(window, "RouletteWindow", art, "roulette_window", {0, 110, 0}, {400, 90}, kPanelOrder + 2,
                  engine::Color::FromBytes(255, 230, 40));
  auto* strip = setup_ui::Node(window, "Roulette", {0, 110, 0});
  auto* roulette = strip->AddComponent<TurnOrderRouletteManager>();
  BuildItems(*strip, "SingleAttackAnchor", art, {"あなたが先攻", "CPUが先攻"});
  BuildItems(*strip, "BattleAttackAnchor", art, {"1Pが先攻", "2Pが先攻"});
  roulette->singleAttackAnchor = strip->FindChild("SingleAttackAnchor");
  roulette->battleAttackAnchor = strip->FindChild("BattleAttackAnchor");
  loading.roulette = roulette;
}

void BuildLoadingPanel(engine::GameObject& root) {
  Art art = setup_ui::MakeArt("pre_match_loading", {"black"});
  auto* loading = root.AddComponent<PreMatchLoadingPanel>();
  engine::Ref<PreMatchLoadingPanel> self(loading);
  auto* panel = setup_ui::Node(root, "Panel", {0, 0, 0});
  loading->panel = panel;
  auto* shade = setup_ui::Picture(*panel, "Shade", art, "black", {0, 0, 0}, kPanelOrder);
  shade->SetScale({80, 120, 1});
  shade->SetColor({0, 0, 0, 0.6f});
  auto* window = setup_ui::Node(*panel, "Window", {0, 40, 0});
  setup_ui::Panel(*window, "Back", art, "loading_panel", {0, 0, 0}, {640, 720}, kPanelOrder + 1, setup_ui::kPaper);
  setup_ui::Label(*window, "Title", "まもなく試合開始！", 44, {0, 310, 0}, kPanelOrder + 2);
  BuildRoulette(*window, *loading, art);
  setup_ui::Label(*window, "LoadingText", "読み込み中…", 30, {0, -20, 0}, kPanelOrder + 2);
  setup_ui::Panel(*window, "GaugeBack", art, "gauge_back", {0, -80, 0}, {loading->gaugeWidth, 30}, kPanelOrder + 2,
                  setup_ui::kGrey);
  loading->gauge = setup_ui::Panel(*window, "Gauge", art, "gauge_fill", {0, -80, 0}, {loading->gaugeWidth, 30},
                                   kPanelOrder + 3, setup_ui::kGreen);
  loading->startBtn = setup_ui::Button(*window, "StartBtn", art, "btn_start", {0, -220, 0}, {320, 110}, "", 0,
                                       kPanelOrder + 2, [self] {
                                         if (self) self->ClickStartBtn();
                                       });
  panel->SetActive(false);
}

}  // namespace

void RegisterAreaSelectTemplates(engine::TemplateRegistry& templates) {
  templates.Register("Scene_AreaSelect", BuildAreaSelect);
  templates.Register(PreMatchLoadingPanel::TEMPLATE_NAME, BuildLoadingPanel);
}
