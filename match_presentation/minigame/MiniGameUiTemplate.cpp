/*
 * Builds the mini-game's interface: the title board, the start dialog with its cool-down lock, the
 * buttons and the result view. The builders store the parts that change later in Scene_MiniGame or
 * MiniGameResult and wire each button to a handler there through Call. Draw orders are counted up
 * from kOrder and decide what covers what where the parts overlap.
 */
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "framework/debug/DebugManager.h"
#include "match_presentation/PresentationArt.h"
#include "match_presentation/minigame/MiniGameResult.h"
#include "match_presentation/minigame/MiniGameTemplate.h"
#include "match_presentation/minigame/Scene_MiniGame.h"

namespace {

using Art = PresentationArt;
using engine::Color;
using engine::GameObject;
// Under the guide character, who stands in the dialogs and the result.
constexpr int kOrder = Art::DISPLAY_ORDER;
constexpr engine::Vector2 kButton{240, 84};
const Color kGold = Color::FromBytes(255, 230, 72);

// Wraps a member function as a click handler. The Ref is tested at each click, so an empty one
// makes the click do nothing.
template <class Target>
std::function<void()> Call(Target& target, void (Target::*handler)()) {
  engine::Ref<Target> ref(target);
  return [ref, handler] {
    if (ref) (ref.get()->*handler)();
  };
}

void BuildDescBoard(GameObject& ui, Scene_MiniGame& scene) {
  GameObject* board = Art::Node("DescBack", &ui, {0, 565, 0});
  Art::Panel(*board, "Back", "result_panel", {}, {640, 170}, kOrder);
  Art::Label(*board, "Title", "スパイクチャレンジ", 44, {0, 40, 0}, kOrder + 1);
  Art::Label(*board, "Desc", "パネルをねらってスパイク！\n当てたパネルのポイントがもらえるよ", 26, {0, -30, 0}, kOrder + 1);
  scene.descBack = board;
}

void BuildStartDialog(GameObject& ui, Scene_MiniGame& scene) {
  GameObject* dialog = Art::Node("StartDialog", &ui, {0, -120, 0});
  Art::Panel(*dialog, "Back", "result_panel", {}, {640, 520}, kOrder);
  Art::Label(*dialog, "Howto", "ボタンを長押しでパワーをためて\nはなしてスパイク！\nスティックでねらいを変えられるよ", 28,
             {90, 110, 0}, kOrder + 1);
  // Fixed text: the 5 hours have to match the 18,000 s of MiniGameTime::PREF_MINIGAME_TIME_SPAN.
  Art::Label(*dialog, "Limit", "5時間に1回あそべます", 26, {90, -30, 0}, kOrder + 1);
  scene.startCharaAnchor = Art::Node("StartCharaAnchor", dialog, {-200, 0, 0});
  scene.startButton = Art::Button(*dialog, "StartButton", "result_button_base", "スタート", {90, -170, 0}, kButton,
                                  kOrder + 2, Call(scene, &Scene_MiniGame::ClickStartButton));
  scene.startDialog = dialog;

  // The lock is a child of the start dialog, so it vanishes with it. Its order of kOrder + 10
  // covers the dialog's text and button but stays under the return button at kOrder + 20.
  GameObject* lock = Art::Node("TimeCheckDialog", dialog);
  Art::Panel(*lock, "Back", "result_panel", {}, {660, 540}, kOrder + 10)->SetColor({0.92f, 0.92f, 0.95f, 1});
  Art::Label(*lock, "Message", "またあとで遊んでね！", 36, {80, 120, 0}, kOrder + 11);
  // Left empty here; the scene writes the countdown into it.
  scene.timeText = Art::Label(*lock, "TimeText", "", 30, {100, 0, 0}, kOrder + 11);
  scene.timeCheckDialog = lock;
}

void BuildButtons(GameObject& ui, Scene_MiniGame& scene) {
  Art::Button(ui, "ReturnBtn", "result_button_base", "もどる", {-255, 430, 0}, {190, 72}, kOrder + 20,
              Call(scene, &Scene_MiniGame::ClickReturnBtn));
  // Asked once, while the screen is built: with debug off the two buttons below do not exist at
  // all.
  if (!DebugManager::IsDebugOn()) return;
  Art::Button(ui, "DebugButton", "result_button_base", "DEBUG", {255, 430, 0}, {160, 64}, kOrder + 20,
              Call(scene, &Scene_MiniGame::ClickDebugButton));
  Art::Button(ui, "DebugRetryButton", "result_button_base", "RETRY", {255, 350, 0}, {160, 64}, kOrder + 20,
              Call(scene, &Scene_MiniGame::ClickDebugRetryButton));
}

// One burst of `count` pieces for each play. They start at 900 units a second and live 1.6 s, so
// without gravity they would fly 1,440 units; `angle` turns the spray.
engine::ParticleSystem* Confetti(GameObject& parent, const char* name, engine::Vector3 at, float angle, int count) {
  GameObject* o = Art::Node(name, &parent, at);
  o->transform().SetLocalEulerAngles({angle, 90.0f, 0.0f});
  auto* effect = o->AddComponent<engine::ParticleSystem>();
  effect->playOnAwake = false;
  effect->loop = false;
  effect->duration = 0.4f;
  effect->startLifetime = 1.6f;
  effect->startSpeed = 900.0f;
  effect->startSize = 22.0f;
  effect->gravityModifier = 60.0f;
  effect->startColor = kGold;
  effect->rateOverTime = 0.0f;
  effect->shapeAngle = 35.0f;
  effect->bursts = {{0.0f, count}};
  effect->SetSortingOrder(kOrder + 5);
  return effect;
}

}  // namespace

