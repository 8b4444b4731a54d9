/*
 * Runs a volleyball match as a chain of states: one member function pointer holds the current
 * step, each update calls it once, and the step itself installs the next. The chain goes from the
 * start wait through serve standby, serve and rally to the score, then back to a serve, on to a
 * set change or to the end of the match. The rally decisions (ball in, ball out, violation, serve
 * miss) enter it from outside through Decide, which hands the point to the rules and starts the
 * score wait. The steps share one timer, restartTime, so whoever installs a timed step must load
 * it first.
 */
#include "match/referee/MainGameManager.h"

#include "data/save/GameSaveData.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/audio/AudioManager.h"
#include "match/context/MatchBall.h"
#include "match/context/MatchBanners.h"
#include "match/context/MatchChara.h"
#include "match/context/MatchContext.h"
#include "match/context/MatchDisplay.h"
#include "match/context/MatchTeamControl.h"
#include "match/context/MatchTutorialReport.h"
#include "match/field/FieldManager.h"

namespace {

using Mode = GameSaveData::MainGameMode;
using SE = AudioManager::SE_INDEX;
using VOICE = AudioManager::VOICE_GIRL_INDEX;

// Keys of the banners. IsShowing is asked with the same key that Show was given, so both must use
// the constant.
constexpr const char* KICK_OFF_EFFECT = "KickOffEffect";
constexpr const char* MATCH_POINT_EFFECT = "MatchPointEffect";
constexpr const char* SET_POINT_EFFECT = "SetPointEffect";
constexpr const char* OUT_EFFECT = "OutEffect";
constexpr const char* FOUR_HITS_EFFECT = "FourHitsEffect";
constexpr const char* OUT_OF_BOUNDS_EFFECT = "OutOfBoundsEffect";
constexpr const char* END_SET_EFFECT = "EndSetEffect";
constexpr const char* END_GAME_EFFECT = "EndGameEffect";
constexpr const char* PERFECT_SET_EFFECT = "PerfectSetEffect";
constexpr float PERFECT_SET_DELAY = 2.0f;

// Gives the fallback team when there is no character, such as when nobody has touched the ball
// yet.
int TeamOf(const MatchChara* chara, int fallback) { return chara ? chara->GetTeamNo() : fallback; }

}  // namespace

// Stores the method together with its own name as text, so stateName cannot drift from the step
// that really runs.
#define STATE(method) SetStateMethod(&MainGameManager::method, #method)

bool MainGameManager::IsTutorial() const { return GameSaveData::CheckSelectMainGameMode(Mode::TUTORIAL); }

// A null method stops the chain: UpdateMethod then does nothing until another state is set, and
// stateName reads "Null".
void MainGameManager::SetStateMethod(StateMethod method, const char* name) {
  gameStateMethod = method;
  stateName = method ? name : "Null";
}

// The pointer is called once per update, so a step installed during this call first runs on the
// next update.
void MainGameManager::UpdateMethod() {
  if (gameStateMethod) (this->*gameStateMethod)();
}

// Needs restartTime at 0 on entry, which is why steps clear it before handing over. With a
// duration of 0.25 and frames of 0.1 it turns true on the third call, at 0.3; the excess is not
// carried over.
bool MainGameManager::CountUp(float duration) {
  restartTime += engine::Time::DeltaTime();
  return restartTime >= duration;
}

// The opposite convention to CountUp: restartTime must hold the whole wait on entry. A wait of 0
// or less ends on the first call.
bool MainGameManager::CountDown() {
  restartTime -= engine::Time::DeltaTime();
  return restartTime <= 0.0f;
}

void MainGameManager::PlaySe(int seIndex) {
  if (auto audio = AudioManager::Instance()) audio->SePlay(static_cast<SE>(seIndex));
}

void MainGameManager::PlayVoice(int voiceIndex) {
  if (auto audio = AudioManager::Instance()) audio->VoicePlay(static_cast<VOICE>(voiceIndex));
}

