#pragma once
#include <string>

#include "backend/records/ReturnData.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "online/OnlineLayer.h"
#include "online/lobby/OnlineBattleDialog.h"
#include "framework/store/PreferenceKeys.h"

namespace engine {
class GameObject;
class TextMesh;
}  // namespace engine
class OnlineUser;
class OnlineProfile;
class OnlineRanking;
class OnlineUserData;
class OnlineRankingRewardManager;
class OnlineJapan;

// The lobby: the map, the player's and the rival's cards, the day's remaining battles and the
// buttons. Each time it is shown it logs in when it must, shows a battle's result or the
// battles fought against the player's team while away, handles a week change, keeps the
// registered team in step with the edited one, checks titles and counts battles per server
// day. Its search button finds a rival and plays the battle-start production that ends in
// the match.
class OnlineMain : public OnlineLayer {
 public:
  enum class STATE_TYPE { NONE, WIN_CHECK, BATTLE_END, POINT_DIALOG, FIND_RIVAL, APPEAR_RIVAL, TITLE, RANKING, PROFILE };

  static constexpr int DailyBattleNum = 5;
  // 1 from the start of an online battle until the lobby is shown again.
  static constexpr const char* DEFINE_BATTLE = PreferenceKeys::DEFINE_BATTLE;
  static constexpr const char* DEFINE_BATTLE_RESULT = PreferenceKeys::DEFINE_BATTLE_RESULT;
  static constexpr const char* DEFINE_BATTLE_AI = "DEFINE_BATTLE_AI";
  // No result: the battle ended without its result screen.
  static constexpr int NO_RESULT = OnlineBattleDialog::BATTLE_NO_RESULT;
  // The totals at the last login, read by the while-away dialog and the backend client's login.
  static constexpr const char* DEFINE_BEFORE_WIN = "DEFINE_BEFORE_WIN";
  static constexpr const char* DEFINE_BEFORE_LOSE = PreferenceKeys::DEFINE_BEFORE_LOSE;
  static constexpr const char* DEFINE_BEFORE_DRAW = "DEFINE_BEFORE_DRAW";
  static constexpr const char* DEFINE_BATTLE_NUM_ = "DEFINE_BATTLE_NUM_";
  static constexpr const char* PREF_TEMP_RANK_WIN = PreferenceKeys::PREF_TEMP_RANK_WIN;
  static constexpr const char* PREF_TEMP_RANK_SCORE = PreferenceKeys::PREF_TEMP_RANK_SCORE;
  static constexpr const char* PREF_MY_NAME = PreferenceKeys::PREF_MY_NAME;
  static constexpr const char* PREF_RIVAL_NAME = PreferenceKeys::PREF_RIVAL_NAME;
  static constexpr const char* PREF_MY_ACHIEVE = PreferenceKeys::PREF_MY_ACHIEVE;
  static constexpr const char* PREF_RIVAL_ACHIEVE = PreferenceKeys::PREF_RIVAL_ACHIEVE;
  static constexpr int UNRANKED = 9999;
  static constexpr const char* WEEK_CHANGE_TEXT = "全国遠征していたチームが\n帰ってきました！";
  static constexpr float FASE1_TIME = 10.8f;

  OnlineMain() : OnlineLayer(Scene_Online::STATE_TYPE::MAIN) {}

  // Set by the screen's builder.
  engine::Ref<OnlineProfile> onlineProfile;
  engine::Ref<OnlineRanking> onlineRanking;
  engine::Ref<OnlineUser> myUser;
  engine::Ref<OnlineUser> rivalUser;
  engine::Ref<engine::GameObject> vs;
  engine::Ref<engine::GameObject> japanFrame;
  engine::Ref<engine::GameObject> rivalUserFrame;
  engine::Ref<engine::GameObject> myUserFrame;
  engine::Ref<engine::GameObject> buttonFrame;
  engine::Ref<engine::TextMesh> remainingText;
  engine::Ref<engine::GameObject> profileBt;
  engine::Ref<engine::GameObject> buttleNum;
  engine::Ref<engine::GameObject> helpBt;
  engine::Ref<engine::GameObject> rewardBt;
  engine::Ref<engine::GameObject> newAchieveIcon;
  engine::Ref<OnlineRankingRewardManager> onlineRankingRewardManager;
  engine::Ref<OnlineJapan> japan;


  STATE_TYPE stateType = STATE_TYPE::NONE;
  // The title check already ran during this visit; cleared when a registration changed.
  bool checkAchieveFlg = false;
  // A team-change update was sent; the next login is answered locally.
  bool isCheckedTeamDataChange = false;

  void Show() override;
  void Hide(float time) override;
  // A found rival is being presented: the back key does nothing then.
  bool IsEndFindRival() const { return stateType == STATE_TYPE::APPEAR_RIVAL; }
  void Login();
  void FindRival();
  void PlayFase1();
  void CheckAchieve(bool firstFlg = false);
  void CheckEvery20Win();

  bool CheckDayBattle() const;
  int GetDayBattleNum() const;
  void PlusDayBattleNum();
  void MinusDayBattleNum();
  void SetBattleNum();
  // The day's key: "DEFINE_BATTLE_NUM_" and the server date as yyyy/MM/dd.
  static std::string DayBattleKey();

  void SetMyData();
  void SetRivalData();

  void ClickFind();
  void ClickReturn();
  void ClickRanking();
  void ClickProfile();
  void CallBackChangeWeekDialog();
  void ShowInit();
  void ShowInvoke();

  void LoginCallBack(ReturnData _data);
  void FindRivalCallBack(ReturnData _data);

  void OnEnable() override;
  void OnApplicationPause(bool paused) override;

 private:
  bool LoginFailed(const ReturnData& _data);
  void CopyRecords();
  bool WeekChangePending(const ReturnData& _data) const;
  void ChangeWeek(const ReturnData& _data);
  void AfterBattle();
  void FreshEntry();
  void SyncChangedTeam();
  void EndLogin();
  void ShowAgain(float delay);
  void ShowFirstHelp();
  void StoreTotals();
  void RestoreSlot();
  void SlideControlsAway();
  void LeaveMap();
  void PlayLobbyMusic();
  bool HandOff();
  void SetDayBattleNum(int num);
  engine::Routine Fase0();
  engine::Routine Fase1();

  bool enabledOnce_ = false;
  bool loginFailed_ = false;
  bool findFailed_ = false;
};
