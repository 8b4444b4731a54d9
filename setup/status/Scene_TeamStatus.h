#pragma once
#include <array>
#include <span>

#include "engine/core/Ref.h"
#include "engine/sprite/RichLabel.h"
#include "setup/common/SetupScreen.h"
#include "setup/status/TeamStatusParamGauge.h"

// The TEAM_STATUS screen: spreads the team status point budget over OFFENSE, DEFENSE, SPEED
// and JUMP of the team in the school editor's buffer. Raises stop at 10 and at the free
// points; returning puts back the values the screen was shown with.
class Scene_TeamStatus : public SetupScreen {
 public:
  static constexpr int STATUS_NUM = 4;
  static constexpr int STATUS_MAX = 10;

  // Scene data.
  std::array<engine::Ref<TeamStatusParamGauge>, STATUS_NUM> teamStatusParamGauge{};
  engine::Ref<engine::RichLabel> teamStatusPointText;
  engine::Ref<engine::RichLabel> schoolNameText;

  void ClickLeftArrow(int _gaugeNo);
  void ClickRightArrow(int _gaugeNo);
  void ClickGaugeScaleBtn(int _gaugeNo, int _gaugeValue);
  void ClickDecisionBtn();
  void ClickReturnBtn();
  void ClickHelpBtn();
  void ClickDebugPointBtn();
  void LayerEnd(SceneManager::LayerCloseType _closeType) override;
  void ReturnScene();
  void ResetData();
  static std::array<int, STATUS_NUM> GetSelectTeamStatus();
  static void SetSelectTeamStatus(std::span<const int> _values);
  void StartCallBack();

  int TeamStatusPoint() const { return teamStatusPoint; }
  const std::array<int, STATUS_NUM>& TeamStatusParam() const { return teamStatusParam; }

 protected:
  AudioManager::BGM_INDEX Music() const override { return AudioManager::BGM_INDEX::TEAM_EDIT; }
  void Show() override;

 private:
  void ShowPoint();
  void SetValue(int _gaugeNo, int _value);

  std::array<int, STATUS_NUM> teamStatusParam{};
  std::array<int, STATUS_NUM> TeamStatusParamTemp{};
  int teamStatusPoint = 0;
};
