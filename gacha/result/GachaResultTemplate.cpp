/*
 * Builds the result layer's scene tree in code and stores the nodes in the public references of a
 * GachaResult. Build makes an inactive root and adds the component to the root's parent, then
 * fills in models, texts, buttons and the line-up. Most parts begin at scale zero or off screen
 * rather than inactive, so the reveal can bring them in with tweens. Button callbacks hold a plain
 * pointer to the component and lead back into its Click methods.
 */
#include "gacha/result/GachaResultTemplate.h"

#include <string>

#include "data/points/HavePointDisplay.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/ParticleSystem.h"
#include "framework/debug/ObjectStress.h"
#include "gacha/result/GachaResult.h"
#include "gacha/screen/Scene_Gacha.h"
#include "setup/details/PositionCheckPlayerData.h"

using engine::GameObject;
using engine::Vector3;
using namespace setup_ui;

namespace {
// Base of the layer's draw orders; the offsets below stack slot panels, texts, buttons and then
// the detail view upwards from it.
constexpr int kOrder = kScreenOrder + 40;
// Flat in x and y with z left at 1, for parts that are later scaled on those two axes.
constexpr Vector3 kHidden{0.0f, 0.0f, 1.0f};
constexpr float kUniformModelScale = 150.0f;
constexpr engine::Vector2 kCourtSize{240.0f, 240.0f};

// Prepares a one-shot burst that stays silent until the reveal activates the object and calls
// Play.
engine::ParticleSystem* OpenBurst(GameObject& parent, const std::string& name, engine::Color color, int count) {
  GameObject* object = Node(parent, name, {0, 0, -80});
  auto* effect = object->AddComponent<engine::ParticleSystem>();
  // Activating the object must not start it by itself, as Play is called separately.
  effect->playOnAwake = false;
  effect->loop = false;
  effect->duration = 0.6f;
  effect->startLifetime = 0.8f;
  effect->startSpeed = 420.0f;
  effect->startSize = 26.0f;
  effect->startColor = color;
  // Multiplies alpha down to zero, so the particles fade out and keep their colour.
  effect->endColorMultiplier = {1, 1, 1, 0};
  // No steady stream: the whole count comes out in one burst at time 0.
  effect->rateOverTime = 0.0f;
  effect->bursts = {{0.0f, count}};
  object->SetActive(false);
  return effect;
}

// The four headlines share one place, so no more than one should be scaled up at a time.
GameObject* Headline(GameObject& root, const Art& art, const std::string& name, const std::string& picture) {
  GameObject* object = &Picture(root, name, art, picture, {0, 470, 0}, kOrder + 6)->gameObject();
  object->transform().SetLocalScale(kHidden);
  return object;
}

// A panel that slides in from the left with its label.
GameObject* SlidePanel(GameObject& root, const Art& art, const std::string& name, float y, engine::SlicedSprite** back,
                       engine::RichLabel** text) {
  // Starts at the same x that GachaResult::OFF_SCREEN_X gives when the panel is put away. The
  // back's pivot is on its left edge, so a wider back grows to the right and the text keeps its 37
  // unit inset.
  GameObject* panel = Node(root, name, {-800, y, 0});
  *back = Panel(*panel, "Back", art, "gacha_name_panel", {0, 0, 0}, {300, 63}, kOrder + 5);
  (*back)->SetPivot({0.0f, 0.5f});
  *text = Label(*panel, "Text", "", 30, {37, 0, 0}, kOrder + 6);
  (*text)->SetAnchor(engine::TextAnchor::MiddleLeft);
  return panel;
}

void BuildModels(GameObject& root, const Art& art, GachaResult& result) {
  // The three prize anchors share one spot and have the indices the reveal uses to pick one.
  GameObject* item = Node(root, "ItemAnchor", {0, 150, -40});
  result.rootObjOperation[0] = item;
  // The plate has its own holder, so it does not travel when the item's anchor flies off.
  GameObject* plateHolder = Node(root, "ItemPlateHolder", {0, 150, -30});
  result.itemPlate = &Panel(*plateHolder, "ItemPlate", art, "gacha_item_plate", {0, 0, 0}, {330, 330}, kOrder + 1)->gameObject();

  GameObject* uniform = Node(root, "UniformAnchor", {0, 150, -40});
  result.rootObjOperation[1] = uniform;
  // Carries the reveal's scale, while the node below it holds the fixed model scale and the half
  // turn; keeping them apart lets the tween run from 0 to 1.
  result.uniformObjAnchor = Node(*uniform, "UniformObjAnchor", {0, -130, 0});
  GameObject* create = Node(*result.uniformObjAnchor, "UniformObjCreateAnchor", {});
  create->transform().SetLocalScale({kUniformModelScale, kUniformModelScale, kUniformModelScale});
  // The figure faces the camera at rest; the layer's half turn is meant to bring its front round.
  create->transform().SetLocalEulerAngles({0, 180, 0});
  result.uniformObjCreateAnchor = create;
  // Hangs under the root at z -20, behind the figure at -40, so it has to be moved and scaled
  // separately from the uniform.
  result.outLineUniformObj = &Panel(root, "OutlineFigure", art, "gacha_outline_back_panel", {0, 150, -20}, {300, 320}, kOrder + 1)->gameObject();

  GameObject* formation = Node(root, "FormationAnchor", {0, 150, -40});
  result.rootObjOperation[2] = formation;
  GameObject* court = &Panel(*formation, "FormationField", art, "gacha_court_panel", {0, 0, 0}, kCourtSize, kOrder + 2,
                             kGreen)->gameObject();
  result.formationFieldObj = court;
  // The two anchors span 200 by 100 units in the lower half of the court, from (-100, -100) to
  // (100, 0).
  result.fieldLowerLeftAnchor = Node(*court, "LowerLeft", {-100, -100, 0});
  result.fieldUpperRightAnchor = Node(*court, "UpperRight", {100, 0, 0});
  // The markers are made at the court's centre and have to be placed before the court is shown.
  for (std::size_t i = 0; i < result.playerObj.size(); ++i) {
    auto* sprite = Picture(*court, "Player" + std::to_string(i), art, "formation_player_br_s", {0, 0, -1}, kOrder + 3, 0.5f);
    auto* marker = sprite->gameObject().AddComponent<PositionCheckPlayerData>();
    marker->playerTex = sprite;
    result.playerObj[i] = marker;
  }
  // Scaled to nothing here so that the reveal can grow them; the objects themselves stay active.
  for (auto* object : {result.uniformObjAnchor.get(), result.outLineUniformObj.get(), court, result.itemPlate.get()})
    object->transform().SetLocalScale({});
}

void BuildTexts(GameObject& root, const Art& art, GachaResult& result) {
  result.titleItemGet = Headline(root, art, "TitleItemGet", "gacha_title_item_get");
  result.titleUniformGet = Headline(root, art, "TitleUniformGet", "gacha_title_uniform_get");
  result.titleFormationGet = Headline(root, art, "TitleFormationGet", "gacha_title_formation_get");
  result.titleFiveGet = Headline(root, art, "TitleFiveGet", "gacha_title_five_get");
  result.itemDescText = Label(root, "ItemDesc", "", 34, {0, -110, 0}, kOrder + 6);
  // Left-anchored because the reveal centres the text by moving the label half its width to the
  // left.
  result.itemDescText->SetAnchor(engine::TextAnchor::MiddleLeft);
  engine::SlicedSprite* back = nullptr;
  engine::RichLabel* text = nullptr;
  result.itemName = SlidePanel(root, art, "ItemName", -200, &back, &text);
  // Both pointers are overwritten by the next SlidePanel call, so they are stored before it.
  result.itemNameBack = back;
  result.itemNameText = text;
  result.itemStatus = SlidePanel(root, art, "ItemStatus", -270, &back, &text);
  result.itemStatusBack = back;
  result.itemStatusText = text;
  result.itemRare = Node(root, "ItemRare", {-800, 330, 0});
  Panel(*result.itemRare, "Back", art, "gacha_rarity_panel", {29.4f, 0, 0}, {200, 70}, kOrder + 5);
  // The stars start on one point; their spacing depends on the rarity and is set when a prize is
  // shown.
  for (std::size_t i = 0; i < result.rareStar.size(); ++i)
    result.rareStar[i] = Picture(*result.itemRare, "Star" + std::to_string(i), art, "gacha_rare_star", {0, 0, 0}, kOrder + 6, 0.55f);
  result.color = Node(root, "Color", {800, 0, 0});
}

void BuildButtons(GameObject& root, const Art& art, GachaResult& result) {
  // The callbacks capture this pointer by value, so the component must live as long as its
  // buttons.
  GachaResult* r = &result;
  auto button = [&](const std::string& name, const std::string& picture, Vector3 at, std::function<void()> onClick) {
    GameObject* object = &Button(root, name, art, picture, at, {300, 100}, "", 0, kOrder + 8, std::move(onClick))->gameObject();
    // Hidden by scale, so ShowButtons has something to grow from.
    object->transform().SetLocalScale(kHidden);
    return object;
  };
  result.gacha1Btn = button("Gacha1Btn", "btn_gacha_1", {-165, -410, 0}, [r] { r->ClickGacha1Btn(); });
  result.gacha5Btn = button("Gacha5Btn", "btn_gacha_5", {165, -410, 0}, [r] { r->ClickGacha5Btn(); });
  result.titleBt = button("TitleBtn", "btn_gacha_title", {-165, -530, 0}, [r] { r->ClickTitleBtn(); });
  result.retryBt = button("RetryBtn", "btn_gacha_retry", {165, -530, 0}, [r] { r->ClickRetryBtn(); });
  // The reveal scales the holder; the pulse works on the button inside it at its own size.
  GameObject* holder = Node(root, "GetPointBtnHolder", {-190, 590, 0});
  holder->transform().SetLocalScale(kHidden);
  result.getPointObj = holder;
  GameObject* getPoint =
      &Button(*holder, "GetPointBtn", art, "btn_pointget", {}, {300, 90}, "", 0, kOrder + 8, [r] { r->ClickGetPointBtn(); })
           ->gameObject();
  auto* stress = getPoint->AddComponent<ObjectStress>();
  stress->mSprite = {getPoint};
  // Off until the reveal has finished growing the holder; the routine enables it afterwards.
  stress->SetEnabled(false);
  result.pointGetBt = stress;
  auto* balance = Label(root, "HavePoint", "", 38, {180, 590, 0}, kOrder + 8);
  // One order below the number, so the balance is drawn on top of its back.
  Panel(balance->gameObject(), "Back", art, "gacha_name_panel", {0, 0, 5}, {300, 70}, kOrder + 7);
  auto* display = balance->gameObject().AddComponent<HavePointDisplay>();
  display->havePointText = balance;
  display->addText = "P";
  balance->gameObject().transform().SetLocalScale(kHidden);
  result.havePointDisplay = display;
}

void BuildLineUp(GameObject& root, const Art& art, GachaResult& result) {
  GachaResult* r = &result;
  GameObject* five = Node(root, "FiveAnchor", {0, 0, -40});
  // Hides the slots and their tap areas until the five-fold routine activates this node.
  five->SetActive(false);
  result.fiveAnchor = five;
  for (int j = 0; j < GachaResult::FIVE; ++j) {
    auto slot = GachaResult::SLOT_POS[static_cast<std::size_t>(j)];
    std::string n = std::to_string(j);
    // Each slot gets a panel of both kinds, since the prize is not known yet. They wait at the
    // centre with scale zero, and LayOutFive moves and grows the one that fits.
    result.uniformPanels[static_cast<std::size_t>(j)] =
        &Panel(*five, "UniformPanel" + n, art, "gacha_slot_panel", {0, 0, 5}, {220, 220}, kOrder + 1, kBlue)->gameObject();
    result.formationPanels[static_cast<std::size_t>(j)] =
        &Panel(*five, "FormationPanel" + n, art, "gacha_slot_panel", {0, 0, 5}, {220, 220}, kOrder + 1, kGreen)->gameObject();
    for (auto* panel : {result.uniformPanels[static_cast<std::size_t>(j)].get(), result.formationPanels[static_cast<std::size_t>(j)].get()})
      panel->transform().SetLocalScale({});
    GameObject* tap = Node(*five, "Slot" + n, {slot.x, slot.y, 10});
    // A square of 200 around the slot. Slots in a row are 240 apart, which leaves a gap of 40:
    // slot 0 covers x from -220 to -20 and slot 1 from 20 to 220.
    tap->AddComponent<engine::Button>()->SetHitRect({-100, -100, 200, 200});
    // The index is captured by value, as the loop variable changes and is gone by the time of a
    // tap.
    tap->AddComponent<ButtonController>()->BindSceneClickEvent([r, j] { r->ClickItem5Detail(j); });
  }
  GameObject* detail = Node(root, "FiveDetail", {0, 0, -40});
  // Folded on y alone, the same state CloseDetailView returns it to.
  detail->transform().SetLocalScale({1.0f, 0.0f, 1.0f});
  result.fiveDetailObj = detail;
  // In front of the line-up, behind the copy it shows.
  Panel(*detail, "Back", art, "gacha_detail_panel", {0, 100, -60}, {620, 560}, kOrder + 10);
  // A child of the detail node, so it is folded flat along with it. A drag has to touch this box
  // before the uniform turns.
  GameObject* area = Node(*detail, "HitCheckArea", {0, 100, 0});
  area->AddComponent<engine::BoxCollider>()->SetSize({600, 540, 10});
  result.hitCheckArea = area;
  // Passes -1, which closes an open view and opens nothing when it is closed.
  result.detailCloseBtn =
      &Button(*detail, "DetailCloseBtn", art, "btn_gacha_close", {0, -230, -90}, {240, 90}, "", 0, kOrder + 12,
              [r] { r->ClickItem5Detail(-1); })->gameObject();
}

}  // namespace

