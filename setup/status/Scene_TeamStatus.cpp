/*
 * Lets the player spread points over four team values, working on copies until the screen is left.
 * A gauge reports a press through the callbacks given in ResetData; the click handler checks the
 * limits, adjusts the free points and passes the new value to SetValue, which redraws. Each such
 * change keeps the sum of the values and the free points constant. Deciding writes the edited
 * values to the save data's editor buffer, and returning writes the ones read at the last
 * ResetData.
 */
#include "setup/status/Scene_TeamStatus.h"

#include <string>

#include "data/save/GameSaveData.h"
#include "engine/prefs/PreferenceStore.h"
#include "setup/edit/Scene_SchoolEdit.h"

namespace {
constexpr int kDebugPoints = 40;
}

void Scene_TeamStatus::Show() {
  ResetData();
  ShowBottomBanner();
}

void Scene_TeamStatus::ResetData() {
  // The stored number is the whole budget, so the loop takes off what is already spent: 20 points
  // with values 5, 3, 2 and 4 leave 6 free.
  teamStatusPoint = GameSaveData::GetTeamStatusPoint();
  std::array<int, STATUS_NUM> values = GetSelectTeamStatus();
  for (int no = 0; no < STATUS_NUM; ++no) {
    teamStatusParam[no] = TeamStatusParamTemp[no] = values[no];
    teamStatusPoint -= values[no];
    if (auto& gauge = teamStatusParamGauge[no]) {
      gauge->SetGaugeData(
          no, values[no], [this](int g) { ClickLeftArrow(g); }, [this](int g) { ClickRightArrow(g); },
          [this](int g, int v) { ClickGaugeScaleBtn(g, v); });
    }
  }
  ShowPoint();
  if (schoolNameText)
    schoolNameText->SetText(engine::PreferenceStore::Current().GetString(Scene_SchoolEdit::PREF_TEMP_SCHOOL_NAME, ""));
}

void Scene_TeamStatus::ShowPoint() {
  if (teamStatusPointText) teamStatusPointText->SetText(std::to_string(teamStatusPoint));
}

// Checks neither index nor range, and shows the free points as they stand, so callers validate and
// adjust teamStatusPoint first.
void Scene_TeamStatus::SetValue(int _gaugeNo, int _value) {
  teamStatusParam[_gaugeNo] = _value;
  if (auto& gauge = teamStatusParamGauge[_gaugeNo]) gauge->SetGaugeScaleValue(_value);
  ShowPoint();
}

// The arrows and segments answer whatever layer is on top.
void Scene_TeamStatus::ClickLeftArrow(int _gaugeNo) {
  if (_gaugeNo >= 0 && _gaugeNo < STATUS_NUM && teamStatusParam[_gaugeNo] > 0) {
    ++teamStatusPoint;
    SetValue(_gaugeNo, teamStatusParam[_gaugeNo] - 1);
  }
  ButtonSe();
}

void Scene_TeamStatus::ClickRightArrow(int _gaugeNo) {
  if (_gaugeNo >= 0 && _gaugeNo < STATUS_NUM && teamStatusParam[_gaugeNo] < STATUS_MAX && teamStatusPoint > 0) {
    --teamStatusPoint;
    SetValue(_gaugeNo, teamStatusParam[_gaugeNo] + 1);
  }
  ButtonSe();
}

void Scene_TeamStatus::ClickGaugeScaleBtn(int _gaugeNo, int _gaugeValue) {
  if (_gaugeNo >= 0 && _gaugeNo < STATUS_NUM) {
    int now = teamStatusParam[_gaugeNo];
    // Lowering is always possible, while raising needs the full difference: from 3 to 7 takes 4
    // free points, and with 3 nothing changes. Pressing the current value does nothing.
    bool change = _gaugeValue < now || (_gaugeValue > now && teamStatusPoint >= _gaugeValue - now);
    if (change) {
      // One formula serves both directions: 3 to 7 adds -4, and 7 to 3 gives 4 back.
      teamStatusPoint += now - _gaugeValue;
      SetValue(_gaugeNo, _gaugeValue);
    }
  }
  ButtonSe();
}

void Scene_TeamStatus::ClickDecisionBtn() {
  if (!IsActive()) return;
  SetSelectTeamStatus(teamStatusParam);
  MoveScene(SceneManager::SceneType::SCHOOL_EDIT);
  ButtonSe();
}

void Scene_TeamStatus::ClickReturnBtn() {
  if (!IsActive()) return;
  ReturnScene();
  ButtonSe();
}

void Scene_TeamStatus::ClickHelpBtn() {
  if (IsActive()) ButtonSe();
}

void Scene_TeamStatus::ClickDebugPointBtn() {
  if (!IsActive()) return;
  GameSaveData::AddTeamStatusPoint(kDebugPoints);
  // Reads the budget and the buffer afresh, so the added points appear and changes not yet decided
  // are dropped.
  ResetData();
  ButtonSe();
}

void Scene_TeamStatus::LayerEnd(SceneManager::LayerCloseType) { ReturnScene(); }

void Scene_TeamStatus::ReturnScene() {
  SetSelectTeamStatus(TeamStatusParamTemp);
  MoveScene(SceneManager::SceneType::SCHOOL_EDIT);
}

std::array<int, Scene_TeamStatus::STATUS_NUM> Scene_TeamStatus::GetSelectTeamStatus() {
  return GameSaveData::GetSchoolEditTeamStatus();
}

void Scene_TeamStatus::SetSelectTeamStatus(std::span<const int> _values) { GameSaveData::SetSchoolEditTeamStatus(_values); }

void Scene_TeamStatus::StartCallBack() {
  StartMainGame();
}
