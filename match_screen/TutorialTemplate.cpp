#include "match_screen/TutorialTemplate.h"

#include <array>
#include <functional>
#include <string>

#include "data/tables/GameDataParams.h"
#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "framework/widgets/ColorPalet.h"
#include "match/ball/BallArt.h"
#include "match/ball/BallManager.h"
#include "match/ball/BallTemplate.h"
#include "match/character/CharacterCursor.h"
#include "match/character/CharacterTemplate.h"
#include "match/controller/ControllerManager.h"
#include "match/field/FieldManager.h"
#include "match/referee/MainGameManager.h"
#include "match/team/MainCharacterManager.h"
#include "match_presentation/display/CharacterNameManager.h"
#include "match_presentation/display/GameUiManager.h"
#include "match_screen/MatchSetup.h"
#include "match_presentation/PresentationArt.h"
#include "match_screen/Scene_Tutorial.h"
#include "match_presentation/tutorial/TutorialAnimation.h"
#include "match_presentation/tutorial/TutorialBall.h"
#include "match_presentation/tutorial/TutorialCharacter.h"
#include "match_presentation/tutorial/TutorialManager.h"

namespace {

using Art = PresentationArt;
using engine::Color;
using engine::GameObject;
using engine::Vector3;

// The explanation panel lies over the match display and under the guide character; the marks,
// the title banner and the skip button over her.
constexpr int kOrder = Art::DISPLAY_ORDER + 20;
constexpr int kMarkOrder = Art::DISPLAY_ORDER + 70;
constexpr engine::Vector2 kScreen{750, 1334};
// The pad and the ACTION button of the touch controller's on-screen pad.
constexpr Vector3 kPadPos{-240, -500, 0};
constexpr Vector3 kButtonPos{260, -500, 0};
// The cursor's gauge bar stands 0.85 cursor units left of the cursor, 1.4 long, filling upwards.
constexpr Vector3 kGaugePos{-120, -130, 0};
constexpr float kGaugeScale = 150.0f;
constexpr Vector3 kGaugeBar{-0.85f * kGaugeScale, 0, 0};
constexpr float kGaugeHalfLength = 0.7f * kGaugeScale;
constexpr float kMarkBallRadius = BallTemplate::RADIUS * 2.0f;
// On the court's object anchor: left of team 0's half, a little above the desk.
constexpr Vector3 kMarkBallPos{-6.0f, 1.5f, -2.5f};
// The title banner rests above the screen's top and slides down to its anchor.
constexpr Vector3 kThemeAnchor{-345, 520, 0};
constexpr float kThemeHiddenY = 260.0f;
constexpr float kThemeMargin = 36.0f;

template <class Target>
std::function<void()> Call(Target& target, void (Target::*handler)()) {
  engine::Ref<Target> ref(target);
  return [ref, handler] {
    if (ref) (ref.get()->*handler)();
  };
}

// Wider and taller than the design, so that it covers wider screens too.
GameObject* Cover(GameObject& parent, const char* name, Color color, int order) {
  engine::Sprite* cover = Art::Picture(parent, name, "white", {}, order);
  engine::Vector2 px = cover->pixelSize();
  if (px.x > 0 && px.y > 0) cover->SetScale({1000.0f / px.x, 1400.0f / px.y, 1.0f});
  cover->SetColor(color);
  return &cover->gameObject();
}

void BuildThemeBanner(GameObject& ui, TutorialManager& manager) {
  GameObject* anchor = Art::Node("ThemeAnchor", &ui, kThemeAnchor);
  engine::SlicedSprite* back = Art::Panel(*anchor, "ThemeDescBack", "result_panel", {0, kThemeHiddenY, 0},
                                          {TutorialManager::THEME_DEFAULT_WIDTH, 84}, kMarkOrder);
  back->SetPivot({0.0f, 0.5f});
  engine::RichLabel* text = Art::Label(back->gameObject(), "ThemeDescText", "", 40, {kThemeMargin, 0, 0}, kMarkOrder + 1);
  text->SetAnchor(engine::TextAnchor::MiddleLeft);
  manager.themeDescBack = back;
  manager.themeDescText = text;
}

}  // namespace

void TutorialTemplate::Register(engine::TemplateRegistry& templates) {
  templates.Register(Scene_Tutorial::TEMPLATE_NAME, Build);
  templates.Register(TutorialCharacter::TEMPLATE_NAME,
                     [](GameObject& root) { CharacterTemplate::Build(root, TutorialCharacter::AddTo); });
}

void TutorialTemplate::Build(GameObject& screen) {
  MatchSetup::Managers m = MatchSetup::BuildManagers(screen, TutorialBall::AddTo);
  auto* manager = GameObject::Create("TutorialManager", &screen)->AddComponent<TutorialManager>();
  // Last, so that its set-up finds every manager in place.
  auto* scene = screen.AddComponent<Scene_Tutorial>();
  MatchSetup::PlaceManagers(*scene, m);
  scene->tutorialManager = manager;
  BuildInterface(screen, *scene, *manager);
  BuildMarks(*manager->tutorialFade->parent(), *m.field->objAnchor, *manager);
}

