/*
 * Drives the tournament screen from entry to match start. OnEnable chooses a path by the previous
 * scene; a rival fetch may follow, then DecideByDay settles what the date means for the player,
 * and Resume seeds, draws and evaluates the bracket. ProcessRound works through the rounds in
 * order, passing winners on in tournamentSchoolList, simulating the other matches and starting the
 * win, loss or championship sequence. The save data holds the lasting state, while startBtnType
 * and isAlreadyFinishNextTournament carry decisions from one step to the next.
 */
#include "tournament/screen/Scene_Tournament.h"

#include <algorithm>
#include <cstddef>

#include "backend/CloudNetwork.h"
#include "engine/core/Random.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/ParticleSystem.h"
#include "engine/text/Utf16.h"
#include "framework/audio/AudioManager.h"
#include "framework/character/CharacterManager.h"
#include "framework/core/CAC.h"
#include "framework/dialogs/DM.h"
#include "framework/dialogs/SimpleDialogBase.h"
#include "framework/input/TouchManager.h"
#include "setup/details/SchoolDetailsDialog.h"
#include "title/ReviewDialog.h"
#include "services/ads/AdManager.h"
#include "tournament/TournamentManagerWordList.h"
#include "tournament/bracket/TournamentLine.h"
#include "tournament/bracket/TournamentSchoolData.h"
#include "tournament/matchsetup/TournamentMatchRules.h"
#include "tournament/productions/BattleStartProduction.h"
#include "tournament/productions/LoseProduction.h"
#include "tournament/productions/OpenProduction.h"
#include "tournament/productions/ProductionParts.h"
#include "tournament/productions/VictoryProduction.h"
#include "tournament/rewards/TournamentRewardDialog.h"
#include "tournament/rewards/TournamentRewards.h"
#include "tournament/screen/TournamentDayRule.h"
#include "tournament/screen/TournamentMessages.h"
#include "tournament/seeding/TournamentSeeding.h"

namespace {
using Scene = SceneManager::SceneType;
using Type = GameSaveData::TournamentType;
using Data = SchoolData::DataType;
using Mode = GameSaveData::MainGameMode;
using SE = AudioManager::SE_INDEX;
using BGM = AudioManager::BGM_INDEX;
using Row = TournamentDayRule::Row;

// Seats 0 to 7 of the bracket; slot 8 is used outside it, for the beaten prefectural finalist.
constexpr int kSchoolNum = 8;
constexpr float kResultAnimationDelay = 1.0f;
constexpr float kVictoryTextDelay = 3.0f;
constexpr float kVictoryProductionDelay = 4.5f;
constexpr float kNavigatorFade = 0.5f;
constexpr float kWordDelay = 0.75f;
constexpr float kTouchIgnoreTime = 1.5f;

std::size_t At(int _index) { return static_cast<std::size_t>(_index); }
// A result is the winning bench, 0 or 1. Other values mean that no winner is stored yet, among
// them the 2 that CheckShowStartBtn takes for a match to resume.
bool Decided(int _result) { return _result == 0 || _result == 1; }
// Relies on the levels being consecutive enum values.
Type Next(Type _type) { return static_cast<Type>(static_cast<int>(_type) + 1); }
engine::PreferenceStore& Prefs() { return engine::PreferenceStore::Current(); }

void MoveScene(Scene _scene) {
  if (auto manager = SceneManager::Instance()) manager->NextScene(_scene);
}
void ButtonSe() {
  if (auto audio = AudioManager::Instance()) audio->SePlay(SE::BUTTON_COMMON);
}
void BgmVolume(float _volume) {
  if (auto audio = AudioManager::Instance()) audio->BgmVolumeChange(_volume);
}
}  // namespace

int Scene_Tournament::TournamentPtNo() { return Prefs().GetInt(PREF_TOURNAMENT_PT_NO, 0); }
void Scene_Tournament::SetTournamentPtNo(int _no) { Prefs().SetInt(PREF_TOURNAMENT_PT_NO, _no); }

// Returns the texture name for the button's caption; losing and winning share the notice caption,
// as both lead to a message.
std::string Scene_Tournament::StartBtnCaption(StartBtnType _type) {
  switch (_type) {
    case StartBtnType::START_GAME: return "font_start";
    case StartBtnType::LOSE:
    case StartBtnType::VICTORY: return "font_notice";
    case StartBtnType::RESUME_GAME: return "font_rematch";
    case StartBtnType::NEXT_TOURNAMENT:
    case StartBtnType::NEW_TOURNAMENT: return "font_next_tournament";
    default: return "";
  }
}

// Without a network object the result is a default DateTime, not the time of the device.
engine::DateTime Scene_Tournament::Clock() {
  auto network = CloudNetwork::Instance();
  return network ? network->GetClock() : engine::DateTime{};
}

int Scene_Tournament::ProfilePrefecture() { return SchoolData::GetPrefectures(0, Data::NETWORK_PROFILE); }

// ---- Enabling ----

void Scene_Tournament::OnEnable() {
  isAlreadyFinishNextTournament = false;
  // IsActive compares the scene manager's current close callback with this handler, so the buttons
  // of the screen depend on this registration.
  if (auto manager = SceneManager::Instance()) manager->AddNowLayerCloseCallBack(Handler());
  // The headline's original width and ball position are taken once. ShowTouenamentName works from
  // them on each call, so its widening does not add up over several visits.
  if (!init) {
    init = true;
    if (headLineBack) headLineBackWidth = headLineBack->DimensionsX();
    if (headLineBall) headLineBallDefPos = headLineBall->transform().localPosition();
  }
  ResetBracketView();
  // MAX means undecided. DecideByDay, Battlefield or Champion may set a type, and
  // CheckShowStartBtn settles the rest.
  startBtnType = StartBtnType::MAX;
  auto manager = SceneManager::Instance();
  // Back from a match, the bracket goes on with the saved rivals: no fetch and no day check, so
  // the result just played is evaluated even if the date has changed.
  if (manager && manager->CheckPrevScene(Scene::MAIN_GAME)) {
    Resume();
    PlayTournamentMusic(TOURNAMENT_BGM_VOLUME, true);
  } else if (manager && manager->CheckPrevScene(Scene::SCHOOL_EDIT_SELECT)) {
    EnterChosenSchool();
    PlayTournamentMusic(NAVIGATOR_BGM_VOLUME, true);
    // Set before the fetch, whose answer goes with _isRedrawing true straight to Resume without
    // the day check.
    GameSaveData::forceNeed_PREFECTURAL_COMPE = true;
    FindRivalCompetition(true);
  } else {
    auto audio = AudioManager::Instance();
    // Music of another scene stops now; the tournament music starts once the fetch has been
    // completed.
    if (audio && !audio->IsBgmPlaying(BGM::TOURNAMENT)) audio->BgmStop();
    FindRivalCompetition(false);
  }
  if (auto ads = AdManager::instance) ads->ShowBanner(AdManager::BANNER_POS::BOTTOM, true);
}

