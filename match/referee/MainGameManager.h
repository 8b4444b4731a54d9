#pragma once
#include <array>
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/core/SingletonCustom.h"
#include "match/rules/CharaScore.h"
#include "match/rules/MatchRules.h"

class MatchChara;
class MatchTutorialReport;
class MatchTutorialReport;
struct MatchContext;

// The referee of a match: the rules and score (MatchRules, CharaScore) applied in time by a
// state machine of its own, from the kick-off to the match end, and the four rally decisions
// the ball and the players report. The match screen steps it once a match frame.
class MainGameManager : public SingletonCustom<MainGameManager> {
 public:
  enum class GameState {
    GAME_START = 0,
    GAME_START_STANDBY = 1,
    SERVE_STANDBY = 2,
    SERVE = 3,
    IN_PLAY = 4,
    SCORE_UP = 5,
    SET_INTERVAL_WAIT = 6,
    SET_INTERVAL = 7,
    GAME_END_WAIT = 8,
    GAME_END = 9,
    NONE = 10,
  };
  enum class RuleViolationType { FOUR_HITS = 0, OUT_OF_BOUNDS = 1 };

  // Durations of the timed states, in seconds.
  static constexpr float GAME_START_WAIT_TIME = 1.0f;
  static constexpr float IN_COURT_DELAY = 1.0f;
  static constexpr float SERVE_MISS_DELAY = 1.0f;
  static constexpr float OUT_COURT_DELAY = 2.2f;
  static constexpr float RULE_VIOLATION_DELAY = 2.2f;
  static constexpr float SET_INTERVAL_STEP_TIME = 1.5f;
  static constexpr float FIELD_CHANGE_TIME = 3.5f;
  static constexpr float CAMERA_REVERSE_TIME = 1.75f;
  static constexpr float UI_FADE_DELAY = 0.075f;
  static constexpr float REVERSE_FIELD_TIME = 2.0f;
  static constexpr float GAME_END_TIME = 4.7f;
  // Height of the banner anchor in a two-player match and otherwise.
  static constexpr float EFFECT_ANCHOR_HEIGHT_MULTI = 77.0f;
  static constexpr float EFFECT_ANCHOR_HEIGHT = 55.0f;
  static constexpr const char* LOG_TAG = "MainGameManager";

  // What a finished rally decision did, for the log of tests and tools.
  struct Decision {
    enum class Kind { IN_COURT, OUT_COURT, RULE_VIOLATION, SERVE_MISS } kind;
    int winnerTeamNo;
    const MatchChara* credited;
    float delay;
  };

  // The managers this referee drives and reads; set by the match screen before Init.
  MatchContext* context = nullptr;
  // Told of every rally decision that counted (after the score was added).
  std::function<void(const Decision&)> onDecision;

  // Match set-up from the save data, then the first state.
  void Init(std::function<void()> _gameEndCallBack);
  void UpdateMethod();
  void TutorialUpdateMethod() { UpdateMethod(); }

  void StartGameStart();
  void StartServeStandby(bool _isFirstServe);
  void StartServe();
  void ChangeStateInPlay(float _resumeTime = 0.0f);

  void InCourt(int _teamNo);
  void OutCourt();
  void RuleViolation(RuleViolationType _type, int _teamNo);
  void ServeMiss();

  void ScoreUp(int _teamNo, float _restartTime);
  void EndSet();
  void EndGame();

  void TutorialInit();
  void TutorialStartServe(int _teamNo);
  void TutorialGameActive(bool _active, GameState _state);

  // Rules and score.
  void InitScoreData(int _setNum) { rules.InitScoreData(_setNum); }
  int SelectPointNum() const { return rules.SelectPointNum(); }
  int SelectSetNum() const { return rules.SelectSetNum(); }
  int SetNo() const { return rules.SetNo(); }
  void AddScore(int _teamNo, int _setNo) { rules.AddScore(_teamNo, _setNo); }
  void SetSetPlayTeamNo(int _teamNo) { rules.SetSetPlayTeamNo(_teamNo); }
  int CheckSetPoint(int _serveTeam) const { return rules.CheckSetPoint(_serveTeam); }
  int CheckMatchPoint(int _serveTeam) const { return rules.CheckMatchPoint(_serveTeam); }
  bool CheckEndSet() const { return rules.CheckEndSet(); }
  bool CheckEndGame() const { return rules.CheckEndGame(); }
  bool IsTutorial() const;