void MiniGameTemplate::BuildInterface(GameObject& screen, Scene_MiniGame& scene) {
  GameObject* ui = Art::Node("UI", &screen);
  BuildDescBoard(*ui, scene);
  BuildStartDialog(*ui, scene);
  BuildButtons(*ui, scene);
  BuildResult(*ui, scene);
}

// The component sits on the holder and the effects hang beside the panel, so hiding the panel
// alone leaves them active.
void MiniGameTemplate::BuildResult(GameObject& ui, Scene_MiniGame& scene) {
  GameObject* holder = Art::Node("MiniGameResult", &ui);
  auto* result = holder->AddComponent<MiniGameResult>();
  GameObject* panel = Art::Node("ResultObj", holder, {0, -60, 0});
  Art::Panel(*panel, "Back", "result_panel", {}, {660, 700}, kOrder);
  Art::Label(*panel, "Title", "結果", 44, {0, 280, 0}, kOrder + 1);
  // The score text sizes its "P" by a size tag in font pixels, so the label is drawn at a
  // large font size scaled down.
  auto* score = Art::Label(*panel, "ScoreText", "", 1000, {0, 180, 0}, kOrder + 1);
  score->SetRichText(true);
  // 1000 * 0.085 draws the text at a size of 85. The x and y scales must stay equal or the letters
  // are stretched.
  score->transform().SetLocalScale({0.085f, 0.085f, 1.0f});
  Art::Label(*panel, "HaveTitle", "所持ポイント", 28, {0, 85, 0}, kOrder + 1);
  result->pointText = Art::Label(*panel, "PointText", "", 40, {0, 35, 0}, kOrder + 1, Color::FromBytes(230, 150, 20));
  result->scoreText = score;
  // The guide's bubble opens to its left, over the lower half of the panel.
  result->charaAnchor = Art::Node("CharaAnchor", panel, {200, -150, 0});
  Art::Button(*panel, "TitleButton", "result_button_base", "タイトルへ", {-150, -110, 0}, kButton, kOrder + 2,
              Call(*result, &MiniGameResult::ClickTitleButton));
  result->resultObj = panel;
  result->confettiEffect = Confetti(*holder, "ConfettiEffect", {0, 500, 0}, 90.0f, 60);
  // The two effects point opposite ways: ConfettiEffect from y = 500 at 90 degrees, CrackerEffect
  // from y = -500 at -90.
  result->crackerEffect = Confetti(*holder, "CrackerEffect", {0, -500, 0}, -90.0f, 40);
  result->scene_MiniGame = &scene;
  scene.miniGameResult = result;
}
