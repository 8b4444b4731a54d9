/*
 * Runs one online request at a time as a queue of steps. A Call method claims the client through
 * AccessInit, fills argData and queues the steps of its kind; AccessStart starts the head under a
 * new generation number, and the end of a step goes through AccessEnd, which starts the next one
 * or has returnData handed to the callback. FixedUpdate fails a request that runs past the time
 * limit. The client also keeps the server clock and the installation's ids and credential, which
 * are stored in the preferences and read back by Awake.
 */
#include "backend/CloudNetwork.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <sstream>

#include "backend/clock/ClockStep.h"
#include "backend/steps/rival/CompetitionRivalStep.h"
#include "backend/steps/rival/RivalSearchStep.h"
#include "backend/dialogs/OnlineAccessDialog.h"
#include "backend/steps/battle/BattleResultStep.h"
#include "backend/steps/ranking/RewardCheckStep.h"
#include "backend/steps/ranking/WeeklyRankingStep.h"
#include "backend/state/PlayerPrefsUtility.h"
#include "backend/steps/account/GeneratedSchool.h"
#include "engine/datetime/DeviceClock.h"
#include "framework/core/FrameworkHooks.h"
#include "backend/steps/account/LoginStep.h"
#include "backend/steps/account/ProfileStep.h"
#include "backend/steps/account/SignUpStep.h"
#include "backend/steps/account/TakeOverStep.h"
#include "engine/core/Random.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/datastore/DataStore.h"
#include "engine/device/DeviceServices.h"
#include "engine/prefs/PreferenceStore.h"

namespace {

constexpr const char* kTag = "CloudNetwork";
constexpr std::string_view kIdCharacters = "123456789abcdefghijkmnpqrstuvwxyzABCDEFGHJKLMNPQRSTUVWXYZ";

engine::PreferenceStore& Prefs() { return engine::PreferenceStore::Current(); }

PLATFORM DevicePlatform() {
  switch (engine::DeviceServices::Current().deviceInfo().platform()) {
    case engine::Platform::Android: return PLATFORM::ANDROID;
    case engine::Platform::IOS: return PLATFORM::iOS;
    default: return PLATFORM::OTHER;
  }
}

// The steps of a request in the order they run. The table is indexed by the enum's value, so its
// rows must stay in the order of NETWORK_KIND; a value past the end gives an empty list.
const std::vector<ACCESS_KIND>& StepsOf(NETWORK_KIND kind) {
  using A = ACCESS_KIND;
  static const std::vector<ACCESS_KIND> kNone;
  static const std::vector<std::vector<ACCESS_KIND>> kSteps{
      {},
      {A::TIME},
      {A::TIME, A::SIGN_UP},
      {A::TIME, A::LOGIN},
      {A::TIME, A::TAKE_OVER},
      {A::TIME, A::UPDATE_USER_DATA},
      {A::FIND_RIVAL},
      {A::TIME, A::FIND_RIVAL_COMPETITION},
      {A::BATTLE_MY_RESULT, A::BATTLE_RIVAL_RESULT},
      {A::GET_PROFILE_RANKING},
      {A::GET_WEEKLY_RANKING},
      {A::REWARD_CHECK},
      {A::NEW_USER_DATA}};
  auto index = static_cast<std::size_t>(kind);
  return index < kSteps.size() ? kSteps[index] : kNone;
}

}  // namespace

// The client lives from the splash on and survives every scene load; a later copy removes itself.
void CloudNetwork::Awake() {
  // A second copy must stop here, before it replaces the clock hook or loads state.
  if (!CheckInstance()) return;
  // The hook looks the client up at each call instead of capturing this, so it falls back to the
  // device's clock when there is no client.
  FrameworkHooks::Get().serverClock = [] {
    engine::Ref<CloudNetwork> network = CloudNetwork::Instance();
    return network ? network->GetClock() : engine::DeviceClock::Current().Now();
  };
  // Comes before the school's id is copied into own.myData below, which would otherwise get an id
  // not yet loaded.
  LoadStoredState();
  own.myData = TeamData{};
  rival.rivalData = TeamData{};
  tournament.rivalDataList.assign(RIVAL_DATA_NUM, TeamData{});
  own.myObject.reset();
  rival.rivalObject.reset();
  own.myData.platform = DevicePlatform();
  argData.Init();
  returnData.Init();
  clock.Init();
  own.myData.schoolId = schoolId;
  own.myData.address = Prefs().GetInt(DEFINE_SCHOOL_ADDRESS, 0);
  gameObject().engine().DontDestroyOnLoad(&gameObject());
}