// Drops the delayed StartBattleResultAnimation that Resume may have scheduled.
void Scene_Tournament::OnDisable() { CancelInvoke(); }

// Empties lines and entries, so that no names or results from an earlier visit show while the
// fetch is running.
void Scene_Tournament::ResetBracketView() {
  for (auto& round : tournamentLineList)
    for (auto& line : round.line)
      if (line) line->Reset();
  for (int s = 0; s < kSchoolNum; ++s) {
    if (!schoolData[At(s)]) continue;
    schoolData[At(s)]->SetData(s, "", 0, 0, [this](int no) { ClickSchoolBtn(no); },
                               [this](const std::string& name) { OnStopRouletteSchoolName(name); }, false, true,
                               GameSaveData::GetNowTournamentType());
  }
}

// Clears the flags first, so that one school alone is marked as taking part; FillRivals looks for
// that mark. The prefecture is set after the copy, so the one from the profile is what stands.
void Scene_Tournament::EnterChosenSchool() {
  ClearOwnTournamentFlags();
  const int chosen = SchoolData::GetSelectSchoolNo();
  SchoolData::SetIsUseTournament(chosen, true);
  GameSaveData::SetTournamentPt(true);
  SchoolData::SetSchoolData(chosen, Data::OWN, 0, Data::TOURNAMENT_OWN, false);
  SchoolData::SetPrefectures(0, ProfilePrefecture(), Data::TOURNAMENT_OWN);
}

// With _restartWhenPlaying false, tournament music that is already running just changes its volume
// and does not start over.
void Scene_Tournament::PlayTournamentMusic(float _volume, bool _restartWhenPlaying) {
  auto audio = AudioManager::Instance();
  if (!audio) return;
  if (!_restartWhenPlaying && audio->IsBgmPlaying(BGM::TOURNAMENT)) {
    audio->BgmVolumeChange(_volume);
    return;
  }
  audio->BgmStop();
  audio->BgmPlay(BGM::TOURNAMENT, true, 0.0f, _volume);
}

// ---- The rival fetch ----

void Scene_Tournament::FindRivalCompetition(bool _isRedrawing) {
  auto context = std::make_shared<FetchContext>();
  context->isRedrawing = _isRedrawing;
  engine::Ref<Scene_Tournament> self(this);
  auto answer = [self, context](ReturnData data) {
    if (self) self->OnFindRivalCompetition(data, context);
  };
  // A rivalFetch that has been set replaces the network call and gets the same answer function.
  if (rivalFetch) {
    rivalFetch(answer);
    return;
  }
  if (auto network = CloudNetwork::Instance())
    network->CallFindRivalCompetition(CloudNetwork::COMPETITION::PREFECTURAL, answer);
}

void Scene_Tournament::OnFindRivalCompetition(const ReturnData& _data, const std::shared_ptr<FetchContext>& _context) {
  // A context marked as failed takes no further answers; a retry makes a new one.
  if (_context->isFalse) return;
  // Only a fetch that ran fills the bracket: the server's own answers stop here with its
  // message, and a notice goes on only once the server clock runs, so no day is decided on the
  // device clock.
  switch (_data.result) {
    case RESULT::SUCCESS:
      CompleteRivalFetch(_context);
      return;
    case RESULT::OLD_VERSION:
    case RESULT::SERVER_STOP:
      _context->isFalse = true;
      if (auto dialog = DM::Instance()) dialog->OpenDialog({DM::PARAM_LIST::DIALOG_TEXT, _data.serverData.message});
      return;
    case RESULT::SERVER_INFO: {
      _context->isFalse = true;
      auto network = CloudNetwork::Instance();
      const bool clockStarted = network && network->ServerClock().startClockFlg;
      engine::Ref<Scene_Tournament> self(this);
      std::vector<DMValue> params{DM::PARAM_LIST::DIALOG_TEXT, _data.serverData.message};
      // The callback clears the failed mark and completes the fetch when the notice is closed.
      // Without a running server clock the dialog gets no callback, and the flow ends with the
      // message.
      if (clockStarted) {
        params.emplace_back(DM::PARAM_LIST::CALL_BACK);
        params.emplace_back(DMValue::CallBack([self, _context] {
          _context->isFalse = false;
          if (self) self->CompleteRivalFetch(_context);
        }));
      }
      if (auto dialog = DM::Instance()) dialog->OpenDialog(params);
      return;
    }
    default:
      ShowFailedDialog(_context);
      return;
  }
}

// The two callbacks stand in the order of the two captions, title first and retry second.
void Scene_Tournament::ShowFailedDialog(const std::shared_ptr<FetchContext>& _context) {
  _context->isFalse = true;
  engine::Ref<Scene_Tournament> self(this);
  if (auto dialog = DM::Instance())
    dialog->OpenDialog({DM::PARAM_LIST::DIALOG_TEXT, std::string(FAILED_TEXT), DM::PARAM_LIST::BUTTON_TEXT,
                        DM::List({"タイトル", "リトライ"}), DM::PARAM_LIST::CALL_BACK,
                        DM::List(std::vector<DM::CallBack>{[] { MoveScene(Scene::TITLE); },
                                                           [self] {
                                                             if (self) self->FindRivalCompetition(false);
                                                           }})});
}

// Turns a finished fetch into a drawn bracket, in one or two passes. Say the day moves the player
// to a later level that needs rivals: the first pass stores that need and fetches again with
// _isRedrawing true, and the second pass fills the seven slots, sets the need back to MAX and goes
// to Resume.
void Scene_Tournament::CompleteRivalFetch(const std::shared_ptr<FetchContext>& _context) {
  if (!GameSaveData::CheckTournamentNeedOpponentData(Type::MAX)) {
    FillRivals();
    GameSaveData::SetTournamentNeedOpponentData(Type::MAX);
  }
  if (_context->isRedrawing) {
    Resume();
    return;
  }
  // Asked before DecideByDay, which may raise the level or reset the saved tournament.
  const Type needed = GameSaveData::CheckNeedTournamentOpponent(Clock());
  GameSaveData::SetTournamentNeedOpponentData(needed);
  if (needed != Type::MAX) SchoolData::SetPrefectures(0, ProfilePrefecture(), Data::TOURNAMENT_OWN);
  DecideByDay();
  // Read after DecideByDay, because that call can move the player to the next level.
  showTounamentType = GameSaveData::GetNowTournamentType();
  // A prefectural level without loaded opponents has no bracket to draw, so the opening plays and
  // Resume is not reached. The flag keeps _ShowDescOpenTournament from playing it again.
  if (showTounamentType == Type::PREFECTURAL_COMPE && !GameSaveData::IsLoadTournamentOpponent(Type::PREFECTURAL_COMPE)) {
    ShowTouenamentName();
    isPlayOpenProduction = true;
    if (openProduction) openProduction->Play(0.0f, CheckTournamentName(showTounamentType), 0, true);
    return;
  }
  if (showTounamentType == Type::PREFECTURAL_COMPE || needed == Type::MAX) {
    Resume();
  } else {
    FindRivalCompetition(true);
  }
  PlayTournamentMusic(TOURNAMENT_BGM_VOLUME, false);
}

