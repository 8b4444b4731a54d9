/*
 * Runs an eight-school knockout screen whose work is spread over separate entry points: enabling,
 * fetch answers, closing layers, button presses and timed routines. Progress between those calls
 * is therefore held in fields of one component, not in local variables. A rival fetch carries its
 * own small shared context through the private fetch methods, while the bracket, the level shown
 * and the start button's type stay on the scene. Layers opened with the scene's handler report
 * back through a single close method.
 */
#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "backend/records/ReturnData.h"
#include "data/save/GameSaveData.h"
#include "data/school/SchoolData.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "engine/sprite/TextRenderer.h"
#include "framework/screens/SceneManager.h"
#include "framework/widgets/SlicedSpriteController.h"
#include "framework/widgets/SpriteController.h"
#include "framework/store/PreferenceKeys.h"

// The header names these types only inside engine::Ref members, so forward declarations are enough
// here; a source file that calls into them needs their full definitions.
class TournamentSchoolData;
class TournamentLine;
class TournamentRewardDialog;
class OpenProduction;
class VictoryProduction;
class BattleStartProduction;
class LoseProduction;
class SimpleDialogBase;
namespace engine {
class ParticleSystem;
}

// The daily tournament screen. Each enabling decides by the previous screen: back from a
// match it resumes the bracket; back from the team-slot choice it enters the chosen school and
// fetches the prefectural rivals; otherwise it fetches the rivals the day needs and decides by
// the server day whether a cycle opens, a level advances, a missed day forfeits or the bracket
// resumes. Resuming seeds a new bracket once per level, replays the stored results, plays the
// player's newest result and simulates the CPU matches, and sets the start button.
class Scene_Tournament : public engine::Component {
 public:
  using TournamentType = GameSaveData::TournamentType;
  // The real types run from 0 to 5 without a gap, so MAX equals their count, 6, and is itself no
  // button type. A new type belongs before MAX, with MAX raised to match.
  enum class StartBtnType { START_GAME = 0, LOSE = 1, VICTORY = 2, RESUME_GAME = 3, NEXT_TOURNAMENT = 4,
                            NEW_TOURNAMENT = 5, MAX = 6 };
  struct TournamentPtSchoolData {
    SchoolData::SchoolTeamData schoolTeamData;
    int rank = 0;
  };
  struct TournamentLineList {
    std::vector<engine::Ref<TournamentLine>> line;
  };

  static constexpr const char* PREF_TOURNAMENT_PT_NO = PreferenceKeys::PREF_TOURNAMENT_PT_NO;
  static constexpr const char* PREF_SCHOOL_RANK = "PREF_SCHOOL_RANK";
  static constexpr const char* PREF_TOURNAMENT_SELECT_STAGE = "PREF_TOURNAMENT_SELECT_STAGE";
  static constexpr int NEED_SET_COUNT_WIN = 2;
  // The navigator volume is exactly half of this one, 0.75 / 2 = 0.375, but both are separate
  // literals, so changing one does not move the other.
  static constexpr float TOURNAMENT_BGM_VOLUME = 0.75f;
  static constexpr float NAVIGATOR_BGM_VOLUME = 0.375f;
  // Tells the player that communication failed and to try again where reception is good; the two
  // line breaks split it into three lines.
  static constexpr const char* FAILED_TEXT = "通信に失敗しました\n通信環境のよい場所\nでお試しください";

  // Where the rival fetch goes: the backend client unless a test puts a scripted answer here.
  using RivalFetch = std::function<void(std::function<void(ReturnData)>)>;
  // One slot for the whole program, not one per scene, so a scripted answer stays in place for
  // later scenes until it is cleared. It starts empty, and calling an empty std::function throws,
  // so it has to be tested before use.
  static inline RivalFetch rivalFetch;

  static int TournamentPtNo();
  static void SetTournamentPtNo(int _no);
  static std::string StartBtnCaption(StartBtnType _type);

  void OnEnable() override;
  void OnDisable() override;

  void FindRivalCompetition(bool _isRedrawing = false);
  void Resume();
  void LayerEnd(SceneManager::LayerCloseType _closeType);
  void ReturnScene();
  bool IsActive();
  // Forwards to IsActive, so a condition added there also governs the buttons.
  bool IsButtonActive() { return IsActive(); }

  void ClickStartBtn();
  void ClickReturnBtn();
  void ClickRewardBtn();
  void ClickHelpBtn();
  void ClickSchoolBtn(int _no);
  void OnStopRouletteSchoolName(const std::string& _name);

  std::string CheckTournamentName(TournamentType _type);
  void ShowTouenamentName();
  void ShowMessageNewTournament();
  void ShowMessageNextTournament();
  void StartBattleResultAnimation();
  // A negative number cannot be a real duration, so the default of -1 can be told apart from a
  // requested time, including 0.
  float Fade(SpriteController* _sprite, float _alpha, float _time = -1.0f);

  bool InitTournamentData();
  void Battlefield();
  void UpdateTouenamentData();
  void FinishBattleStartProduction();
  void StartCallBack();

#ifdef QUORVEL_DEBUG_TOOLS
  // These handlers exist only in builds that define QUORVEL_DEBUG_TOOLS, so code that calls them
  // needs the same guard.
  void ClickDebugBtn();
  void ClickDebugNowDataClearBtn();
  void ClickDebugAllDataClearBtn();
  void ClickDebugNextDayBtn(int _num);
  void ClickDebugWinBtn();
  void ClickDebugVictoryBtn();
  void ClickDebugLoseBtn();
#endif