// Draws both ids on the first start, when no school id is stored, and saves them at once so that
// the next start finds the same ones. Everything is then read back from the preferences, whether
// new or old.
void CloudNetwork::LoadStoredState() {
  if (Prefs().GetString(DEFINE_SCHOOL_ID, "").empty()) {
    Prefs().SetString(DEFINE_SCHOOL_ID, GenerateId(SCHOOL_ID_LENGTH));
    Prefs().SetString(DEFINE_TAKEOVER_ID, GenerateId(TAKEOVER_ID_LENGTH));
    Prefs().Save();
  }
  schoolId = Prefs().GetString(DEFINE_SCHOOL_ID, "");
  takeoverId = Prefs().GetString(DEFINE_TAKEOVER_ID, "");
  sessionToken = Prefs().GetString(DEFINE_SESSION_TOKEN, "");
  rival.battleIdList = PlayerPrefsUtility::LoadTextList(DEFINE_BATTLE_ID_LIST);
  rival.battleTimeList = PlayerPrefsUtility::LoadDateTimeList(DEFINE_BATTLE_TIME_LIST);
  tournament.tournamentIdList = PlayerPrefsUtility::LoadTextList(DEFINE_TOURNAMENT_ID_LIST);
  // The two lists go entry by entry; a pair that no longer lines up is dropped as a whole.
  if (rival.battleIdList.size() != rival.battleTimeList.size()) {
    rival.battleIdList.clear();
    rival.battleTimeList.clear();
    PlayerPrefsUtility::SaveList(DEFINE_BATTLE_ID_LIST, rival.battleIdList);
    PlayerPrefsUtility::SaveList(DEFINE_BATTLE_TIME_LIST, rival.battleTimeList);
  }
}

// ---- entry points

bool CloudNetwork::AccessInit(CallBackData& callback) {
  if (accessFlg) {
    engine::Log::Write(kTag, "a request is running: the new one is refused");
    StartRoutine(RefuseRoutine(std::move(callback)));
    return false;
  }
  callbackData = std::move(callback);
  accessFlg = true;
  // The first request starts one second below zero, which gives it a second more before the time
  // limit and also holds its answer back a second longer in _CallbackData.
  accessWaitTime = firstAccessFlg ? -1.0f : 0.0f;
  firstAccessFlg = false;
  return true;
}

// Arguments must already be in argData, because the first step is started from within this call.
void CloudNetwork::Request(bool _popNaiveAd, NETWORK_KIND kind) {
  popNaiveAd = _popNaiveAd;
  AccessEnqueue(kind);
  AccessStart();
}

void CloudNetwork::CallTime(CallBackData _callback) {
  if (AccessInit(_callback)) Request(true, NETWORK_KIND::TIME);
}

// The pattern for requests with arguments: claim the client, reset this request's block with Init
// so that nothing remains from an earlier call, fill it, then start.
void CloudNetwork::CallSignUp(std::string _name, int _address, int _foundationDay, std::string _team_data, int _tactics,
                              int _uniformNo, int _formationNo, int _genderNo, int _achieve1, int _achieve2,
                              int _achieveLink, int _noBattle, CallBackData _callback) {
  if (!AccessInit(_callback)) return;
  ArgData::SignUp& signUp = argData.signUp;
  signUp.Init();
  signUp.schoolName = std::move(_name);
  signUp.address = _address;
  signUp.foundationDay = _foundationDay;
  signUp.teamData = std::move(_team_data);
  signUp.tactics = _tactics;
  signUp.uniformNo = _uniformNo;
  signUp.formationNo = _formationNo;
  signUp.genderNo = _genderNo;
  signUp.achieve1 = _achieve1;
  signUp.achieve2 = _achieve2;
  signUp.achieveLink = _achieveLink;
  signUp.noBattle = _noBattle;
  Request(true, NETWORK_KIND::SIGN_UP);
}

void CloudNetwork::CallLogin(CallBackData _callback) {
  if (AccessInit(_callback)) Request(true, NETWORK_KIND::LOGIN);
}