  int GetScore(int _teamNo, int _setNo) const { return rules.GetScore(_teamNo, _setNo); }
  int GetNowSetScore(int _teamNo) const { return rules.GetNowSetScore(_teamNo); }
  std::array<int, 2> GetNowSetScore() const { return rules.GetNowSetScore(); }
  int GetGetSetNum(int _teamNo) const { return rules.GetGetSetNum(_teamNo); }
  int GetResultData() const { return static_cast<int>(rules.GetResultData()); }
  const CharaScore& GetPointHistory() const { return charaScore; }
  GameState GetGameState() const { return gameState; }
  bool CheckGameState(GameState _state) const { return gameState == _state; }
  // Inline: every player asks it several times a step.
  bool CheckInPlay() const {
    return gameState == GameState::SERVE_STANDBY || gameState == GameState::SERVE || gameState == GameState::IN_PLAY;
  }
  bool CheckInPlayOrEndWait() const { return CheckInPlay(); }
  int GetSetPlayTeamNo() const { return rules.GetSetPlayTeamNo(); }
  int GetGameStartTeamNo() const { return rules.GetGameStartTeamNo(); }
  void SetGameStartTeamNo(int _teamNo) { rules.SetGameStartTeamNo(_teamNo); }
  const MatchChara* GetServer() const { return server; }
  bool IsAutoAction() const { return isAutoAction; }
  void SetAutoAction(bool _flg) { isAutoAction = _flg; }
  bool IsStopChara() const { return isStopChara; }
  void SetStopChara(bool _flg) { isStopChara = _flg; }
  float GetRestartTime() const { return restartTime; }
  bool IsFirstServe() const { return isFirstServe; }
  // The name of the running state routine, "Null" when there is none.
  const std::string& GetStateName() const { return stateName; }

  // Members no screen calls.
  void PlayPerfectSetEffect();
  void StartNextSet() { StartServeStandby(true); }
  bool IsWaitState() const { return !gameStateMethod; }
  bool CheckPlayGame() const { return gameState != GameState::IN_PLAY && gameState != GameState::GAME_END; }
  bool CheckEndWait() const { return false; }
  void BallContactCharacter() {}
  std::string LanguageConvertValue() const { return {}; }

  // Parent of the banners.
  engine::Ref<engine::GameObject> effectAnchor;

 private:
  using StateMethod = void (MainGameManager::*)();

  void SetStateMethod(StateMethod method, const char* name);
  // The side that won the rally serves next; the decision's point and its delay follow.
  void Decide(Decision::Kind kind, int winnerTeamNo, const MatchChara* credited, float delay);
  bool CountUp(float duration);
  bool CountDown();
  void ApplyServeChanges(bool _isFirstServe);
  void ReportTutorialInCourt(MatchTutorialReport& tutorial, int _teamNo);
  void ServeBanner();
  void SetEffectAnchorHeight(float height);
  void PlaySe(int seIndex);
  void PlayVoice(int voiceIndex);

  void StateGameStartStandby();
  void StateGameStartWait();
  void StateServeStandby();
  void StateServe() {}
  void StateInPlay() {}
  void StateScoreUpWait();
  void StateScoreUp();
  void StateEndSetWait();
  void StateShowSetIntervalEffect();
  void StateShowSetInterval();
  void StateSetInterval();
  void StateFieldChange();
  void StateReverseField();
  void StateEndGameWait();
  void StateGameEnd();

  MatchRules rules;
  CharaScore charaScore;
  GameState gameState = GameState::NONE;
  StateMethod gameStateMethod = nullptr;
  std::string stateName = "Null";
  bool isFirstServe = false;
  bool isAutoAction = false;
  bool isStopChara = false;
  float restartTime = 0.0f;
  std::function<void()> gameEndCallBack;
  MatchChara* server = nullptr;
};
