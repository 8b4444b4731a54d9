/*
 * Builds three templates of the online screen in code: a match overlay, a result layer and an edit
 * layer. Register stores one builder per template name. Each builder receives a root, hangs
 * pictures, texts and buttons under it, adds the layer's component to the root and fills that
 * component's references with the objects just made. Parts that have to wait for a cue are created
 * inactive or with no height. The sorting orders in all three layers count from one shared base.
 */
#include "online/dormant/OnlineDormantSetup.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/sprite/ClippedSprite.h"
#include "engine/sprite/SpriteCollection.h"
#include "engine/sprite/TextMesh.h"
#include "framework/widgets/ButtonController.h"
#include "framework/widgets/ClippedSpriteController.h"
#include "framework/widgets/SpriteController.h"
#include "online/OnlineBuildParts.h"
#include "online/dormant/OnlineEdit.h"
#include "online/dormant/OnlineResultManager.h"
#include "online/dormant/OnlineUIManager.h"
#include "online/select/OnlineSelectList.h"
#include "online/select/OnlineSelectSetup.h"
#include "framework/widgets/TitleWidgets.h"

namespace {

using online_build::Call;
using online_build::Inactive;

// Base of the sorting orders; parts add up to 5 to it. The result layer, for example, has its
// backdrop at 500, the panel at 501, the effects at 502, the buttons at 503 and the result picture
// at 504, so a new part needs an order that fits between its neighbours.
constexpr int kOrder = 500;
constexpr engine::Vector2 kButtonSize{220, 84};
const engine::Color kWhite{1, 1, 1, 1};

// The text starts empty and waits for its layer to fill it. The default order of 503 puts it in
// front of the overlay plates at 501; text on a higher part has to pass its own order, as the
// bubbles do.
engine::TextMesh* Mesh(engine::GameObject& parent, const std::string& name, int size, engine::Vector3 at,
                       engine::TextAnchor anchor, engine::Color color = kWhite, int order = kOrder + 3) {
  return OnlineSelectSetup::Text(parent, name, "", size, at, order, color, anchor);
}

// ---- the match overlay

// A plate whose texts start at `textX` and run away from the screen's edge (`anchor`).
engine::GameObject* Plate(const TitleWidgets& ui, engine::GameObject& root, const char* name, const char* nameText,
                          engine::Vector3 at, float backX, float textX, engine::TextAnchor anchor) {
  // The rival's plate is built with 290, 30 and a left anchor, the player's with -290, -30 and a
  // right anchor, so the two mirror each other. Both signs and the anchor have to change together,
  // or the text runs the wrong way over its plate.
  auto* plate = Inactive(engine::GameObject::Create(name, &root));
  plate->transform().SetLocalPosition(at);
  ui.Panel(*plate, "Back", "online_overlay_plate", {backX, -5, 0}, {560, 120}, kOrder + 1);
  Mesh(*plate, nameText, 34, {textX, 18, 0}, anchor);
  Mesh(*plate, "Achieve", 24, {textX, -30, 0}, anchor, {1.0f, 0.9f, 0.4f, 1});
  return plate;
}

// The side number ends the object's name, so side 1 gives WordBubble_1. The text takes order 505
// to stay in front of its bubble at 504.
engine::GameObject* Bubble(const TitleWidgets& ui, engine::GameObject& word, int side, engine::Vector3 at) {
  auto* bubble =
      Inactive(ui.Panel(word, "WordBubble_" + std::to_string(side), "online_word_bubble", at, {300, 96}, kOrder + 4));
  Mesh(*bubble, "Text", 30, {0, 2, 0}, engine::TextAnchor::MiddleCenter, {0, 0, 0, 1}, kOrder + 5);
  return bubble;
}

}  // namespace

void OnlineDormantSetup::BuildOverlay(engine::GameObject& root) {
  TitleWidgets ui("online");
  auto* turn = Inactive(engine::GameObject::Create("TurnCutIn", &root));
  ui.Picture(*turn, "CutIn", "turn_cutin_0", {0, 150, 0}, kOrder + 2);
  // Both plates take their x from constants of OnlineUIManager, so a change there moves the built
  // plates too.
  auto* enemy = Plate(ui, root, "EnemyName", "RivalName", {OnlineUIManager::RIVAL_PLATE_X, 480, 0}, 290, 30,
                      engine::TextAnchor::MiddleLeft);
  auto* mine = Plate(ui, root, "MyName", "MyName", {OnlineUIManager::MY_PLATE_X, -430, 0}, -290, -30,
                     engine::TextAnchor::MiddleRight);
  auto* word = engine::GameObject::Create("Word", &root);
  Bubble(ui, *word, 0, {-170, -300, 0});
  Bubble(ui, *word, 1, {170, 350, 0});
  auto* round = engine::GameObject::Create("RoundCutIn", &root);
  // With a y scale of 0 the frame is active but has no height, so it stays out of sight until
  // something scales it up.
  ui.Panel(*round, "RoundFrame", "online_round_frame", {0, 0, -1}, {750, 170}, kOrder + 1)
      ->transform()
      .SetLocalScale({1, 0, 1});
  // The round number and the word stand side by side at x -90 and 40, while the final-round
  // picture takes the centre. They would overlap if shown together, so all three start inactive.
  Inactive(ui.Picture(*round, "RoundValue", "round_2", {-90, 0, -2}, kOrder + 2));
  Inactive(ui.Picture(*round, "RoundText", "text_round", {40, 0, -2}, kOrder + 2));
  Inactive(ui.Picture(*round, "RoundFinal", "text_round_final", {0, 0, -2}, kOrder + 2));
  auto* finalRound = Inactive(ui.Picture(root, "FinalRound", "online_final_round", {0, -110, 0}, kOrder + 2));
  auto* overlay = root.AddComponent<OnlineUIManager>();
  overlay->turnCutInObj = turn;
  overlay->enemyNameObj = enemy;
  overlay->myNameObj = mine;
  overlay->wordObj = word;
  overlay->roundCutInObj = round;
  overlay->finalRoundObj = finalRound;
}

