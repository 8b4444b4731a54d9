/*
 * Assembles the advert objects in code. Each panel or dialog builder creates a root object under
 * the given parent, puts the component on it, hangs pictures, labels and buttons below, and hands
 * those parts to the component through its public fields. A part that a builder leaves out keeps
 * its field's default. BuildAdManager joins three panels and the exit dialog to one AdManager, and
 * CreateAdManager runs it through the engine's templates. Clicks travel back from the buttons to
 * the component through references that are tested at the moment of the click.
 */
#include "services/ads/AdvertTemplates.h"

#include "engine/core/Engine.h"
#include "engine/render/UiImage.h"
#include "engine/sprite/Sprite.h"
#include "services/ads/AdManager.h"
#include "services/ads/AppQuitDialog.h"
#include "services/ads/NativeAdManager.h"
#include "services/ads/NativeAdTextScroll.h"
#include "services/ads/PanelBuilder.h"

namespace {

// Base sorting orders, spaced so that the layers do not mix: the highest offset used on the
// loading panel is 4, giving 804, which stays below the house panel's 820, and the exit dialog at
// 950 lies over them all.
constexpr int kStripOrder = 780;
constexpr int kLoadingOrder = 800;
constexpr int kHouseOrder = 820;
constexpr int kQuitOrder = 950;
constexpr float kDescriptionBox = 600.0f;
const engine::Color kGaugeColor = engine::Color::FromBytes(255, 150, 60);

// Three fill curves of a fake load: a quick start, a stall in the middle, a late rush.
std::vector<GaugeCurve> LoadingCurves() {
  // Each curve runs from (0, 0) to (1, 1), so a load starts empty and ends full whichever one is
  // picked. On the first curve, time 0.4 is halfway between the keys at 0.2 and 0.6 and reads 0.45
  // + 0.15 / 2 = 0.525.
  return {GaugeCurve({{0.0f, 0.0f}, {0.2f, 0.45f}, {0.6f, 0.6f}, {1.0f, 1.0f}}),
          GaugeCurve({{0.0f, 0.0f}, {0.4f, 0.2f}, {0.5f, 0.7f}, {1.0f, 1.0f}}),
          GaugeCurve({{0.0f, 0.0f}, {0.3f, 0.3f}, {0.8f, 0.5f}, {1.0f, 1.0f}})};
}

// Turns a member function into a click handler. The handler keeps a Ref instead of the bare
// pointer and tests it on every click, so a click that arrives when the reference is empty does
// nothing.
std::function<void()> PanelCall(NativeAdManager& panel, void (NativeAdManager::*method)()) {
  engine::Ref<NativeAdManager> self(&panel);
  return [self, method] {
    if (self) (self.get()->*method)();
  };
}

std::function<void()> DialogCall(AppQuitDialog& dialog, void (AppQuitDialog::*method)()) {
  engine::Ref<AppQuitDialog> self(&dialog);
  return [self, method] {
    if (self) (self.get()->*method)();
  };
}

// The house advert: its picture (a button to its link), name, scrolling description and the
// advert button, under one object that the medium rectangle can stand in for.
void AddHouseAdvert(PanelBuilder& build, engine::GameObject& root, NativeAdManager& panel, float top) {
  // All heights hang on top, the centre of the picture. With 480 the title lands at 315, the
  // description at 255 and the button at 170, so moving the advert means changing that one
  // argument.
  auto* content = engine::GameObject::Create("NativeObj", &root);
  panel.nativeObj = content;
  build.Panel(*content, "PictureFrame", "native_picture_frame", {0, top, 0}, {640, 250}, 2);
  auto* picture = build.Picture(*content, "AdTex", "native_app_00", {0, top, 0}, 3);
  // Made without a handler; the button itself goes to the panel, and so does the advert button
  // below.
  panel.adTex = build.MakeButton(*picture, {620, 230}, nullptr);
  panel.adTitle = build.Label(*content, "AdTitle", "", 42, {0, top - 165, 0}, 3);
  auto* box = engine::GameObject::Create("DescriptionBox", content);
  // Shifted left by half the box width, so the box spans -300 to 300 around the centre. The text
  // inside is anchored at its left middle and therefore starts at the box's left edge.
  box->transform().SetLocalPosition({-kDescriptionBox / 2, top - 225, 0});
  auto* description = build.Label(*box, "AdDescription", "", 26, {0, 0, 0}, 3);
  description->SetAnchor(engine::TextAnchor::MiddleLeft);
  panel.adDescription = description;
  auto* scroll = description->gameObject().AddComponent<NativeAdTextScroll>();
  scroll->mText = description;
  // Must match the width used to place the box, hence the shared constant.
  scroll->BOX_WIDTH = kDescriptionBox;
  auto* button = build.Picture(*content, "AdButton", "btn_native_detail", {0, top - 310, 0}, 3);
  panel.adButton = build.MakeButton(*button, {280, 100}, nullptr);
}

void AddLoadingParts(PanelBuilder& build, engine::GameObject& root, NativeAdManager& panel) {
  // The two headlines share one position, as do the two loading texts further down, so only one of
  // each pair should be visible at a time.
  panel.headLineNow = build.Picture(root, "HeadLineNow", "text_native_headline_now", {0, 70, 0}, 2);
  panel.headLineEnd = build.Picture(root, "HeadLineEnd", "text_native_headline_end", {0, 70, 0}, 2);
  auto* roulette = engine::GameObject::Create("RouletteAnchor", &root);
  roulette->transform().SetLocalPosition({0, -110, 0});
  // The turn-order roulette joins when its template is registered; the panel works without it.
  engine::Engine& engine = root.engine();
  if (engine.templates().Has(NativeAdManager::kRouletteTemplate)) {
    // rouletteManager is assigned only in this branch; code that uses it has to allow for the
    // field being unset.
    panel.rouletteManager = engine.templates().Instantiate(NativeAdManager::kRouletteTemplate, roulette);
  }
  panel.loadingTextNow = build.Picture(root, "LoadingTextNow", "text_native_loading_now", {0, -290, 0}, 2);
  panel.loadingTextEnd = build.Picture(root, "LoadingTextEnd", "text_native_loading_end", {0, -290, 0}, 2);
  build.Panel(root, "GaugeFrame", "native_gauge_frame", {0, -350, 0}, {580, 56}, 2);
  auto* gaugeObject = engine::GameObject::Create("Gauge", &root);
  gaugeObject->transform().SetLocalPosition({0, -350, 0});
  // At 548 by 28 inside a 580 by 56 frame, the bar leaves a margin of 16 at each end and 14 above
  // and below.
  auto* gauge = gaugeObject->AddComponent<engine::UiImage>(engine::Vector2{548, 28}, kGaugeColor);
  gauge->SetType(engine::UiImage::Type::Filled);
  gauge->SetFillMethod(engine::UiImage::FillMethod::Horizontal);
  gauge->SetFillOrigin(engine::UiImage::FromLeft);
  gauge->SetFillAmount(0.0f);
  // The gauge is made without the builder, so it needs its full sorting order: 800 + 3 = 803,
  // above the frame.
  gauge->SetSortingOrder(kLoadingOrder + 3);
  panel.gaugeTex = gauge;
  panel.animetionCarve = LoadingCurves();
  // Index 0 is the waiting look and index 1 the ready one. Both lists must be filled before the
  // button is built, because its first pictures are taken from index 0.
  panel.startTex = {"btn_native_start_wait", "btn_native_start_ready"};
  panel.startText = {"text_native_start_wait", "text_native_start_ready"};
  auto* start = build.Picture(root, "StartButton", panel.startTex[0], {0, -455, 0}, 3);
  build.MakeButton(*start, {300, 110}, PanelCall(panel, &NativeAdManager::ClickStart));
  panel.startButton = start->AddComponent<SpriteController>();
  auto* label = build.Picture(*start, "StartButtonText", panel.startText[0], {0, 4, 0}, 4);
  panel.startButtonText = label->AddComponent<SpriteController>();
}

}  // namespace

