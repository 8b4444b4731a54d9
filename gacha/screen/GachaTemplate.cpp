/*
 * Builds the gacha screen's object tree and hands the pieces to the components that animate them.
 * Build creates the Scene_Gacha component and the 3D stage first, because the helper builders
 * store pointers in the screen and in the stage's GachaProduction as they go. The buttons call
 * back into Scene_Gacha, which tests its own state before acting, so nothing here switches them on
 * or off. Interface pictures are layered by offsets from kOrder.
 */
#include "gacha/screen/GachaTemplate.h"

#include <string>

#include "data/points/HavePointDisplay.h"
#include "engine/sprite/Button.h"
#include "framework/screens/GlobalCameraManager.h"
#include "gacha/capsule/GachaCapsule.h"
#include "gacha/production/GachaProduction.h"
#include "gacha/production/GachaStage.h"
#include "gacha/result/GachaResult.h"
#include "gacha/result/GachaResultTemplate.h"
#include "gacha/screen/Scene_Gacha.h"
#include "setup/common/SetupUi.h"

using engine::GameObject;
using namespace setup_ui;

namespace {
constexpr int kOrder = kScreenOrder;
// The generated flat pictures are 16 pixels square.
constexpr float kFadePixels = 16.0f;
// Stretches the cut-in bands and their travel alike. A closed band at 100 stands at 100 x 3.5 =
// 350 and, being 60 high, covers 210. Opened to 240 it stands at 840 and spans 735 to 945, past
// the half height of 667.
constexpr float kBandScale = 3.5f;
constexpr float kBandClosedY = 100.0f;

// The same set is passed on to GachaResultTemplate, so it also lists names that no builder here
// uses.
Art GachaArt() {
  return MakeArt("gacha", {"gacha_logo", "btn_gacha_1", "btn_gacha_5", "btn_gacha_return", "btn_pointget",
                           "btn_gacha_title", "btn_gacha_retry", "btn_gacha_close", "gacha_chara_select_desc",
                           "gacha_name_panel", "btn_gacha_chara", "gacha_title_item_get", "gacha_title_uniform_get",
                           "gacha_title_formation_get", "gacha_title_five_get", "gacha_rarity_panel", "gacha_rare_star",
                           "gacha_item_plate", "gacha_outline_back_panel", "gacha_court_panel", "gacha_slot_panel",
                           "gacha_detail_panel", "gacha_cutin_shade", "gacha_rare_cutin_text", "gacha_fade", "white",
                           "formation_player_br_s", "formation_player_fr_s", "formation_player_fc_s",
                           "formation_player_fl_s", "formation_player_bl_s", "formation_player_bc_s",
                           "formation_player_li_s"});
}

// The start colour is set here and the returned controller is what the screen fades later. A start
// alpha of 0 keeps the picture invisible until then.
SpriteController* Fading(engine::Sprite& sprite, engine::Color start) {
  sprite.SetColor(start);
  return sprite.gameObject().AddComponent<SpriteController>();
}

void BuildBottom(GameObject& ui, const Art& art, Scene_Gacha& gacha) {
  Scene_Gacha* g = &gacha;
  // The four buttons are children of one node at height 0, so the screen slides them all by moving
  // the node, and putting it back to 0 restores the layout.
  GameObject* anchor = Node(ui, "UnderButtonAnchor", {0, 0, 0});
  gacha.underButtonAcnhor = {anchor};
  Button(*anchor, "Gacha1Btn", art, "btn_gacha_1", {-165, -430, 0}, {310, 110}, "", 0, kOrder + 5, [g] { g->ClickGacha1Btn(); });
  Button(*anchor, "Gacha5Btn", art, "btn_gacha_5", {165, -430, 0}, {310, 110}, "", 0, kOrder + 5, [g] { g->ClickGacha5Btn(); });
  Button(*anchor, "ReturnBtn", art, "btn_gacha_return", {-165, -555, 0}, {260, 95}, "", 0, kOrder + 5, [g] { g->ClickReturnBtn(); });
  gacha.getPointBtn = Button(*anchor, "GetPointBtn", art, "btn_pointget", {165, -555, 0}, {260, 95}, "", 0, kOrder + 5,
                             [g] { g->ClickGetPointBtn(); });
}

void BuildTop(GameObject& ui, const Art& art, Scene_Gacha& gacha) {
  // The logo's height of 470 is on the child picture; the parent node starts at 0 and is what the
  // screen slides.
  GameObject* logo = Node(ui, "GachaLogo", {0, 0, 0});
  Picture(*logo, "Logo", art, "gacha_logo", {0, 470, 0}, kOrder + 5);
  gacha.gachaLogo = logo;
  Panel(ui, "HavePointBack", art, "gacha_name_panel", {180, 590, 5}, {300, 70}, kOrder + 4);
  auto* balance = Label(ui, "HavePoint", "", 38, {180, 590, 0}, kOrder + 5);
  auto* display = balance->gameObject().AddComponent<HavePointDisplay>();
  display->havePointText = balance;
  display->addText = "P";
  gacha.havePointDisplay = display;
  // Shares the logo's place, so it starts transparent and is faded in only after the logo has been
  // sent upwards.
  auto* desc = Picture(ui, "CharaSelectDesc", art, "gacha_chara_select_desc", {0, 470, 0}, kOrder + 6);
  gacha.charaSelectDesc = Fading(*desc, {1, 1, 1, 0});
}

// A name label above each character that is also its pick button.
void BuildCharaAnchors(GameObject& ui, const Art& art, Scene_Gacha& gacha, GachaProduction& production) {
  Scene_Gacha* g = &gacha;
  // The index ties everything together: anchor, name label and the number given to ClickCharaBtn,
  // which later selects the capsule with the same index.
  for (int i = 0; i < GachaProduction::CHARA_NUM; ++i) {
    auto index = static_cast<std::size_t>(i);
    GameObject* anchor = Node(ui, "CharaAnchor" + std::to_string(i), {0, 0, 10});
    production.charaAnchor[index] = anchor;
    // A plain picture, so that the screen can fade it in and out.
    auto* pick = Picture(*anchor, "CharaSelectBtn", art, "btn_gacha_chara", {0, -52, 1}, kOrder + 2, 0.6f);
    pick->gameObject().AddComponent<engine::Button>()->SetHitRect({-80, -34, 160, 68});
    // The button stays connected while its picture is transparent; the state test in ClickCharaBtn
    // turns such clicks away.
    pick->gameObject().AddComponent<ButtonController>()->BindSceneClickEvent([g, i] { g->ClickCharaBtn(i); });
    gacha.charaSelectBtn.push_back(Fading(*pick, {1, 1, 1, 0}));
    Panel(*anchor, "NameBack", art, "gacha_name_panel", {0, 0, 2}, {170, 44}, kOrder + 2);
    production.targetCharaNameText[index] = Label(*anchor, "Name", "", 26, {0, 0, 0}, kOrder + 3);
  }
}

void BuildCutIn(GameObject& ui, const Art& art, GachaProduction& production) {
  GameObject* cutin = Node(ui, "RareCutin", {0, 0, -90});
  production.rareCutin = cutin;
  // The bands move between their closed places here and local y ±240, which this scale puts
  // beyond the screen's edges.
  GameObject* masks = Node(*cutin, "Masks", {});
  masks->transform().SetLocalScale({1.0f, kBandScale, 1.0f});
  for (int i = 0; i < 2; ++i) {
    float y = i == 0 ? kBandClosedY : -kBandClosedY;
    GameObject* band = &Panel(*masks, i == 0 ? "UpperBand" : "LowerBand", art, "gacha_cutin_shade", {0, y, 0}, {760, 60},
                              kOrder + 60, {0.1f, 0.1f, 0.2f, 0.92f})->gameObject();
    production.rareCutinMask[static_cast<std::size_t>(i)] = band;
    if (i == 0) {
      auto* text = Picture(*band, "CutinText", art, "gacha_rare_cutin_text", {0, 0, -1}, kOrder + 61);
      // Undoes the stretch inherited from Masks, 3.5 x 1/3.5 = 1, so the lettering keeps its
      // proportions.
      text->transform().SetLocalScale({1.0f, 1.0f / kBandScale, 1.0f});
    }
  }
  // Placed beside Masks, not under it, so the character is scaled evenly. At x -800 it waits
  // beyond the left edge, which lies at -375 on a screen 750 wide.
  GameObject* chara = Node(*cutin, "CutInCharaAnchor", {-800, -120, -20});
  chara->transform().SetLocalScale({140.0f, 140.0f, 140.0f});
  production.cutInCharaAnchor = chara;
}

}  // namespace

