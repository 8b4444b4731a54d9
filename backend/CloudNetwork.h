#pragma once
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "backend/clock/Clock.h"
#include "backend/records/ArgData.h"
#include "backend/records/CloudEnums.h"
#include "backend/records/CloudFieldNames.h"
#include "backend/records/ReturnData.h"
#include "backend/records/TeamData.h"
#include "backend/records/UserData.h"
#include "backend/records/WeeklyRankData.h"
#include "backend/state/MultiKeyComp.h"
#include "backend/steps/battle/PendingBattleResult.h"
#include "data/save/GameSaveDataTournament.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/datastore/DataValue.h"
#include "engine/datetime/DateTime.h"
#include "framework/core/SingletonCustom.h"
#include "framework/store/PreferenceKeys.h"

namespace engine {
class DataObject;
struct DataError;
}  // namespace engine
class OnlineAccessDialog;

// The only client of the data store. Screens ask for a request through a Call... entry point
// with a delegate; the client runs the request as a queue of steps, one at a time, shows the
// access dialog while it runs, and calls the delegate exactly once with a copy of its result.
// A watchdog on fixed-step game time ends a request that takes too long. It also keeps the
// server clock, the week number and the client's stored identity and lists.
//
// Where it departs from the original, for safety:
// - a call while busy is refused: the running request keeps its delegate and the new caller's
//   delegate gets FALSE once, a frame later;
// - every dispatched step carries a generation; an answer of an earlier step (after a time-out)
//   is dropped with all its effects;
// - a head with no step, or a step whose record is missing, ends FALSE at once;
// - a missing access dialog does not hold the step;
// - the watchdog acts only while a step runs, so a request is never completed twice;
// - the clock step never writes "ServerData": it asks the server's time function.
class CloudNetwork : public SingletonCustom<CloudNetwork>, public CloudFieldNames {
 public:
  using NETWORK_KIND = ::NETWORK_KIND;
  using ACCESS_KIND = ::ACCESS_KIND;
  using RESULT = ::RESULT;
  using PLATFORM = ::PLATFORM;
  using SERVER_STATUS = ::SERVER_STATUS;
  using RANKING_KIND = ::RANKING_KIND;
  using BATTLE_RESULT = ::BATTLE_RESULT;
  using COMPETITION = ::COMPETITION;
  using AREA = ::AREA;
  using CallBackData = std::function<void(ReturnData)>;
  template <class T>
  using MultiKeyComp = ::MultiKeyComp<T>;

  static constexpr int NETWORK_VERSION = 25;
  static constexpr int CHALLENGED_MAX = 20;
  static constexpr int RANKING_DISP_MAX = 300;
  static constexpr int RELEASE_DIALOG_NUM = 20;
  static constexpr int RIVAL_DATA_NUM = 8;
  static constexpr double SERVER_TIME_OFFSET_HOURS = 9.0;
  static constexpr float ACCESS_TIME_LIMIT = 15.0f;
  static constexpr float ACCESS_MINIMUM_TIME = 0.4f;
  static constexpr float DIALOG_MINIMUM_TIME = 3.0f;
  static constexpr float DEBUG_ERROR_TIME = 1.0f;
  static constexpr const char* SERVER_TIME_FUNCTION = "serverTime";

