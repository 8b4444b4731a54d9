/*
 * Builds the pause panel's object tree under a given root and wires it to a PauseManager added to
 * that root. All the drawn parts hang from one child node, which the manager holds as pauseObj and
 * which is switched off as the last step, so the panel starts hidden without the root itself being
 * switched off. Clicks reach the manager through a Ref that is tested at the moment of the click.
 */
#include "match_presentation/pause/PauseTemplate.h"

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/sprite/Button.h"
#include "framework/widgets/ButtonController.h"
#include "match_presentation/PresentationArt.h"
#include "match_presentation/display/ScoreTableTemplate.h"
#include "match_presentation/pause/PauseManager.h"

namespace {

using Art = PresentationArt;
// Orders count up from this base: the dim cover takes it as it is, the panel adds 1, the title and
// score table add 2, the buttons and the pad switch add 3.
constexpr int kOrder = Art::PANEL_ORDER;
constexpr engine::Vector2 kButton{200, 76};

engine::GameObject* AddButton(engine::GameObject& parent, const char* name, const char* caption, engine::Vector3 at,
                              std::function<void()> click) {
  return Art::Button(parent, name, "pause_button_base", caption, at, kButton, kOrder + 3, std::move(click));
}

// The switch is a plain picture rather than a captioned button, so its button component, hit area
// and click are added by hand.
void BuildPadSwitch(engine::GameObject& panel, PauseManager& pause) {
  engine::Sprite* pad = Art::Picture(panel, "ShowControlPadBtn", PauseManager::PAD_ON, {220, -250, 0}, kOrder + 3);
  engine::Vector2 size = pad->pixelSize();
  // A corner and then the size, centred on the sprite's origin: a 120 by 80 picture gets -60, -40,
  // 120, 80.
  pad->gameObject().AddComponent<engine::Button>()->SetHitRect({-size.x / 2, -size.y / 2, size.x, size.y});
  engine::Ref<PauseManager> target(pause);
  pad->gameObject().AddComponent<ButtonController>()->BindSceneClickEvent([target] {
    if (target) target->ClickChangeShowControlPad();
  });
  pause.showControlPadBtn = pad;
}

}  // namespace

void PauseTemplate::Build(engine::GameObject& root) {
  root.SetLayer(0);
  auto* pause = root.AddComponent<PauseManager>();
  engine::GameObject* shown = Art::Node("PauseObj", &root);
  pause->pauseObj = shown;
  Art::Panel(*shown, "Dim", "pause_dim_fade", {}, {1000, 1400}, kOrder)->SetColor({0, 0, 0, 0.55f});
  Art::Panel(*shown, "Panel", "pause_panel", {0, 10, 0}, {660, 1150}, kOrder + 1);
  Art::Label(*shown, "Title", "ポーズ", 52, {0, 520, 0}, kOrder + 2);
  pause->scoreTable = ScoreTableTemplate::Build(*shown, {0, 160, 0}, kOrder + 2);
  engine::Ref<PauseManager> p(*pause);
  AddButton(*shown, "CloseButton", "ゲームに戻る", {0, -140, 0}, [p] { if (p) p->ClickCloseButton(); });
  AddButton(*shown, "SoundButton", "サウンド", {-220, -250, 0}, [p] { if (p) p->ClickSoundButton(); });
  AddButton(*shown, "HelpButton", "ヘルプ", {0, -250, 0}, [p] { if (p) p->ClickHelpButton(); });
  BuildPadSwitch(*shown, *pause);
  pause->positionButton =
      AddButton(*shown, "PositionButton", "ポジション", {0, -360, 0}, [p] { if (p) p->ClickPositionButton(); });
  // The three buttons below are placed relative to this node, so TitleButton at {-220, 0, 0} lands
  // at -220, -470 in the panel.
  engine::GameObject* under = Art::Node("UnderButton", shown, {0, -470, 0});
  pause->underButton = under;
  AddButton(*under, "TitleButton", "タイトル", {-220, 0, 0}, [p] { if (p) p->ClickTitleButton(); });
  AddButton(*under, "CoatSelectButton", "コート選択", {0, 0, 0}, [p] { if (p) p->ClickReturnCoatSelect(); });
  AddButton(*under, "RetryButton", "リトライ", {220, 0, 0}, [p] { if (p) p->ClickRetryButton(); });
  shown->SetActive(false);
}