void CloudNetwork::CallTakeOver(std::string _take_over_id, CallBackData _callback) {
  if (!AccessInit(_callback)) return;
  argData.takeOver.Init();
  argData.takeOver.takeOverId = std::move(_take_over_id);
  Request(true, NETWORK_KIND::TAKE_OVER);
}

void CloudNetwork::CallUpdateUserData(bool _editableTimeFlg, CallBackData _callback) {
  if (!AccessInit(_callback)) return;
  argData.updateUser.Init();
  argData.updateUser.editableTimeFlg = _editableTimeFlg;
  Request(true, NETWORK_KIND::UPDATE_USER_DATA);
}

void CloudNetwork::CallFindRival(CallBackData _callback) {
  // The one request that passes false for popNaiveAd, so ShowDialog calls the dialog's Show with
  // true.
  if (AccessInit(_callback)) Request(false, NETWORK_KIND::FIND_RIVAL);
}

void CloudNetwork::CallFindRivalCompetition(COMPETITION _compe, CallBackData _callback) {
  if (!AccessInit(_callback)) return;
  argData.findRivalCompetition.Init();
  argData.findRivalCompetition.compe = _compe;
  Request(true, NETWORK_KIND::FIND_RIVAL_COMPETITION);
}

void CloudNetwork::CallBattleResult(BATTLE_RESULT _battle_result, int _myScore, int _rivalScore,
                                    CallBackData _callback) {
  if (!AccessInit(_callback)) return;
  argData.battleResult.Init();
  argData.battleResult.result = _battle_result;
  argData.battleResult.myScore = _myScore;
  argData.battleResult.rivalScore = _rivalScore;
  Request(true, NETWORK_KIND::BATTLE_RESULT);
}

void CloudNetwork::CallGetProfileRanking(CallBackData _callback) {
  if (AccessInit(_callback)) Request(true, NETWORK_KIND::GET_PROFILE_RANKING);
}

void CloudNetwork::CallGetWeeklyRanking(RANKING_KIND _kind, bool _nowData, CallBackData _callback) {
  if (!AccessInit(_callback)) return;
  argData.getWeeklyRanking.Init();
  argData.getWeeklyRanking.nowData = _nowData;
  argData.getWeeklyRanking.kind = _kind;
  Request(true, NETWORK_KIND::GET_WEEKLY_RANKING);
}

void CloudNetwork::CallRewardCheck(CallBackData _callback) {
  if (AccessInit(_callback)) Request(true, NETWORK_KIND::REWARD_CHECK);
}

void CloudNetwork::CallNewUserData(CallBackData _callback) {
  if (AccessInit(_callback)) Request(true, NETWORK_KIND::NEW_USER_DATA);
}

// ---- the queue

void CloudNetwork::AccessEnqueue(NETWORK_KIND kind) {
  NetworkKind = kind;
  for (ACCESS_KIND step : StepsOf(kind)) AccessQueue.push_back(step);
  std::ostringstream names;
  for (ACCESS_KIND step : AccessQueue) names << ToString(step) << '\n';
  engine::Log::Write(kTag, names.str());
}

// Starts from the present head of the queue and adds no steps.
void CloudNetwork::Retry() { AccessStart(); }

// Runs once for each step, not once for each request. Setting the result to ACCESS opens the step
// for an answer, and the new generation makes answers to earlier steps out of date, so both must
// happen before anything is started.
void CloudNetwork::AccessStart() {
  returnData.result = RESULT::ACCESS;
  ++accessGeneration;
  if (debugError) {
    StartRoutine(DebugErrorRoutine(accessGeneration));
    return;
  }
  if (ShowDialog()) {
    StartAccess();
  } else {
    // A cached ranking completes the step without asking the server, along the same path as a real
    // answer.
    AccessEnd(RESULT::SUCCESS);
  }
}

// Returns whether the step still has to be run, not whether a dialog is visible. False means that
// an enabled cached ranking for the same kind and period was copied into returnData; the dialog is
// then not opened. A dialog already open from an earlier step is left as it is.
bool CloudNetwork::ShowDialog() {
  if (NetworkKind == NETWORK_KIND::GET_WEEKLY_RANKING) {
    const ArgData::GetWeeklyRanking& arg = argData.getWeeklyRanking;
    if (ReturnData::DailyRanking* cached = returnData.CachedRanking(arg.kind, arg.nowData); cached && cached->enable) {
      returnData.dailyRanking = *cached;
      return false;
    }
  }
  if (OnlineAccessDialog* dialog = FindAccessDialog(); dialog && !dialog->IsShow()) dialog->Show(!popNaiveAd);
  return true;
}