// Changes only the local y and keeps x and z as they were placed.
void MainGameManager::SetEffectAnchorHeight(float height) {
  if (!effectAnchor) return;
  engine::Vector3 p = effectAnchor->transform().localPosition();
  effectAnchor->transform().SetLocalPosition({p.x, height, p.z});
}

// ---- Set-up ----

void MainGameManager::Init(std::function<void()> _gameEndCallBack) {
  int setNum = GameSaveData::GetSelectSetNum(false, Mode::NONE);
  int pointNum = GameSaveData::GetSelectPointNum(false, Mode::NONE);
  // Asked with true, GetSelectPointNum gives an index into the last-set table; asked with false,
  // as above, its result goes to the rules as the point number itself.
  int lastSetPointNum = GameDataParams::PLAY_POINT_LAST_SET[static_cast<std::size_t>(GameSaveData::GetSelectPointNum(true, Mode::NONE))];
  rules.Init(setNum, pointNum, lastSetPointNum, GameSaveData::IsFirstPlayerFirstAttack() ? 0 : 1);
  if (context && context->display) {
    context->display->SetSetNo(0);
    context->display->UpdateScoreDisplay(0, 0);
    context->display->UpdateScoreDisplay(1, 0);
  }
  SetEffectAnchorHeight(FieldManager::IsMulti() ? EFFECT_ANCHOR_HEIGHT_MULTI : EFFECT_ANCHOR_HEIGHT);
  charaScore.Init();
  // The callback is stored before the first state is set; StateGameEnd calls it once the match is
  // over.
  gameEndCallBack = std::move(_gameEndCallBack);
  StartGameStart();
}

// ---- The match's states ----

void MainGameManager::StartGameStart() {
  // Context parts are tested for null here and in Init, but the states that follow use team, ball,
  // banners and display directly, so these must be set before the first update.
  engine::Log::Write(LOG_TAG, "ゲーム開始");
  if (context && context->team) context->team->SettingGameStart();
  isAutoAction = false;
  isStopChara = true;
  isFirstServe = true;
  if (context && context->ball) context->ball->ResetLastBallData();
  gameState = GameState::GAME_START_STANDBY;
  restartTime = GAME_START_WAIT_TIME;
  // Must come before the first serve: the kick-off banner and the serve set-up both read the
  // serving team back from the rules.
  rules.SetSetPlayTeamNo(rules.GetGameStartTeamNo());
  STATE(StateGameStartStandby);
}

void MainGameManager::StateGameStartStandby() {
  if (!CountDown()) return;
  restartTime = 0.0f;
  gameState = GameState::GAME_START;
  engine::Log::Write(LOG_TAG, "ゲームスタート準備完了");
  context->team->ShowCursor(true);
  context->banners->Show(KICK_OFF_EFFECT, GetSetPlayTeamNo());
  PlayVoice(static_cast<int>(VOICE::GAME_START));
  PlaySe(static_cast<int>(SE::WHISTLE_LONG));
  STATE(StateGameStartWait);
}

// Waits on the banner itself and not on the timer, so the length of the kick-off follows the
// banner's display.
void MainGameManager::StateGameStartWait() {
  if (context->banners->IsShowing(KICK_OFF_EFFECT)) return;
  StartServeStandby(isFirstServe);
}

// Prepares each serve, after a point as well as at the start of a set. The flag arrives by value,
// so clearing the isFirstServe member below does not change what ApplyServeChanges receives. The
// net wall stays off from here until the server is ready.
void MainGameManager::StartServeStandby(bool _isFirstServe) {
  isAutoAction = true;
  isStopChara = false;
  isFirstServe = false;
  context->ball->ResetGravity();
  if (!IsTutorial()) ApplyServeChanges(_isFirstServe);
  if (context->field && context->field->netWall) context->field->netWall->SetActive(false);
  server = context->team->SettingServe(GetSetPlayTeamNo());
  gameState = GameState::SERVE_STANDBY;
  context->team->SetCharaLayer(true);
  ServeBanner();
  STATE(StateServeStandby);
}