// ---- the result layer

namespace {

// Both court parts draw the same picture at the same position and differ only in the clip
// rectangle. The starting name must hold "area" followed by two digits, because
// OnlineResultManager::AreaTextureName looks there for the number it replaces.
ClippedSpriteController* CourtPart(const TitleWidgets& ui, engine::GameObject& parent, const char* name,
                                           engine::Rect clip) {
  auto* object = engine::GameObject::Create(name, &parent);
  object->transform().SetLocalPosition({0, 400, 0});
  auto* sprite = object->AddComponent<engine::ClippedSprite>(ui.art(), ui.art()->Resolve("result_area03"));
  sprite->SetClipRect(clip);
  sprite->SetSortingOrder(kOrder + 3);
  return object->AddComponent<ClippedSpriteController>();
}

// At 40 particles a second, each living 1.2 seconds, an effect settles at about 48 live particles,
// and each travels about 220 * 1.2 = 264 units.
engine::ParticleSystem* Effect(engine::GameObject& parent, const char* name, engine::Color color, bool active) {
  auto* object = engine::GameObject::Create(name, &parent);
  // Set before the particle system is added, so an effect that has to wait is already inactive
  // when its system arrives.
  object->SetActive(active);
  auto* effect = object->AddComponent<engine::ParticleSystem>();
  effect->startColor = color;
  effect->startSize = 18.0f;
  effect->startSpeed = 220.0f;
  effect->startLifetime = 1.2f;
  effect->rateOverTime = 40.0f;
  effect->shape = engine::ParticleSystem::Shape::Sphere;
  effect->SetSortingOrder(kOrder + 2);
  return effect;
}

// Row 0 is the player's own school and row 1 the rival's, the order in which
// OnlineResultManager::ShowSchools fills them. The name sits 20 above the row's y and the title 28
// below it: -100 and -148 for row 0. The marks given here are only starting pictures, since Open
// sets both by the result.
void BuildSchools(const TitleWidgets& ui, engine::GameObject& panel, OnlineResultManager& layer) {
  for (int i = 0; i < 2; ++i) {
    const float y = i == 0 ? -120.0f : -300.0f;
    auto* mark = ui.Picture(panel, "Mark" + std::to_string(i), i == 0 ? "c" : "e", {-250, y, 0}, kOrder + 3);
    layer.resultMark[i] = mark->GetComponent<SpriteController>();
    layer.playerNameText[i] = Mesh(panel, "Name" + std::to_string(i), 38, {-190, y + 20, 0},
                                   engine::TextAnchor::MiddleLeft, engine::Color::FromBytes(70, 52, 40), kOrder + 4);
    layer.achieveNameText[i] = Mesh(panel, "Achieve" + std::to_string(i), 26, {-190, y - 28, 0},
                                    engine::TextAnchor::MiddleLeft, {0.85f, 0.45f, 0.1f, 1}, kOrder + 4);
  }
}

}  // namespace

