/*
 * Builds two object trees in code, the points dialog and the point-gain label, and registers their
 * builders by name. Each builder puts the main component on the root, creates the children through
 * AddPanel, AddLabel and AddButton, and stores the ones the component drives in its public fields.
 * Presses travel from a ButtonController through a Ref to a PointGetManager method. Registration
 * also fills two framework hooks, which reach the production without their callers knowing its
 * class.
 */
#include "services/points/PointGetTemplates.h"

#include <string>

#include "services/points/PointGetManager.h"
#include "data/points/PointGetProduction.h"
#include "engine/core/GameObject.h"
#include "engine/sprite/Button.h"
#include "engine/sprite/RichLabel.h"
#include "engine/sprite/SlicedSprite.h"
#include "engine/sprite/SpriteCollection.h"
#include "framework/core/FrameworkHooks.h"
#include "framework/widgets/ButtonController.h"

namespace {

// Base of the drawing orders: touch block 900, panel 901, title, frame and buttons 902, balance
// and button captions 903. The gain plate at 910 and its text at 911 therefore draw over an open
// dialog.
constexpr int kDialogOrder = 900;
const engine::Color kInk = engine::Color::FromBytes(58, 42, 34);

engine::RichLabel* AddLabel(engine::GameObject& parent, const char* name, const char* text, int fontSize,
                            engine::Vector3 at, int order) {
  auto* object = engine::GameObject::Create(name, &parent);
  object->transform().SetLocalPosition(at);
  auto* label = object->AddComponent<engine::RichLabel>();
  label->SetFontSize(fontSize);
  label->SetColor(kInk);
  label->SetText(text);
  label->SetSortingOrder(order);
  return label;
}

engine::GameObject* AddPanel(engine::GameObject& parent, const char* name,
                             const std::shared_ptr<engine::SpriteCollection>& art, const char* picture,
                             engine::Vector3 at, engine::Vector2 size, int order) {
  auto* object = engine::GameObject::Create(name, &parent);
  object->transform().SetLocalPosition(at);
  // The picture is found by name in the collection, so `picture` has to match a name the caller's
  // collection was made with.
  auto* sprite = object->AddComponent<engine::SlicedSprite>(art, art->FindIndex(picture));
  sprite->SetDimensions(size);
  sprite->SetSortingOrder(order);
  return object;
}

// A button whose completed press calls `handler` of the dialog.
engine::GameObject* AddButton(engine::GameObject& dialog, PointGetManager& manager, const char* name,
                              const std::shared_ptr<engine::SpriteCollection>& art, const char* picture,
                              engine::Vector3 at, engine::Vector2 size, const char* text,
                              void (PointGetManager::*handler)()) {
  auto* object = AddPanel(dialog, name, art, picture, at, size, kDialogOrder + 2);
  // The rectangle is a corner followed by the full size, centred on the object: {480, 120} gives
  // {-240, -60, 480, 120}.
  object->AddComponent<engine::Button>()->SetHitRect({-size.x / 2, -size.y / 2, size.x, size.y});
  // The stored click action holds a Ref and tests it, so a press after the manager is gone does
  // nothing.
  engine::Ref<PointGetManager> target(manager);
  object->AddComponent<ButtonController>()->BindSceneClickEvent([target, handler] {
    if (target) (target.get()->*handler)();
  });
  AddLabel(*object, "Label", text, 38, {0, 0, 0}, kDialogOrder + 3);
  return object;
}

void BuildManager(engine::GameObject& root) {
  // These six names are the ones the panels and buttons below look up.
  auto art = engine::SpriteCollection::FromArt(
      "point_get", {"dialog_panel", "btn_offerwall", "btn_movie", "btn_close", "touch_block", "point_frame"});
  auto* manager = root.AddComponent<PointGetManager>();

  auto* block = AddPanel(root, "TouchBlock", art, "touch_block", {0, 0, 0}, {1000, 1334}, kDialogOrder);
  block->GetComponent<engine::SlicedSprite>()->SetColor({0, 0, 0, 0.5f});
  // OpenDialog turns the block on and DialogClose turns it off again.
  block->SetActive(false);
  manager->mTouchBlock = block;

  auto* dialog = engine::GameObject::Create("DialogAnchor", &root);
  manager->mDialogAnchor = dialog;
  AddPanel(*dialog, "Panel", art, "dialog_panel", {0, 0, 0}, {640, 760}, kDialogOrder + 1);
  AddLabel(*dialog, "Title", "無料ポイント", 52, {0, 300, 0}, kDialogOrder + 2);
  AddPanel(*dialog, "PointFrame", art, "point_frame", {0, 170, 0}, {460, 110}, kDialogOrder + 2);
  auto* balance = AddLabel(*dialog, "HavePoint", "0P", 56, {0, 170, 0}, kDialogOrder + 3);
  // The display sits on the label's own object and writes to that label; the "0P" above is just
  // the text until the first UpdateDisplay.
  auto* display = balance->gameObject().AddComponent<HavePointDisplay>();
  display->havePointText = balance;
  display->addText.push_back('P');  // (assigning a one-letter literal trips a GCC 12 false warning)
  manager->mHavePointText = display;

  AddButton(*dialog, *manager, "RewardButton", art, "btn_offerwall", {0, 20, 0}, {480, 120}, "アプリで貯める",
            &PointGetManager::ClickRewardButton);
  auto* movie = AddButton(*dialog, *manager, "MovieAdButton", art, "btn_movie", {0, -140, 0}, {480, 120},
                          "動画を見て100P", &PointGetManager::ClickMovieAdButton);
  // Added to the object that already carries the button's sliced sprite; TintVideoButton dims the
  // button through it.
  manager->videoAdButton = movie->AddComponent<SlicedSpriteController>();
  AddButton(*dialog, *manager, "CloseButton", art, "btn_close", {0, -300, 0}, {300, 100}, "閉じる",
            &PointGetManager::DialogContract);
  // Must start inactive: IsOpenDialog reads this state, and OpenDialog returns at once when it is
  // true.
  dialog->SetActive(false);
}

void BuildProduction(engine::GameObject& root) {
  auto art = engine::SpriteCollection::FromArt("point_get_production", {"point_plate"});
  auto* production = root.AddComponent<PointGetProduction>();
  // At rest beyond the right edge; the production brings it to the middle.
  auto* anchor = engine::GameObject::Create("PointAnchor", &root);
  // The plate is 360 wide, so its left edge rests at 600 - 180 = 420. A wider plate needs a larger
  // x to stay out of view.
  anchor->transform().SetLocalPosition({600, 0, 0});
  production->pointAnchor = anchor;
  AddPanel(*anchor, "Plate", art, "point_plate", {0, 0, 0}, {360, 120}, kDialogOrder + 10);
  auto* textAnchor = engine::GameObject::Create("TextAnchor", anchor);
  production->textAnchor = textAnchor;
  production->getPoint = AddLabel(*textAnchor, "GetPoint", "0P", 64, {0, 0, 0}, kDialogOrder + 11);
}

}  // namespace

void RegisterPointGetTemplates(engine::Engine& engine) {
  engine.templates().Register("PointGetManager", BuildManager);
  engine.templates().Register("PointGetProduction", BuildProduction);
  FrameworkHooks::Get().pointGetReset = [] {
    // HasInstance comes first so that a reset acts only on a production that already exists.
    if (PointGetProduction::HasInstance()) PointGetProduction::Instance()->ResetProduction();
  };
  FrameworkHooks::Get().playPointGetProduction = [](int point) {
    // The play hook has no such check and takes whatever Instance() returns, skipping the
    // animation when that is null.
    if (auto production = PointGetProduction::Instance()) production->Play(point);
  };
}
