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
#include "backend/records/NetworkConstants.h"
#include "backend/state/MultiKeyComp.h"
#include "backend/state/NetworkText.h"
#include "backend/steps/StepHub.h"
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
class CloudNetwork : public SingletonCustom<CloudNetwork>,
                     public StepHub,
                     public CloudFieldNames,
                     public NetworkConstants,
                     public NetworkText {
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
  void AccessEnd(RESULT _result) override;
  // Empties the queue so that no further step runs.
  void AccessSuspend() override { AccessQueue.clear(); }
  ACCESS_KIND AccessPeek() const { return AccessQueue.front(); }
  const std::deque<ACCESS_KIND>& GetAccessQueue() const { return AccessQueue; }
  // Starts the head step again.
  void Retry();

  // The server clock, on Japan time.
  engine::DateTime GetClock() override;
  // Restarts the clock from a record's update time (UTC), plus 9 hours and debugAddHour.
  void StartClock(engine::DateTime _updateTime) override;
  // The week number in 7-day steps from Tuesday 2017-06-06; stored and flushed.
  int CheckWeeklyNum() override;
  bool isShowReleaseDialog(int _index) const;

  // A point drawn uniformly: latitude -90..90, longitude -180..180.
  static engine::GeoPoint GetGetPoint();
  // A generated school for the tournament bracket, and one whose name no rival entry has yet.
  static TeamData DummySchoolData(int _address, int _genderNo);
  TeamData DummyData(int _address, int _genderNo) const;

  std::string GetSchoolId() const override { return schoolId; }
  const std::string& GetTakeoverId() const override { return takeoverId; }
  static std::string GenerateId(int length);
  void ChangeId(const std::string& _id, const std::string& _takeoverId) override;
  void DataReset() override;

  // Scene-data settings.
  void SetDebugError(bool _debugError) { debugError = _debugError; }
  void SetDebugAddHour(int _debugAddHour) { debugAddHour = _debugAddHour; }

  NETWORK_KIND GetNetworkKind() const { return NetworkKind; }
  // True: the general form of the access dialog with its native advert; false: the search form.
  bool PopNaiveAd() const { return popNaiveAd; }
  const Clock& ServerClock() const { return clock; }
  // The clock as the developer tools and tests set it back.
  Clock& ServerClock() { return clock; }
  int WeeklyNum() const { return weeklyNum; }

  // What the steps and the screens share.
  const ArgData& Args() const override { return argData; }
  ReturnData& Reply() override { return returnData; }
  engine::DateTime ServerTime() const override { return serverTime; }
  OwnSchool& Own() override { return own; }
  const OwnSchool& Own() const { return own; }
  RivalBattle& Rival() override { return rival; }
  const RivalBattle& Rival() const { return rival; }
  TournamentRivals& Tournament() override { return tournament; }
  const TournamentRivals& Tournament() const { return tournament; }
  WeekState& Week() override { return week; }
  const WeekState& Week() const { return week; }
  ReleaseSwitches& Releases() override { return showReleaseDialog; }

 protected:
  void Awake() override;
  void FixedUpdate() override;

 private:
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
  Reach ReachStep(uint64_t generation) override;
  void AccessAppend(ACCESS_KIND kind) override { AccessQueue.push_back(kind); }
  void LoadStoredState();
  void AdoptSession(const std::string& token) override;
  void AdoptTakeoverCode(const std::string& code) override;
  // A credential the server no longer accepts (the school was taken over) is dropped, so that
  // the device's next request, a take-over with the new code say, goes without it.
  void ForgetRevokedSession(const engine::DataError& error) override;
  engine::Routine _CallbackData();
  engine::Routine DebugErrorRoutine(uint64_t generation);
  engine::Routine RefuseRoutine(CallBackData callback);

  // Set by scene data, else the first active one found; kept until destroyed.
  engine::Ref<OnlineAccessDialog> accessDialog;
  bool debugError = false;
  int debugAddHour = 0;

  NETWORK_KIND NetworkKind = NETWORK_KIND::NONE;
  std::deque<ACCESS_KIND> AccessQueue;
  ArgData argData;
  ReturnData returnData;
  bool popNaiveAd = true;

  OwnSchool own;
  RivalBattle rival;
  TournamentRivals tournament;
  WeekState week;
  ReleaseSwitches showReleaseDialog{};

  Clock clock;
  engine::DateTime serverTime;
  int weeklyNum = 0;

  std::string schoolId;
  std::string takeoverId;
  std::string sessionToken;
  CallBackData callbackData;
  float accessWaitTime = 0.0f;
  bool accessFlg = false;
  bool firstAccessFlg = true;
  uint64_t accessGeneration = 0;
};
