/*
 * Reads and writes the game's saved settings, owned counts and points through the preference
 * store, and keeps the next match's choices and the use counts in static memory. A stored value
 * passes through three steps: a helper builds its key from a prefix and numbers, the store reads
 * or writes it, and Flush saves the store if the caller asked for it. Getter and setter must build
 * the same key, since nothing else ties them together. Match-setting indexes are stored unchecked
 * and tested against their table when read, while increments of owned counts and points are
 * clamped before they are written.
 */
#include "data/save/GameSaveData.h"

#include <algorithm>
#include <cstdint>

#include "data/catalogue/CatalogueQueries.h"
#include "data/save/ClampedSum.h"
#include "data/school/SchoolData.h"
#include "engine/core/Log.h"
#include "engine/prefs/PreferenceStore.h"

namespace {

constexpr std::string_view kLogTag = "GameSaveData";

// These strings are the names under which values already sit in players' saves. Changing one makes
// the old value unreachable, and its getter falls back to the default.
constexpr std::string_view PREF_POINT_SETTING = "PREF_POINT_SETTING";
constexpr std::string_view PREF_SET_SETTING = "PREF_SET_SETTING";
constexpr std::string_view PREF_SELECT_AREA = "PREF_SELECT_AREA";
constexpr std::string_view SELECT_BALL_NO = "SELECT_BALL_NO";
constexpr std::string_view SELECT_ITEM_NO = "SELECT_ITEM_NO";
constexpr std::string_view SELECT_UNIFORM_NO = "SELECT_UNIFORM_NO";
constexpr std::string_view SELECT_FORMATION_NO = "SELECT_FORMATION_NO";
constexpr std::string_view SELECT_TEAM_STATUS = "SELECT_TEAM_STATUS";
constexpr std::string_view CONTROL_ASSIST = "CONTROL_ASSIST";
constexpr std::string_view MAIN_GAME_TUTORIAL = "MAIN_GAME_TUTORIAL";
constexpr std::string_view NETWORK_BATTLE_RESULT = "NETWORK_BATTLE_RESULT";
constexpr std::string_view RECORD_SCORE = "RECORD_SCORE";
constexpr std::string_view SELECT_CHARACTER = "SELECT_CHARACTER";
// Ends in an underscore of its own, unlike the other prefixes, because Key puts nothing between
// prefix and number.
constexpr std::string_view PLAYERS_NAME = "PLAYERS_NAME_";
constexpr std::string_view SINGLE_SUSPEND_DATA = "SINGLE_SUSPEND_DATA";
constexpr std::string_view SINGLE_SUSPEND_AREA_OBJ = "SINGLE_SUSPEND_AREA_OBJ";
// The four keys from here on hold owned counts, not flags: a count above 0 means unlocked.
constexpr std::string_view IS_UNIFORM_UNLOCK = "IS_UNIFORM_UNLOCK";
constexpr std::string_view IS_FORMATION_UNLOCK = "IS_FORMATION_UNLOCK";
constexpr std::string_view IS_ITEM_UNLOCK = "IS_ITEM_UNLOCK";
constexpr std::string_view IS_CLUB_UNLOCK = "IS_CLUB_UNLOCK";
constexpr std::string_view HAVE_POINT = "HAVE_POINT";
constexpr std::string_view PREF_TEAM_STATUS_POINT = "PREF_TEAM_STATUS_POINT";

constexpr int BALL_NO_DEFAULT = 2;
constexpr int TEAM_STATUS_POINT_MAX = GameDataParams::TEAM_STATUS_POINT_MAX;
constexpr int ITEM_HAVE_NUM_MAX = GameDataParams::ITEM_HAVE_NUM_MAX;
constexpr int BAT_HAVE_NUM_MAX = GameDataParams::BAT_HAVE_NUM_MAX;
constexpr int MAX_HAVE_POINT = GameDataParams::MAX_HAVE_POINT;

// Asks for the current store on each use instead of keeping a reference, so no caller holds on to
// an earlier one.
engine::PreferenceStore& Store() { return engine::PreferenceStore::Current(); }

// Passing false lets a caller make several changes and pay for a single save with the last one.
void Flush(bool save) {
  if (save) Store().Save();
}

// Joins without a separator: SELECT_BALL_NO and 2 give "SELECT_BALL_NO2". A second number needs
// its own separator or a fixed width to stay unambiguous.
std::string Key(std::string_view prefix, int number) { return std::string(prefix) + std::to_string(number); }

// The player suffix: nothing for player -1.
std::string PlayerKey(std::string_view prefix, int playerNo) {
  // Just -1 drops the suffix; another negative number would be appended with its sign.
  return playerNo == -1 ? std::string(prefix) : Key(prefix, playerNo);
}

// Replaces NONE with the mode selected at the time of the call, so the same default argument can
// reach different keys before and after a mode change.
int ModeNumber(GameSaveData::MainGameMode mode) {
  if (mode == GameSaveData::MainGameMode::NONE) mode = GameSaveData::selectMainGameMode;
  return static_cast<int>(mode);
}

// Limits the top only; the lower bound merely stops wrap-around. With max 4, 3 + 5 gives 4, while
// 1 + -3 gives -2.
int CappedSum(int value, int amount, int max) {
  return ClampedSum(value, amount, INT32_MIN, max);
}

// A stored table index outside its table reads as the first entry.
template <std::size_t N>
int TableIndex(std::string_view key) {
  // N is the table's size, fixed at compile time. For a table of 5, a stored 5 or -1 is logged and
  // read as 0; the bad value stays in the store, so it is logged again at the next read.
  int index = Store().GetInt(key, 0);
  if (index < 0 || index >= static_cast<int>(N)) {
    engine::Log::Write(kLogTag, std::string(key) + "の値が範囲外:" + std::to_string(index));
    return 0;
  }
  return index;
}

// Adds one use at the index, growing the row when needed. A row of 2 given index 5 grows to 6:
// slots 2 to 4 are 0 and slot 5 becomes 1.
void AddAt(std::vector<int>& row, int index) {
  if (index < 0) {
    engine::Log::Write(kLogTag, "使用数の番号が範囲外:" + std::to_string(index));
    return;
  }
  if (static_cast<std::size_t>(index) >= row.size()) row.resize(static_cast<std::size_t>(index) + 1, 0);
  ++row[static_cast<std::size_t>(index)];
}

// Rows grow separately and can differ in length, so a row too short for the index counts as 0
// rather than being read past its end.
int ColumnSum(const std::array<std::vector<int>, SchoolData::SCHOOL_NUM>& grid, int index) {
  int sum = 0;
  for (const std::vector<int>& row : grid) {
    if (index >= 0 && static_cast<std::size_t>(index) < row.size()) sum += row[static_cast<std::size_t>(index)];
  }
  return sum;
}

void WidenGrid(std::array<std::vector<int>, SchoolData::SCHOOL_NUM>& grid, int columns) {
  for (std::vector<int>& row : grid) {
    // Grows rows and never shrinks them, so counts beyond the column number survive. The max keeps
    // a negative column number from turning into a huge unsigned size: it compares as 0 and no
    // resize follows.
    if (row.size() < static_cast<std::size_t>(std::max(columns, 0))) row.resize(static_cast<std::size_t>(columns), 0);
  }
}

// Guards the methods that write use counts; the caller must return on false, before it indexes an
// array by school.
bool ValidSchool(int schoolNo) {
  if (schoolNo >= 0 && schoolNo < SchoolData::SCHOOL_NUM) return true;
  engine::Log::Write(kLogTag, "学校番号が範囲外:" + std::to_string(schoolNo));
  return false;
}

// Bat 3 in COLOR_1 gives "IS_CLUB_UNLOCK3_COLOR_1". The colour's name is part of the saved key, so
// the strings in BatColorName must stay as they are.
std::string BatKey(int no, GameSaveData::BAT_COLOR_TYPE color) {
  return Key(IS_CLUB_UNLOCK, no) + "_" + GameSaveData::BatColorName(color);
}

// The starting stock while nothing is stored: 20 of bat 0 and 16 of bat 1, both in COLOR_0 alone.
// Once a count is stored, even 0, this default no longer applies.
int BatDefault(int no, GameSaveData::BAT_COLOR_TYPE color) {
  if (color != GameSaveData::BAT_COLOR_TYPE::COLOR_0) return 0;
  if (no == 0) return 20;
  if (no == 1) return 16;
  return 0;
}

}  // namespace

