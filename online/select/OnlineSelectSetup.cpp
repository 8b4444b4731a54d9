/*
 * Builds the browse layer's object tree and wires it to its OnlineSelect component. BuildLayer
 * makes the component and a frame, then one builder per group hangs panels, texts and buttons
 * under that frame and stores in the layer the references it works on later. The racket manager
 * has to be in the layer before the cells are built, because each cell copies it. The screen gets
 * the finished layer last.
 */
#include "online/select/OnlineSelectSetup.h"

#include <functional>
#include <string>

#include "data/catalogue/BatListManager.h"
#include "engine/core/GameObject.h"
#include "engine/sprite/SlicedSprite.h"
#include "engine/sprite/TextMesh.h"
#include "framework/widgets/ButtonController.h"
#include "framework/widgets/SlicedSpriteController.h"
#include "framework/widgets/SpriteController.h"
#include "online/OnlineBuildParts.h"
#include "online/Scene_Online.h"
#include "online/select/OnlineSelect.h"
#include "online/select/OnlineSelectList.h"
#include "online/select/ParamGauge.h"
#include "framework/widgets/TitleWidgets.h"

namespace {

// Base order of the layer's parts: backs use it as it is, cells add 1, the marker 2, texts 3 and
// colour marks 4.
constexpr int kOrder = 110;
constexpr engine::Vector2 kButtonSize{220, 84};
constexpr engine::Vector2 kArrowSize{110, 84};
constexpr engine::Vector2 kCellSize{150, 150};
// Cells 150 wide at a step of 160 leave a gap of 10.
constexpr float kCellStepX = 160.0f;
constexpr float kCellStepY = 160.0f;
using online_build::kInk;

// The layer's buttons answer only while the screen holds the layer stack.
std::function<void()> WhileScreenOnTop(Scene_Online& screen, OnlineSelect& layer, void (OnlineSelect::*method)()) {
  engine::Ref<Scene_Online> owner(screen);
  engine::Ref<OnlineSelect> ref(layer);
  // Both Refs and the screen's state are tested at each tap, not when the button is built.
  return [owner, ref, method] {
    if (owner && ref && owner->IsActive()) (ref.get()->*method)();
  };
}

engine::TextMesh* Mesh(engine::GameObject& parent, const std::string& name, const std::string& text, int size,
                       engine::Vector3 at, engine::Color color = kInk) {
  return OnlineSelectSetup::Text(parent, name, text, size, at, kOrder + 3, color);
}

// One empty parent per group lets the layer slide the whole group as one piece.
engine::GameObject* Panel(engine::GameObject& frame, const char* name) {
  return engine::GameObject::Create(name, &frame);
}

void BuildTextFrame(const TitleWidgets& ui, engine::GameObject& frame, OnlineSelect& layer) {
  auto* text = Panel(frame, "TextFrame");
  ui.Panel(*text, "Back", "online_layer_panel", {0, 420, 0}, {690, 220}, kOrder);
  ui.Picture(*text, "Caption", "text_online_select", {-230, 495, 0}, kOrder + 1);
  layer.racketNameText = Mesh(*text, "RacketName", "", 40, {90, 495, 0});
  for (int i = 0; i < OnlineSelect::RARITY_NUM; ++i) {
    // The five marks stand 60 apart around 0, from -120 to 120. Their alpha of 0 keeps them unseen
    // until the first tap fades them in, and the layer reads these positions as their rest places
    // at that tap.
    const float x = -120.0f + 60.0f * static_cast<float>(i);
    layer.rarity[i] = Mesh(*text, "Rarity" + std::to_string(i), "★", 44, {x, 432, 0}, {0.98f, 0.88f, 0.07f, 0});
  }
  Mesh(*text, "PowerCaption", "パワー", 28, {-250, 360, 0});
  layer.power = Mesh(*text, "Power", "100", 32, {-150, 360, 0});
  Mesh(*text, "ControlCaption", "コントロール", 28, {-20, 360, 0});
  ui.Panel(*text, "GaugeBack", "online_select_gauge_back", {220, 360, 0},
           {OnlineSelectSetup::GAUGE_MAX_LENGTH + 10, 30}, kOrder + 1);
  // The bar shows the value the layer was laid out with; nothing animates it.
  auto* bar = ui.Panel(*text, "Gauge", "online_select_gauge", {220, 360, 0},
                       {OnlineSelectSetup::GAUGE_MAX_LENGTH * 0.6f, 22}, kOrder + 2);
  auto* gauge = bar->AddComponent<ParamGauge>();
  gauge->gauge = bar->GetComponent<SlicedSpriteController>();
  // The gauge gets the full length, although the bar itself is built at 0.6 of it.
  gauge->gaugeMaxLength = OnlineSelectSetup::GAUGE_MAX_LENGTH;
  layer.controlGauge = gauge;
  layer.textFrame = text;
}

void BuildSelectFrame(const TitleWidgets& ui, engine::GameObject& frame, OnlineSelect& layer) {
  auto* select = Panel(frame, "SelectFrame");
  ui.Panel(*select, "Back", "online_select_preview", {0, 205, 0}, {690, 180}, kOrder);
  auto* anchor = engine::GameObject::Create("SelectRacketAnchor", select);
  // The rows push the preview model by 2.2 × their button offset (88, −110): the anchor makes up
  // for it so the model stands in the panel.
  anchor->transform().SetLocalPosition({-88, 315, -50});
  layer.selectRacketAnchor = anchor;
  layer.selectFrame = select;
}

void BuildCell(const TitleWidgets& ui, engine::GameObject& list, Scene_Online& online, OnlineSelect& layer, int i) {
  engine::Ref<Scene_Online> owner(online);
  engine::Ref<OnlineSelect> ref(layer);
  // The button knows only its place on the page; which racket that means is read from the cell at
  // the tap, since pages change.
  auto* button = ui.Button(list, "Cell" + std::to_string(i), "online_select_cell", OnlineSelectSetup::CellPosition(i), kCellSize, kOrder + 1,
                           [owner, ref, i] {
                             if (owner && ref && owner->IsActive()) ref->ClickList(i);
                           });
  engine::GameObject& cellObject = button->gameObject();
  // The component sits on the button's own object, so switching off an unfilled cell takes the
  // button, model and mark with it.
  auto* cell = cellObject.AddComponent<OnlineSelectList>();
  cell->racketListManager = layer.racketListManager;
  auto* mark = ui.Picture(cellObject, "ColorIcon", "other_color_mark", {50, 50, 0}, kOrder + 4);
  mark->SetActive(false);
  cell->colorIcon = mark->GetComponent<SpriteController>();
  layer.onlineSelectList[i] = cell;
}

void BuildEraserFrame(const TitleWidgets& ui, engine::GameObject& frame, Scene_Online& online, OnlineSelect& layer) {
  auto* list = Panel(frame, "EraserFrame");
  ui.Panel(*list, "Back", "online_layer_panel", {0, -140, 0}, {690, 490}, kOrder);
  for (int i = 0; i < OnlineSelect::CELL_NUM; ++i) BuildCell(ui, *list, online, layer, i);
  // The first cell is only a starting place: ChangePage turns the sprite off when the layer is
  // shown, and a tap moves it. It is 16 larger than a cell, so it reaches past the edges.
  auto* marker = ui.Panel(*list, "SelectMarker", "online_select_marker", OnlineSelectSetup::CellPosition(0),
                          {166, 166}, kOrder + 2);
  // A light frame: the tapped racket shows through.
  marker->GetComponent<SlicedSpriteController>()->SetColor({1, 1, 1, 0.45f});
  // The layer keeps the sprite, not the object, because it switches only the drawing on and off.
  layer.selectObjRenderer = marker->GetComponent<engine::SlicedSprite>();
  layer.eraserFrame = list;
}

void BuildButtonFrame(const TitleWidgets& ui, engine::GameObject& frame, Scene_Online& online, OnlineSelect& layer) {
  auto* buttons = Panel(frame, "ButtonFrame");
  using S = OnlineSelect;
  // Each picture is kept beside its handler. Taking positions as centres, the help button spans
  // -110 to 110 and the right inner arrow starts at 115, so there is little room to widen either.
  const struct {
    const char* name;
    const char* picture;
    float x;
    void (S::*method)();
  } arrows[] = {{"ArrowLeft2Btn", "btn_online_arrow_left2", -290, &S::ClickArrowLeft2},
                {"ArrowLeftBtn", "btn_online_arrow_left", -170, &S::ClickArrowLeft},
                {"ArrowRightBtn", "btn_online_arrow_right", 170, &S::ClickArrowRight},
                {"ArrowRight2Btn", "btn_online_arrow_right2", 290, &S::ClickArrowRight2}};
  for (const auto& arrow : arrows) {
    ui.Button(*buttons, arrow.name, arrow.picture, {arrow.x, -435, 0}, kArrowSize, kOrder + 2,
              WhileScreenOnTop(online, layer, arrow.method));
  }
  ui.Button(*buttons, "AbilityHelpBtn", "btn_online_ability_help", {0, -435, 0}, kButtonSize, kOrder + 2,
            WhileScreenOnTop(online, layer, &S::ClickAbilityHelpButton));
  ui.Button(*buttons, "ReturnBtn", "btn_online_return", {-200, -525, 0}, kButtonSize, kOrder + 2,
            WhileScreenOnTop(online, layer, &S::ClickReturn));
  ui.Button(*buttons, "ChangeBtn", "btn_online_select_change", {200, -525, 0}, kButtonSize, kOrder + 2,
            WhileScreenOnTop(online, layer, &S::ClickChange));
  layer.buttonFrame = buttons;
}

}  // namespace