// Fills slots 1 to 7 and leaves slot 0 alone; rival i goes to slot i + 1. A rival that is absent,
// has no name or cannot be restored is replaced by a generated school, made with the gender of the
// player's school.
void Scene_Tournament::FillRivals() {
  int own = 0;
  for (int i = 0; i < SchoolData::SCHOOL_NUM; ++i)
    if (SchoolData::IsUseTournament(i)) own = i;
  const int gender = SchoolData::GetGenderNo(own);
  auto network = CloudNetwork::Instance();
  for (int i = 0; i < kSchoolNum - 1; ++i) {
    const int slot = i + 1;
    const TeamData* rival =
        network && At(i) < network->Tournament().rivalDataList.size() ? &network->Tournament().rivalDataList[At(i)] : nullptr;
    if (rival && !rival->schoolName.empty() &&
        SchoolData::RestoreServerDatas(slot, rival->schoolName, rival->uniformNo, rival->formationNo, rival->genderNo,
                                       rival->teamData, rival->foundationDay, rival->address, rival->tactics,
                                       rival->totalWin, rival->totalLose, rival->totalDraw, Data::TOURNAMENT))
      continue;
    SchoolData::CreateTournamentDamySchoolData(-1, gender);
    SchoolData::SetSchoolData(SchoolData::GetTournamentDamySchoolData(), slot, Data::TOURNAMENT, false);
  }
}

// Collects the facts about date and progress, lets TournamentDayRule choose a row and carries that
// row out. Round 2, match 0 is the final.
void Scene_Tournament::DecideByDay() {
  const engine::DateTime clock = Clock();
  const int elapsed = GameSaveData::CheckTournamentOpenElapsedDay(clock);
  TournamentDayRule::DayState state;
  state.newDay = GameSaveData::CheckNextTournamentOpenDay(clock);
  state.cycleOver = GameSaveData::CheckStartTournamentOpenDay(clock);
  state.taking = GameSaveData::IsTournamentPt();
  state.eliminated = GameSaveData::IsTournamentLose();
  state.finalDecided = Decided(GameSaveData::GetTournamentBattleResult(2, 0, Type::MAX));
  state.finalProcessed = GameSaveData::IsTournamentBattled(2, 0, Type::MAX);
  const int level = static_cast<int>(GameSaveData::GetNowTournamentType());
  switch (TournamentDayRule::Decide(state)) {
    case Row::MISSED_DAY:
      Battlefield();
      break;
    case Row::FINAL_UNPROCESSED:
      startBtnType = StartBtnType::NEXT_TOURNAMENT;
      // The final is decided but not yet evaluated. With level 0 and 2 days elapsed, 2 - 0 = 2, so
      // the day of level 1 has passed too and Champion must close the run; with 1 day elapsed the
      // next level can still be played.
      if (elapsed - level >= 2) {
        isAlreadyFinishNextTournament = true;
        startBtnType = StartBtnType::LOSE;
      }
      break;
    case Row::PASSED_NEXT_LEVEL:
      // The player is moved to the missed level so that Resume seeds it; with the flag set,
      // InitTournamentData then forfeits it and does not start the opening.
      GameSaveData::SetNowTournamentType(Next(GameSaveData::GetNowTournamentType()));
      isAlreadyFinishNextTournament = true;
      startBtnType = StartBtnType::NEW_TOURNAMENT;
      break;
    case Row::NEW_CYCLE:
      GameSaveData::ResetTournamentData(Type::MAX);
      // The date without the time of day becomes the first day of the new cycle.
      GameSaveData::SetTournamentOpenDay(clock.Date());
      isPlayOpenProduction = false;
      break;
    case Row::ELIMINATED:
      isShowMessageNewTournament = true;
      break;
    case Row::NEXT_LEVEL:
      isPlayOpenProduction = false;
      GameSaveData::SetNowTournamentType(Next(GameSaveData::GetNowTournamentType()));
      // level still holds the old value, so level + 1 is the level just entered. From level 0 with
      // 2 days elapsed, 2 - 1 = 1 means its day is gone; with 1 day elapsed the result is 0 and it
      // is played today.
      if (elapsed - (level + 1) >= 1) {
        isAlreadyFinishNextTournament = true;
        startBtnType = StartBtnType::LOSE;
      }
      break;
    case Row::FINISHED_TODAY:
      isShowMessageNextTournament = true;
      break;
    case Row::IN_PROGRESS:
      break;
  }
}

// ---- Resume and the bracket ----

void Scene_Tournament::Resume() {
  if (navigatorBack) navigatorBack->gameObject().SetActive(false);
  showTounamentType = GameSaveData::GetNowTournamentType();
  ShowTouenamentName();
  const bool seeded = InitTournamentData();
  FillEntries(seeded);
  UpdateTouenamentData();
  engine::Ref<Scene_Tournament> self(this);
  Invoke("StartBattleResultAnimation", kResultAnimationDelay, [self] {
    if (self) self->StartBattleResultAnimation();
  });
  CheckShowStartBtn();
  // Each message flag is cleared before its message, so a later Resume does not show it again.
  if (isShowMessageNewTournament) {
    isShowMessageNewTournament = false;
    ShowMessageNewTournament();
  }
  if (isShowMessageNextTournament) {
    isShowMessageNextTournament = false;
    ShowMessageNextTournament();
  }
}

void Scene_Tournament::FillEntries(bool _seeded) {
  const int own = GameSaveData::GetTournamentPtNo(showTounamentType);
  for (int s = 0; s < kSchoolNum; ++s) {
    if (!schoolData[At(s)]) continue;
    schoolData[At(s)]->SetData(
        s, SchoolData::GetSchoolName(s, SchoolData::SchoolNameType::NORMAL, Data::TOURNAMENT),
        SchoolData::GetPrefectures(s, Data::TOURNAMENT), Prefs().GetInt(PREF_SCHOOL_RANK + std::to_string(s), 0),
        [this](int no) { ClickSchoolBtn(no); }, [this](const std::string& name) { OnStopRouletteSchoolName(name); },
        s == own, _seeded && !isAlreadyFinishNextTournament, GameSaveData::GetNowTournamentType());
  }
}