// The changes are worked out once, before any are applied. The serving team's slot 5 is checked
// before its rotation, so the check sees the order from before the rotation. A libero already in
// slot 5 is left there, since another ChangeLibero call is made only when IsLibero is false.
void MainGameManager::ApplyServeChanges(bool _isFirstServe) {
  MatchTeamControl& team = *context->team;
  int serveTeam = GetSetPlayTeamNo();
  MatchRules::ServeChanges changes = rules.GetServeChanges(_isFirstServe);
  if (changes.serverLibero && !team.IsLibero(serveTeam, 5)) team.ChangeLibero(serveTeam, 5);
  if (changes.serverRotation) team.TeamRotation(serveTeam);
  if (changes.receiverLibero && !team.IsLibero(1 - serveTeam, 5)) team.ChangeLibero(1 - serveTeam, 5);
}

// Match point is tested first and hides a set point, so one banner and one voice play at most. A
// result of -1 means that neither side has such a point; otherwise it is the side the banner is
// for.
void MainGameManager::ServeBanner() {
  int serveTeam = GetSetPlayTeamNo();
  if (int side = CheckMatchPoint(serveTeam); side != -1) {
    context->banners->Show(MATCH_POINT_EFFECT, side);
    PlayVoice(static_cast<int>(VOICE::MATCH_POINT));
  } else if (int setSide = CheckSetPoint(serveTeam); setSide != -1) {
    context->banners->Show(SET_POINT_EFFECT, setSide);
    PlayVoice(static_cast<int>(VOICE::SET_POINT));
  }
}

// Holds until the server reports that it is waiting to serve; without a server the match stays in
// this step. Automatic movement ends and the net wall returns before the serve begins.
void MainGameManager::StateServeStandby() {
  if (!server || !server->IsServeWait()) return;
  isAutoAction = false;
  context->team->SetCharaLayer(false);
  if (context->field && context->field->netWall) context->field->netWall->SetActive(true);
  StartServe();
}

void MainGameManager::StartServe() {
  gameState = GameState::SERVE;
  STATE(StateServe);
}

// Opens the rally to decisions: outside the tutorial, the ball and rule events below are ignored
// unless gameState is IN_PLAY. The float argument is not used.
void MainGameManager::ChangeStateInPlay(float) {
  gameState = GameState::IN_PLAY;
  STATE(StateInPlay);
}

// The rules get the point at once, while the display follows after the delay. Leaving IN_PLAY here
// is what keeps a second event of the same rally from scoring again. StateScoreUpWait shows the
// score of the serving team, so the winner must already have been set as such, as Decide does.
void MainGameManager::ScoreUp(int _teamNo, float _restartTime) {
  restartTime = _restartTime;
  isStopChara = true;
  gameState = GameState::SCORE_UP;
  STATE(StateScoreUpWait);
  rules.AddScore(_teamNo, SetNo());
  context->ball->Release();
}

void MainGameManager::StateScoreUpWait() {
  if (!CountDown()) return;
  int team = GetSetPlayTeamNo();
  context->display->UpdateScoreDisplay(team, GetNowSetScore(team));
  // The production returns its own length, which becomes the countdown of the next step; a length
  // of 0 lets that step pass on its first update.
  restartTime = context->display->PlayAddScoreProduction(team, GetNowSetScore());
  PlaySe(static_cast<int>(SE::GET_SCORE));
  STATE(StateScoreUp);
}

void MainGameManager::StateScoreUp() {
  if (!CountDown()) return;
  context->ball->PlaceAt(context->field->fieldData.GetCenterPos());
  context->ball->Release();
  // The end of the match is asked about only when the set has ended; otherwise play goes on with
  // an ordinary serve.
  if (!CheckEndSet()) {
    StartServeStandby(false);
  } else if (CheckEndGame()) {
    EndGame();
  } else {
    EndSet();
  }
}

void MainGameManager::EndSet() {
  engine::Log::Write(LOG_TAG, "セット終了 : 第" + std::to_string(SetNo() + 1) + "セット終了");
  restartTime = 0.0f;
  gameState = GameState::SET_INTERVAL_WAIT;
  STATE(StateEndSetWait);
  context->ball->Release();
}