engine::Vector3 OnlineSelectSetup::CellPosition(int i) {
  // Four cells to a row, left to right and then downward: cell 0 is at (-240, 20), cell 7 (column
  // 3, row 1) at (240, -140) and cell 11 at (240, -300).
  return {-240.0f + kCellStepX * static_cast<float>(i % 4), 20.0f - kCellStepY * static_cast<float>(i / 4), 0.0f};
}

engine::TextMesh* OnlineSelectSetup::Text(engine::GameObject& parent, const std::string& name, const std::string& text,
                                          int size, engine::Vector3 at, int order, engine::Color color,
                                          engine::TextAnchor anchor) {
  auto* mesh = online_build::Mesh(parent, name, size, at, order, color);
  mesh->SetAnchor(anchor);
  mesh->SetText(text);
  return mesh;
}

void OnlineSelectSetup::BuildLayer(const TitleWidgets& ui, engine::GameObject& screen, Scene_Online& online) {
  auto* object = engine::GameObject::Create("OnlineSelect", &screen);
  auto* layer = object->AddComponent<OnlineSelect>();
  layer->sceneOnline = online;
  layer->racketListManager = BatListManager::Instance();
  auto* frame = engine::GameObject::Create("Frame", object);
  // Switched off before anything is built under it, so the layer stays unseen until its Show turns
  // the frame on.
  frame->SetActive(false);
  layer->Frame = frame;
  BuildTextFrame(ui, *frame, *layer);
  BuildSelectFrame(ui, *frame, *layer);
  BuildEraserFrame(ui, *frame, online, *layer);
  BuildButtonFrame(ui, *frame, online, *layer);
  online.onlineSelect = layer;
}