// Seeds the bracket once per level and returns whether it did so now. The loaded mark set here
// makes later calls return false, which keeps the seats fixed until the data is reset.
bool Scene_Tournament::InitTournamentData() {
  if (GameSaveData::IsLoadTournamentOpponent(showTounamentType)) return false;
  SchoolData::SetSchoolData(0, Data::TOURNAMENT_OWN, 0, Data::TOURNAMENT, true);
  TournamentSeeding::Prefectures prefectures{};
  for (int i = 0; i < kSchoolNum; ++i) {
    tournamentPtSchoolDataList[At(i)].schoolTeamData = SchoolData::SchoolTeamData{};
    // All eight schools are copied aside first. SeatSchools writes back into the same TOURNAMENT
    // slots in a new order and would otherwise read slots it had already overwritten.
    tournamentPtSchoolDataList[At(i)].schoolTeamData.Copy(SchoolData::GetSchoolData(i, Data::TOURNAMENT), true);
    prefectures[At(i)] = tournamentPtSchoolDataList[At(i)].schoolTeamData.prefectures;
  }
  const TournamentSeeding::Marks marks = TournamentSeeding::MarkPrefectures(prefectures);
  for (int i = 0; i < kSchoolNum; ++i) tournamentPtSchoolDataList[At(i)].rank = marks.rank[At(i)];
  SeatSchools(TournamentSeeding::Place(
      prefectures, GameSaveData::CheckNowTournamentType(Type::REGIONAL_COMPE)));
  // Seat 8 lies outside 0 to 7, so no entry of the bracket is marked as the player's once the
  // tournament is lost.
  if (GameSaveData::IsTournamentLose()) mySchoolPtNo = 8;
  GameSaveData::SetTournamentPtNo(mySchoolPtNo, showTounamentType);
  GameSaveData::SetLoadTournamentOpponent(true, showTounamentType);
  for (int s = 0; s < kSchoolNum; ++s)
    if (schoolData[At(s)])
      schoolData[At(s)]->SetRouletteData(s, schoolNameList[At(s)], 5 + 2 * s, schoolNameList, schoolNoList);
  // When the day of this level has already passed, the player's match is forfeited in place of the
  // opening. Battlefield may have chosen NEW_TOURNAMENT; otherwise the button becomes LOSE.
  if (isAlreadyFinishNextTournament) {
    Battlefield();
    if (startBtnType == StartBtnType::MAX) startBtnType = StartBtnType::LOSE;
  } else {
    StartRoutine(_ShowDescOpenTournament());
  }
  return true;
}

// _placement gives the entry for each seat, and entry 0 is the player's school: if _placement[5]
// is 0, the player sits in seat 5. Names are added in seat order, so schoolNameList and
// schoolNoList run in parallel, as OnStopRouletteSchoolName needs.
void Scene_Tournament::SeatSchools(const std::array<int, 8>& _placement) {
  schoolNameList.clear();
  for (int s = 0; s < kSchoolNum; ++s) {
    const int e = _placement[At(s)];
    SchoolData::SetSchoolData(tournamentPtSchoolDataList[At(e)].schoolTeamData, s, Data::TOURNAMENT, true);
    if (e == 0) {
      SetTournamentPtNo(s);
      mySchoolPtNo = s;
    }
    Prefs().SetInt(PREF_SCHOOL_RANK + std::to_string(s), tournamentPtSchoolDataList[At(e)].rank);
    schoolNameList.push_back(SchoolData::GetSchoolName(s, SchoolData::SchoolNameType::NORMAL, Data::TOURNAMENT));
  }
  schoolNoList = {0, 1, 2, 3, 4, 5, 6, 7};
}

void Scene_Tournament::ClearOwnTournamentFlags() {
  for (int i = 0; i < SchoolData::SCHOOL_NUM; ++i) SchoolData::SetIsUseTournament(i, false);
}

// Works down from the national level to _lowest, both included. A loss at the regional level
// clears the regional and national streaks and leaves the prefectural one.
void Scene_Tournament::ResetStreaksFrom(TournamentType _lowest) {
  for (int t = static_cast<int>(Type::NATIONAL_COMPE); t >= static_cast<int>(_lowest); --t)
    GameSaveData::ResetTournamentContinuityVictoryNum(static_cast<Type>(t));
}

// Takes the player out without a match. It looks for the first round from the current one whose
// result is still open and stores the player's -2 against the rival's -1, the lower score on the
// player's side. If no round is open, no score is written, but the player is still marked as out.
void Scene_Tournament::Battlefield() {
  int round = GameSaveData::GetTournamentBattleNum();
  while (round < GameSaveData::TOURNAMENT_BATTLE_NUM &&
         Decided(GameSaveData::GetTournamentBattleResult(round, GameSaveData::ConvertPtNoToBattleNo(-1, round))))
    ++round;
  if (round < GameSaveData::TOURNAMENT_BATTLE_NUM)
    GameSaveData::SetTournamentBattleResult(-2, -1, round, GameSaveData::ConvertPtNoToBattleNo(-1, round), Type::MAX,
                                            true);
  ClearOwnTournamentFlags();
  GameSaveData::SetTournamentLose(true);
  GameSaveData::SetTournamentPt(false);
  ResetStreaksFrom(GameSaveData::GetNowTournamentType());
  // If the whole cycle is over as well, the button leads on to a new tournament.
  if (GameSaveData::CheckStartTournamentOpenDay(Clock())) startBtnType = StartBtnType::NEW_TOURNAMENT;
}

// Rebuilds the bracket from round 0 each time. The list starts with the eight seats and each
// ProcessRound adds the places of the next round, so the rounds must run in order.
void Scene_Tournament::UpdateTouenamentData() {
  tournamentSchoolList = {{0, 1, 2, 3, 4, 5, 6, 7}};
  tournamentLineAnimaDelay = 0.0f;
  for (int r = 0; r < static_cast<int>(tournamentLineList.size()); ++r) ProcessRound(r);
  engine::Ref<Scene_Tournament> self(this);
  // Waits for the delay summed up over the rounds plus one second. The data for it is set in
  // PlayPlayerResult, when the player has lost.
  if (loseProduction) loseProduction->Play(tournamentLineAnimaDelay + 1.0f, [self] {
    if (self) self->ShowMessageNewTournament();
  });
}