// Runs for a single update. The banner and the voice take the set number before StartNextSet,
// while it still names the finished set: 0 plays ONE_SET_END itself and 1 plays the voice one
// index after it.
void MainGameManager::StateEndSetWait() {
  PlaySe(static_cast<int>(SE::WHISTLE_LONG));
  isStopChara = true;
  context->team->CharacterStop();
  context->banners->Show(END_SET_EFFECT, -1, SetNo());
  PlayVoice(static_cast<int>(VOICE::ONE_SET_END) + SetNo());
  restartTime = 0.0f;
  isFirstServe = true;
  gameState = GameState::SET_INTERVAL;
  rules.StartNextSet();
  STATE(StateShowSetIntervalEffect);
}

// First of three waits of equal length. Characters are released from their stop and moved
// automatically so that they can walk to the bench.
void MainGameManager::StateShowSetIntervalEffect() {
  if (!CountUp(SET_INTERVAL_STEP_TIME)) return;
  restartTime = 0.0f;
  engine::Log::Write(LOG_TAG, "ハーフタイム表示");
  isAutoAction = true;
  isStopChara = false;
  context->team->ReturnCharaBench(SetNo());
  STATE(StateShowSetInterval);
}

void MainGameManager::StateShowSetInterval() {
  if (!CountUp(SET_INTERVAL_STEP_TIME)) return;
  restartTime = 0.0f;
  STATE(StateSetInterval);
}

// Turns the field and resets both teams' rotations before the characters are called back from the
// bench, so they return to the new set's arrangement.
void MainGameManager::StateSetInterval() {
  if (!CountUp(SET_INTERVAL_STEP_TIME)) return;
  restartTime = 0.0f;
  context->field->ReverseField(SetNo());
  engine::Log::Write(LOG_TAG, "反対側のコートに移動開始");
  context->team->ResetRotation(0);
  context->team->ResetRotation(1);
  context->team->ReturnCharaFromBench();
  engine::Vector3 centre = context->field->fieldData.GetCenterPos();
  // Raised by half the ball size, so that the ball's underside rather than its middle is level
  // with the court centre.
  context->ball->PlaceAt(centre + engine::Vector3::up() * (context->ball->GetBallSize() * 0.5f));
  STATE(StateFieldChange);
}

void MainGameManager::StateFieldChange() {
  // The wait before the camera turn starts only once the last server has stopped walking.
  if (server && server->IsMovePos()) return;
  if (!CountUp(FIELD_CHANGE_TIME)) return;
  restartTime = 0.0f;
  context->field->StartCameraReverseAnimation(CAMERA_REVERSE_TIME);
  context->display->Fade(CAMERA_REVERSE_TIME, UI_FADE_DELAY);
  context->team->SetCourtCharaStandard();
  STATE(StateReverseField);
}

// The set number and scores on display change only after this wait, well after the rules have
// moved to the new set. The serve then starts as the first of a set.
void MainGameManager::StateReverseField() {
  if (!CountUp(REVERSE_FIELD_TIME)) return;
  context->display->SetSetNo(SetNo());
  context->display->UpdateScoreDisplay(0, GetNowSetScore(0));
  context->display->UpdateScoreDisplay(1, GetNowSetScore(1));
  engine::Log::Write(LOG_TAG, "カメラ反転完了");
  context->field->ReverseField(SetNo());
  isAutoAction = false;
  StartServeStandby(true);
}

void MainGameManager::EndGame() {
  engine::Log::Write(LOG_TAG, "試合終了");
  gameState = GameState::GAME_END_WAIT;
  STATE(StateEndGameWait);
}

void MainGameManager::StateEndGameWait() {
  // Lets a banner that is still up finish before the end banner takes its place.
  if (context->banners->IsOutViewDisplay()) return;
  PlaySe(static_cast<int>(SE::WHISTLE_LONG));
  isStopChara = true;
  context->team->CharacterStop();
  if (auto audio = AudioManager::Instance()) audio->SeStop(SE::MAX_GAUGE);
  restartTime = 0.0f;
  context->banners->Show(END_GAME_EFFECT, -1);
  PlayVoice(static_cast<int>(VOICE::GAME_SET));
  gameState = GameState::GAME_END;
  STATE(StateGameEnd);
}