void GameSaveData::Start() {
  // The four callbacks query the catalogue and the store when they are called, so the pickers see
  // counts changed after start-up. The bat callback passes an int colour and so uses the overload
  // that answers 0 for a colour out of range.
  GameDataParams::SetCpuPickSource({
      [] { return CatalogueQueries::ItemNum(); },
      [](int no) { return IsUnlockItem(no); },
      [] { return CatalogueQueries::BatNum(); },
      [](int no, int color) { return GetBatHaveNum(no, color) > 0; },
  });
}

// Repeats the initial values from the class definition; a new in-memory member must be added in
// both places or it survives the reset. Stored keys are not touched.
void GameSaveData::ResetMemory() {
  selectMainGameMode = MainGameMode::SINGLE;
  isEditSchoolData = false;
  schoolEditSelectUniformNo = 0;
  schoolEditSelectFormationNo = 0;
  schoolEditSelectItemNo = 0;
  schoolEditSelectTeamStatus = {};
  schoolEditSelectCharaData = {};
  uniformSelectPlayrNo = 0;
  formationSelectPlayrNo = 0;
  teamStatusSelectPlayrNo = 0;
  isVsCpu = true;
  isFirstPlayerFirstAttack = true;
  cpuStrength = GameDataParams::AiStrength::WEAK;
  cpuTacticsType = GameDataParams::AiTacticsType::BALANCE;
  selectMatchTimeNum = 1;
  selectChallengeAreaNo = 0;
  selectChallengeStageNo = 0;
  // Empties the lists themselves, while the Reset...UseNumList methods keep their lengths and only
  // zero the counts.
  itemUseNumList = {};
  batUseNumList = {};
  uniformUseNumList = {};
  formationUseNumList = {};
}