// Match m of a round is between places 2m and 2m + 1, and its winner moves to place m of the next
// round. In round 0, match 2 pairs places 4 and 5; result 1 sends the school in place 5 to place 2
// of round 1. A match is either redrawn, evaluated for the first time, simulated or left open.
void Scene_Tournament::ProcessRound(int _round) {
  // Makes 4, 2 and 1 places for rounds 0, 1 and 2, with -1 for a winner not yet known. The list
  // grows before the loop takes a reference into it, as growing could move its elements.
  tournamentSchoolList.emplace_back(At(4 >> _round), -1);
  // One second until the animations start, plus the 3.2 or 2.2 seconds added for the round below.
  const float winQuoteDelay = _round == 0 ? 4.2f : 3.2f;
  const int own = GameSaveData::GetTournamentPtNo(showTounamentType);
  const auto& lines = tournamentLineList[At(_round)].line;
  for (int m = 0; m < static_cast<int>(lines.size()); ++m) {
    const auto& places = tournamentSchoolList[At(_round)];
    const int a = places[At(2 * m)];
    const int b = places[At(2 * m + 1)];
    // A place still open from the round before leaves this match open too.
    if (a < 0 || b < 0) continue;
    const int result = GameSaveData::GetTournamentBattleResult(_round, m, showTounamentType);
    TournamentLine* line = lines[At(m)].get();
    auto points = [&](int bench) { return GameSaveData::GetTournamentResultPoint(bench, _round, m, showTounamentType); };
    // Seen on an earlier visit: drawn as it stands, without animation, and the delay goes back to
    // 0 so that the first new round starts at once.
    if (GameSaveData::IsTournamentBattled(_round, m, showTounamentType) && Decided(result)) {
      const int winner = places[At(2 * m + result)];
      tournamentSchoolList[At(_round + 1)][At(m)] = winner;
      if (auto& loser = schoolData[At(places[At(2 * m + 1 - result)])]) loser->Lose(false);
      if (line) line->SetData(points(0), points(1), false, winner == own, 0.0f);
      tournamentLineAnimaDelay = 0.0f;
      continue;
    }
    // Decided but not yet evaluated: the player's own match, since simulated ones are marked as
    // battled in the same pass that decides them.
    if (Decided(result)) {
      PlayPlayerResult(_round, m, result, winQuoteDelay);
      if (line) line->SetData(points(0), points(1), true, places[At(2 * m + result)] == own, tournamentLineAnimaDelay);
    } else {
      const int ownMatch = GameSaveData::ConvertPtNoToBattleNo(own, _round, showTounamentType);
      const bool ownDecided = Decided(GameSaveData::GetTournamentBattleResult(_round, ownMatch, showTounamentType));
      // The other matches wait until the player's match of this round is decided. After a loss the
      // player no longer holds them up, so the remaining rounds are simulated in the same pass.
      if (!ownDecided && !GameSaveData::IsTournamentLose()) continue;
      SimulateMatch(_round, m, a, b);
    }
    GameSaveData::SetTournamentBattled(true, _round, m, showTounamentType);
    // Read back from the save data, so that played and simulated matches go on the same way from
    // here.
    winSchoolNo = GameSaveData::GetTournamentBattleResult(_round, m, showTounamentType);
    tournamentSchoolList[At(_round + 1)][At(m)] = places[At(2 * m + winSchoolNo)];
    if (auto& loser = schoolData[At(places[At(2 * m + (winSchoolNo + 1) % 2)])])
      loser->Lose(true, tournamentLineAnimaDelay);
    // Added after the last match, so that the lines of one round move together. After a loss in
    // round 0 the rounds start at 0, 3.2 and 5.4 seconds, the sum ends at 7.6 and the loss
    // production gets 8.6.
    if (m == static_cast<int>(lines.size()) - 1) tournamentLineAnimaDelay += _round == 0 ? 3.2f : 2.2f;
  }
}

// Handles the player's fresh result once, as ProcessRound marks the match as battled right
// afterwards. A loss ends the run and clears the streaks from this level up; a win with the round
// counter at 2 is the championship; another win plays the quote and raises the counter.
void Scene_Tournament::PlayPlayerResult(int _round, int _match, int _result, float _winQuoteDelay) {
  const int own = GameSaveData::GetTournamentPtNo(showTounamentType);
  const int winner = tournamentSchoolList[At(_round)][At(2 * _match + _result)];
  if (winner != own) {
    if (loseProduction)
      loseProduction->SetData(_round + 1, _match + 1,
                              SchoolData::GetSchoolName(own, SchoolData::SchoolNameType::NORMAL, Data::TOURNAMENT));
    GameSaveData::SetTournamentLose(true);
    GameSaveData::SetTournamentPt(false);
    ResetStreaksFrom(showTounamentType);
    ClearOwnTournamentFlags();
  } else if (GameSaveData::GetTournamentBattleNum(showTounamentType) == 2) {
    Champion(_round, _match, _result);
  } else if (!GameSaveData::IsTournamentLose()) {
    StartRoutine(_ShowNavigatorQuoteWin(_winQuoteDelay));
    GameSaveData::AddTournamentBattleNum(showTounamentType);
  }
}

// The win is counted before TournamentRewards::Grant, which compares the count with the uniforms'
// needs: a win that brings the count from 4 to 5 must be seen as 5. The production starts after
// 4.5 seconds, so its reward dialog also reads the new count.
void Scene_Tournament::Champion(int _round, int _match, int _result) {
  StartRoutine(_PlayVictoryTextEffect(kVictoryTextDelay));
  GameSaveData::AddTournamentVictoryNum(1, showTounamentType, false);
  GameSaveData::AddTournamentContinuityVictoryNum(1, showTounamentType);
  engine::Ref<Scene_Tournament> self(this);
  if (victoryProduction)
    victoryProduction->Play(kVictoryProductionDelay, headLineText ? headLineText->text() : "", [self] {
      if (self) self->ShowMessageNextTournament();
    });
  TournamentRewards::Grant(showTounamentType);
  // Keeps the beaten finalist in slot 8, outside the seats that the next seeding fills. With
  // result 0 the loser stands at place 2m + 1, with result 1 at place 2m.
  if (showTounamentType == Type::PREFECTURAL_COMPE)
    SchoolData::SetSchoolData(tournamentSchoolList[At(_round)][At(2 * _match + 1 - _result)], Data::TOURNAMENT, 8,
                              Data::TOURNAMENT, true);
  // From here on the next level's day has passed as well, so the title stands but the run ends.
  // The streaks are cleared from the next level up and the level just won keeps its own; the
  // national level has none above it.
  if (!isAlreadyFinishNextTournament) return;
  GameSaveData::SetTournamentLose(true);
  GameSaveData::SetTournamentPt(false);
  if (showTounamentType != Type::NATIONAL_COMPE) ResetStreaksFrom(Next(showTounamentType));
  ClearOwnTournamentFlags();
  startBtnType = GameSaveData::CheckNextTournamentOpenDays(Clock()) <= 0 ? StartBtnType::NEW_TOURNAMENT
                                                                         : StartBtnType::LOSE;
}

