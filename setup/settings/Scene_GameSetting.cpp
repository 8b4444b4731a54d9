/*
 * Keeps the match settings screen and the stored settings in step. Show reads the stored choices
 * and applies them to the rows; a press on a point or set button stores its index at once and
 * moves the highlight. CPU strength takes a longer path: the dialog's level buttons only change
 * newNo, and the decide button writes it out and then calls SetEnemyPower, which reads the
 * preference back and refreshes the row. Row presses pass through IsRowTapAllowed, while the
 * dialog's own buttons check only IsActive.
 */
#include "setup/settings/Scene_GameSetting.h"

#include <algorithm>

#include "data/catalogue/BallListManager.h"
#include "data/save/GameSaveData.h"
#include "data/tables/GameDataParams.h"
#include "engine/prefs/PreferenceStore.h"
#include "framework/widgets/ButtonController.h"
#include "framework/widgets/ColorPalet.h"

namespace {

using Mode = GameSaveData::MainGameMode;
using Scene = SceneManager::SceneType;

// One entry per level, in level order; ClampLevel keeps the index inside the five entries.
const std::vector<std::string> kEnemyPowerFirstLine = {
    "現在は「<color=#FFFF00>とても弱い</color>」に", "現在は「<color=#FFFF00>弱い</color>」に",
    "現在は「<color=#FFFF00>普通</color>」に", "現在は「<color=#FFFF00>強い</color>」に",
    "現在は「<color=#FFFF00>とても強い</color>」に"};

// Forces a level into 0 to 4, so that -1 becomes 0 and 7 becomes 4 and the per-level tables can be
// indexed directly.
int ClampLevel(int no) { return std::clamp(no, 0, Scene_GameSetting::ENEMY_STRENGTH_NUM - 1); }

// Returns null when the button has no child named "Label" or that child has no RichLabel, so
// callers test the result.
engine::RichLabel* Caption(ButtonController& button) {
  engine::GameObject* label = button.gameObject().FindChild("Label");
  return label ? label->GetComponent<engine::RichLabel>() : nullptr;
}

// Moves `frame` under `parent` at local x 0, y 0, its depth kept.
void PutUnder(engine::GameObject& frame, engine::GameObject& parent) {
  // Read before the frame changes parent, so that the depth it had is the one written back.
  float z = frame.transform().localPosition().z;
  frame.SetParent(&parent, false);
  frame.transform().SetLocalPosition({0, 0, z});
}

}  // namespace

const std::vector<std::string> Scene_GameSetting::ENEMY_POWER_SPRITE = {"underlay59", "underlay60", "underlay61",
                                                                        "underlay62", "underlay63"};

std::string Scene_GameSetting::EnemyPowerText(int _no) {
  return kEnemyPowerFirstLine[static_cast<std::size_t>(ClampLevel(_no))] + "\n設定されています";
}

// SelectPoint and SelectSet store as well as mark, so showing the screen writes back the indices
// just read. SetEnemyPower runs only in a single match because it also writes the CPU strength to
// the save data; otherwise SetLayout hides that row.
void Scene_GameSetting::Show() {
  ShowBottomBanner();
  SelectPoint(GameSaveData::GetSelectPointNum(true));
  SelectSet(GameSaveData::GetSelectSetNum(true));
  if (GameSaveData::CheckSelectMainGameMode(Mode::SINGLE)) SetEnemyPower();
  ShowBall();
  SetLayout();
}

void Scene_GameSetting::SelectPoint(int _no) {
  GameSaveData::SetSelectPointIndex(_no);
  SelectRowButton(pointBtnList, pointBtnFrame.get(), _no);
}

void Scene_GameSetting::SelectSet(int _no) {
  GameSaveData::SetSelectSetNumIndex(_no);
  SelectRowButton(setBtnList, setBtnFrame.get(), _no);
}

void Scene_GameSetting::SelectRowButton(const std::vector<engine::Ref<ButtonController>>& _buttons,
                                        engine::GameObject* _frame, int _no) {
  for (const auto& button : _buttons) {
    if (engine::RichLabel* caption = button ? Caption(*button) : nullptr) caption->SetColor(ColorPalet::white);
  }
  // With an index outside the row, or an empty entry, no caption is highlighted and the frame
  // stays where it was.
  if (_no < 0 || _no >= static_cast<int>(_buttons.size()) || !_buttons[static_cast<std::size_t>(_no)]) return;
  ButtonController& chosen = *_buttons[static_cast<std::size_t>(_no)];
  if (_frame) PutUnder(*_frame, chosen.gameObject());
  if (engine::RichLabel* caption = Caption(chosen)) caption->SetColor(selectColor);
}

// The preference is the source here, not the save data: its level is clamped, copied to the save
// data and shown on the row. Making oldNo and newNo equal drops a level picked but not decided,
// and the dialog is closed.
void Scene_GameSetting::SetEnemyPower() {
  int no = ClampLevel(engine::PreferenceStore::Current().GetInt(PREF_SINGLE_ENEMY_STRENGTH, DEFAULT_ENEMY_STRENGTH));
  GameSaveData::SetCpuStrength(no, true);
  oldNo = no;
  newNo = no;
  if (enemyPowerBtnSprite) enemyPowerBtnSprite->SetTextureName(ENEMY_POWER_SPRITE[static_cast<std::size_t>(no)]);
  for (std::size_t i = 0; i < enemyPowerBtnTextMeshPro.size(); ++i) {
    if (enemyPowerBtnTextMeshPro[i]) enemyPowerBtnTextMeshPro[i]->SetActive(static_cast<int>(i) == no);
  }
  if (enemyPowerDialog) enemyPowerDialog->SetActive(false);
}