// ---- Game mode and match choices ----

void GameSaveData::SetCpuStrength(int _no, bool _save) {
  // Takes NOOB and VERY_STRONG as the ends of the range, both allowed. A number outside is logged
  // and the previous strength stays.
  if (_no < static_cast<int>(GameDataParams::AiStrength::NOOB) ||
      _no > static_cast<int>(GameDataParams::AiStrength::VERY_STRONG)) {
    engine::Log::Write(kLogTag, "CPUの強さが範囲外:" + std::to_string(_no));
    return;
  }
  SetCpuStrength(static_cast<GameDataParams::AiStrength>(_no), _save);
}

void GameSaveData::SetCpuStrength(GameDataParams::AiStrength _strength, bool _save) {
  // The strength lives in memory only and has no key; the flush saves whatever other setters have
  // left pending in the store.
  cpuStrength = _strength;
  Flush(_save);
}

void GameSaveData::SetCpuTacticsType(int _tacticsType) {
  // MAX is the number of tactics, not a tactic, so it is refused along with anything above it.
  if (_tacticsType < 0 || _tacticsType >= static_cast<int>(GameDataParams::AiTacticsType::MAX)) {
    engine::Log::Write(kLogTag, "CPUの作戦が範囲外:" + std::to_string(_tacticsType));
    return;
  }
  cpuTacticsType = static_cast<GameDataParams::AiTacticsType>(_tacticsType);
}

int GameSaveData::GetSelectMatchTimeNum(bool _indexConvert) {
  // True returns the index exactly as it was set, unclamped; false returns the table's entry for
  // it.
  if (_indexConvert) return selectMatchTimeNum;
  // The setter accepts any index, so it is limited here. Too large an index gives the last entry
  // and a negative one the first, unlike TableIndex, which gives the first for both.
  int index = std::clamp(selectMatchTimeNum, 0, static_cast<int>(GameDataParams::PLAY_MATCH_TIME.size()) - 1);
  return GameDataParams::PLAY_MATCH_TIME[static_cast<std::size_t>(index)];
}

void GameSaveData::SetSchoolEditTeamStatus(std::span<const int> _no) {
  // A span shorter than the array replaces just the leading values; the rest keep what an earlier
  // call left there.
  std::size_t n = std::min(_no.size(), schoolEditSelectTeamStatus.size());
  std::copy_n(_no.begin(), n, schoolEditSelectTeamStatus.begin());
}

void GameSaveData::SetSchoolEditSelectCharaData(
    std::span<const std::shared_ptr<SchoolData::CharacterData>> _charaData) {
  // With fewer players than slots, the later slots go on holding, and keeping alive, the players
  // set before.
  std::size_t n = std::min(_charaData.size(), schoolEditSelectCharaData.size());
  std::copy_n(_charaData.begin(), n, schoolEditSelectCharaData.begin());
}

// ---- Per-mode match settings ----