// Slot A is bench 0 and slot B bench 1. The points are drawn from both schools' winning
// percentages and stored, and ProcessRound reads the winner back from there.
void Scene_Tournament::SimulateMatch(int _round, int _match, int _slotA, int _slotB) {
  const float p0 = TournamentSeeding::PlayPercentage(SchoolData::GetWinningPercentage(_slotA, Data::TOURNAMENT));
  const float p1 = TournamentSeeding::PlayPercentage(SchoolData::GetWinningPercentage(_slotB, Data::TOURNAMENT));
  settingPointSeed = {p0, p1};
  settingPoints = TournamentSeeding::CalcResultPoints(p0, p1);
  GameSaveData::SetTournamentBattleResult(settingPoints[0], settingPoints[1], _round, _match, showTounamentType, false);
  if (TournamentLine* line = tournamentLineList[At(_round)].line[At(_match)].get())
    line->SetData(settingPoints[0], settingPoints[1], true, false, tournamentLineAnimaDelay);
}

// ---- The start button ----

void Scene_Tournament::SetStartBtn(StartBtnType _type) {
  startBtnType = _type;
  startBtnCaption = StartBtnCaption(_type);
  if (startBtnText) startBtnText->SetTextureName(startBtnCaption);
}

// The order of the tests counts. A type for the next or a new tournament is kept as decided
// earlier; then a loss is ruled out, so that a decided final can mean a win; then comes a match to
// resume, and a fresh start is what remains.
void Scene_Tournament::CheckShowStartBtn() {
  const int own = GameSaveData::GetTournamentPtNo(showTounamentType);
  const int stage = GameSaveData::GetTournamentBattleNum(showTounamentType);
  if (startBtnType == StartBtnType::NEXT_TOURNAMENT || startBtnType == StartBtnType::NEW_TOURNAMENT) {
    SetStartBtn(startBtnType);
  } else if (GameSaveData::IsTournamentLose()) {
    SetStartBtn(StartBtnType::LOSE);
  } else if (Decided(GameSaveData::GetTournamentBattleResult(
                 2, GameSaveData::ConvertPtNoToBattleNo(own, 2, showTounamentType), showTounamentType))) {
    SetStartBtn(StartBtnType::VICTORY);
  } else if (GameSaveData::GetTournamentBattleResult(
                 stage, GameSaveData::ConvertPtNoToBattleNo(own, stage, showTounamentType), showTounamentType) == 2) {
    SetStartBtn(StartBtnType::RESUME_GAME);
  } else {
    SetStartBtn(StartBtnType::START_GAME);
  }
}

void Scene_Tournament::ClickStartBtn() {
  if (!IsActive()) return;
  switch (startBtnType) {
    case StartBtnType::START_GAME:
    case StartBtnType::RESUME_GAME: SetUpMatch(); break;
    case StartBtnType::LOSE: ShowMessageNewTournament(); break;
    case StartBtnType::VICTORY: ShowMessageNextTournament(); break;
    case StartBtnType::NEXT_TOURNAMENT:
    // Entering the scene again runs OnEnable and with it the day check, which does the actual move
    // to the next tournament.
    case StartBtnType::NEW_TOURNAMENT: MoveScene(Scene::TOURNAMENT); break;
    default: break;
  }
  ButtonSe();
}

// Finds the opponent from the seat and stores the match settings before the announcement plays.
// With seat p = 5 in round s = 1, the place is 5 >> 1 = 2, the bench 0, the rival place 3 and the
// match 5 >> 2 = 1; in round 0 it is place 5, bench 1, rival place 4 and match 2.
void Scene_Tournament::SetUpMatch() {
  const Type level = showTounamentType;
  const int s = GameSaveData::GetTournamentBattleNum(level);
  const int p = GameSaveData::GetTournamentPtNo(level);
  if (s < 0 || s >= GameSaveData::TOURNAMENT_BATTLE_NUM || At(s) >= tournamentSchoolList.size()) return;
  const int b = (p >> s) % 2;
  const int rivalPos = (p >> s) + 1 - 2 * b;
  const auto& places = tournamentSchoolList[At(s)];
  // An opponent who is not yet known stops the setup before any setting is written.
  if (rivalPos < 0 || At(rivalPos) >= places.size() || places[At(rivalPos)] < 0) return;
  const int rival = places[At(rivalPos)];
  GameSaveData::SetSelectMainGameMode(Mode::TOURNAMENT);
  GameSaveData::SetSelectSetNumIndex(TournamentMatchRules::SET_NUM_INDEX, Mode::NONE);
  GameSaveData::SetSelectPointIndex(TournamentMatchRules::POINT_INDEX, Mode::NONE);
  GameSaveData::SetTournamentBenchNo(b);
  SchoolData::SetSchoolData(rival, Data::TOURNAMENT, 0, Data::BATTLE_OPPONENT, false);
  winningPercentage = TournamentSeeding::PlayPercentage(SchoolData::GetWinningPercentage(rival, Data::TOURNAMENT));
  // The court alternates: after 0 the stored value becomes 1, otherwise 0. A missing or other
  // value is replaced by a random draw.
  int court = Prefs().GetInt(PREF_TOURNAMENT_SELECT_STAGE, -1);
  if (court != 0 && court != 1) court = engine::Random::Range(0, 2);
  GameSaveData::SetSelectArea(TournamentMatchRules::Court(level, court), Mode::NONE);
  GameSaveData::SetCpuStrength(TournamentMatchRules::Strength(level, winningPercentage));
  GameSaveData::SetSelectBallNo(TournamentMatchRules::Ball(level), static_cast<int>(Mode::TOURNAMENT));
  Prefs().SetInt(PREF_TOURNAMENT_SELECT_STAGE, court == 0 ? 1 : 0);
  GameSaveData::SetCpuTacticsType(static_cast<GameDataParams::AiTacticsType>(SchoolData::GetTacticsType(rival, Data::TOURNAMENT)));
  const int match = p >> (s + 1);
  // Names go to the production in bench order, and b tells it which side is the player's.
  const int bench0 = b == 0 ? p : rival;
  const int bench1 = b == 0 ? rival : p;
  auto name = [](int slot) { return SchoolData::GetSchoolName(slot, SchoolData::SchoolNameType::NORMAL, Data::TOURNAMENT); };
  engine::Ref<Scene_Tournament> self(this);
  if (battleStartProduction)
    battleStartProduction->Play(s + 1, match + 1, name(bench0), name(bench1), b, 0.0f, [self] {
      if (self) self->FinishBattleStartProduction();
    });
}

// Without ads the match starts at once. Otherwise the native ad is shown and the scene change
// hangs on the callback of NativeLoadStart.
void Scene_Tournament::FinishBattleStartProduction() {
  auto ads = AdManager::instance;
  if (!ads) {
    StartCallBack();
    return;
  }
  ads->ShowNativeAd(0, true);
  engine::Ref<Scene_Tournament> self(this);
  ads->NativeLoadStart([self] {
    if (self) self->StartCallBack();
  });
}

void Scene_Tournament::StartCallBack() {
  if (auto manager = SceneManager::Instance()) {
    manager->HideLoadingText();
    manager->NextScene(Scene::MAIN_GAME);
  }
}