void Scene_GameSetting::ShowBall() {
  int ball = GameSaveData::GetSelectBallNo(static_cast<int>(GameSaveData::GetSelectMainGameMode()));
  auto balls = BallListManager::Instance();
  // Without a ball list the thumbnail and the speed text keep what they showed before.
  if (!balls) return;
  if (ballThumbnail) ballThumbnail->SetSprite(ballTexNameBase + std::to_string(balls->GetTexNo(ball)));
  // The speed indexes both the name and the colour table, so it is held to 0 to 3.
  std::size_t speed = static_cast<std::size_t>(std::clamp(balls->GetSpeed(ball), 0, 3));
  if (ballSpeed) {
    ballSpeed->SetText(std::string(GameDataParams::BALL_SPEED_TYPE_NAME[speed]));
    ballSpeed->SetColor(GameDataParams::BALL_SPEED_TYPE_COLOR[speed]);
  }
}

// Outside a single match the strength row is hidden and its 150 is closed up from both sides: the
// upper rows move down by 75, the ball row moves up by 75, and the backdrop shrinks from 915 to
// 765. In a single match all offsets are 0, which undoes an earlier shift.
void Scene_GameSetting::SetLayout() {
  bool single = GameSaveData::CheckSelectMainGameMode(Mode::SINGLE);
  float half = single ? 0.0f : layoutOffset * 0.5f;
  if (backDialog) backDialog->SetDimensions({backDialog->dimensions().x, single ? backDialogSize : backDialogSize - layoutOffset});
  for (engine::GameObject* row : {headLine.get(), timsSetting.get(), setSetting.get()}) {
    if (row) row->transform().SetLocalPosition({0, -half, 0});
  }
  if (cpuStrengthSetting) cpuStrengthSetting->SetActive(single);
  if (ballSetting) ballSetting->transform().SetLocalPosition({0, half, 0});
}

bool Scene_GameSetting::IsRowTapAllowed() { return IsActive() && !IsEnemyPowerDialogShown(); }

void Scene_GameSetting::ClickSetPointBtn(int _no) {
  if (!IsRowTapAllowed()) return;
  SelectPoint(_no);
  ButtonSe();
}

void Scene_GameSetting::ClickSetBtn(int _no) {
  if (!IsRowTapAllowed()) return;
  SelectSet(_no);
  ButtonSe();
}

// The frame becomes a child of the level's button; y 0 lines it up with that button, while its own
// x and depth are kept. An index outside the list leaves it in place.
void Scene_GameSetting::MovePowerSelectFrame(int _no) {
  if (!powerSelectFrame || _no < 0 || _no >= static_cast<int>(powerButton.size())) return;
  auto& button = powerButton[static_cast<std::size_t>(_no)];
  if (!button) return;
  powerSelectFrame->SetParent(&button->gameObject(), false);
  engine::Vector3 at = powerSelectFrame->transform().localPosition();
  powerSelectFrame->transform().SetLocalPosition({at.x, 0, at.z});
  powerSelectFrame->transform().SetLocalScale({1, 1, 1});
}

// Works as a toggle. The text and frame are first set to the saved level; then a hidden dialog
// opens, while one already showing is closed through SetEnemyPower, which drops an undecided pick.
void Scene_GameSetting::ClickEnemyPowerBtn() {
  if (!IsActive()) return;
  if (settingText) settingText->SetText(EnemyPowerText(GameSaveData::GetCpuStrength()));
  MovePowerSelectFrame(GameSaveData::GetCpuStrength());
  if (IsEnemyPowerDialogShown()) {
    SetEnemyPower();
  } else if (enemyPowerDialog) {
    enemyPowerDialog->SetActive(true);
  }
  ButtonSe();
}

// Only newNo and the frame change here. Nothing is stored, and the text goes on naming the saved
// level.
void Scene_GameSetting::ClickEnemyPowerSettingBtn(int _no) {
  if (!IsActive()) return;
  newNo = ClampLevel(_no);
  MovePowerSelectFrame(newNo);
  ButtonSe();
}

void Scene_GameSetting::ClickEnemyPowerDecideBtn() {
  if (!IsActive()) return;
  // Both stores have to be written before SetEnemyPower below, which reads the preference again:
  // going from level 1 to 3 without SetInt would put 1 back. An unchanged level skips the writes
  // and just closes the dialog.
  if (newNo != oldNo) {
    GameSaveData::SetCpuStrength(newNo, true);
    engine::PreferenceStore::Current().SetInt(PREF_SINGLE_ENEMY_STRENGTH, newNo);
    if (settingText) settingText->SetText(EnemyPowerText(newNo));
  }
  MovePowerSelectFrame(GameSaveData::GetCpuStrength());
  SetEnemyPower();
  ButtonSe();
}

void Scene_GameSetting::CallBackCloseEnemyPowerDialog() {
  if (enemyPowerDialog) enemyPowerDialog->SetActive(false);
}

void Scene_GameSetting::ClickBallSelectBtn() {
  if (!IsRowTapAllowed()) return;
  MoveScene(Scene::BALL_SELECT);
  ButtonSe();
}

void Scene_GameSetting::ClickTeamSelectBtn() {
  if (!IsRowTapAllowed()) return;
  MoveScene(Scene::SCHOOL_EDIT_SELECT);
  ButtonSe();
}

void Scene_GameSetting::ClickTitleBtn() {
  if (!IsRowTapAllowed()) return;
  MoveScene(Scene::TITLE);
  ButtonSe();
}

// Goes to the title as ClickTitleBtn does, but without the dialog check or the button sound.
void Scene_GameSetting::LayerEnd(SceneManager::LayerCloseType) { MoveScene(Scene::TITLE); }