void MainGameManager::StateGameEnd() {
  if (!CountUp(GAME_END_TIME)) return;
  // Cleared before the callback, so the callback runs once, and a state that it may set by
  // starting another match is not wiped afterwards.
  SetStateMethod(nullptr, nullptr);
  if (gameEndCallBack) gameEndCallBack();
}

// ---- Rally decisions ----

void MainGameManager::Decide(Decision::Kind kind, int winnerTeamNo, const MatchChara* credited, float delay) {
  rules.SetSetPlayTeamNo(winnerTeamNo);
  if (credited) charaScore.AddPoint(credited);
  ScoreUp(winnerTeamNo, delay);
  if (onDecision) onDecision(Decision{kind, winnerTeamNo, credited, delay});
}

// _teamNo is the half the ball landed in. If team 0 hit last and the ball lands in half 1, team 0
// wins and the hitter is credited. If it lands in half 0, team 1 wins, and the last controller is
// credited only if that character belongs to team 1.
void MainGameManager::InCourt(int _teamNo) {
  if (gameState != GameState::IN_PLAY) return;
  engine::Log::Write(LOG_TAG, "インコート");
  const MatchChara* hitter = context->ball->LastHitChara();
  const MatchChara* controller = context->ball->LastControlChara();
  // Before anyone has hit the ball the serving side counts as the hitter's.
  int hitterTeam = TeamOf(hitter, GetSetPlayTeamNo());
  int winner = _teamNo == hitterTeam ? 1 - _teamNo : hitterTeam;
  const MatchChara* credited = nullptr;
  if (winner == hitterTeam) {
    credited = hitter;
  } else if (controller && controller->GetTeamNo() != hitterTeam) {
    credited = controller;
  }
  if (!IsTutorial()) {
    Decide(Decision::Kind::IN_COURT, winner, credited, IN_COURT_DELAY);
    return;
  }
  // The tutorial records the server and the personal point but skips ScoreUp, so no team score is
  // added and the lesson decides what comes next.
  rules.SetSetPlayTeamNo(winner);
  if (credited) charaScore.AddPoint(credited);
  if (context->tutorial) ReportTutorialInCourt(*context->tutorial, _teamNo);
}

void MainGameManager::ReportTutorialInCourt(MatchTutorialReport& tutorial, int _teamNo) {
  // A serve or a spike lesson goes on when the ball lands in the far half.
  auto landed = [&] {
    if (_teamNo == 1) {
      tutorial.CallNextTutorial(0);
    } else {
      tutorial.CheckActionReset(0);
    }
  };
  // Receive-and-toss and block lessons start over wherever the ball lands in court, as a landing
  // means that the rally was not kept up.
  if (tutorial.IsWaitServe()) {
    landed();
  } else if (tutorial.IsWaitRecieveAndToss()) {
    tutorial.CheckActionReset(0);
  } else if (tutorial.IsWaitSpike()) {
    landed();
  } else if (tutorial.IsWaitBlock()) {
    tutorial.CheckActionReset(0);
  }
}

// The team that hit last loses the point. The last controller is credited only when on the other
// team, which is then the winning one. In the tutorial the lesson is reset whatever gameState is,
// except in a block lesson.
void MainGameManager::OutCourt() {
  if (IsTutorial()) {
    MatchTutorialReport* tutorial = context->tutorial;
    if (tutorial && (tutorial->IsWaitServe() || tutorial->IsWaitRecieveAndToss() || tutorial->IsWaitSpike()))
      tutorial->CheckActionReset(0);
    return;
  }
  if (gameState != GameState::IN_PLAY) return;
  engine::Log::Write(LOG_TAG, "アウトコート");
  const MatchChara* hitter = context->ball->LastHitChara();
  const MatchChara* controller = context->ball->LastControlChara();
  int hitterTeam = TeamOf(hitter, GetSetPlayTeamNo());
  const MatchChara* credited = controller && controller->GetTeamNo() != hitterTeam ? controller : nullptr;
  context->banners->Show(OUT_EFFECT, hitterTeam);
  PlayVoice(static_cast<int>(VOICE::BALL_OUT));
  Decide(Decision::Kind::OUT_COURT, 1 - hitterTeam, credited, OUT_COURT_DELAY);
}