OnlineAccessDialog* CloudNetwork::FindAccessDialog() {
  // The search is made only while no dialog is held, and the result is kept for later calls.
  if (!accessDialog) accessDialog.Reset(gameObject().engine().FindObjectOfType<OnlineAccessDialog>());
  return accessDialog.get();
}

// A head without a step ends FALSE at once. Every step's requests carry the installation's
// credential.
void CloudNetwork::StartAccess() {
  ACCESS_KIND head = AccessPeek();
  if (StepRecordMissing(head)) {
    engine::Log::Write(kTag, std::string("no record for the step ") + ToString(head));
    AccessEnd(RESULT::FALSE);
    return;
  }
  // Without a credential of its own (before sign-up) the client leaves the connection's as it
  // is: a credential the client dropped was cleared there too.
  engine::DataStore* store = engine::DataStore::Current();
  if (store && !sessionToken.empty()) store->SetSessionToken(sessionToken);
  switch (head) {
    case ACCESS_KIND::TIME:
      ClockStep::Run(*this, accessGeneration);
      break;
    case ACCESS_KIND::BATTLE_MY_RESULT: BattleResultStep::BattleMyResultAsync(*this, accessGeneration); break;
    case ACCESS_KIND::BATTLE_RIVAL_RESULT: BattleResultStep::BattleRivalResultAsync(*this, accessGeneration); break;
    case ACCESS_KIND::GET_WEEKLY_RANKING: WeeklyRankingStep::GetWeeklyRankingAsync(*this, accessGeneration); break;
    case ACCESS_KIND::REWARD_CHECK: RewardCheckStep::RewardCheckAsync(*this, accessGeneration); break;
    case ACCESS_KIND::FIND_RIVAL: RivalSearchStep::FindRivalAsync(*this, accessGeneration); break;
    case ACCESS_KIND::FIND_RIVAL_COMPETITION: CompetitionRivalStep::FindRivalCompetitionAsync(*this, accessGeneration); break;
    case ACCESS_KIND::SIGN_UP:
      SignUpStep::Run(*this, accessGeneration);
      break;
    case ACCESS_KIND::LOGIN:
      LoginStep::Run(*this, accessGeneration);
      break;
    case ACCESS_KIND::TAKE_OVER:
      TakeOverStep::Run(*this, accessGeneration);
      break;
    case ACCESS_KIND::UPDATE_USER_DATA:
      ProfileStep::RunUpdate(*this, accessGeneration);
      break;
    case ACCESS_KIND::NEW_USER_DATA:
      ProfileStep::RunNewWeek(*this, accessGeneration);
      break;
    default:
      engine::Log::Write(kTag, std::string("no step for ") + ToString(head));
      AccessEnd(RESULT::FALSE);
      break;
  }
}

// Updates of the player's data need the player's own record, and both battle steps need the
// rival's as well. Checking here, before a step is started, turns a missing record into an
// ordinary failed request.
bool CloudNetwork::StepRecordMissing(ACCESS_KIND kind) const {
  switch (kind) {
    case ACCESS_KIND::UPDATE_USER_DATA:
    case ACCESS_KIND::NEW_USER_DATA:
      return !own.myObject;
    case ACCESS_KIND::BATTLE_MY_RESULT:
    case ACCESS_KIND::BATTLE_RIVAL_RESULT:
      return !own.myObject || !rival.rivalObject;
    default:
      return false;
  }
}

// True only for the latest step while it is still waiting. If step 4 times out, its result is no
// longer ACCESS; if step 5 has started, the number no longer matches. Either way a late answer to
// step 4 is recognised.
bool CloudNetwork::IsCurrentStep(uint64_t generation) const {
  return generation == accessGeneration && returnData.result == RESULT::ACCESS;
}

// The handle outlives neither the client nor its step: a client destroyed meanwhile reads as
// no step at all.
StepHub::Reach CloudNetwork::ReachStep(uint64_t generation) {
  return [self = engine::Ref<CloudNetwork>(this), generation]() -> StepHub* {
    CloudNetwork* client = self.get();
    return client && client->IsCurrentStep(generation) ? client : nullptr;
  };
}