NativeAdManager* AdvertTemplates::BuildLoadingPanel(engine::GameObject& parent) {
  PanelBuilder build("native_loading_panel", kLoadingOrder);
  auto* root = engine::GameObject::Create("NativeAdPanel0", &parent);
  auto* panel = root->AddComponent<NativeAdManager>();
  build.Dimmer(*root, 0.6f);
  build.Panel(*root, "Board", "native_panel_board", {0, 10, 0}, {690, 1290}, 1);
  // The house advert sits where the network's medium rectangle shows at the top.
  AddHouseAdvert(build, *root, *panel, 480);
  AddLoadingParts(build, *root, *panel);
  // Switched off last, when all parts are in place; the caller gets a complete but hidden panel.
  root->SetActive(false);
  return panel;
}

// Slots 1 and 2: a strip at the top or the bottom with a small house advert.
NativeAdManager* AdvertTemplates::BuildStripPanel(engine::GameObject& parent, int slot) {
  PanelBuilder build("native_strip_panel", kStripOrder);
  auto* root = engine::GameObject::Create("NativeAdPanel" + std::to_string(slot), &parent);
  auto* panel = root->AddComponent<NativeAdManager>();
  // Only slot 1 goes to the top; any other number gives a bottom strip.
  float y = slot == 1 ? 520.0f : -520.0f;
  build.Panel(*root, "Strip", "native_strip_board", {0, y, 0}, {720, 220}, 0);
  auto* content = engine::GameObject::Create("NativeObj", root);
  panel->nativeObj = content;
  auto* picture = build.Picture(*content, "AdTex", "native_app_00", {-200, y, 0}, 1);
  picture->transform().SetLocalScale({0.5f, 0.5f, 1});
  panel->adTex = build.MakeButton(*picture, {300, 110}, nullptr);
  panel->adTitle = build.Label(*content, "AdTitle", "", 30, {160, y + 40, 0}, 1);
  // Strips have no scrolling text, advert button, gauge or start button, so code shared by all
  // panels must not count on those fields being set here.
  panel->adDescription = build.Label(*content, "AdDescription", "", 22, {160, y - 20, 0}, 1);
  root->SetActive(false);
  return panel;
}