// _teamNo is the team at fault, so the other one scores and nobody is credited. Any type other
// than FOUR_HITS is presented as out of bounds.
void MainGameManager::RuleViolation(RuleViolationType _type, int _teamNo) {
  if (IsTutorial()) {
    if (context->tutorial) context->tutorial->CheckActionReset(0);
    return;
  }
  if (gameState != GameState::IN_PLAY) return;
  bool fourHits = _type == RuleViolationType::FOUR_HITS;
  engine::Log::Write(LOG_TAG, std::string("ルール違反 : ") + (fourHits ? "FOUR_HITS" : "OUT_OF_BOUNDS"));
  PlaySe(static_cast<int>(SE::WHISTLE_SHORT));
  int hitterTeam = TeamOf(context->ball->LastHitChara(), _teamNo);
  context->banners->Show(fourHits ? FOUR_HITS_EFFECT : OUT_OF_BOUNDS_EFFECT, hitterTeam);
  PlayVoice(static_cast<int>(fourHits ? VOICE::FOUR_HIT : VOICE::OUT_OF_BOUNDS));
  Decide(Decision::Kind::RULE_VIOLATION, 1 - _teamNo, nullptr, RULE_VIOLATION_DELAY);
}

void MainGameManager::ServeMiss() {
  if (IsTutorial()) {
    if (context->tutorial) context->tutorial->CheckActionReset(0);
    return;
  }
  if (gameState != GameState::IN_PLAY) return;
  engine::Log::Write(LOG_TAG, "サーブミス");
  // The last hitter is taken as the server; if nobody has touched the ball, the serving team from
  // the rules loses the point.
  int serverTeam = TeamOf(context->ball->LastHitChara(), GetSetPlayTeamNo());
  Decide(Decision::Kind::SERVE_MISS, 1 - serverTeam, nullptr, SERVE_MISS_DELAY);
}

// ---- Tutorial ----

void MainGameManager::TutorialInit() {
  if (context && context->team) context->team->SettingGameStart();
  rules.Init(1, GameDataParams::PLAY_POINT[0], GameDataParams::PLAY_POINT_LAST_SET[0], 0);
  if (context && context->display) {
    context->display->SetSetNo(0);
    context->display->UpdateScoreDisplay(0, 0);
    context->display->UpdateScoreDisplay(1, 0);
  }
  SetEffectAnchorHeight(EFFECT_ANCHOR_HEIGHT);
  charaScore.Init();
  gameEndCallBack = nullptr;
  gameState = GameState::NONE;
  SetStateMethod(nullptr, nullptr);
}

void MainGameManager::TutorialStartServe(int _teamNo) {
  engine::Log::Write(LOG_TAG, "ゲーム開始");
  context->team->SettingGameStart();
  isAutoAction = false;
  isStopChara = true;
  isFirstServe = true;
  context->ball->ResetLastBallData();
  restartTime = 0.0f;
  gameState = GameState::GAME_START;
  rules.SetSetPlayTeamNo(_teamNo);
  context->team->ShowCursor(true);
  // Enters after the start wait and shows no kick-off banner, so the serve set-up follows on the
  // next update unless that banner is already up.
  STATE(StateGameStartWait);
}

// Sets the flag and gameState alone; the installed step stays and goes on running.
void MainGameManager::TutorialGameActive(bool _active, GameState _state) {
  isStopChara = !_active;
  gameState = _state;
}

void MainGameManager::PlayPerfectSetEffect() {
  context->banners->Show(PERFECT_SET_EFFECT, -1);
  if (auto audio = AudioManager::Instance()) {
    // The banner appears at once, while the sound and the voice are both given the same 2-second
    // delay.
    audio->SePlay(SE::SET_END, false, 0, 1, 1, PERFECT_SET_DELAY);
    audio->VoicePlay(VOICE::PERFECT, false, 0, 1, 1, PERFECT_SET_DELAY);
  }
}

#undef STATE