void TutorialTemplate::BuildInterface(GameObject& screen, Scene_Tutorial& scene, TutorialManager& manager) {
  GameObject* ui = Art::Node("TutorialUI", &screen);
  manager.tutorialTouchBlock = Cover(*ui, "TutorialTouchBlock", {0, 0, 0, 0}, kOrder);
  GameObject* fade = Cover(*ui, "TutorialFade", {0.05f, 0.05f, 0.12f, 0.5f}, kOrder + 1);
  // The tap that advances the explanation is the panel itself, so it is there only while the
  // panel shows.
  Art::Button(*fade, "TutorialBtn", "white", "", {}, kScreen, kOrder + 1, Call(manager, &TutorialManager::ClickTutorial))
      ->GetComponent<engine::SlicedSprite>()
      ->SetColor({0, 0, 0, 0});
  fade->SetActive(false);
  manager.tutorialFade = fade;
  // The guide stands on the right; her bubble opens to her left.
  manager.charaAnchor = Art::Node("CharaAnchor", ui, {190, -170, 0});
  Art::Button(*ui, "SkipBtn", "result_button_base", "スキップ", {255, 590, 0}, {190, 72}, kMarkOrder,
              Call(scene, &Scene_Tutorial::ClickTutorialSkip));
  BuildThemeBanner(*ui, manager);
}

void TutorialTemplate::BuildMarks(GameObject& ui, GameObject& court, TutorialManager& manager) {
  GameObject* holder = Art::Node("TutorialAnimation", &ui);
  auto* marks = holder->AddComponent<TutorialAnimation>();
  const std::array<Vector3, 2> fingers{kPadPos, kButtonPos};
  const std::array<Vector3, 3> arrows{kPadPos + Vector3{0, 130, 0}, kButtonPos + Vector3{0, 130, 0},
                                      kGaugePos + kGaugeBar + Vector3{0, kGaugeHalfLength + 55, 0}};
  for (std::size_t i = 0; i < fingers.size(); ++i)
    marks->fingerAnchor.emplace_back(Art::Node("FingerAnchor" + std::to_string(i), holder, fingers[i]));
  for (std::size_t i = 0; i < arrows.size(); ++i)
    marks->arrowAnchor.emplace_back(Art::Node("ArrowAnchor" + std::to_string(i), holder, arrows[i]));
  marks->finger = Art::Picture(*holder, "Finger", "tutorial_finger", {}, kMarkOrder + 1);
  marks->arrow = Art::Picture(*holder, "Arrow", "tutorial_arrow", {}, kMarkOrder);
  marks->finger->SetColor({1, 1, 1, 0});
  marks->arrow->SetColor({1, 1, 1, 0});

  // The gauge is a player's cursor stood upright on the interface: its gauge only.
  GameObject* gauge = Art::Node("Gauge", holder, kGaugePos);
  gauge->transform().SetLocalEulerAngles({-90, 0, 0});
  gauge->transform().SetLocalScale({kGaugeScale, kGaugeScale, kGaugeScale});
  CharacterCursor* cursor = CharacterCursor::Build(*gauge);
  cursor->cursorCircle->gameObject().SetActive(false);
  cursor->arrowAnchor->SetActive(false);
  gauge->SetActive(false);
  marks->gauge = cursor;
  const std::array<const char*, 6> labels{"立ったままサーブ", "ジャンプサーブ", "低く上げる", "高く上げる", "弱いスパイク", "強いスパイク"};
  for (std::size_t i = 0; i < labels.size(); ++i) {
    engine::RichLabel* label = Art::Label(*holder, "GaugeText" + std::to_string(i), labels[i], 30,
                                          kGaugePos + kGaugeBar + Vector3{0, -kGaugeHalfLength - 35, 0}, kMarkOrder, Color::white());
    label->gameObject().SetActive(false);
    marks->gaugeTexts.emplace_back(&label->gameObject());
  }

  GameObject* area = Art::Node("Area", holder, {0, 100, 0});
  marks->areaBaseTexs.emplace_back(Art::Picture(*area, "AreaBase", "white", {}, kOrder + 2));
  for (int i = 0; i < 2; ++i)
    marks->areaTexs.emplace_back(Art::Picture(*area, "Area" + std::to_string(i), "white", {}, kOrder + 3));
  for (auto& sprite : marks->areaBaseTexs) sprite->SetColor({1, 1, 1, 0});
  for (auto& sprite : marks->areaTexs) sprite->SetColor({1, 1, 1, 0});

  // The explanation's ball, whose outline blinks in the colour the ball glows in a rally: a
  // bigger ball on the desk beside team 0's half, drawn by the match camera as the ball is.
  GameObject* ball = GameObject::Create("ExplanationBall", &court);
  ball->SetLayer(GameDataParams::ConvertLayerNo(GameDataParams::LAYER_BALL));
  ball->transform().SetLocalPosition(kMarkBallPos);
  ball->AddComponent<engine::MeshFilter>(BallArt::BallMesh(kMarkBallRadius));
  auto* renderer = ball->AddComponent<engine::MeshRenderer>();
  renderer->SetSharedMaterials(BallArt::BallMaterials(BallTemplate::DEFAULT_LOOK, BallTemplate::OUTLINE_WIDTH * 3.0f));
  renderer->SetEnabled(false);
  marks->ball = renderer;
  marks->changeColorList = {ColorPalet::yellow, ColorPalet::red};
  manager.animation = marks;
}
