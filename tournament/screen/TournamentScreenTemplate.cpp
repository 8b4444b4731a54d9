/*
 * Assembles the tournament screen under one root object and wires it to its Scene_Tournament
 * component. The component is added first; each helper then creates its part of the tree and
 * stores references to the pieces in the component's fields. Clicks travel the other way, through
 * callbacks that hold a Ref to the screen and call its Click methods. Layering comes from the
 * order constants, so a new element has to be placed by them as well as by position. Larger
 * pieces, such as the bracket and the productions, are instantiated from named templates.
 */
#include "tournament/screen/TournamentScreenTemplate.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/sprite/RichLabel.h"
#include "framework/dialogs/SimpleDialogBase.h"
#include "framework/widgets/ButtonController.h"
#include "framework/widgets/SlicedSpriteController.h"
#include "framework/widgets/SpriteController.h"
#include "framework/widgets/TitleWidgets.h"
#include "tournament/TemplateParts.h"
#include "tournament/bracket/TournamentLine.h"
#include "tournament/bracket/TournamentSchoolData.h"
#include "tournament/productions/BattleStartProduction.h"
#include "tournament/productions/LoseProduction.h"
#include "tournament/productions/OpenProduction.h"
#include "tournament/productions/VictoryProduction.h"
#include "tournament/rewards/TournamentRewardDialog.h"
#include "tournament/screen/Scene_Tournament.h"