void GameSaveData::SetSelectPointIndex(int _selectPointIndex, MainGameMode gameMode) {
  // Has no _save parameter and does not flush: the index can be read back at once, but saving it
  // is left to a later flush. It is not checked here; GetSelectPointNum does that on reading.
  Store().SetInt(Key(PREF_POINT_SETTING, ModeNumber(gameMode)), _selectPointIndex);
  engine::Log::Write(kLogTag, "ポイントインデックス保存:" + std::to_string(_selectPointIndex));
}

int GameSaveData::GetSelectPointNum(bool _indexConvert, MainGameMode gameMode) {
  int index = TableIndex<GameDataParams::PLAY_POINT.size()>(Key(PREF_POINT_SETTING, ModeNumber(gameMode)));
  // Despite the flag's name, true returns the raw index, for a menu position for instance, and
  // false the number of points behind it.
  if (_indexConvert) {
    engine::Log::Write(kLogTag, "ポイントインデックス取得:" + std::to_string(index));
    return index;
  }
  int points = GameDataParams::PLAY_POINT[static_cast<std::size_t>(index)];
  engine::Log::Write(kLogTag, "ポイント数取得:" + std::to_string(points));
  return points;
}

void GameSaveData::SetSelectSetNumIndex(int _selectSetNum, MainGameMode gameMode) {
  // Like the point index, stored without a flush and checked only when GetSelectSetNum reads it.
  Store().SetInt(Key(PREF_SET_SETTING, ModeNumber(gameMode)), _selectSetNum);
  engine::Log::Write(kLogTag, "セットインデックス保存:" + std::to_string(_selectSetNum));
}

int GameSaveData::GetSelectSetNum(bool _indexConvert, MainGameMode gameMode) {
  int index = TableIndex<GameDataParams::PLAY_SET_NUM.size()>(Key(PREF_SET_SETTING, ModeNumber(gameMode)));
  if (_indexConvert) {
    engine::Log::Write(kLogTag, "セットインデックス取得:" + std::to_string(index));
    return index;
  }
  int sets = GameDataParams::PLAY_SET_NUM[static_cast<std::size_t>(index)];
  engine::Log::Write(kLogTag, "セット数取得:" + std::to_string(sets));
  return sets;
}

int GameSaveData::GetSelectArea(MainGameMode gameMode) {
  // No table is at hand to check against, so the stored area comes back as it is.
  return Store().GetInt(Key(PREF_SELECT_AREA, ModeNumber(gameMode)), 0);
}

void GameSaveData::SetSelectArea(int _areaNo, MainGameMode gameMode, bool _save) {
  Store().SetInt(Key(PREF_SELECT_AREA, ModeNumber(gameMode)), _areaNo);
  Flush(_save);
}

void GameSaveData::SetSelectBallNo(int _no, int _gameMode, bool _save) {
  Store().SetInt(Key(SELECT_BALL_NO, _gameMode), _no);
  Flush(_save);
}

int GameSaveData::GetSelectBallNo(int _gameMode) { return Store().GetInt(Key(SELECT_BALL_NO, _gameMode), BALL_NO_DEFAULT); }

float GameSaveData::GetSelectBallSpeedMag(int _gameMode) {
  int speedType = CatalogueQueries::BallSpeedType(GetSelectBallNo(_gameMode));
  // The catalogue's answer is checked before it indexes the table; anything outside falls back to
  // the NORMAL speed.
  if (speedType < 0 || speedType >= static_cast<int>(GameDataParams::BALL_SPEED_TABLE.size())) {
    speedType = static_cast<int>(GameDataParams::BallSpeedType::NORMAL);
  }
  return GameDataParams::BALL_SPEED_TABLE[static_cast<std::size_t>(speedType)];
}

// ---- Per-player selections ----

void GameSaveData::SetSelectItemNo(int _no, int _playerNo, bool _save) {
  Store().SetInt(PlayerKey(SELECT_ITEM_NO, _playerNo), _no);
  Flush(_save);
}
int GameSaveData::GetSelectItemNo(int _playerNo) { return Store().GetInt(PlayerKey(SELECT_ITEM_NO, _playerNo), 0); }

void GameSaveData::SetSelectUniformNo(int _no, int _playerNo, bool _save) {
  Store().SetInt(PlayerKey(SELECT_UNIFORM_NO, _playerNo), _no);
  Flush(_save);
}
int GameSaveData::GetSelectUniformNo(int _playerNo) {
  return Store().GetInt(PlayerKey(SELECT_UNIFORM_NO, _playerNo), 0);
}

