#pragma once
#include <initializer_list>
#include <utility>
#include <vector>

#include "backend/CloudNetwork.h"
#include "engine/core/Ref.h"
#include "framework/core/StateBaseClass.h"
#include "framework/screens/SceneManager.h"
#include "framework/store/PreferenceKeys.h"

class OnlineLayer;
class OnlineProfile;
class OnlineMain;
class OnlineSelect;
class OnlineRanking;
class OnlineUserData;
class OnlineBattleDialog;
class OnlinePointDialog;
class OnlineHelpDialog;
class OnlineServerDialog;
class OnlineEditableDialog;
class OnlineAccessFailedDialog;

// The root of the online screen. On its first enabling it asks for the server clock and status,
// then routes the player to the registration layer, the lobby or the ranking layer; it switches
// between its four layers, answers the back key and the help button, and leads back to the
// title. It is the only part of the screen that takes the layer stack. Its state machine runs
// empty: the layers follow their own states.
class Scene_Online : public StateBaseClass {
 public:
  enum class STATE_TYPE { NONE, PROFILE, MAIN, SELECT, RANKING, EDIT };

  static constexpr const char* DEFINE_FIRST_HELP_PROFILE = "DEFINE_FIRST_HELP_PROFILE";
  static constexpr const char* DEFINE_FIRST_HELP_MAIN = "DEFINE_FIRST_HELP_MAIN";
  static constexpr const char* DEFINE_FIRST_HELP_RANKING = "DEFINE_FIRST_HELP_RANKING";
  static constexpr const char* DEFINE_OPEN_RANKING = PreferenceKeys::DEFINE_OPEN_RANKING;
  // The registration state, kept by the backend client and the lobby.
  static constexpr const char* DEFINE_SIGN_UP = PreferenceKeys::DEFINE_SIGN_UP;
  static constexpr const char* DEFINE_CHANGE_WEEK_SIGN_UP = PreferenceKeys::DEFINE_CHANGE_WEEK_SIGN_UP;
  static constexpr const char* PREF_CHANGE_WEEK_FLG = PreferenceKeys::PREF_CHANGE_WEEK_FLG;
  static constexpr const char* PREF_BATTLE_CNT = "PREF_BATTLE_CNT";
  static constexpr float LAYER_TIME = 0.5f;
  static constexpr float TITLE_DELAY = 0.4f;

  STATE_TYPE StateType = STATE_TYPE::NONE;
  STATE_TYPE StateTypeBefore = STATE_TYPE::NONE;

  // Set by the screen's builder.
  engine::Ref<OnlineProfile> onlineProfile;
  engine::Ref<OnlineMain> onlineMain;
  engine::Ref<OnlineSelect> onlineSelect;
  engine::Ref<OnlineRanking> onlineRanking;
  engine::Ref<OnlineUserData> myData;
  engine::Ref<OnlineUserData> rivalData;
  engine::Ref<OnlineAccessFailedDialog> accessFailedDialog;
  engine::Ref<OnlineBattleDialog> battleDialog;
  engine::Ref<OnlinePointDialog> pointDialog;
  engine::Ref<OnlineHelpDialog> helpDialog;
  engine::Ref<OnlineServerDialog> serverDialog;
  engine::Ref<OnlineEditableDialog> editableDialog;

  // Nothing fills the list; kept for the one query on it.
  static inline std::vector<std::pair<int, int>> saveSelectStage;
  static bool IsSameCountFive(int areaNo, int holeNo);

  // A backend request runs.
  static bool IsAccessing();

  void OnEnable() override;

  void ToStart();
  void ToProfile(float time = LAYER_TIME);
  void ToMain(float time = LAYER_TIME);
  void ToSelect(float time = LAYER_TIME);
  void ToRanking(float time = LAYER_TIME);
  void ToEdit(float time = LAYER_TIME);
  void ToTitle();
  void InvkeToTitle();
  // Starts the online battle against the rival the lobby found.
  void ToBattle();
  // No request and no screen fade runs: the battle may start now.
  bool CanStartBattle() const;
  void ClickHelp();
  void LayerEnd(SceneManager::LayerCloseType _closeType);
  void OpenLayer();
  bool IsActive();

  // Completions of the start's requests: the clock request, the login before the registration
  // layer, and the login that refreshes `myData` after team editing.
  void CallTimeCallBack(ReturnData _data);
  void LoginToProfileCallBack(ReturnData _data);
  void LoginRefreshCallBack(ReturnData _data);
  void ShowServerDialog(const ReturnData& _data);
  // A registered school's records as the online screen keeps them.
  static void CopyRecords(OnlineUserData& to, const TeamData& team, const WeeklyRankData& week, bool withNoBattle);

 private:
  // What every login of the start does with a result other than SUCCESS; true when handled.
  bool LoginFailed(const ReturnData& _data, bool& latch);
  void RouteTo(STATE_TYPE type);
  void SwitchLayer(OnlineLayer* shown, std::initializer_list<OnlineLayer*> hidden, float time);
  bool IsBackFromTeamEditing() const;
  void CopyMyRecords();
  void ChooseCpuStrength();

  bool firstEnabled_ = false;
  bool timeFailed_ = false;
  bool loginToProfileFailed_ = false;
  bool loginRefreshFailed_ = false;
};