NativeAdManager* AdvertTemplates::BuildHousePanel(engine::GameObject& parent) {
  PanelBuilder build("house_native_panel", kHouseOrder);
  auto* root = engine::GameObject::Create("HouseNativePanel", &parent);
  auto* panel = root->AddComponent<NativeAdManager>();
  build.Dimmer(*root, 0.6f);
  build.Panel(*root, "Board", "native_panel_board", {0, 0, 0}, {690, 900}, 1);
  build.Picture(*root, "HeadLine", "text_house_headline", {0, 380, 0}, 2);
  AddHouseAdvert(build, *root, *panel, 180);
  auto* close = build.Picture(*root, "CloseButton", "btn_native_close", {0, -330, 0}, 3);
  // The close button is the one control on this panel that is wired here.
  build.MakeButton(*close, {280, 100}, PanelCall(*panel, &NativeAdManager::ClickClose));
  root->SetActive(false);
  return panel;
}

AppQuitDialog* AdvertTemplates::BuildQuitDialog(engine::GameObject& parent) {
  PanelBuilder build("app_quit_dialog", kQuitOrder);
  auto* root = engine::GameObject::Create("AppQuitDialog", &parent);
  auto* dialog = root->AddComponent<AppQuitDialog>();
  auto* anchor = engine::GameObject::Create("DialogAnchor", root);
  // The component sits on the root while everything visible hangs under the anchor, which is what
  // Show switches on and off.
  dialog->dialogAnchor = anchor;
  build.Dimmer(*anchor, 0.6f);
  build.Panel(*anchor, "Board", "quit_dialog_board", {0, 0, 0}, {660, 860}, 1);
  build.Picture(*anchor, "Title", "text_quit_title", {0, 340, 0}, 2);
  auto* picture = build.Picture(*anchor, "AdImage", "native_app_00", {0, 160, 0}, 2);
  // The picture and the button below it share one handler, so both open the same link.
  build.MakeButton(*picture, {620, 230}, DialogCall(*dialog, &AppQuitDialog::ClickAdBtn));
  dialog->adImage = picture->AddComponent<SpriteController>();
  auto* open = build.Picture(*anchor, "AdButton", "btn_quit_ad", {0, -40, 0}, 2);
  build.MakeButton(*open, {280, 100}, DialogCall(*dialog, &AppQuitDialog::ClickAdBtn));
  auto* cancel = build.Picture(*anchor, "CancelButton", "btn_quit_cancel", {-150, -260, 0}, 2);
  build.MakeButton(*cancel, {260, 100}, DialogCall(*dialog, &AppQuitDialog::ClickCancelBtn));
  auto* quit = build.Picture(*anchor, "QuitButton", "btn_quit_exit", {150, -260, 0}, 2);
  build.MakeButton(*quit, {260, 100}, DialogCall(*dialog, &AppQuitDialog::ClickAppQuitBtn));
  // Only the anchor is hidden. The root stays active, so the dialog's Update can still count down
  // its press interval while nothing is showing.
  anchor->SetActive(false);
  return dialog;
}

void AdvertTemplates::BuildAdManager(engine::GameObject& root) {
  auto* ads = root.AddComponent<AdManager>();
  // The array index is the slot number, and for the strips it must agree with the slot argument,
  // which decides both name and position.
  ads->imNativeAdParam[0].adObj = BuildLoadingPanel(root);
  ads->imNativeAdParam[1].adObj = BuildStripPanel(root, 1);
  ads->imNativeAdParam[2].adObj = BuildStripPanel(root, 2);
  ads->appQuitDialog = BuildQuitDialog(root);
}

AdManager* AdvertTemplates::CreateAdManager(engine::Engine& engine) {
  engine::GameObject* object = engine.templates().Build("AdManager", nullptr, BuildAdManager);
  // Gives null when the template yields no object, so callers need to check the result.
  return object ? object->GetComponent<AdManager>() : nullptr;
}