void GameSaveData::SetSelectFormationNo(int _no, int _playerNo, bool _save) {
  Store().SetInt(PlayerKey(SELECT_FORMATION_NO, _playerNo), _no);
  Flush(_save);
}
int GameSaveData::GetSelectFormationNo(int _playerNo) {
  return Store().GetInt(PlayerKey(SELECT_FORMATION_NO, _playerNo), 0);
}

void GameSaveData::SetTeamStatus(std::span<const int> _no, int _playerNo, bool _save) {
  std::size_t n = std::min<std::size_t>(_no.size(), 4);
  for (std::size_t i = 0; i < n; ++i) {
    // The slot comes first and the player second: slot 1 of player 0 is "SELECT_TEAM_STATUS10",
    // and without a player it is "SELECT_TEAM_STATUS1". The slot must stay a single digit, or two
    // pairs could share a key. Slots beyond a short span keep their stored values.
    Store().SetInt(PlayerKey(Key(SELECT_TEAM_STATUS, static_cast<int>(i)), _playerNo), _no[i]);
  }
  Flush(_save);
}

std::array<int, 4> GameSaveData::GetTeamStatus(int _playerNo) {
  std::array<int, 4> values{};
  for (std::size_t i = 0; i < values.size(); ++i) {
    // Must build the key in the same order as SetTeamStatus. Each slot defaults to 0 separately.
    values[i] = Store().GetInt(PlayerKey(Key(SELECT_TEAM_STATUS, static_cast<int>(i)), _playerNo), 0);
  }
  return values;
}

// ---- Use counts ----

void GameSaveData::ResetItemUseNumList() {
  for (ItemUseNumList& record : itemUseNumList) std::fill(record.itemUseNumList.begin(), record.itemUseNumList.end(), 0);
}

// Adds one use of the item, despite its name; it does not replace a list.
void GameSaveData::SetItemUseNumList(int _schoolNo, int _itemNo) {
  if (!ValidSchool(_schoolNo)) return;
  AddAt(itemUseNumList[static_cast<std::size_t>(_schoolNo)].itemUseNumList, _itemNo);
}

GameSaveData::ItemUseNumList& GameSaveData::GetItemUseNumList(int _schoolNo) {
  // Returns the live record, so changes by the caller count. A bad school number is clamped to the
  // nearest row, -1 to row 0, because a reference must refer to something; the writers refuse such
  // a number instead.
  return itemUseNumList[static_cast<std::size_t>(std::clamp(_schoolNo, 0, SchoolData::SCHOOL_NUM - 1))];
}

// Does the work of ColumnSum, which can't take these rows because each vector is wrapped in a
// struct.
int GameSaveData::GetItemUseNum(int _itemNo) {
  int sum = 0;
  for (const ItemUseNumList& record : itemUseNumList) {
    const std::vector<int>& counts = record.itemUseNumList;
    if (_itemNo >= 0 && static_cast<std::size_t>(_itemNo) < counts.size()) sum += counts[static_cast<std::size_t>(_itemNo)];
  }
  return sum;
}

void GameSaveData::ResetUniformUseNumList() {
  for (std::vector<int>& row : uniformUseNumList) std::fill(row.begin(), row.end(), 0);
}

void GameSaveData::AddUniformUseNumList(int _schoolNo, int _uniformNo) {
  if (!ValidSchool(_schoolNo)) return;
  AddAt(uniformUseNumList[static_cast<std::size_t>(_schoolNo)], _uniformNo);
}

std::array<std::vector<int>, SchoolData::SCHOOL_NUM>& GameSaveData::GetUniformUseNumList() {
  // This read can resize the rows, so that a caller may index each one up to the catalogue's
  // count. Iterators or references into a row taken before the call may be invalid after it.
  WidenGrid(uniformUseNumList, CatalogueQueries::UniformNum());
  return uniformUseNumList;
}

// Needs no widening first, since ColumnSum counts missing columns as 0.
int GameSaveData::GetUniformUseNumList(int _uniformNo) { return ColumnSum(uniformUseNumList, _uniformNo); }

void GameSaveData::ResetFormationUseNumList() {
  for (std::vector<int>& row : formationUseNumList) std::fill(row.begin(), row.end(), 0);
}

void GameSaveData::AddFormationUseNumList(int _schoolNo, int _formationNo) {
  if (!ValidSchool(_schoolNo)) return;
  AddAt(formationUseNumList[static_cast<std::size_t>(_schoolNo)], _formationNo);
}

