#pragma once
#include <array>
#include <memory>
#include <vector>

#include "data/school/SchoolData.h"
#include "data/tables/GameDataParams.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/sprite/RichLabel.h"
#include "framework/dialogs/SimpleDialogBase.h"

class PositionCheckPlayerData;
class TeamStatusParamGauge;

// The read-only team card of the game: a pop-up with one team's name, its formation as a small
// field view with the seven players, and its four team status gauges. One dialog for the whole
// run, built on first use under the screen manager and reused by every caller.
class SchoolDetailsDialog : public SimpleDialogBase {
 public:
  static constexpr const char* TEMPLATE_NAME = "Scene_SchoolDetailsDialog";
  static constexpr int PLAYER_NUM = SchoolData::SCHOOL_MEMBER_NUM;

  // The live dialog: the cached one, else one found among the objects, else one built from its
  // template; none (with a log line) when it cannot be built.
  static engine::Ref<SchoolDetailsDialog> Instance();

  void OnEnable() override;
  // Runs each time the dialog is enabled, after the instance check.
  virtual void Resume() {}

  // A stored team.
  void OpenDialog(int _schoolNo, SchoolData::DataType _dataType);
  // The team that match side `_playerNo` plays in the current game mode.
  void OpenDialog(int _playerNo);
  void ShowField(int _formationNo, const std::vector<std::shared_ptr<SchoolData::CharacterData>>& _charaData);
  void ShowStatusParamGauge(const SchoolData::TeamStatusData& _teamStatusData);
  void ClickCloseBtn();

  // Scene data.
  engine::Ref<engine::RichLabel> schoolName;
  engine::Ref<engine::GameObject> fieldLowerLeftAnchor;
  engine::Ref<engine::GameObject> fieldUpperRightAnchor;
  engine::Ref<engine::GameObject> liberoAnchor;
  std::array<engine::Ref<PositionCheckPlayerData>, PLAYER_NUM> playerObj;
  std::array<engine::Ref<TeamStatusParamGauge>, SchoolData::TEAM_STATUS_NUM> teamStatusParamGauge;
  std::array<engine::Color, static_cast<std::size_t>(GameDataParams::PositionType::MAX)> nameBackColor{};

 private:
  void Show(const std::string& _name, int _formationNo,
            const std::vector<std::shared_ptr<SchoolData::CharacterData>>& _charaData,
            const SchoolData::TeamStatusData& _teamStatus);
  static inline engine::Ref<SchoolDetailsDialog> instance;
};