// ---- Layers and buttons ----

void Scene_Tournament::LayerEnd(SceneManager::LayerCloseType) {
  auto ads = AdManager::instance;
  // While the native ad is up, a match is about to start, so closing the layer must not lead back
  // to the event selection.
  if (ads && ads->IsShowNativeAd(0)) return;
  ReturnScene();
}

void Scene_Tournament::ReturnScene() { MoveScene(Scene::EVENT_SELECT); }

// True while this screen's handler is the current close callback. A layer that registers its own
// callback on top thus turns off the buttons, which all ask here first.
bool Scene_Tournament::IsActive() {
  auto manager = SceneManager::Instance();
  return manager && manager->GetNowLayerCloseCallBack() == Handler();
}

void Scene_Tournament::ClickReturnBtn() {
  if (!IsActive()) return;
  ReturnScene();
  ButtonSe();
}

void Scene_Tournament::ClickRewardBtn() {
  if (!IsActive()) return;
  if (tournamentRewardDialog) tournamentRewardDialog->Open(showTounamentType, true);
  ButtonSe();
}

void Scene_Tournament::ClickHelpBtn() {
  if (!IsActive()) return;
  if (helpDialog) helpDialog->Open();
  ButtonSe();
}

void Scene_Tournament::ClickSchoolBtn(int _no) {
  if (!IsActive()) return;
  if (auto details = CAC::SDD()) details->OpenDialog(_no, Data::TOURNAMENT);
  ButtonSe();
}

// ---- Names, headline and messages ----

std::string Scene_Tournament::CheckTournamentName(TournamentType _type) {
  return TournamentMessages::CheckTournamentName(_type, SchoolData::GetPrefectures(0, Data::TOURNAMENT_OWN));
}

void Scene_Tournament::ShowTouenamentName() {
  const std::string name = CheckTournamentName(showTounamentType);
  if (headLineText) {
    headLineText->SetText(name);
    // Length in UTF-16 units. With font size 40 and 10 units, extra is 40 * 0.1 * 6 = 24: the back
    // grows by 24 and the ball moves 12 to the left. At 4 units extra is 0.
    const int length = engine::Utf16Length(name);
    if (length > 3) {
      const float extra = headLineText->fontSize() * 0.1f * static_cast<float>(length - 4);
      if (headLineBack) headLineBack->SetDimensionsX(headLineBackWidth + extra);
      if (headLineBall) {
        engine::Vector3 at = headLineBallDefPos;
        at.x -= extra * 0.5f;
        headLineBall->transform().SetLocalPosition(at);
      }
    }
  }
  const int level = static_cast<int>(showTounamentType);
  if (backGround) backGround->SetTextureName("online_background_" + std::to_string(level));
  static const std::array<const char*, 3> kUnderlay = {"underlay03", "underlay45", "underlay46"};
  // headlineBack is a different member from the headLineBack widened above. The level is clamped
  // to 0 to 2, the range of the table.
  if (headlineBack) headlineBack->SetTextureName(kUnderlay[At(std::clamp(level, 0, 2))]);
}

// The missed-level flag is used for the text and then cleared, so a second click on the button
// gives the message without it.
void Scene_Tournament::ShowMessageNewTournament() {
  const std::string text = TournamentMessages::NewTournament(
      isAlreadyFinishNextTournament, CheckTournamentName(showTounamentType),
      GameSaveData::CheckNextTournamentOpenDays(Clock()));
  isAlreadyFinishNextTournament = false;
  if (auto dialog = DM::Instance()) dialog->OpenDialog({DM::PARAM_LIST::DIALOG_TEXT, text});
}

void Scene_Tournament::ShowMessageNextTournament() {
  const engine::DateTime clock = Clock();
  const std::string text = TournamentMessages::NextTournament(
      isAlreadyFinishNextTournament, showTounamentType, CheckTournamentName(Next(showTounamentType)),
      GameSaveData::CheckTournamentOpenElapsedDay(clock) - static_cast<int>(showTounamentType),
      GameSaveData::CheckNextTournamentOpenDays(clock));
  isAlreadyFinishNextTournament = false;
  if (auto dialog = DM::Instance()) dialog->OpenDialog({DM::PARAM_LIST::DIALOG_TEXT, text});
}

float Scene_Tournament::Fade(SpriteController* _sprite, float _alpha, float _time) {
  return ProductionParts::Fade(_sprite, _alpha, _time);
}

// ---- Result animations, navigator and roulette ----

void Scene_Tournament::StartBattleResultAnimation() {
  for (auto& round : tournamentLineList)
    for (auto& line : round.line)
      if (line) line->StartLineAnimation();
  // The block goes on before the routine that waits for the lines and takes it off again.
  if (block) block->SetActive(true);
  StartRoutine(_HideLineAniTouchBlock());
  for (auto& entry : schoolData)
    if (entry) entry->StartLoseAnimation();
}

// Lines that are not set count as finished, so a gap in the scene data cannot hold the block
// forever.
engine::Routine Scene_Tournament::_HideLineAniTouchBlock() {
  auto allComplete = [this] {
    for (auto& round : tournamentLineList)
      for (auto& line : round.line)
        if (line && !line->IsComp()) return false;
    return true;
  };
  while (!allComplete()) co_await engine::NextFrame();
  co_await engine::NextFrame();
  if (block) block->SetActive(false);
}

// Takes the name that has stopped out of both lists at the same index, so the remaining roulettes
// receive the names still free. Of two equal names the first is removed; an unknown name leaves
// the lists as they are.
void Scene_Tournament::OnStopRouletteSchoolName(const std::string& _name) {
  auto it = std::find(schoolNameList.begin(), schoolNameList.end(), _name);
  if (it != schoolNameList.end()) {
    const auto index = it - schoolNameList.begin();
    schoolNameList.erase(it);
    if (At(static_cast<int>(index)) < schoolNoList.size()) schoolNoList.erase(schoolNoList.begin() + index);
  }
  for (auto& entry : schoolData)
    if (entry) entry->SetRouletteNameList(schoolNoList, schoolNameList);
  if (auto audio = AudioManager::Instance()) audio->SePlay(SE::SWITCH, false, 0, 1, 0.75f);
}

void Scene_Tournament::ShowNavigator(const std::string& _word) {
  auto guide = CharacterManager::Instance();
  if (!guide) return;
  const engine::Vector3 at = navigatorAnchor ? navigatorAnchor->transform().position() : engine::Vector3{};
  guide->Show(0, at, CharacterManager::FaceType::SP_1, 1.0f, true, kNavigatorFade,
              SchoolData::GetUniformNo(0, Data::TOURNAMENT_OWN));
  // Word and voice get the same delay so that they start together.
  guide->ShowWord(_word, kWordDelay);
  if (auto audio = AudioManager::Instance())
    audio->VoicePlay(TournamentManagerWordList::GetWordData().voice, false, 0, 1, 1, kWordDelay);
}