void CloudNetwork::AccessEnd(RESULT _result) {
  // A failed request stays failed: a second end would clear the queue or deliver the callback
  // again. AccessStart lifts this by setting the result back to ACCESS.
  if (returnData.result == RESULT::FALSE) return;
  returnData.result = _result;
  switch (_result) {
    case RESULT::SUCCESS:
    case RESULT::SERVER_INFO:
      // Sign-up, for example, queues TIME and SIGN_UP: the end of TIME removes it and starts
      // SIGN_UP, and the end of SIGN_UP leaves the queue empty, so the callback is called once for
      // the whole request.
      if (!AccessQueue.empty()) AccessQueue.pop_front();
      if (!AccessQueue.empty()) {
        AccessStart();
      } else {
        CallbackData();
      }
      break;
    case RESULT::FALSE:
    case RESULT::NOT_FOUND:
      // The steps that remain depend on the one that failed, and would otherwise run ahead of the
      // next request's own steps.
      AccessQueue.clear();
      CallbackData();
      break;
    case RESULT::OLD_VERSION:
    case RESULT::SERVER_STOP:
      // The queue is left alone here, so its head is still the step that got this answer.
      CallbackData();
      break;
    case RESULT::ACCESS:
      break;
  }
}

void CloudNetwork::CallbackData() { StartRoutine(_CallbackData()); }

// Delivers the answer, but not before the request and the dialog have each lasted their minimum
// time, so that a quick answer does not make the dialog flash. The client stays claimed during
// these waits, and new requests are refused until they are over.
engine::Routine CloudNetwork::_CallbackData() {
  if (float wait = ACCESS_MINIMUM_TIME - accessWaitTime; wait > 0.0f) co_await engine::Wait(wait);
  if (OnlineAccessDialog* dialog = FindAccessDialog(); dialog && dialog->IsShow()) {
    if (float shown = dialog->GetShowTime(); shown < DIALOG_MINIMUM_TIME) co_await engine::Wait(DIALOG_MINIMUM_TIME - shown);
  }
  // The client is released and the callback moved out before the call, because the callback may
  // start another request, which stores its own callback in callbackData.
  accessFlg = false;
  CallBackData callback = std::move(callbackData);
  callbackData = nullptr;
  if (callback) callback(returnData);
  // If the callback started a new request, the dialog stays open for it.
  if (!accessFlg) {
    if (OnlineAccessDialog* dialog = FindAccessDialog()) dialog->Hide();
  }
}

engine::Routine CloudNetwork::DebugErrorRoutine(uint64_t generation) {
  co_await engine::Wait(DEBUG_ERROR_TIME);
  // The wait may outlast the step, so the generation is checked before failing it.
  if (IsCurrentStep(generation)) AccessEnd(RESULT::FALSE);
}

// Answers a refused request with FALSE one frame later, so the callback never runs inside the Call
// that was refused. It works on a copy, because changing returnData itself would end the request
// that is still running.
engine::Routine CloudNetwork::RefuseRoutine(CallBackData callback) {
  co_await engine::NextFrame();
  ReturnData refused = returnData;
  refused.result = RESULT::FALSE;
  if (callback) callback(refused);
}

void CloudNetwork::FixedUpdate() {
  clock.Advance(engine::Time::RealtimeExact());
  if (accessFlg) accessWaitTime += engine::Time::FixedDeltaTime();
  // The waiting time is reset by AccessInit and not between steps, so the limit covers all steps
  // of a request together. A result other than ACCESS means that the answer is already on its way
  // to the callback.
  if (accessWaitTime > ACCESS_TIME_LIMIT && returnData.result == RESULT::ACCESS) AccessEnd(RESULT::FALSE);
}

// ---- the clock

engine::DateTime CloudNetwork::GetClock() {
  clock.Advance(engine::Time::RealtimeExact());
  return clock.clockTime;
}

// Shifts the server's time by the fixed offset and the debug hours, then marks it Unspecified so
// that it is not taken for UTC or local time. The clock is started together with the present real
// time, from which Advance moves it on.
void CloudNetwork::StartClock(engine::DateTime _updateTime) {
  serverTime = engine::DateTime::SpecifyKind(_updateTime.AddHours(SERVER_TIME_OFFSET_HOURS + debugAddHour),
                                             engine::DateTimeKind::Unspecified);
  clock.Start(serverTime, engine::Time::RealtimeExact());
  clock.staminaClock.StaminaDown(clock.clockTime);
}