void GachaTemplate::Build(GameObject& screen) {
  Art art = GachaArt();
  GameObject& ui = ScreenRoot(screen);
  auto* gacha = screen.AddComponent<Scene_Gacha>();
  // Must come before the character anchors and the cut-in, which are stored in the production this
  // creates.
  GachaStage::Parts stage = GachaStage::Build(screen, ui);
  GachaProduction& production = *stage.production;
  if (auto cameras = GlobalCameraManager::Instance()) production.uiCamera = cameras->GetMainCamera<engine::Camera>();
  gacha->gachaProduction = stage.production;
  gacha->capsuleObj = stage.capsules;
  BuildTop(ui, art, *gacha);
  BuildBottom(ui, art, *gacha);
  BuildCharaAnchors(ui, art, *gacha, production);
  BuildCutIn(ui, art, production);
  auto* fade = Picture(ui, "StartFade", art, "gacha_fade", {0, 0, -5}, kOrder + 1);
  // Stretches the small picture over the whole 750 by 1334 screen: 750 / 16 = 46.875 across and
  // 1334 / 16 = 83.375 down.
  fade->SetScale({750.0f / kFadePixels, 1334.0f / kFadePixels, 1.0f});
  gacha->startFade = Fading(*fade, {0, 0, 0, 0.35f});
  gacha->result = GachaResultTemplate::Build(ui, art, *gacha);
}
