/*
 * Assembles the access dialog and two online-screen dialogs in code, object by object, and stores
 * the pieces in the Ref fields of the components that drive them. BuildAccessDialog makes one root
 * with two sibling forms, both left inactive until the dialog's Show picks one. The failure dialog
 * and the debug switch are instead handed to the engine's template registry as functions that fill
 * a root given to them. Each builder wires its component before returning, because those
 * components test their references and skip the parts that are unset.
 */
#include "backend/dialogs/AccessDialogTemplates.h"

#include <memory>
#include <string>

#include "backend/dialogs/AccessAnimation.h"
#include "backend/dialogs/AccessEraserWindow.h"
#include "backend/dialogs/OnlineAccessDialog.h"
#include "backend/dialogs/OnlineAccessEraser.h"
#include "backend/dialogs/OnlineAccessFailedDialog.h"
#include "backend/dialogs/OnlineDebugAccessFailed.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Image.h"
#include "engine/sprite/ImagePainter.h"
#include "engine/sprite/ClippedSprite.h"
#include "engine/sprite/RichLabel.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteCollection.h"
#include "framework/character/GuideCharacterArt.h"
#include "framework/widgets/SpriteController.h"
#include "services/ads/PanelBuilder.h"

namespace {

// Serves both as the character's first sprite and as all four entries of its pose list.
constexpr const char* kPose = "chara00_body";
// The general form sits below the top, where native advert slot 1 shows.
constexpr float kFrameY = -80.0f;
// Inside the 560-wide frame; the caption coming in shows from the moment it takes over.
constexpr float kEraserWindowHalfWidth = 180.0f;

// The ball's shadow is a dark disc, flattened by its scale into an ellipse on the floor; the
// flat picture its name would give reads as a grey bar.
std::shared_ptr<engine::SpriteCollection> ShadowArt() {
  // A function-local static: the first call draws the disc and later calls share the same
  // collection, so building the form again adds no second image.
  static const std::shared_ptr<engine::SpriteCollection> art = [] {
    constexpr int kSide = 16;
    auto disc = std::make_shared<engine::Image>(engine::ImagePainter::Blank(kSide, kSide));
    // Centre (8, 8) with radius 8 makes the circle touch all four sides of the 16 by 16 image.
    engine::ImagePainter::FillCircle(*disc, {kSide * 0.5f, kSide * 0.5f}, kSide * 0.5f, engine::Color::black());
    auto collection = std::make_shared<engine::SpriteCollection>("AccessShadow");
    collection->Add("access_ball_shade", disc);
    return collection;
  }();
  return art;
}

// The position is local to the parent, so moving the animation root carries the anchors along with
// it.
engine::GameObject* Anchor(engine::GameObject& parent, const char* name, engine::Vector3 at) {
  auto* anchor = engine::GameObject::Create(name, &parent);
  anchor->transform().SetLocalPosition(at);
  return anchor;
}

// Everything here hangs under one root placed at kFrameY, so the local heights add to it: the ball
// anchors at -40 lie at -120 in the form. The sprites and anchors are all assigned before the
// component is returned, and the caller keeps it so that Show and Hide can start and stop the
// cycle.
AccessAnimation* AddAnimation(PanelBuilder& build, engine::GameObject& form) {
  auto* root = engine::GameObject::Create("AccessAnimation", &form);
  root->transform().SetLocalPosition({0, kFrameY, 0});
  auto* animation = root->AddComponent<AccessAnimation>();
  // The third anchor repeats the first in both lists, so a pass over the three ends where it
  // began: the ball goes 260 units right and back, the character 20.
  const float ballX[] = {-130, 130, -130};
  const float charaX[] = {-170, -150, -170};
  for (std::size_t i = 0; i < 3; ++i) {
    animation->ballMoveAnchor[i] = Anchor(*root, ("BallAnchor" + std::to_string(i)).c_str(), {ballX[i], -40, 0});
    animation->charaMoveAnchor[i] = Anchor(*root, ("CharaAnchor" + std::to_string(i)).c_str(), {charaX[i], -60, 0});
  }
  auto* shadow = engine::GameObject::Create("Shadow", root);
  shadow->transform().SetLocalPosition({130, -110, 0});
  auto* shadowSprite = shadow->AddComponent<engine::Sprite>(ShadowArt(), 0);
  shadowSprite->SetSortingOrder(AccessDialogTemplates::kAccessOrder + 2);
  // Four to one in scale makes the disc an ellipse four times as wide as it is high.
  shadowSprite->SetScale({4.0f, 1.0f, 1.0f});
  animation->shadow = shadow->AddComponent<SpriteController>();
  // The disc itself is opaque black; this alpha alone makes the shadow faint.
  animation->shadow->SetColorA(0.25f);
  auto* chara = engine::GameObject::Create("Chara", root);
  auto* sprite = chara->AddComponent<engine::Sprite>(GuideCharacterArt::Collection(), 0);
  sprite->SetSprite(std::string_view(kPose));
  sprite->SetScale({0.3f, 0.3f, 1});
  sprite->SetSortingOrder(AccessDialogTemplates::kAccessOrder + 3);
  animation->chara = sprite;
  // With the same name in every entry, the character keeps one picture whichever entry is chosen.
  animation->charaSpriteList = {kPose, kPose, kPose, kPose};
  // Starts on ball anchor 0, at the same x and y, so the ball is in place before the first hop.
  auto* ball = build.Picture(*root, "Ball", "access_ball", {-130, -40, 0}, 4);
  ball->transform().SetLocalScale({0.5f, 0.5f, 1});
  animation->ball = ball->AddComponent<SpriteController>();
  return animation;
}

// The two sliding captions under the frame, each naming the other, seen through a window inside
// the frame.
void AddErasers(PanelBuilder& build, engine::GameObject& form) {
  OnlineAccessEraser* pair[2];
  for (int i = 0; i < 2; ++i) {
    auto* object = engine::GameObject::Create(i == 0 ? "Eraser0" : "Eraser1", &form);
    // Puts both captions at y -220 in the form. The x given here is provisional, as
    // OnlineAccessEraser::Start sets it from num.
    object->transform().SetLocalPosition({0, kFrameY - 140, 0});
    auto* picture = object->AddComponent<engine::ClippedSprite>(build.art(), build.art()->Resolve("text_access_eraser"));
    picture->SetSortingOrder(AccessDialogTemplates::kAccessOrder + 2);
    // The window must sit on the same object as the caption, since it reads its own transform to
    // learn how far the picture has slid.
    auto* window = object->AddComponent<AccessEraserWindow>();
    window->picture = picture;
    window->halfWidth = kEraserWindowHalfWidth;
    pair[i] = object->AddComponent<OnlineAccessEraser>();
    // Gives 0 to the first caption, which starts in the centre, and 1 to the second, which starts
    // at START_X on the right.
    pair[i]->num = static_cast<float>(i);
  }
  // Linked after the loop because the first caption is built before the second exists. Without the
  // link a centred caption would never leave.
  pair[0]->oppornent = pair[1];
  pair[1]->oppornent = pair[0];
}

engine::GameObject* BuildGeneralForm(PanelBuilder& build, engine::GameObject& root, OnlineAccessDialog& dialog) {
  auto* form = engine::GameObject::Create("Dialog", &root);
  build.Dimmer(*form, 0.35f);
  build.Panel(*form, "Frame", "access_dialog_frame", {0, kFrameY, 0}, {560, 380}, 1);
  // The animation lives inside the general form, so it is switched off along with that form.
  dialog.accessAnimation = AddAnimation(build, *form);
  AddErasers(build, *form);
  return form;
}

engine::GameObject* BuildSearchForm(PanelBuilder& build, engine::GameObject& root, OnlineAccessDialog& dialog) {
  auto* form = engine::GameObject::Create("FindDialog", &root);
  build.Dimmer(*form, 0.35f);
  build.Panel(*form, "Frame", "access_find_frame", {0, 0, 0}, {620, 220}, 1);
  // Kept by the dialog, which rewrites this text with zero to three full stops appended.
  dialog.text2 = build.Label(*form, "Text2", OnlineAccessDialog::SEARCH_TEXT, 36, {0, 20, 0}, 2);
  // The count comes from the dialog's array, and three dots land at x -50, 0 and 50.
  for (std::size_t i = 0; i < dialog.loadingDot.size(); ++i) {
    auto* dot = build.Label(*form, ("LoadingDot" + std::to_string(i)).c_str(), "●", 28,
                            {-50.0f + 50.0f * static_cast<float>(i), -50, 0}, 2);
    // Starts dark to match textAnimeNum 0; ShowSearchText lights the dots from the left as that
    // count rises.
    dot->gameObject().SetActive(false);
    dialog.loadingDot[i] = &dot->gameObject();
  }
  return form;
}

void BuildFailedDialog(engine::GameObject& root) {
  PanelBuilder build("online_access_failed_dialog", AccessDialogTemplates::kFailedOrder);
  // The component goes on the root and only the child "Dialog" is switched, so hiding the panel
  // does not deactivate the component's own object.
  auto* failed = root.AddComponent<OnlineAccessFailedDialog>();
  auto* dialog = engine::GameObject::Create("Dialog", &root);
  build.Dimmer(*dialog, 0.6f);
  // Message and button are children of the frame, so the opening and closing scale applies to them
  // too.
  auto* frame = build.Panel(*dialog, "Frame", "access_failed_frame", {0, 0, 0}, {600, 420}, 1);
  build.Label(*frame, "Message", "通信に失敗しました。\n電波の良い所で再度お試しください。", 30, {0, 60, 0}, 2);
  auto* close = build.Picture(*frame, "CloseButton", "btn_access_failed_close", {0, -120, 0}, 2);
  // The handler holds a Ref and tests it before the call, instead of relying on the raw pointer.
  engine::Ref<OnlineAccessFailedDialog> self(failed);
  build.MakeButton(*close, {260, 100}, [self] {
    if (self) self->ClickHide();
  });
  failed->dialog = dialog;
  failed->frame = frame;
  // Closed until Show, so IsOpen starts out false.
  dialog->SetActive(false);
}

void BuildDebugSwitch(engine::GameObject& root) {
  PanelBuilder build("online_debug_access_failed", AccessDialogTemplates::kFailedOrder);
  auto* debug = root.AddComponent<OnlineDebugAccessFailed>();
  auto* button = build.Picture(root, "SwitchButton", "btn_debug_switch", {0, 0, 0}, 0);
  // Matches the flag's initial false; Update then keeps the label in step with the flag.
  debug->text = build.Label(*button, "Text", "通信失敗：OFF", 26, {0, 0, 0}, 1);
  engine::Ref<OnlineDebugAccessFailed> self(debug);
  build.MakeButton(*button, {240, 96}, [self] {
    if (self) self->ClickSwitch();
  });
}

}  // namespace

// Creates a fresh dialog on each call, with no check for an existing one under the parent.
OnlineAccessDialog* AccessDialogTemplates::BuildAccessDialog(engine::GameObject& parent) {
  PanelBuilder build("online_access_dialog", kAccessOrder);
  auto* root = engine::GameObject::Create("OnlineAccessDialog", &parent);
  // Held by the root and not by a form, because Show and Hide switch the forms on and off beneath
  // it.
  auto* dialog = root->AddComponent<OnlineAccessDialog>();
  auto* general = BuildGeneralForm(build, *root, *dialog);
  dialog->dialog = general;
  auto* search = BuildSearchForm(build, *root, *dialog);
  dialog->findDialog = search;
  // Both forms are switched off only after they are fully built and wired.
  general->SetActive(false);
  search->SetActive(false);
  return dialog;
}

// Passes the builders on without running them, so nothing is created here.
void AccessDialogTemplates::Register(engine::Engine& engine) {
  engine.templates().Register(kFailedDialogTemplate, BuildFailedDialog);
  engine.templates().Register(kDebugFailedTemplate, BuildDebugSwitch);
}