std::array<std::vector<int>, SchoolData::SCHOOL_NUM>& GameSaveData::GetFormationUseNumList() {
  // Widens before returning, with the same effect on references into the rows as the uniform grid.
  WidenGrid(formationUseNumList, CatalogueQueries::FormationNum());
  return formationUseNumList;
}

int GameSaveData::GetFormationUseNumList(int _formationNo) { return ColumnSum(formationUseNumList, _formationNo); }

// ---- Flags and other stored values ----

bool GameSaveData::GetCharaControlAssist() { return Store().GetInt(CONTROL_ASSIST, 1) == 1; }

void GameSaveData::SetCharaControlAssist(bool autoMove) {
  Store().SetInt(CONTROL_ASSIST, autoMove ? 1 : 0);
  Flush(true);
}

// The flag means "done", the reverse of what GetTutorial returns: after SetTutorial(true) the
// store holds 1 and GetTutorial gives false.
void GameSaveData::SetTutorial(bool _flg) {
  Store().SetInt(MAIN_GAME_TUTORIAL, _flg ? 1 : 0);
  Flush(true);
}

bool GameSaveData::GetTutorial() { return Store().GetInt(MAIN_GAME_TUTORIAL, 0) == 0; }

int GameSaveData::GetNetworkResult() { return Store().GetInt(NETWORK_BATTLE_RESULT, 0); }

void GameSaveData::SetNetworkResult(int _playerNo) {
  Store().SetInt(NETWORK_BATTLE_RESULT, _playerNo);
  Flush(true);
}

void GameSaveData::SetRecordScore(int _score, bool _save) {
  Store().SetInt(RECORD_SCORE, _score);
  Flush(_save);
}

// Returns NOT_PLAY_SCORE when nothing is stored, so the number alone can't tell "no record" from a
// stored 0; UpdateRecordScore asks HasKey for that reason.
int GameSaveData::GetRecordScore() { return Store().GetInt(RECORD_SCORE, NOT_PLAY_SCORE); }

// Lower is better. With a record of 72, 70 is stored, while 72 and 75 are refused, so a tie does
// not count as an update. Without the key test, a missing record would read as 0 and a first score
// of 72 would be refused.
bool GameSaveData::UpdateRecordScore(int _score, bool _save) {
  // With no stored score there is no record to beat: the first score becomes the record.
  if (Store().HasKey(RECORD_SCORE) && _score >= GetRecordScore()) return false;
  SetRecordScore(_score, _save);
  return true;
}

void GameSaveData::SetSelectCharacter(CharacterType _type, bool _save) {
  Store().SetInt(SELECT_CHARACTER, static_cast<int>(_type));
  Flush(_save);
}

GameSaveData::CharacterType GameSaveData::GetSelectCharacter() {
  int value = Store().GetInt(SELECT_CHARACTER, 0);
  // Checked before the cast so that callers can switch on the result; RANDOM is the highest valid
  // value.
  if (value < 0 || value > static_cast<int>(CharacterType::RANDOM)) return CharacterType::GIRL;
  return static_cast<CharacterType>(value);
}

void GameSaveData::SetPlayersName(int _teamNo, int _playerNo, std::string_view _name, bool _save) {
  // The underscore between the numbers keeps team 1, player 12 ("PLAYERS_NAME_1_12") apart from
  // team 11, player 2 ("PLAYERS_NAME_11_2").
  Store().SetString(Key(PLAYERS_NAME, _teamNo) + "_" + std::to_string(_playerNo), _name);
  Flush(_save);
}

std::string GameSaveData::GetPlayersName(int _teamNo, int _playerNo) {
  return Store().GetString(Key(PLAYERS_NAME, _teamNo) + "_" + std::to_string(_playerNo), "名無し");
}

std::string GameSaveData::GetSuspendData() { return Store().GetString(SINGLE_SUSPEND_DATA, ""); }

void GameSaveData::SetSuspendData(std::string_view _suspend_data) {
  Store().SetString(SINGLE_SUSPEND_DATA, _suspend_data);
  // Flushes without giving the caller a choice, so the suspended game is saved by the time this
  // returns.
  Flush(true);
}

std::string GameSaveData::GetSuspendAreaObj() { return Store().GetString(SINGLE_SUSPEND_AREA_OBJ, ""); }

void GameSaveData::SetSuspendAreaObj(std::string_view _suspend_area_obj) {
  Store().SetString(SINGLE_SUSPEND_AREA_OBJ, _suspend_area_obj);
  Flush(true);
}