  // Scene data.
  engine::Ref<SlicedSpriteController> backGround;
  // This name and the next differ only in the case of one letter, and both have the same type, so
  // the compiler accepts either where the other was meant.
  engine::Ref<SlicedSpriteController> headlineBack;
  engine::Ref<SlicedSpriteController> headLineBack;
  engine::Ref<engine::GameObject> headLineBall;
  engine::Ref<engine::TextRenderer> headLineText;
  engine::Ref<engine::GameObject> block;
  // Eight seats, indexed 0 to 7, the same size as the data array below and the placement given to
  // SeatSchools. A knockout of eight takes 4 + 2 + 1 = 7 matches over three rounds.
  std::array<engine::Ref<TournamentSchoolData>, 8> schoolData;
  std::vector<TournamentLineList> tournamentLineList;
  engine::Ref<TournamentRewardDialog> tournamentRewardDialog;
  engine::Ref<engine::GameObject> startBtn;
  engine::Ref<SpriteController> startBtnText;
  engine::Ref<OpenProduction> openProduction;
  engine::Ref<engine::ParticleSystem> victoryTextEffect;
  engine::Ref<VictoryProduction> victoryProduction;
  engine::Ref<BattleStartProduction> battleStartProduction;
  engine::Ref<LoseProduction> loseProduction;
  engine::Ref<engine::GameObject> navigatorAnchor;
  engine::Ref<SpriteController> navigatorBack;
  engine::Ref<SimpleDialogBase> helpDialog;
  // Declared outside the debug guard, so the class has this field in every build.
  std::vector<engine::Ref<engine::GameObject>> debugBtnList;
  bool isShowStartNavigater = true;
  bool isStartRoulette = true;

  // State.
  float headLineBackWidth = 0.0f;
  engine::Vector3 headLineBallDefPos;
  // The braces value-initialise all eight entries, so each rank is 0 until a school is filled in.
  std::array<TournamentPtSchoolData, 8> tournamentPtSchoolDataList{};
  bool init = false;
  bool isPlayOpenProduction = false;
  int mySchoolPtNo = 0;
  int winSchoolNo = 0;
  bool isShowMessageNewTournament = false;
  bool isShowMessageNextTournament = false;
  bool isAlreadyFinishNextTournament = false;
  TournamentType showTounamentType = TournamentType::PREFECTURAL_COMPE;
  float tournamentLineAnimaDelay = 0.0f;
  // Both levels start empty, unlike the fixed arrays nearby, so they need sizing before an element
  // is indexed.
  std::vector<std::vector<int>> tournamentSchoolList;
  std::array<float, 2> settingPointSeed{};
  std::array<int, 2> settingPoints{};
  std::vector<std::string> schoolNameList;
  std::vector<int> schoolNoList;
  float winningPercentage = 0.0f;
  // Starts at MAX rather than START_GAME, which is 0, so a fresh scene is not mistaken for one
  // whose button has been chosen.
  StartBtnType startBtnType = StartBtnType::MAX;
  std::string startBtnCaption;

 private:
  // One rival fetch: its failure dialog is shown once, and later answers are ignored.
  struct FetchContext {
    bool isRedrawing = false;
    // Kept per fetch instead of on the scene, so one request's failure does not mark the next,
    // which begins with its own false value.
    bool isFalse = false;
  };

  // The three fetch methods take the same shared context, so a flag set in one is seen by the
  // others. A callback that outlives the call must hold a copy of the shared_ptr, because a
  // captured reference could dangle by the time the answer arrives.
  void OnFindRivalCompetition(const ReturnData& _data, const std::shared_ptr<FetchContext>& _context);
  void CompleteRivalFetch(const std::shared_ptr<FetchContext>& _context);
  void ShowFailedDialog(const std::shared_ptr<FetchContext>& _context);
  void FillRivals();
  void DecideByDay();
  void ShowLevel();
  void EnterChosenSchool();
  void ResetBracketView();
  void FillEntries(bool _seeded);
  // The array type fixes the count at eight, but it does not check that the values differ or lie
  // in a given range.
  void SeatSchools(const std::array<int, 8>& _placement);
  void ProcessRound(int _round);
  void PlayPlayerResult(int _round, int _match, int _result, float _winQuoteDelay);
  void Champion(int _round, int _match, int _result);
  void SimulateMatch(int _round, int _match, int _slotA, int _slotB);
  void CheckShowStartBtn();
  void SetStartBtn(StartBtnType _type);
  void SetUpMatch();
  // The restart flag has no default, so each caller has to decide whether music that is already
  // playing begins again.
  void PlayTournamentMusic(float _volume, bool _restartWhenPlaying);
  void ShowNavigator(const std::string& _word);
  void HideNavigator();
  // Static, like the three helpers below, so it receives no scene instance and works on data held
  // outside the bracket fields.
  static void ClearOwnTournamentFlags();
  static void ResetStreaksFrom(TournamentType _lowest);
  static engine::DateTime Clock();
  static int ProfilePrefecture();

  // The routines with parameters take them by value, so one that is still waiting does not depend
  // on a variable of the caller.
  engine::Routine _ShowDescOpenTournament(bool _showNavigator = false);
  engine::Routine _ShowNavigatorQuoteWin(float _delay);
  engine::Routine _CheckStopSchoolNameRoulette();
  engine::Routine _PlayVictoryTextEffect(float _delay);
  engine::Routine _HideLineAniTouchBlock();
  engine::Routine WaitTouchDown();

  // Pairs this scene with LayerEnd, so changing LayerEnd's parameters also affects what LayerClose
  // must accept. A new handler is built on each call, and none is stored here.
  SceneManager::LayerClose Handler() { return SceneManager::LayerClose(this, &Scene_Tournament::LayerEnd); }
};
