/*
 * Keeps the daily tournament's progress as separate keys in the preference store, with one flag,
 * counter or text for each fact. Setters write a key and flush only when asked, and the getters
 * here read the store again on each call, so the store holds the real state. Level and Resolve
 * replace the MAX and -1 arguments with stored values before a bracket key is built.
 * CheckNeedTournamentOpponent combines the open day, the stored level, the participation and loss
 * flags and the final's result to decide which level needs opponents. ResetTournamentData undoes
 * one level or the whole tournament.
 */
#include "data/save/GameSaveDataTournament.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <utility>

#include "data/save/ClampedSum.h"
#include "data/school/SchoolData.h"
#include "engine/core/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "framework/geometry/CalcManager.h"

namespace {

using Type = GameSaveDataTournament::TournamentType;

constexpr std::string_view kLogTag = "GameSaveData";

constexpr std::string_view TOURNAMENT_OPEN_DAY = "TOURNAMENT_OPEN_DAY";
constexpr std::string_view TOURNAMENT_TYPE = "TOURNAMENT_TYPE";
constexpr std::string_view TOURNAMENT_NEED_OPPONENT_DATA = "TOURNAMENT_NEED_OPPONENT_DATA";
constexpr std::string_view TOURNAMENT_PT = "TOURNAMENT_PT";
constexpr std::string_view TOURNAMENT_LOSE = "TOURNAMENT_LOSE";
constexpr std::string_view TOURNAMENT_BATTLE_NUM_KEY = "TOURNAMENT_BATTLE_NUM_";
constexpr std::string_view TOURNAMENT_PT_NO = "TOURNAMENT_PT_NO_";
constexpr std::string_view TOURNAMENT_LOAD_OPPONENT = "TOURNAMENT_LOAD_OPPONENT_";
constexpr std::string_view TOURNAMENT_BATTLE_RESULT = "TOURNAMENT_BATTLE_RESULT_";
constexpr std::string_view TOURNAMENT_BATTLED = "TOURNAMENT_BATTLED_";
constexpr std::string_view TOURNAMENT_VICTORY_NUM = "TOURNAMENT_VICTORY_NUM";
constexpr std::string_view TOURNAMENT_CONTINUITY_VICTORY_NUM = "TOURNAMENT_CONTINUITY_VICTORY_NUM";
constexpr std::string_view TOURNAMENT_CONTINUITY_VICTORY_NUM_BEST = "TOURNAMENT_CONTINUITY_VICTORY_NUM_BEST_";

engine::PreferenceStore& Store() { return engine::PreferenceStore::Current(); }

// Passing false lets a caller group several writes and save once at the end, as
// ResetTournamentData does.
void Flush(bool save) {
  if (save) Store().Save();
}

// The level goes into the key by name, so changing a prefix or a TournamentTypeName text would
// leave values already saved under the old key unread.
std::string Key(std::string_view prefix, Type type) {
  return std::string(prefix) + GameSaveDataTournament::TournamentTypeName(type);
}

// Level arguments: MAX stands for the stored level.
Type Level(Type type) { return type == Type::MAX ? GameSaveDataTournament::GetNowTournamentType() : type; }

// Address of one match after the MAX and -1 arguments have been replaced. battleNo can still be -1
// when the round lies outside 0 to 2, because no match exists there.
struct Match {
  Type type;
  int battleNum;
  int battleNo;
};

// The order matters: the round is stored per level, and the match is worked out from the own slot
// at that level and the round. With own slot 5 and stored round 1, the defaults give match 5 >> 2
// = 1.
Match Resolve(int battleNum, int battleNo, Type type) {
  Type level = Level(type);
  if (battleNum == -1) battleNum = GameSaveDataTournament::GetTournamentBattleNum(level);
  if (battleNo == -1) battleNo = GameSaveDataTournament::ConvertPtNoToBattleNo(-1, battleNum, level);
  return {level, battleNum, battleNo};
}

std::string BattledKey(const Match& m) {
  return Key(TOURNAMENT_BATTLED, m.type) + "_" + std::to_string(m.battleNum) + "_" + std::to_string(m.battleNo);
}

// The whole text must be one integer. "-2" passes, which forfeits rely on, while an empty text, a
// stray space, trailing characters or a value too large for int give nothing.
std::optional<int> ParseScore(std::string_view text) {
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

// Both benches' scores, or nothing for an unplayed match or a text that is not two integers.
std::optional<std::pair<int, int>> ReadResult(const Match& m) {
  std::string text = Store().GetString(GameSaveDataTournament::BattleResultKey(m.type, m.battleNum, m.battleNo),
                                       GameSaveDataTournament::NONE_DATA);
  // NONE_DATA has no comma, so an unplayed match leaves here. A text such as "2,1,0" splits at the
  // first comma and then fails, because "1,0" is not one integer.
  std::size_t comma = text.find(',');
  if (comma == std::string::npos) return std::nullopt;
  auto bench0 = ParseScore(std::string_view(text).substr(0, comma));
  auto bench1 = ParseScore(std::string_view(text).substr(comma + 1));
  if (!bench0 || !bench1) return std::nullopt;
  return std::pair{*bench0, *bench1};
}

// first belongs to bench 0 and second to bench 1, whichever side the own school is on. Nothing is
// flushed here, so the caller has to do it.
void WriteResult(const Match& m, int first, int second) {
  Store().SetString(GameSaveDataTournament::BattleResultKey(m.type, m.battleNum, m.battleNo),
                    std::to_string(first) + "," + std::to_string(second));
}

// Clears the opponent-loaded flag, the round, the results and the shown flags of one level, but
// keeps the own slot number. Every step passes false, so the caller must save afterwards.
void ResetLevelBracket(Type level) {
  GameSaveDataTournament::SetLoadTournamentOpponent(false, level, false);
  GameSaveDataTournament::SetTournamentBattleNum(0, level, false);
  GameSaveDataTournament::ResetTournamentBattleResult(level, false);
  for (int round = 0; round < GameSaveDataTournament::TOURNAMENT_BATTLE_NUM; ++round) {
    GameSaveDataTournament::ResetTournamentBattled(round, level, false);
  }
}

}  // namespace

// Resets only the values held in memory; the stored tournament is untouched.
void GameSaveDataTournament::ResetTournamentMemory() {
  tournamentOpenDay = engine::DateTime();
  dayData.clear();
  tournamentBenchNo = 0;
  forceNeed_PREFECTURAL_COMPE = false;
}

// MAX and values outside the enum share the name "MAX". Operations that take the level as passed
// therefore use a separate key for MAX instead of the stored level's.
std::string GameSaveDataTournament::TournamentTypeName(TournamentType _type) {
  switch (_type) {
    case Type::PREFECTURAL_COMPE: return "PREFECTURAL_COMPE";
    case Type::REGIONAL_COMPE: return "REGIONAL_COMPE";
    case Type::NATIONAL_COMPE: return "NATIONAL_COMPE";
    case Type::MAX: break;
  }
  return "MAX";
}

// Uses its arguments as they are, so MAX and -1 must be replaced beforehand. PREFECTURAL_COMPE,
// round 1, match 0 gives "TOURNAMENT_BATTLE_RESULT_PREFECTURAL_COMPE_1_0".
std::string GameSaveDataTournament::BattleResultKey(TournamentType _type, int _battleNum, int _battleNo) {
  return Key(TOURNAMENT_BATTLE_RESULT, _type) + "_" + std::to_string(_battleNum) + "_" + std::to_string(_battleNo);
}

// ---- Day and level ----

void GameSaveDataTournament::SetTournamentOpenDay(engine::DateTime _day, bool _save) {
  // tournamentOpenDay and dayData keep their old values until GetTournamentOpenDay is called next.
  Store().SetString(TOURNAMENT_OPEN_DAY, _day.ToYmdText());
  Flush(_save);
}

// Besides returning the day, each call refreshes tournamentOpenDay and dayData, and so does every
// check built on the elapsed days.
engine::DateTime GameSaveDataTournament::GetTournamentOpenDay() {
  std::string text = Store().GetString(TOURNAMENT_OPEN_DAY, OPEN_DAY_DEFAULT);
  dayData.clear();
  std::size_t start = 0;
  // Takes one piece per pass and stops after the one with no slash behind it, so the last piece is
  // kept too. "1/1/1" gives three pieces, and a text without a slash gives one.
  for (std::size_t slash = text.find('/'); ; slash = text.find('/', start)) {
    dayData.push_back(text.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  std::optional<engine::DateTime> day = engine::DateTime::ParseYmd(text);
  // An unreadable text is logged and replaced by the default DateTime, while dayData still holds
  // the pieces of the text that failed.
  if (!day) engine::Log::Write(kLogTag, "開催日が読めません: " + text);
  tournamentOpenDay = day.value_or(engine::DateTime());
  return tournamentOpenDay;
}

// The default day lies so far back that, with a present-day clock, the elapsed days are far above
// 2 and CheckStartTournamentOpenDay returns true.
void GameSaveDataTournament::ResetTournamentOpenDay(bool _save) {
  Store().SetString(TOURNAMENT_OPEN_DAY, OPEN_DAY_DEFAULT);
  Flush(_save);
}

int GameSaveDataTournament::CheckTournamentOpenElapsedDay(engine::DateTime _day) {
  return (_day - GetTournamentOpenDay()).Days();
}

// Elapsed days 0, 1 and 2 belong to the three levels of the running tournament; from day 3 on a
// new one may start.
bool GameSaveDataTournament::CheckStartTournamentOpenDay(engine::DateTime _day) {
  return CheckTournamentOpenElapsedDay(_day) > 2;
}

// Level n belongs to elapsed day n. With the regional level (1) stored, day 1 gives false and day
// 2 gives true.
bool GameSaveDataTournament::CheckNextTournamentOpenDay(engine::DateTime _day) {
  return CheckTournamentOpenElapsedDay(_day) > static_cast<int>(GetNowTournamentType());
}

// Counts down to day 3: day 0 gives 3, day 2 gives 1 and day 3 gives 0. Later days give negative
// numbers, since nothing is clamped.
int GameSaveDataTournament::CheckNextTournamentOpenDays(engine::DateTime _day) {
  return 3 - CheckTournamentOpenElapsedDay(_day);
}

// A stored number outside 0 to 2 reads as the first level, so MAX is never returned. Level depends
// on this to turn MAX into a real level.
GameSaveDataTournament::TournamentType GameSaveDataTournament::GetNowTournamentType() {
  int level = Store().GetInt(TOURNAMENT_TYPE, 0);
  if (level < 0 || level >= TOURNAMENT_TYPE_NUM) return Type::PREFECTURAL_COMPE;
  return static_cast<Type>(level);
}

bool GameSaveDataTournament::CheckNowTournamentType(TournamentType _type) { return GetNowTournamentType() == _type; }

// MAX is replaced before writing, so calling this with the default rewrites the level already in
// force.
void GameSaveDataTournament::SetNowTournamentType(TournamentType _type, bool _save) {
  Store().SetInt(TOURNAMENT_TYPE, static_cast<int>(Level(_type)));
  Flush(_save);
}

// MAX is stored unchanged here and means that no level is waiting for opponents.
void GameSaveDataTournament::SetTournamentNeedOpponentData(TournamentType _type, bool _save) {
  Store().SetInt(TOURNAMENT_NEED_OPPONENT_DATA, static_cast<int>(_type));
  Flush(_save);
}

GameSaveDataTournament::TournamentType GameSaveDataTournament::GetTournamentNeedOpponentData() {
  int level = Store().GetInt(TOURNAMENT_NEED_OPPONENT_DATA, static_cast<int>(Type::MAX));
  // The bound is > and not >= because 3, the value of MAX, is a valid entry for this key.
  if (level < 0 || level > TOURNAMENT_TYPE_NUM) return Type::MAX;
  return static_cast<Type>(level);
}

bool GameSaveDataTournament::CheckTournamentNeedOpponentData(TournamentType _type) {
  return GetTournamentNeedOpponentData() == _type;
}

// Compares the elapsed day d with the stored level l, which belongs to day l. It only reads and
// reports; moving to the returned level and preparing its opponents is left to the caller. For
// example, at l = 0 and d = 1, a school that takes part, has not lost and whose decided final has
// been shown gets REGIONAL_COMPE.
GameSaveDataTournament::TournamentType GameSaveDataTournament::CheckNeedTournamentOpponent(engine::DateTime _time) {
  const int d = CheckTournamentOpenElapsedDay(_time);
  const Type level = GetNowTournamentType();
  const int l = static_cast<int>(level);
  const bool pt = IsTournamentPt();
  const bool lose = IsTournamentLose();
  // Round 2 has the single match 0, so this looks at the final of the stored level. Results 0 and
  // 1 name a winning bench, whereas -1 is unplayed and 2 is a draw.
  const bool finalDecided = CalcManager::CheckRange(GetTournamentBattleResult(2, 0, Type::MAX), 0, 1, true);
  const Type next = static_cast<Type>(l + 1);  // past the national level: MAX, nothing to prepare
  if (d < l) return Type::MAX;  // a clock behind the level's day changes nothing
  if (d == l) {
    // On the level's own day, only a school that is not taking part, with the first level's
    // opponents not yet loaded, goes on to the new tournament at the end.
    if (pt || IsLoadTournamentOpponent(Type::PREFECTURAL_COMPE)) return Type::MAX;
  } else {
    // A school still in the running keeps its bracket until the final is decided, however many
    // days have passed.
    if (pt && !lose && !finalDecided) return Type::MAX;
    // A decided final must also have its battled flag set before anything moves on. This holds for
    // a participating school that has lost as well.
    if (pt && finalDecided && !IsTournamentBattled(2, 0, Type::MAX)) return Type::MAX;
    // A school that never entered is not promoted on the next day: a new cycle opens.
    if (!pt && !lose) return Type::PREFECTURAL_COMPE;
    // Whoever gets here has either lost or finished the final. Until day 2 a losing school waits;
    // from day 3 it drops through to a new first level.
    if (d <= 2) {
      if (lose) {
        engine::Log::Write(kLogTag, "敗退しているかを判断");
        return Type::MAX;
      }
      engine::Log::Write(kLogTag, "次の大会へ進める");
      return next;
    }
    // A school that missed days is still promoted by one level only: l = 1 on day 4 gives
    // NATIONAL_COMPE. At l = 2, next is MAX.
    if (pt && !lose) {
      engine::Log::Write(kLogTag, "参加中かつ敗退していない場合");
      return next;
    }
  }
  engine::Log::Write(kLogTag, "新しい大会へ進める");
  return Type::PREFECTURAL_COMPE;
}

// ---- Taking part, slot and round ----

void GameSaveDataTournament::SetTournamentPt(bool _pt, bool _save) {
  Store().SetInt(TOURNAMENT_PT, _pt ? 1 : 0);
  Flush(_save);
}

bool GameSaveDataTournament::IsTournamentPt() { return Store().GetInt(TOURNAMENT_PT, 0) == 1; }

void GameSaveDataTournament::SetTournamentLose(bool _lose, bool _save) {
  Store().SetInt(TOURNAMENT_LOSE, _lose ? 1 : 0);
  Flush(_save);
}

bool GameSaveDataTournament::IsTournamentLose() { return Store().GetInt(TOURNAMENT_LOSE, 0) == 1; }

// The slot is kept per level, so the own school can stand at a different place in each bracket.
void GameSaveDataTournament::SetTournamentPtNo(int _no, TournamentType _type, bool _save) {
  Store().SetInt(Key(TOURNAMENT_PT_NO, Level(_type)), _no);
  Flush(_save);
}

int GameSaveDataTournament::GetTournamentPtNo(TournamentType _type) {
  return Store().GetInt(Key(TOURNAMENT_PT_NO, Level(_type)), 0);
}

void GameSaveDataTournament::SetTournamentBattleNum(int _battleNum, TournamentType _type, bool _save) {
  Store().SetInt(Key(TOURNAMENT_BATTLE_NUM_KEY, Level(_type)), _battleNum);
  Flush(_save);
}

int GameSaveDataTournament::GetTournamentBattleNum(TournamentType _type) {
  return Store().GetInt(Key(TOURNAMENT_BATTLE_NUM_KEY, Level(_type)), 0);
}

void GameSaveDataTournament::AddTournamentBattleNum(TournamentType _type, int _addBattleNum, bool _save) {
  // Nothing stops the count at the last round. Adding 1 to round 2 stores 3, a round for which
  // ConvertPtNoToBattleNo returns -1.
  SetTournamentBattleNum(ClampedSum(GetTournamentBattleNum(_type), _addBattleNum), _type, _save);
}

void GameSaveDataTournament::SetLoadTournamentOpponent(bool _load, TournamentType _type, bool _save) {
  Store().SetInt(Key(TOURNAMENT_LOAD_OPPONENT, Level(_type)), _load ? 1 : 0);
  Flush(_save);
}

bool GameSaveDataTournament::IsLoadTournamentOpponent(TournamentType _type) {
  return Store().GetInt(Key(TOURNAMENT_LOAD_OPPONENT, Level(_type)), 0) == 1;
}

// Each round halves the field, so the match number is the slot without its lowest round + 1 bits.
// Slot 6 plays match 3 in round 0, match 1 in round 1 and match 0 in round 2.
int GameSaveDataTournament::ConvertPtNoToBattleNo(int _ptNo, int _battleNum, TournamentType _type) {
  Type level = Level(_type);
  if (_battleNum == -1) _battleNum = GetTournamentBattleNum(level);
  if (_ptNo == -1) _ptNo = GetTournamentPtNo(level);
  // Checked before the shift, because shifting by a negative or too large count is undefined. A
  // result of -1 means there is no such match.
  if (_battleNum < 0 || _battleNum >= TOURNAMENT_BATTLE_NUM) return -1;
  return _ptNo >> (_battleNum + 1);
}

// The bit just below those that form the match number picks the side. Slot 6 sits on bench 0 in
// round 0 and on bench 1 in rounds 1 and 2. A round outside 0 to 2 gives 0, which looks the same
// as a real bench 0.
int GameSaveDataTournament::ConvertPtNoToBenchNo(int _ptNo, int _battleNum, TournamentType _type) {
  Type level = Level(_type);
  if (_battleNum == -1) _battleNum = GetTournamentBattleNum(level);
  if (_ptNo == -1) _ptNo = GetTournamentPtNo(level);
  if (_battleNum < 0 || _battleNum >= TOURNAMENT_BATTLE_NUM) return 0;
  return (_ptNo >> _battleNum) % 2;
}

// ---- Match results ----

void GameSaveDataTournament::SetTournamentBattleResult(int _myPoint, int _OpponentPoint, int _battleNum,
                                                       int _battleNo, TournamentType _type, bool _playerResult,
                                                       bool _save) {
  Match m = Resolve(_battleNum, _battleNo, _type);
  // With _playerResult set, _myPoint belongs to the own school and the pair is put in bench order.
  // A 2 to 1 win from slot 1 in round 0 is on bench 1 and is stored as "1,2". Without it, the two
  // points must already be in bench order.
  if (_playerResult) {
    int bench = ConvertPtNoToBenchNo(-1, m.battleNum, m.type);
    int first = bench == 1 ? _OpponentPoint : _myPoint;
    int second = bench == 1 ? _myPoint : _OpponentPoint;
    WriteResult(m, first, second);
    engine::Log::Write(kLogTag, std::to_string(m.battleNum) + "回戦：第" + std::to_string(m.battleNo) + "試合");
    engine::Log::Write(kLogTag, "ベンチ番号：" + std::to_string(bench));
    engine::Log::Write(kLogTag, "得点：" + std::to_string(first) + "," + std::to_string(second));
  } else {
    WriteResult(m, _myPoint, _OpponentPoint);
  }
  Flush(_save);
}

void GameSaveDataTournament::TournamentRetire(int _battleNum, int _battleNo, TournamentType _type,
                                              bool _playerResult, bool /*_save*/) {
  Match m = Resolve(_battleNum, _battleNo, _type);
  // Without _playerResult, the side on bench 0 is the one that forfeits.
  bool ownOnBench1 = _playerResult && ConvertPtNoToBenchNo(-1, m.battleNum, m.type) == 1;
  if (ownOnBench1) {
    // Since -1 is greater than -2, GetTournamentBattleResult names the other bench as winner
    // through its ordinary comparison and needs no special case for forfeits.
    WriteResult(m, -1, -2);
  } else {
    WriteResult(m, -2, -1);
  }
  Flush(true);
}

int GameSaveDataTournament::GetTournamentResultPoint(int _playerNo, int _battleNum, int _battleNo,
                                                     TournamentType _type) {
  auto result = ReadResult(Resolve(_battleNum, _battleNo, _type));
  // The winner of a forfeit also holds -1, so use GetTournamentBattleResult to tell whether a
  // match has been played.
  if (!result || _playerNo < 0 || _playerNo > 1) return -1;
  return _playerNo == 0 ? result->first : result->second;
}

int GameSaveDataTournament::GetTournamentBattleResult(int _battleNum, int _battleNo, TournamentType _type) {
  auto result = ReadResult(Resolve(_battleNum, _battleNo, _type));
  if (!result) return -1;
  // Draws leave here, so the comparison below only separates bench 1 ahead ("1,2" gives 1) from
  // bench 0 ahead ("2,1" gives 0).
  if (result->first == result->second) return 2;
  return result->first <= result->second ? 1 : 0;
}

// The round is taken as passed, so -1 does not mean the current round here. The same number of
// match keys is overwritten for every round, which covers more than the four matches of round 0.
void GameSaveDataTournament::ResetTournamentBattleResult(int _battleNum, TournamentType _type, bool _save) {
  Type level = Level(_type);
  for (int k = 0; k < RESULT_RESET_MATCH_NUM; ++k) {
    Store().SetString(BattleResultKey(level, _battleNum, k), NONE_DATA);
  }
  Flush(_save);
}

// Chosen when the first argument is a TournamentType, since an enum class does not convert to int.
// The rounds are cleared without flushing, so at most one save follows.
void GameSaveDataTournament::ResetTournamentBattleResult(TournamentType _type, bool _save) {
  for (int round = 0; round < TOURNAMENT_BATTLE_NUM; ++round) ResetTournamentBattleResult(round, _type, false);
  Flush(_save);
}

void GameSaveDataTournament::SetTournamentBattled(bool _battled, int _battleNum, int _battleNo, TournamentType _type,
                                                  bool _save) {
  Store().SetInt(BattledKey(Resolve(_battleNum, _battleNo, _type)), _battled ? 1 : 0);
  Flush(_save);
}

bool GameSaveDataTournament::IsTournamentBattled(int _battleNum, int _battleNo, TournamentType _type) {
  return Store().GetInt(BattledKey(Resolve(_battleNum, _battleNo, _type)), 0) == 1;
}

void GameSaveDataTournament::ResetTournamentBattled(int _battleNum, TournamentType _type, bool _save) {
  Type level = Level(_type);
  if (_battleNum == -1) _battleNum = GetTournamentBattleNum(level);
  // Gives 4, 2 and 1 matches for rounds 0, 1 and 2, a formula that fits only a bracket of three
  // rounds. The test for a negative round also prevents a division by zero at -1.
  const int matches = _battleNum < 0 ? 0 : 4 / (_battleNum + 1);
  for (int k = 0; k < matches; ++k) SetTournamentBattled(false, _battleNum, k, level, false);
  Flush(_save);
}

// ---- Championships and streaks ----

void GameSaveDataTournament::SetTournamentVictoryNum(int _num, TournamentType _type, bool _save) {
  Store().SetInt(Key(TOURNAMENT_VICTORY_NUM, _type), _num);
  Flush(_save);
}

int GameSaveDataTournament::GetTournamentVictoryNum(TournamentType _type) {
  return Store().GetInt(Key(TOURNAMENT_VICTORY_NUM, _type), 0);
}

void GameSaveDataTournament::AddTournamentVictoryNum(int _num, TournamentType _type, bool _save) {
  SetTournamentVictoryNum(ClampedSum(GetTournamentVictoryNum(_type), _num), _type, _save);
}

void GameSaveDataTournament::SetTournamentContinuityVictoryNum(int _num, TournamentType _type, bool _save) {
  Store().SetInt(Key(TOURNAMENT_CONTINUITY_VICTORY_NUM, _type), _num);
  // The best streak only rises here: with a best of 4, a streak of 5 raises it and a later 0
  // leaves it at 5. It is written before the flush, so one save covers both values.
  if (GetTournamentContinuityVictoryBestNum(_type) < _num) SetTournamentContinuityVictoryBestNum(_num, _type);
  Flush(_save);
}

// Goes through the setter so that a longer streak also updates the best one.
void GameSaveDataTournament::AddTournamentContinuityVictoryNum(int _num, TournamentType _type, bool _save) {
  SetTournamentContinuityVictoryNum(ClampedSum(GetTournamentContinuityVictoryNum(_type), _num), _type, _save);
}

int GameSaveDataTournament::GetTournamentContinuityVictoryNum(TournamentType _type) {
  return Store().GetInt(Key(TOURNAMENT_CONTINUITY_VICTORY_NUM, _type), 0);
}

// Leaves the best streak alone and does not flush, so the zero is saved with the next flush.
void GameSaveDataTournament::ResetTournamentContinuityVictoryNum(TournamentType _type) {
  Store().SetInt(Key(TOURNAMENT_CONTINUITY_VICTORY_NUM, _type), 0);
}

int GameSaveDataTournament::GetTournamentContinuityVictoryBestNum(TournamentType _type) {
  return Store().GetInt(Key(TOURNAMENT_CONTINUITY_VICTORY_NUM_BEST, _type), 0);
}

// Overwrites without comparing, even with a lower number, and does not flush. The check for a new
// best is in SetTournamentContinuityVictoryNum.
void GameSaveDataTournament::SetTournamentContinuityVictoryBestNum(int _num, TournamentType _type) {
  Store().SetInt(Key(TOURNAMENT_CONTINUITY_VICTORY_NUM_BEST, _type), _num);
}

// ---- Resetting ----

void GameSaveDataTournament::ResetTournamentData(TournamentType _type) {
  if (_type == Type::REGIONAL_COMPE || _type == Type::NATIONAL_COMPE) {
    ResetLevelBracket(_type);
    // Steps down from the stored level, not from the one passed: with NATIONAL_COMPE stored, the
    // result is REGIONAL_COMPE. The max stops at the first level. The open day and participation
    // stay as they are.
    int below = std::max(static_cast<int>(GetNowTournamentType()) - 1, 0);
    SetNowTournamentType(static_cast<Type>(below), false);
  } else {
    ResetTournamentOpenDay(false);
    SetTournamentPt(false, false);
    // Frees every school from tournament use, so that the next draw of opponents starts from the
    // full set.
    for (int school = 0; school < SchoolData::SCHOOL_NUM; ++school) {
      SchoolData::SetIsUseTournament(school, false, SchoolData::DataType::OWN);
    }
    SetNowTournamentType(Type::PREFECTURAL_COMPE, false);
    for (int level = 0; level < TOURNAMENT_TYPE_NUM; ++level) ResetLevelBracket(static_cast<Type>(level));
  }
  SetTournamentLose(false, false);
  // The steps above, apart from the school flags, pass false, so this one save writes the reset
  // out together.
  Store().Save();
}