// Also raises the music again, which the callers lowered before the guide girl spoke.
void Scene_Tournament::HideNavigator() {
  if (auto guide = CharacterManager::Instance()) {
    guide->Hide(0.0f, true, kNavigatorFade);
    guide->HideWord();
  }
  BgmVolume(TOURNAMENT_BGM_VOLUME);
}

// Looks up the touch manager in each frame and keeps waiting while there is none.
engine::Routine Scene_Tournament::WaitTouchDown() {
  for (;;) {
    auto touch = TouchManager::Instance();
    if (touch && touch->CheckTouchDown()) co_return;
    co_await engine::NextFrame();
  }
}

// Opening, greeting and then one of two ways out: to the school selection, or on to the name
// roulette. The opening is skipped when isPlayOpenProduction says that it has been played.
engine::Routine Scene_Tournament::_ShowDescOpenTournament(bool) {
  if (!isPlayOpenProduction) {
    isPlayOpenProduction = true;
    if (openProduction) {
      openProduction->Play(0.0f, headLineText ? headLineText->text() : "", static_cast<int>(showTounamentType), false);
      // One frame passes before IsPlay is asked for the first time; the pointer is tested again on
      // each turn, as the production may go away meanwhile.
      co_await engine::NextFrame();
      while (openProduction && openProduction->IsPlay()) co_await engine::NextFrame();
    }
  }
  if (isShowStartNavigater) {
    if (navigatorBack) {
      navigatorBack->gameObject().SetActive(true);
      navigatorBack->SetColorA(0.0f);
    }
    BgmVolume(NAVIGATOR_BGM_VOLUME);
    co_await engine::Wait(Fade(navigatorBack.get(), 0.5f));
    ShowNavigator(TournamentManagerWordList::GetRandomTournamentStart());
    // Touches in the first 1.5 seconds are ignored, so a tap meant for the opening does not skip
    // the greeting.
    co_await engine::Wait(kTouchIgnoreTime);
    co_await WaitTouchDown();
  }
  if (!isStartRoulette) {
    MoveScene(Scene::SCHOOL_EDIT_SELECT);
    co_return;
  }
  HideNavigator();
  co_await engine::Wait(Fade(navigatorBack.get(), 0.0f));
  StartRoutine(_CheckStopSchoolNameRoulette());
}

engine::Routine Scene_Tournament::_CheckStopSchoolNameRoulette() {
  co_await engine::Wait(0.5f);
  for (auto& entry : schoolData)
    if (entry) entry->StartRoulette();
  // Entries that are not set count as stopped. The navigator's back is switched off once no
  // roulette is running.
  auto running = [this] {
    return std::any_of(schoolData.begin(), schoolData.end(),
                       [](const engine::Ref<TournamentSchoolData>& e) { return e && e->IsRouletteAnimation(); });
  };
  while (running()) co_await engine::NextFrame();
  if (navigatorBack) navigatorBack->gameObject().SetActive(false);
}

engine::Routine Scene_Tournament::_ShowNavigatorQuoteWin(float _delay) {
  // Made active but clear before the delay, so that the later fade starts from 0.
  if (navigatorBack) {
    navigatorBack->gameObject().SetActive(true);
    navigatorBack->SetColorA(0.0f);
  }
  co_await engine::Wait(_delay);
  BgmVolume(NAVIGATOR_BGM_VOLUME);
  co_await engine::Wait(Fade(navigatorBack.get(), 0.5f));
  ShowNavigator(TournamentManagerWordList::GetRandomWin());
  // An open review prompt is waited out before the touch is looked for, so that tapping the prompt
  // does not dismiss the quote.
  co_await engine::Wait(kTouchIgnoreTime);
  while (ReviewDialog::IsOpen()) co_await engine::NextFrame();
  co_await WaitTouchDown();
  HideNavigator();
  co_await engine::Wait(Fade(navigatorBack.get(), 0.0f));
  if (navigatorBack) navigatorBack->gameObject().SetActive(false);
}

engine::Routine Scene_Tournament::_PlayVictoryTextEffect(float _delay) {
  co_await engine::Wait(_delay);
  if (victoryTextEffect) victoryTextEffect->Play();
  if (auto audio = AudioManager::Instance()) {
    audio->SePlay(SE::GACHA_GET_1);
    audio->SePlay(SE::SLIDE_IN);
  }
}

// ---- Developer shortcuts ----

#ifdef QUORVEL_DEBUG_TOOLS
namespace {
void HideAll(const std::vector<engine::Ref<engine::GameObject>>& _list) {
  for (auto& button : _list)
    if (button) button->SetActive(false);
}
void Reload() {
  MoveScene(Scene::TOURNAMENT);
  ButtonSe();
}
// The first score is the player's and the second the rival's, so 1 and 0 store a win.
void StoreOwnResult(int _round, int _own, int _rival) {
  GameSaveData::SetTournamentBattleResult(_own, _rival, _round, -1, Type::MAX, true);
}
}  // namespace

void Scene_Tournament::ClickDebugBtn() {
  for (auto& button : debugBtnList)
    if (button) button->SetActive(!button->activeSelf());
}

void Scene_Tournament::ClickDebugNowDataClearBtn() {
  HideAll(debugBtnList);
  GameSaveData::ResetTournamentData(showTounamentType);
  Reload();
}

void Scene_Tournament::ClickDebugAllDataClearBtn() {
  HideAll(debugBtnList);
  GameSaveData::ResetTournamentData(Type::MAX);
  Reload();
}

// Moves the opening day back, which makes the clock appear _num days further on: 3 days elapsed
// and _num 1 give 4.
void Scene_Tournament::ClickDebugNextDayBtn(int _num) {
  HideAll(debugBtnList);
  GameSaveData::SetTournamentOpenDay(GameSaveData::GetTournamentOpenDay().AddDays(-_num));
  Reload();
}

void Scene_Tournament::ClickDebugWinBtn() {
  HideAll(debugBtnList);
  StoreOwnResult(-1, 1, 0);
  Reload();
}

// Stores a win for each round from the current one to the last. After the reload ProcessRound
// evaluates them in turn, raising the counter until the final is taken as the championship.
void Scene_Tournament::ClickDebugVictoryBtn() {
  HideAll(debugBtnList);
  for (int r = GameSaveData::GetTournamentBattleNum(); r < GameSaveData::TOURNAMENT_BATTLE_NUM; ++r)
    StoreOwnResult(r, 1, 0);
  Reload();
}

void Scene_Tournament::ClickDebugLoseBtn() {
  HideAll(debugBtnList);
  StoreOwnResult(-1, 0, 1);
  Reload();
}
#endif