// ---- Owned counts ----

void GameSaveData::SetUniformHaveNum(int _no, int _num, bool _save) {
  // Stores the count as given; the limit of 4 is applied in AddUniformHaveNum only.
  Store().SetInt(Key(IS_UNIFORM_UNLOCK, _no), _num);
  Flush(_save);
}

void GameSaveData::AddUniformHaveNum(int _no, int _num, bool _save) {
  // Starts from the getter, so the default stock counts: uniform 0 with nothing stored reads 4 and
  // stays at 4 after adding 1, while uniform 5 goes from 0 to 1.
  SetUniformHaveNum(_no, CappedSum(GetUniformHaveNum(_no), _num, UNIFORM_HAVE_NUM_MAX), _save);
}

int GameSaveData::GetUniformHaveNum(int _no) {
  // Numbers 0 to 3 are owned from the start at the full count; others begin locked.
  return Store().GetInt(Key(IS_UNIFORM_UNLOCK, _no), _no >= 0 && _no < 4 ? DEFAULT_HAVE_NUM : 0);
}

int GameSaveData::GetNumUnlockUniform() {
  int count = 0;
  // Walks the catalogue's numbers, so a count stored under a number beyond it is not included.
  for (int i = 0; i < CatalogueQueries::UniformNum(); ++i) count += IsUnlockUniform(i) ? 1 : 0;
  return count;
}

void GameSaveData::SetFormationHaveNum(int _no, int _num, bool _save) {
  Store().SetInt(Key(IS_FORMATION_UNLOCK, _no), _num);
  Flush(_save);
}

void GameSaveData::AddFormationHaveNum(int _no, int _num, bool _save) {
  // Same rule as for uniforms: the default stock is included before the cap is applied.
  SetFormationHaveNum(_no, CappedSum(GetFormationHaveNum(_no), _num, FORMATION_HAVE_NUM_MAX), _save);
}

int GameSaveData::GetFormationHaveNum(int _no) {
  return Store().GetInt(Key(IS_FORMATION_UNLOCK, _no), _no >= 0 && _no < 4 ? DEFAULT_HAVE_NUM : 0);
}

int GameSaveData::GetNumUnlockFormation() {
  int count = 0;
  for (int i = 0; i < CatalogueQueries::FormationNum(); ++i) count += IsUnlockFormation(i) ? 1 : 0;
  return count;
}

void GameSaveData::SetItemHaveNum(int _no, int _num, bool _save) {
  // Caps here as well as in AddItemHaveNum, since callers can set a count directly. There is no
  // floor.
  Store().SetInt(Key(IS_ITEM_UNLOCK, _no), std::min(_num, ITEM_HAVE_NUM_MAX));
  Flush(_save);
}

void GameSaveData::SetUnlockItem(int _no, bool _unlock, bool _save) {
  // Writes over the count in the same key: an item owned 7 times has a count of 1 after unlocking.
  // A stored 0 also overrides the default, so even item 0 can be locked.
  Store().SetInt(Key(IS_ITEM_UNLOCK, _no), _unlock ? 1 : 0);
  Flush(_save);
}

void GameSaveData::AddItemHaveNum(int _no, int _num, bool _save) {
  SetItemHaveNum(_no, CappedSum(GetItemHaveNum(_no), _num, ITEM_HAVE_NUM_MAX), _save);
}

int GameSaveData::GetItemHaveNum(int _no) {
  // Item 0 starts with the full stock, so an item is available before anything has been gained.
  return Store().GetInt(Key(IS_ITEM_UNLOCK, _no), _no == 0 ? ITEM_HAVE_NUM_MAX : 0);
}

int GameSaveData::GetNumUnlockItem() {
  int count = 0;
  for (int i = 0; i < CatalogueQueries::ItemNum(); ++i) count += IsUnlockItem(i) ? 1 : 0;
  return count;
}

std::string GameSaveData::BatColorName(BAT_COLOR_TYPE _color) {
  switch (_color) {
    case BAT_COLOR_TYPE::COLOR_0: return "COLOR_0";
    case BAT_COLOR_TYPE::COLOR_1: return "COLOR_1";
    case BAT_COLOR_TYPE::COLOR_2: return "COLOR_2";
    case BAT_COLOR_TYPE::MAX: return "MAX";
  }
  // Reached only by a value outside the enum, cast from an int.
  return "MAX";
}