  static constexpr const char* DEFINE_SIGN_UP = PreferenceKeys::DEFINE_SIGN_UP;
  static constexpr const char* DEFINE_SCHOOL_ID = "DEFINE_SCHOOL_ID";
  static constexpr const char* DEFINE_TAKEOVER_ID = "DEFINE_TAKEOVER_ID";
  static constexpr const char* DEFINE_SCHOOL_NAME = "DEFINE_SCHOOL_NAME";
  static constexpr const char* DEFINE_SCHOOL_ADDRESS = "DEFINE_SCHOOL_ADDRESS";
  static constexpr const char* DEFINE_WEEKLY_NUM = "DEFINE_WEEKLY_NUM";
  static constexpr const char* DEFINE_WEEK_NUM = "DEFINE_WEEK_NUM";
  static constexpr const char* DEFINE_CHANGE_WEEK_SIGN_UP = PreferenceKeys::DEFINE_CHANGE_WEEK_SIGN_UP;
  static constexpr const char* DEFINE_DIFFICULTY_DATA = "DEFINE_DIFFICULTY_DATA";
  static constexpr const char* DEFINE_DIFFICULTY_DATA_DEFAULT = "0,0,20,50,30:0,0,0,30,70";
  static constexpr const char* DEFINE_START_HEAL_TIME = StaminaClock::DEFINE_START_HEAL_TIME;
  static constexpr const char* DEFINE_BATTLE_ID_LIST = "DEFINE_BATTLE_ID_LIST";
  static constexpr const char* DEFINE_BATTLE_TIME_LIST = "DEFINE_BATTLE_TIME_LIST";
  static constexpr const char* DEFINE_TOURNAMENT_ID_LIST = "DEFINE_TOURNAMENT_ID_LIST";
  static constexpr const char* DEFINE_WEEKLY_NUM_BEFORE = "DEFINE_WEEKLY_NUM_BEFORE";
  static constexpr const char* DEFINE_MY_RANK_DATA = "DEFINE_MY_RANK_DATA";
  static constexpr const char* DEFINE_BEFORE_LOSE = PreferenceKeys::DEFINE_BEFORE_LOSE;
  static constexpr const char* DEFINE_OPEN_RANKING = PreferenceKeys::DEFINE_OPEN_RANKING;
  // The installation's credential from the server, sent with every request.
  static constexpr const char* DEFINE_SESSION_TOKEN = "DEFINE_SESSION_TOKEN";
  static constexpr int SCHOOL_ID_LENGTH = 20;
  static constexpr int TAKEOVER_ID_LENGTH = 10;

  // Entry points: each calls its delegate exactly once.
  void CallTime(CallBackData _callback);
  void CallSignUp(std::string _name, int _address, int _foundationDay, std::string _team_data, int _tactics,
                  int _uniformNo, int _formationNo, int _genderNo, int _achieve1, int _achieve2, int _achieveLink,
                  int _noBattle, CallBackData _callback);
  void CallLogin(CallBackData _callback);
  void CallTakeOver(std::string _take_over_id, CallBackData _callback);
  void CallUpdateUserData(bool _editableTimeFlg, CallBackData _callback);
  void CallFindRival(CallBackData _callback);
  void CallFindRivalCompetition(COMPETITION _compe, CallBackData _callback);
  void CallBattleResult(BATTLE_RESULT _battle_result, int _myScore, int _rivalScore, CallBackData _callback);
  void CallGetProfileRanking(CallBackData _callback);
  void CallGetWeeklyRanking(RANKING_KIND _kind, bool _nowData, CallBackData _callback);
  void CallRewardCheck(CallBackData _callback);
  void CallNewUserData(CallBackData _callback);

  bool GetAccessFlg() const { return accessFlg; }
  // Ends the running step; steps, the watchdog and the forced-failure mode call it.
  void AccessEnd(RESULT _result);
  // Empties the queue so that no further step runs.
  void AccessSuspend() { AccessQueue.clear(); }
  ACCESS_KIND AccessPeek() const { return AccessQueue.front(); }
  // Starts the head step again.
  void Retry();

  // The server clock, on Japan time.
  engine::DateTime GetClock();
  // Restarts the clock from a record's update time (UTC), plus 9 hours and debugAddHour.
  void StartClock(engine::DateTime _updateTime);
  // The week number in 7-day steps from Tuesday 2017-06-06; stored and flushed.
  int CheckWeeklyNum();
  bool isShowReleaseDialog(int _index) const;

  // A point drawn uniformly: latitude -90..90, longitude -180..180.
  static engine::GeoPoint GetGetPoint();
  // A generated school for the tournament bracket, and one whose name no rival entry has yet.
  static TeamData DummySchoolData(int _address, int _genderNo);
  TeamData DummyData(int _address, int _genderNo) const;