void OnlineDormantSetup::BuildResult(engine::GameObject& root) {
  TitleWidgets ui("online");
  ui.Cover(root, "Backdrop", {0, 0, 0, 0.6f}, kOrder);
  auto* panel = ui.Panel(root, "Panel", "online_result_back", {0, 20, 0}, {690, 1060}, kOrder + 1);
  // Added before the parts because the buttons further down bind their clicks to this component.
  auto* layer = root.AddComponent<OnlineResultManager>();
  layer->areaNo = CourtPart(ui, *panel, "AreaNo", {0, 0, 0.25f, 1});
  layer->areaName = CourtPart(ui, *panel, "AreaName", {0.25f, 0, 0.75f, 1});
  auto* picture = ui.Picture(*panel, "Result", "text_win", {0, 200, 0}, kOrder + 4);
  layer->resultSprite = picture->GetComponent<SpriteController>();
  layer->finalResultText = ui.Picture(*panel, "FinalResult", "text_online_result_final", {0, 60, 0}, kOrder + 3);
  // Stands at the same place as the result picture, but as an object of its own: the picture is
  // scaled and turned by its animation, while the anchor keeps still for the effect.
  auto* anchor = engine::GameObject::Create("EffectAnchor", panel);
  anchor->transform().SetLocalPosition({0, 200, 0});
  layer->resultEffectAnchor = anchor;
  // The originals stay off; a copy plays where the picture is.
  auto* effects = Inactive(engine::GameObject::Create("Effects", panel));
  // The order matters: PlayResultEffect uses the effect number as an index into this list. Both
  // entries are active themselves and are hidden only by their inactive parent.
  layer->resultEffect = {Effect(*effects, "WinEffect", {1.0f, 0.85f, 0.2f, 1}, true),
                         Effect(*effects, "LoseEffect", {0.5f, 0.6f, 0.9f, 1}, true)};
  layer->backWinEffect = Effect(*panel, "BackWinEffect", {1.0f, 0.95f, 0.5f, 0.8f}, false);
  layer->backEffect = Effect(*panel, "BackEffect", {0.7f, 0.7f, 0.8f, 0.8f}, false);
  BuildSchools(ui, *panel, *layer);
  ui.Button(*panel, "CloseBtn", "btn_online_close", {0, -400, 0}, kButtonSize, kOrder + 3,
            Call(*layer, &OnlineResultManager::ClickCloseButton));
  ui.Button(*panel, "TwitterBtn", "btn_online_share_twitter", {-240, -400, 0}, {180, 84}, kOrder + 3,
            Call(*layer, &OnlineResultManager::ClickTwitterButton));
  ui.Button(*panel, "LineBtn", "btn_online_share_line", {240, -400, 0}, {180, 84}, kOrder + 3,
            Call(*layer, &OnlineResultManager::ClickLineButton));
}

// ---- the edit layer

void OnlineDormantSetup::BuildEdit(engine::GameObject& root) {
  TitleWidgets ui("online");
  auto* layer = root.AddComponent<OnlineEdit>();
  // The whole layer hangs under this one inactive frame, so its panels and buttons stay hidden
  // until the frame is switched on.
  auto* frame = Inactive(engine::GameObject::Create("Frame", &root));
  layer->Frame = frame;
  layer->textFrame = engine::GameObject::Create("TextFrame", frame);
  layer->selectFrame = engine::GameObject::Create("SelectFrame", frame);
  auto* list = engine::GameObject::Create("EraserFrame", frame);
  layer->eraserFrame = list;
  for (int i = 0; i < OnlineEdit::CELL_NUM; ++i) {
    // The click handler keeps a Ref and tests it, so a click that comes after the layer is gone
    // does nothing. The index is captured by value, which gives each cell its own number.
    engine::Ref<OnlineEdit> ref(*layer);
    auto* cell = ui.Button(*list, "Cell" + std::to_string(i), "online_select_cell", OnlineSelectSetup::CellPosition(i), {150, 150}, kOrder + 1,
                           [ref, i] { if (ref) ref->ClickList(i); });
    layer->onlineSelectList[i] = cell->gameObject().AddComponent<OnlineSelectList>();
  }
  // Hangs under the same panel as the cells, so it slides along with them, and starts on cell 0.
  // Its order is one above theirs.
  layer->selectobj = ui.Panel(*list, "SelectMarker", "online_select_marker", OnlineSelectSetup::CellPosition(0),
                              {166, 166}, kOrder + 2);
  auto* buttons = engine::GameObject::Create("ButtonFrame", frame);
  layer->buttonFrame = buttons;
  using E = OnlineEdit;
  // One row per button, with the member function its click calls. The page arrows share the line
  // at y -435, the other three the line at -525; a new button needs only a new row.
  const struct {
    const char* name;
    const char* picture;
    engine::Vector3 at;
    void (E::*method)();
  } rows[] = {{"ArrowLeft2Btn", "btn_online_arrow_left2", {-290, -435, 0}, &E::ClickArrowLeft2},
              {"ArrowLeftBtn", "btn_online_arrow_left", {-170, -435, 0}, &E::ClickArrowLeft},
              {"ArrowRightBtn", "btn_online_arrow_right", {170, -435, 0}, &E::ClickArrowRight},
              {"ArrowRight2Btn", "btn_online_arrow_right2", {290, -435, 0}, &E::ClickArrowRight2},
              {"ReturnBtn", "btn_online_return", {-240, -525, 0}, &E::ClickReturn},
              {"SelectBtn", "btn_online_racket", {0, -525, 0}, &E::ClickSelect},
              {"ChangeBtn", "btn_online_select_change", {240, -525, 0}, &E::ClickChange}};
  for (const auto& row : rows) {
    ui.Button(*buttons, row.name, row.picture, row.at, {110, 84}, kOrder + 2, Call(*layer, row.method));
  }
}

void OnlineDormantSetup::Register(engine::Engine& engine) {
  engine.templates().Register(OVERLAY_TEMPLATE, BuildOverlay);
  engine.templates().Register(RESULT_TEMPLATE, BuildResult);
  engine.templates().Register(EDIT_TEMPLATE, BuildEdit);
}
