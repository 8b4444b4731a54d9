/*
 * Builds the match settings screen: a builder adds Scene_GameSetting to the given root, then hangs
 * the rows, the bottom buttons and the strength dialog under one content node. References to the
 * parts that change later are stored in the screen's public fields, which Scene_GameSetting then
 * fills, moves, shows or hides. Presses travel the other way, as the button handlers call the
 * screen's Click methods through a Ref. The component therefore has to exist before the rows are
 * built. Stored choices are not read here, so the pictures and texts set are only starting values.
 */
#include "setup/settings/GameSettingTemplate.h"

#include <array>
#include <string>

#include "engine/core/TemplateRegistry.h"
#include "framework/widgets/ButtonController.h"
#include "setup/common/SetupUi.h"
#include "setup/settings/Scene_GameSetting.h"

namespace {

using setup_ui::Art;
using setup_ui::kScreenOrder;

// The position in this array is the number the button reports: pressing "25点" calls
// ClickSetPointBtn(2), and that index is what gets stored, not the 25.
constexpr std::array<const char*, 3> kPointTexts = {"5点", "15点", "25点"};
constexpr std::array<const char*, 3> kSetTexts = {"1セット", "3セット", "5セット"};
// Indexed by strength level, 0 to 4. The dialog loops up to ENEMY_STRENGTH_NUM and reads this
// array, so the two sizes have to stay equal.
constexpr std::array<const char*, 5> kLevelTexts = {"とても弱い", "弱い", "普通", "強い", "とても強い"};
constexpr float kRowButtonSpacing = 210.0f;
// The rows use orders up to kScreenOrder + 4, so starting at + 20 keeps every part of the dialog
// drawn in front of them.
constexpr int kDialogOrder = kScreenOrder + 20;

// A row of three choices with its highlight frame behind the chosen one.
void BuildChoiceRow(engine::GameObject& row, const Art& art, float y, const char* title,
                    const std::array<const char*, 3>& texts, std::vector<engine::Ref<ButtonController>>& buttons,
                    engine::Ref<engine::GameObject>& frame, const std::function<void(int)>& onClick) {
  setup_ui::Label(row, "Title", title, 36, {0, y + 55, 0}, kScreenOrder + 2);
  for (int i = 0; i < 3; ++i) {
    // The middle button sits at x 0 and the others at -210 and 210; at 190 wide they leave 20
    // between them.
    auto* button = setup_ui::Button(row, "Btn" + std::to_string(i), art, "btn_setting_choice",
                                    {(i - 1) * kRowButtonSpacing, y - 15, 0}, {190, 88}, texts[static_cast<std::size_t>(i)],
                                    34, kScreenOrder + 3, [onClick, i] { onClick(i); });
    // Appended in order, so the place in the list equals the number passed to onClick.
    // SelectRowButton relies on this to find the chosen button.
    buttons.emplace_back(button);
  }
  // The frame is 212 by 110 against the button's 190 by 88 and lies one order lower, so it shows
  // as a rim of 11 on each side. It starts at the middle button, and SelectRowButton later moves
  // it under the chosen one.
  frame = setup_ui::Panel(row, "SelectFrame", art, "select_frame", {0, y - 15, 0}, {212, 110}, kScreenOrder + 2,
                          setup_ui::kAccent)
              ->gameObject();
}

void BuildStrengthDialog(engine::GameObject& content, Scene_GameSetting& screen, const Art& art) {
  // The handlers keep a Ref, not the bare pointer, and test it on each press, so a press does
  // nothing once the Ref is empty.
  engine::Ref<Scene_GameSetting> self(&screen);
  auto* dialog = setup_ui::Node(content, "EnemyPowerDialog", {0, 275, 0});
  setup_ui::Panel(*dialog, "Back", art, "enemy_power_dialog", {0, 0, 0}, {620, 590}, kDialogOrder,
                  engine::Color::FromBytes(70, 80, 110));
  auto* text = setup_ui::Label(*dialog, "SettingText", "", 34, {0, 220, 0}, kDialogOrder + 1, engine::Color::white());
  // EnemyPowerText wraps the level's name in color tags, which need rich text to act as colouring.
  text->SetRichText(true);
  screen.settingText = text;
  for (int i = 0; i < Scene_GameSetting::ENEMY_STRENGTH_NUM; ++i) {
    // Five buttons run down from y 125 in steps of 72, to -163 for level 4; at 62 high they leave
    // gaps of 10.
    auto* button = setup_ui::Button(*dialog, "PowerButton" + std::to_string(i), art, "btn_enemy_power",
                                    {0, 125 - 72.0f * i, 0}, {400, 62}, kLevelTexts[static_cast<std::size_t>(i)], 32,
                                    kDialogOrder + 3, [self, i] {
                                      if (self) self->ClickEnemyPowerSettingBtn(i);
                                    });
    screen.powerButton.emplace_back(button);
  }
  // Ordered between the backdrop and the buttons. Its place here is provisional, because
  // MovePowerSelectFrame hangs it under a level button whenever the dialog is opened.
  screen.powerSelectFrame =
      setup_ui::Panel(*dialog, "PowerSelectFrame", art, "select_frame", {0, 0, 0}, {424, 80}, kDialogOrder + 2,
                      setup_ui::kAccent)
          ->gameObject();
  setup_ui::Button(*dialog, "DecideButton", art, "btn_decide", {0, -245, 0}, {280, 76}, "決定", 36, kDialogOrder + 1,
                   [self] {
                     if (self) self->ClickEnemyPowerDecideBtn();
                   });
  setup_ui::Button(*dialog, "CloseButton", art, "btn_close", {262, 248, 0}, {64, 64}, "×", 36, kDialogOrder + 1,
                   [self] {
                     if (self) self->CallBackCloseEnemyPowerDialog();
                   });
  // The dialog starts hidden, and ClickEnemyPowerBtn brings it up.
  dialog->SetActive(false);
  screen.enemyPowerDialog = dialog;
}

void BuildStrengthRow(engine::GameObject& content, Scene_GameSetting& screen, const Art& art) {
  engine::Ref<Scene_GameSetting> self(&screen);
  auto* row = setup_ui::Node(content, "CpuStrengthSetting", {0, 0, 0});
  screen.cpuStrengthSetting = row;
  setup_ui::Label(*row, "Title", "CPUの強さ", 36, {0, 0, 0}, kScreenOrder + 2);
  // The picture for level 1 matches DEFAULT_ENEMY_STRENGTH until SetEnemyPower puts in the stored
  // level's one. The button's own caption stays empty because the level labels below stand in for
  // it.
  auto* button = setup_ui::Button(*row, "EnemyPowerBtn", art, Scene_GameSetting::ENEMY_POWER_SPRITE[1], {0, -62, 0},
                                  {380, 80}, "", 0, kScreenOrder + 3, [self] {
                                    if (self) self->ClickEnemyPowerBtn();
                                  });
  screen.enemyPowerBtnSprite = button;
  // All level labels lie on the same spot of the button; SetEnemyPower leaves just the current
  // level's one active.
  for (std::size_t i = 0; i < kLevelTexts.size(); ++i) {
    auto* label = setup_ui::Label(button->gameObject(), "Level" + std::to_string(i), kLevelTexts[i], 36, {0, 0, 0},
                                  kScreenOrder + 4);
    screen.enemyPowerBtnTextMeshPro.emplace_back(&label->gameObject());
  }
}

void BuildBallRow(engine::GameObject& content, Scene_GameSetting& screen, const Art& art) {
  engine::Ref<Scene_GameSetting> self(&screen);
  auto* row = setup_ui::Node(content, "BallSetting", {0, 0, 0});
  screen.ballSetting = row;
  setup_ui::Label(*row, "Title", "ボール", 36, {0, -185, 0}, kScreenOrder + 2);
  // The picture and the empty speed text are placeholders that ShowBall replaces from the ball
  // list.
  screen.ballThumbnail = setup_ui::Picture(*row, "BallThumbnail", art, "Thumbnail_Ball_0", {-190, -265, 0},
                                           kScreenOrder + 3, 0.9f);
  screen.ballSpeed = setup_ui::Label(*row, "BallSpeed", "", 38, {-40, -265, 0}, kScreenOrder + 3);
  setup_ui::Button(*row, "BallSelectBtn", art, "btn_ball_select", {160, -265, 0}, {230, 80}, "ボール変更", 32,
                   kScreenOrder + 3, [self] {
                     if (self) self->ClickBallSelectBtn();
                   });
}

void BuildGameSetting(engine::GameObject& root) {
  Art art = setup_ui::MakeArt("game_setting", {});
  auto* screen = root.AddComponent<Scene_GameSetting>();
  engine::Ref<Scene_GameSetting> self(screen);
  // Screens stand behind the interface plane, so the dialogs in front of them always cover them.
  auto* content = setup_ui::Node(root, "Content", {0, 40, 50});
  setup_ui::Panel(*content, "Desk", art, "white", {0, -40, 0}, {1000, 1334}, kScreenOrder - 1, setup_ui::kDesk);
  // The height comes from the screen's own field, so the panel built here agrees with the size
  // SetLayout works from: 915 in a single match, 765 otherwise.
  screen->backDialog = setup_ui::Panel(*content, "BackDialog", art, "setting_back_dialog", {0, 60, 0},
                                       {680, screen->backDialogSize}, kScreenOrder, setup_ui::kPaper);

  // Each row node stands at the origin and its children carry the real offsets. SetLayout can then
  // shift a whole row by setting the node's position outright, with no base position to remember.
  auto* headLine = setup_ui::Node(*content, "HeadLine", {0, 0, 0});
  screen->headLine = headLine;
  setup_ui::Label(*headLine, "Text", "試合設定", 52, {0, 445, 0}, kScreenOrder + 2);

  auto* points = setup_ui::Node(*content, "TimsSetting", {0, 0, 0});
  screen->timsSetting = points;
  BuildChoiceRow(*points, art, 310, "1セットの点数", kPointTexts, screen->pointBtnList, screen->pointBtnFrame,
                 [self](int i) {
                   if (self) self->ClickSetPointBtn(i);
                 });
  auto* sets = setup_ui::Node(*content, "SetSetting", {0, 0, 0});
  screen->setSetting = sets;
  BuildChoiceRow(*sets, art, 130, "セット数", kSetTexts, screen->setBtnList, screen->setBtnFrame, [self](int i) {
    if (self) self->ClickSetBtn(i);
  });
  BuildStrengthRow(*content, *screen, art);
  BuildBallRow(*content, *screen, art);

  // This button and the one to the team slots lead to handlers that ignore presses while the
  // strength dialog shows.
  setup_ui::Button(*content, "TitleBtn", art, "btn_back", {-190, -490, 0}, {260, 96}, "", 0, kScreenOrder + 1,
                   [self] {
                     if (self) self->ClickTitleBtn();
                   });
  setup_ui::Button(*content, "TeamSelectBtn", art, "btn_team_select", {150, -490, 0}, {340, 96}, "チーム選択へ", 38,
                   kScreenOrder + 1, [self] {
                     if (self) self->ClickTeamSelectBtn();
                   });
  BuildStrengthDialog(*content, *screen, art);
}

}  // namespace

void RegisterGameSettingTemplate(engine::TemplateRegistry& templates) {
  templates.Register("Scene_GameSetting", BuildGameSetting);
}