void GameSaveData::SetBatHaveNum(int _no, int _num, bool _save, BAT_COLOR_TYPE _color) {
  Store().SetInt(BatKey(_no, _color), std::min(_num, BAT_HAVE_NUM_MAX));
  Flush(_save);
}

void GameSaveData::SetUnlockBat(int _no, bool _unlock, bool _save, BAT_COLOR_TYPE _color) {
  // Replaces the count of this one colour with 1 or 0; the bat's other colours have their own
  // keys.
  Store().SetInt(BatKey(_no, _color), _unlock ? 1 : 0);
  Flush(_save);
}

void GameSaveData::AddBatHaveNum(int _no, int _num, bool _save, BAT_COLOR_TYPE _color) {
  SetBatHaveNum(_no, CappedSum(GetBatHaveNum(_no, _color), _num, BAT_HAVE_NUM_MAX), _save, _color);
}

int GameSaveData::GetBatHaveNum(int _no, BAT_COLOR_TYPE _color) {
  return Store().GetInt(BatKey(_no, _color), BatDefault(_no, _color));
}

int GameSaveData::GetBatHaveNum(int _no, int _color) {
  // Refuses the colour before the cast; otherwise 3 would become MAX and read a key ending in
  // "_MAX".
  if (_color < 0 || _color >= BAT_COLOR_NUM) return 0;
  return GetBatHaveNum(_no, static_cast<BAT_COLOR_TYPE>(_color));
}

int GameSaveData::GetNumUnlockBat() {
  int count = 0;
  for (int i = 0; i < CatalogueQueries::BatNum(); ++i) {
    // Counts bat and colour pairs, not bats: a bat owned in two colours adds 2.
    for (int c = 0; c < BAT_COLOR_NUM; ++c) count += GetBatHaveNum(i, c) > 0 ? 1 : 0;
  }
  return count;
}

// Gives 0 to 2, leaving out COLOR_0.
int GameSaveData::GetUnlockBatOtherColorNum(int _no) {
  return (IsUnlockBat(_no, BAT_COLOR_TYPE::COLOR_1) ? 1 : 0) + (IsUnlockBat(_no, BAT_COLOR_TYPE::COLOR_2) ? 1 : 0);
}

// ---- Points ----

int GameSaveData::GetHavePoint() { return Store().GetInt(HAVE_POINT, 0); }

void GameSaveData::SetHavePoint(int _point, bool _save) {
  Store().SetInt(HAVE_POINT, std::min(_point, MAX_HAVE_POINT));
  Flush(_save);
}

void GameSaveData::AddHavePoint(int _point, bool _save) {
  if (_point < 0) {
    engine::Log::Write(kLogTag, "負のポイント加算は無効:" + std::to_string(_point));
    return;
  }
  // Writes directly instead of through SetHavePoint because it needs the floor too: a negative
  // stored balance comes back as at least 0.
  Store().SetInt(HAVE_POINT, ClampedSum(GetHavePoint(), _point, 0, MAX_HAVE_POINT));
  Flush(_save);
}

void GameSaveData::ReduceHavePoint(int _point, bool _save) {
  if (_point < 0) {
    engine::Log::Write(kLogTag, "負のポイント消費は無効:" + std::to_string(_point));
    return;
  }
  // Spending 50 with 30 in hand leaves 0 and reports nothing, so a caller that must refuse an
  // unaffordable purchase has to compare with GetHavePoint first. The sign test above also makes
  // the negation unable to overflow.
  Store().SetInt(HAVE_POINT, ClampedSum(GetHavePoint(), -_point, 0, MAX_HAVE_POINT));
  Flush(_save);
}

int GameSaveData::GetTeamStatusPoint() { return Store().GetInt(PREF_TEAM_STATUS_POINT, TEAM_STATUS_POINT_DEFAULT); }

void GameSaveData::SetTeamStatusPoint(int _num, bool _save) {
  Store().SetInt(PREF_TEAM_STATUS_POINT, _num);
  Flush(_save);
}

void GameSaveData::AddTeamStatusPoint(int _num, bool _save) {
  // Adds to the default of 12 when nothing is stored, so a first gain of 3 makes 15, or the
  // maximum if that is lower. SetTeamStatusPoint applies no cap.
  Store().SetInt(PREF_TEAM_STATUS_POINT, CappedSum(GetTeamStatusPoint(), _num, TEAM_STATUS_POINT_MAX));
  Flush(_save);
}