GachaResult* GachaResultTemplate::Build(GameObject& ui, const Art& art, Scene_Gacha& screen) {
  GameObject* root = Node(ui, "Result", {0, 0, -20});
  // Switched off before its children are added; Show5Item turns it on for the first prize.
  root->SetActive(false);
  // Added to the parent and not to the root, so the component's object does not go inactive with
  // the layer.
  auto* result = ui.AddComponent<GachaResult>();
  result->sceneGacha = &screen;
  result->active = root;
  // Starts with alpha 0; the first prize of a five-fold draw fades it to 0.6.
  result->backFade = Panel(*root, "BackFade", art, "white", {0, 0, 20}, {750, 1334}, kOrder, {1, 1, 1, 0});
  BuildModels(*root, art, *result);
  // The position in this array is the burst's index; the bursts grow from 24 to 36 to 48
  // particles.
  result->openEffect = {OpenBurst(*root, "OpenEffect0", engine::Color::white(), 24),
                        OpenBurst(*root, "OpenEffect1", engine::Color::FromBytes(120, 200, 255), 36),
                        OpenBurst(*root, "OpenEffect2", engine::Color::FromBytes(255, 220, 60), 48)};
  BuildTexts(*root, art, *result);
  BuildButtons(*root, art, *result);
  BuildLineUp(*root, art, *result);
  return result;
}