namespace {

// Under the bracket (20-33); the covers above it and below the productions (100+).
constexpr int kBackOrder = 0;
constexpr int kHeadOrder = 10;
constexpr int kButtonOrder = 40;
// Lies above the button layers, which reach 43 with the debug labels, so the cover hides and
// blocks them.
constexpr int kBlockOrder = 90;
constexpr int kNavigatorOrder = 95;
// The help dialog uses 800 to 804: cover, page, texts, close button, and that button's label on
// top.
constexpr int kHelpOrder = 800;
const engine::Color kInk = engine::Color::FromBytes(58, 42, 34);
const engine::Color kGold = engine::Color::FromBytes(255, 214, 80);

// Instantiates a named template under root and returns its T component. When no object can be
// built the result is an empty Ref, so the screen's field stays empty instead of the build failing
// here.
template <class T>
engine::Ref<T> Piece(engine::GameObject& root, const char* name) {
  engine::GameObject* built = engine::Engine::Current().templates().Instantiate(name, &root);
  return built ? engine::Ref<T>(built->GetComponent<T>()) : engine::Ref<T>();
}

void Headline(const TitleWidgets& ui, engine::GameObject& root, Scene_Tournament& screen) {
  // Two names differ only in the case of one letter: headlineBack is the wide strip behind,
  // headLineBack the smaller caption plate one order above it. Swapping them compiles, since both
  // are SlicedSpriteController.
  screen.headlineBack =
      ui.Panel(root, "HeadlineBack", "underlay03", {0, 580, 0}, {750, 150}, kHeadOrder)->GetComponent<SlicedSpriteController>();
  auto* plate = ui.Panel(root, "HeadLineBack", "caption_plate", {30, 580, 0}, {420, 96}, kHeadOrder + 1);
  screen.headLineBack = plate->GetComponent<SlicedSpriteController>();
  screen.headLineText = TitleWidgets::Label(*plate, "Text", "", 50, {0, 0, 0}, kHeadOrder + 2, kInk);
  auto* ball = ui.Picture(root, "HeadLineBall", "tournament_ball", {-200, 580, 0}, kHeadOrder + 3);
  ball->transform().SetLocalScale({0.6f, 0.6f, 1});
  screen.headLineBall = ball;
}

// Finds the seats and lines by child name, so the template must name them School0 to School7 and
// Line0_0 to Line2_0. A missing school leaves its slot untouched, while a missing line is left out
// and moves the later lines of that round down one index.
void Bracket(engine::GameObject& root, Scene_Tournament& screen) {
  engine::GameObject* bracket = engine::Engine::Current().templates().Instantiate("TournamentBracket", &root);
  if (!bracket) return;
  for (int s = 0; s < 8; ++s)
    if (auto* entry = bracket->FindChild("School" + std::to_string(s)))
      screen.schoolData[static_cast<std::size_t>(s)] = entry->GetComponent<TournamentSchoolData>();
  // The shift halves the lines per round: 4 >> 0 is 4, 4 >> 1 is 2 and 4 >> 2 is 1, seven in all.
  for (int r = 0; r < 3; ++r) {
    Scene_Tournament::TournamentLineList round;
    for (int m = 0; m < (4 >> r); ++m)
      if (auto* line = bracket->FindChild("Line" + std::to_string(r) + "_" + std::to_string(m)))
        round.line.emplace_back(line->GetComponent<TournamentLine>());
    // Pushed only after it is filled, because the list takes a copy. A round without any lines is
    // pushed too, so the list index stays equal to the round number.
    screen.tournamentLineList.push_back(round);
  }
}

void Buttons(const TitleWidgets& ui, engine::GameObject& root, Scene_Tournament& screen) {
  // The callbacks copy this Ref and test it at each click, so a click that finds it empty does
  // nothing.
  engine::Ref<Scene_Tournament> self(screen);
  auto* start = ui.Button(root, "StartBtn", "btn_tournament_start", {130, -500, 0}, {380, 100}, kButtonOrder, [self] {
    if (self) self->ClickStartBtn();
  });
  // Of the four buttons built here, only this one and its caption are handed to the screen; the
  // others are wired through their callbacks alone.
  screen.startBtn = &start->gameObject();
  screen.startBtnText =
      ui.Picture(start->gameObject(), "Caption", "font_start", {0, 0, 0}, kButtonOrder + 1)->GetComponent<SpriteController>();
  auto* back = ui.Button(root, "ReturnBtn", "btn_back", {-230, -500, 0}, {220, 90}, kButtonOrder, [self] {
    if (self) self->ClickReturnBtn();
  });
  TitleWidgets::Label(back->gameObject(), "Label", "もどる", 36, {0, 0, 0}, kButtonOrder + 1);
  auto* reward = ui.Button(root, "RewardBtn", "btn_tournament_reward", {270, 440, 0}, {180, 80}, kButtonOrder, [self] {
    if (self) self->ClickRewardBtn();
  });
  TitleWidgets::Label(reward->gameObject(), "Label", "優勝報酬", 30, {0, 0, 0}, kButtonOrder + 1);
  auto* help = ui.Button(root, "HelpBtn", "btn_tournament_help", {270, 350, 0}, {180, 80}, kButtonOrder, [self] {
    if (self) self->ClickHelpBtn();
  });
  TitleWidgets::Label(help->gameObject(), "Label", "遊び方", 30, {0, 0, 0}, kButtonOrder + 1);
}

// Builds the help page and its cover as separate children of one holder, both hidden at first. The
// holder itself stays active, so the dialog component does not sit on a deactivated object.
void HelpDialog(const TitleWidgets& ui, engine::GameObject& root, Scene_Tournament& screen) {
  auto* holder = engine::GameObject::Create("HelpDialog", &root);
  auto* dialog = holder->AddComponent<SimpleDialogBase>();
  auto* cover = ui.Cover(*holder, "BackGround", {0, 0, 0, 0}, kHelpOrder);
  cover->SetActive(false);
  dialog->backGround = cover->GetComponent<SpriteController>();
  auto* page = ui.Panel(*holder, "Page", "reward_dialog_panel", {0, 40, 0}, {620, 720}, kHelpOrder + 1);
  TitleWidgets::Label(*page, "Title", "トーナメントとは", 44, {0, 290, 0}, kHelpOrder + 2, kInk);
  TitleWidgets::Label(*page, "Text",
                      "毎日1日1大会！\n県大会で優勝すると\n翌日は地方大会、\nその翌日は全国大会に\n出場できるよ！\n"
                      "負けたり大会の日を\n逃すと敗退になるよ",
                      32, {0, 20, 0}, kHelpOrder + 2, kInk);
  // The close button lies inside the page and reaches the dialog through this Ref, not through the
  // screen.
  engine::Ref<SimpleDialogBase> target(dialog);
  auto* close = ui.Button(*page, "ReturnBtn", "btn_back", {0, -290, 0}, {220, 90}, kHelpOrder + 3, [target] {
    if (target) target->ClickReturnButton();
  });
  TitleWidgets::Label(close->gameObject(), "Label", "閉じる", 34, {0, 0, 0}, kHelpOrder + 4);
  // Hiding the page also hides its title, text and close button, which are its children.
  page->SetActive(false);
  dialog->SetDialog(page);
  screen.helpDialog = dialog;
}

void Covers(const TitleWidgets& ui, engine::GameObject& root, Scene_Tournament& screen) {
  // Both covers take the touches, so the plates under them cannot be pressed meanwhile.
  screen.block = tournament_parts::Dimmer(ui, root, "Block", kBlockOrder);
  screen.navigatorBack =
      tournament_parts::Dimmer(ui, root, "NavigatorBack", kNavigatorOrder)->GetComponent<SpriteController>();
  // An empty object that draws nothing and only marks a position for the screen to use.
  auto* anchor = engine::GameObject::Create("NavigatorAnchor", &root);
  anchor->transform().SetLocalPosition({190, -400, 0});
  screen.navigatorAnchor = anchor;
  // Placed at the headline's height, y 580, and one order above the navigator cover, so the burst
  // shows over both covers.
  screen.victoryTextEffect = tournament_parts::Burst(root, "VictoryTextEffect", {0, 580, 0}, kNavigatorOrder + 1, 60,
                                                     300.0f, 1.2f, kGold);
}

#ifdef QUORVEL_DEBUG_TOOLS
// Adds the debug menu, in builds with QUORVEL_DEBUG_TOOLS only. DebugBtn stays visible, while the
// six action buttons start hidden and go into debugBtnList for the screen to show.
void DebugButtons(const TitleWidgets& ui, engine::GameObject& root, Scene_Tournament& screen) {
  engine::Ref<Scene_Tournament> self(screen);
  ui.Button(root, "DebugBtn", "btn_debug", {-320, 440, 0}, {80, 60}, kButtonOrder, [self] {
    if (self) self->ClickDebugBtn();
  });
  struct Entry {
    const char* name;
    const char* label;
    std::function<void(Scene_Tournament&)> act;
  };
  const Entry entries[] = {
      {"DebugNowClear", "今の大会消去", [](Scene_Tournament& s) { s.ClickDebugNowDataClearBtn(); }},
      {"DebugAllClear", "全消去", [](Scene_Tournament& s) { s.ClickDebugAllDataClearBtn(); }},
      {"DebugNextDay", "翌日へ", [](Scene_Tournament& s) { s.ClickDebugNextDayBtn(1); }},
      {"DebugWin", "勝ち", [](Scene_Tournament& s) { s.ClickDebugWinBtn(); }},
      {"DebugVictory", "優勝", [](Scene_Tournament& s) { s.ClickDebugVictoryBtn(); }},
      {"DebugLose", "負け", [](Scene_Tournament& s) { s.ClickDebugLoseBtn(); }},
  };
  // Six buttons at steps of 70 run from y 360 down to y 10.
  float y = 360.0f;
  for (const Entry& entry : entries) {
    // Copied for the lambda to capture by value: entries is a local array and is gone when a click
    // arrives.
    auto act = entry.act;
    auto* button = ui.Button(root, entry.name, "btn_debug", {-260, y, 0}, {200, 60}, kButtonOrder + 2, [self, act] {
      if (self) act(*self);
    });
    TitleWidgets::Label(button->gameObject(), "Label", entry.label, 26, {0, 0, 0}, kButtonOrder + 3);
    button->gameObject().SetActive(false);
    screen.debugBtnList.emplace_back(button->gameObject());
    y -= 70.0f;
  }
}
#endif

}  // namespace

void BuildTournamentScreen(engine::GameObject& root) {
  TitleWidgets ui("tournament_screen");
  // Must come before the helpers, which write straight into this component's fields.
  auto* screen = root.AddComponent<Scene_Tournament>();
  screen->backGround = ui.Panel(root, "BackGround", "online_background_0", {0, 0, 0}, {1000, 1334}, kBackOrder)
                           ->GetComponent<SlicedSpriteController>();
  Headline(ui, root, *screen);
  Bracket(root, *screen);
  Buttons(ui, root, *screen);
  Covers(ui, root, *screen);
  HelpDialog(ui, root, *screen);
  screen->tournamentRewardDialog = Piece<TournamentRewardDialog>(root, "TournamentRewardDialog");
  screen->openProduction = Piece<OpenProduction>(root, "OpenProduction");
  screen->battleStartProduction = Piece<BattleStartProduction>(root, "BattleStartProduction");
  screen->loseProduction = Piece<LoseProduction>(root, "LoseProduction");
  screen->victoryProduction = Piece<VictoryProduction>(root, "VictoryProduction");
#ifdef QUORVEL_DEBUG_TOOLS
  DebugButtons(ui, root, *screen);
#endif
}