  std::string GetSchoolId() const { return schoolId; }
  const std::string& GetTakeoverId() const { return takeoverId; }
  static std::string GenerateId(int length);
  // Adopts a school taken over: its id and the new take-over code the server issued for it.
  void ChangeId(const std::string& _id, const std::string& _takeoverId);
  void DataReset();

  // Date and list texts.
  static std::string MonthToString(engine::DateTime dateTime, bool today = true);
  static std::string DateToString(engine::DateTime dateTime, bool today = true);
  static int DayToString(engine::DateTime dateTime, bool today = true);
  static std::vector<std::string> SplitString(const std::string& text);
  static std::string JoinString(const std::vector<std::string>& array);
  static std::string AddString(const std::string& text, const std::string& id);
  static std::string RemoveString(const std::string& text, const std::string& id);

  // Scene-data settings.
  bool debugError = false;
  int debugAddHour = 0;
  // Set by scene data, else the first active one found; kept until destroyed.
  engine::Ref<OnlineAccessDialog> accessDialog;

  NETWORK_KIND NetworkKind = NETWORK_KIND::NONE;
  std::deque<ACCESS_KIND> AccessQueue;
  ArgData argData;
  ReturnData returnData;
  // True: the general form of the access dialog with its native advert; false: the search form.
  bool popNaiveAd = true;

  TeamData myData;
  WeeklyRankData myWeeklyData;
  std::shared_ptr<engine::DataObject> myObject;
  TeamData rivalData;
  WeeklyRankData rivalWeeklyData;
  std::shared_ptr<engine::DataObject> rivalObject;
  // The server's id of the battle against `rivalObject`, handed by the rival search; battle
  // results are sent under it.
  std::string battleId;
  PendingBattleResult pendingBattle;
  std::vector<TeamData> rivalDataList;

  Clock clock;
  engine::DateTime serverTime;
  int weeklyNum = 0;
  engine::DateTime weeklyDefaultDate{2017, 6, 6};
  engine::DateTime weeklyStartDate;
  bool changeWeekly = false;
  GameSaveDataTournament::TournamentType tournamentType = GameSaveDataTournament::TournamentType::MAX;
  std::array<int, RELEASE_DIALOG_NUM> showReleaseDialog{};
  std::vector<std::string> battleIdList;
  std::vector<engine::DateTime> battleTimeList;
  std::vector<std::string> tournamentIdList;
  // The prefecture of each regional tournament slot, from the last regional search.
  std::vector<int> searchList;

 protected:
  void Awake() override;
  void FixedUpdate() override;

 private:
  friend class ClockStep;
  friend class StepGuard;
  friend class RivalSearchStep;
  friend class CompetitionRivalStep;
  friend class AccountStep;

  // The common first actions of an entry point; false when a request is running.
  bool AccessInit(CallBackData& callback);
  void Request(bool _popNaiveAd, NETWORK_KIND kind);
  void AccessEnqueue(NETWORK_KIND kind);
  void AccessStart();
  // False when the request is answered from the ranking cache.
  bool ShowDialog();
  OnlineAccessDialog* FindAccessDialog();
  void StartAccess();
  bool StepRecordMissing(ACCESS_KIND kind) const;
  void CallbackData();
  // True while the step of `generation` is the one running.
  bool IsCurrentStep(uint64_t generation) const;
  void LoadStoredState();
  // A credential the server no longer accepts (the school was taken over) is dropped, so that
  // the device's next request, a take-over with the new code say, goes without it.
  void ForgetRevokedSession(const engine::DataError& error);
  engine::Routine _CallbackData();
  engine::Routine DebugErrorRoutine(uint64_t generation);
  engine::Routine RefuseRoutine(CallBackData callback);

  std::string schoolId;
  std::string takeoverId;
  std::string sessionToken;
  CallBackData callbackData;
  float accessWaitTime = 0.0f;
  bool accessFlg = false;
  bool firstAccessFlg = true;
  uint64_t accessGeneration = 0;
};