// Counts whole weeks since WeeklyDefaultDate and stores the number. 15.4 days become 15, and 15 /
// 7 gives week 2. Floor rather than truncation keeps times before that date out of week 0: half a
// day earlier gives -1.
int CloudNetwork::CheckWeeklyNum() {
  double days = std::floor((GetClock() - WeeklyDefaultDate()).TotalDays());
  weeklyNum = static_cast<int>(std::floor(days / 7.0));
  Prefs().SetInt(DEFINE_WEEKLY_NUM, weeklyNum);
  Prefs().Save();
  return weeklyNum;
}

bool CloudNetwork::isShowReleaseDialog(int _index) const {
  // An index outside the list reads as not shown; the range must be tested before the element is
  // read.
  return _index >= 0 && _index < RELEASE_DIALOG_NUM && showReleaseDialog[static_cast<std::size_t>(_index)] == 1;
}

// ---- generated schools

engine::GeoPoint CloudNetwork::GetGetPoint() {
  return engine::GeoPoint{engine::Random::Range(-90.0f, 90.0f), engine::Random::Range(-180.0f, 180.0f)};
}

TeamData CloudNetwork::DummySchoolData(int _address, int _genderNo) {
  return GeneratedSchool::DummySchoolData(_address, _genderNo);
}

TeamData CloudNetwork::DummyData(int _address, int _genderNo) const {
  return GeneratedSchool::DummyData(tournament.rivalDataList, _address, _genderNo);
}

// ---- identity

// Ids come from the system's entropy, not the game's seedable draw: a fixed seed must not give
// two installations the same school, nor shift the game's own sequence of draws.
std::string CloudNetwork::GenerateId(int length) {
  std::random_device entropy;
  // Both bounds are inclusive, hence the size less one; each character is equally likely.
  std::uniform_int_distribution<std::size_t> pick(0, kIdCharacters.size() - 1);
  std::string id;
  for (int i = 0; i < length; ++i) id += kIdCharacters[pick(entropy)];
  return id;
}

// Reacts only to the error for an invalid session token, and only while a token is held; other
// errors, such as a lost connection, keep the credential. The token is removed from memory, the
// preferences and the data store together, so that none of them brings it back.
void CloudNetwork::ForgetRevokedSession(const engine::DataError& error) {
  if (error.code != engine::DataErrorCode::kInvalidSessionToken || sessionToken.empty()) return;
  engine::Log::Write(kTag, "the server no longer accepts this device's credential");
  sessionToken.clear();
  Prefs().DeleteKey(DEFINE_SESSION_TOKEN);
  Prefs().Save();
  if (engine::DataStore* store = engine::DataStore::Current()) store->SetSessionToken("");
}

// Takes over a new credential and saves it at once, so that it survives a restart. The data store
// gets it here too, for requests made before the next StartAccess.
void CloudNetwork::AdoptSession(const std::string& token) {
  sessionToken = token;
  Prefs().SetString(DEFINE_SESSION_TOKEN, sessionToken);
  Prefs().Save();
  if (engine::DataStore* store = engine::DataStore::Current()) store->SetSessionToken(sessionToken);
}

// Flushed with the rest of the sign-up's or take-over's answer.
void CloudNetwork::AdoptTakeoverCode(const std::string& code) {
  takeoverId = code;
  Prefs().SetString(DEFINE_TAKEOVER_ID, code);
}

// The code comes from the server, which alone knows it is valid: a code drawn here would open
// nothing.
void CloudNetwork::ChangeId(const std::string& _id, const std::string& _takeoverId) {
  schoolId = _id;
  takeoverId = _takeoverId;
  Prefs().SetString(DEFINE_SCHOOL_ID, schoolId);
  Prefs().SetString(DEFINE_TAKEOVER_ID, takeoverId);
  // The adopted id belongs to a school the server already knows, so it counts as signed up.
  Prefs().SetInt(DEFINE_SIGN_UP, 1);
  Prefs().Save();
}

// A fresh id has not signed up, so the sign-up flag stays 0.
void CloudNetwork::DataReset() {
  Prefs().SetInt(DEFINE_SIGN_UP, 0);
  Prefs().SetString(DEFINE_START_HEAL_TIME, engine::DateTime{}.ToGeneralText());
  schoolId = GenerateId(SCHOOL_ID_LENGTH);
  Prefs().SetString(DEFINE_SCHOOL_ID, schoolId);
  Prefs().Save();
}
