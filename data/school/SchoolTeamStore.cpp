/*
 * Keeps school teams in memory as a cache over the installed preference store. A call picks a slot
 * by kind and school number, creates that kind's records on first use, and loads the field it
 * needs from a key built out of kind, field, school number and an optional index. Loaders replace
 * missing or unusable values, and some write the replacement back so that it stays the same
 * afterwards. Setters update the cached record and the store together. Whole-team copies and the
 * server string conversions are built from those same getters and setters, with one save requested
 * after a batch of writes.
 */
#include "data/school/SchoolTeamStore.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "data/catalogue/CatalogueQueries.h"
#include "data/tables/GameDataParams.h"
#include "data/school/SchoolData.h"
#include "data/school/ServerTeamString.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/text/Strings.h"
#include "engine/text/Utf16.h"
#include "framework/input/InputFieldCustom.h"

namespace {

using S = SchoolTeamStore;
using DataType = S::DataType;
using ParamType = S::ParamType;

constexpr std::string_view kLogTag = "SchoolData";
// Passed to GetString as the default, so a missing key comes back as this text. A stored value
// equal to it therefore counts as missing too.
constexpr std::string_view kAbsentText = " ";
// The integer counterpart of kAbsentText. ValidCatalogueNo refuses it explicitly when it has no
// catalogue count to compare with.
constexpr int kAbsentNumber = 9999;
// Stands in for a team status value that is missing as well as for one that is out of range.
constexpr int kStatusDefault = 3;
// Prefecture numbers are zero-based, so the valid ones run from 0 to 46.
constexpr int kPrefectureNum = 47;
// Length of the school type suffix, added to the typed name's limit when a name arrives from the
// server. ApplyNameType uses the same length as a literal 2, so the two have to change together.
constexpr int kSchoolTypeLength = 2;
// A first uniform is drawn from numbers 0 to 3, which relies on the catalogue holding at least
// four uniforms.
constexpr int kFirstUniformCandidates = 4;
constexpr int kFirstFormationCandidates = 4;
constexpr std::string_view kRecordSeparator = ",";

engine::PreferenceStore& Store() { return engine::PreferenceStore::Current(); }

// Writers take a save flag so that a caller can batch several of them with false and request one
// save at the end. With false, the new value is in the store but no save has been requested for
// it.
void Flush(bool save) {
  if (save) Store().Save();
}

// Decides how many records Select creates for a kind, and the range it clamps school numbers to.
// For example, TOURNAMENT accepts 0 to 8.
constexpr int RecordCount(DataType type) {
  switch (type) {
    case DataType::OWN: return S::SCHOOL_NUM;
    case DataType::TOURNAMENT: return 9;
    default: return 1;
  }
}

// Holds one list of records per kind, indexed by the enum's value, so MAX has to stay the last
// enumerator. The records sit behind unique_ptr, which keeps their addresses stable while callers
// hold references to them.
struct Records {
  std::array<std::vector<std::unique_ptr<S::SchoolTeamData>>, static_cast<std::size_t>(DataType::MAX)> kinds;
  uint64_t storeInstall = 0;
};

// The records cache the installed store's fields: another store (a new program's) starts them
// afresh, so a run never plays with the teams, or skips the draws, of the store before it.
Records& State() {
  static Records records;
  const uint64_t install = engine::PreferenceStore::InstallCount();
  // Comparing install counts detects a replaced store on the next access. References taken from
  // the old records are dangling after this reset, so they must not be kept across a store change.
  if (records.storeInstall != install) {
    records = Records{};
    records.storeInstall = install;
  }
  return records;
}

// Pairs the record with the school number to use in keys, which may differ from the number the
// caller passed. Code that builds a key after Select should take the number from here.
struct Slot {
  S::SchoolTeamData& record;
  int schoolNo;
};

// The record of a slot, creating its kind's records on first use. A school number outside
// its kind is brought inside it (with a log line) rather than reading past the records.
Slot Select(int schoolNo, DataType type) {
  // MAX is a count and has no records of its own, so indexing with it would run past the array.
  if (type == DataType::MAX) {
    engine::Log::Write(kLogTag, "データ種別が不正: OWNとして扱う");
    type = DataType::OWN;
  }
  auto& records = State().kinds[static_cast<std::size_t>(type)];
  // An empty list means first use, or first use since Unload. The name list is loaded here because
  // the field loaders may draw random school and player names right after Select returns.
  if (records.empty()) {
    for (int i = 0; i < RecordCount(type); ++i) records.push_back(std::make_unique<S::SchoolTeamData>());
    SchoolData::LoadNameList();
  }
  int count = RecordCount(type);
  // A kind with a single record needs no lookup by number. The number is passed back unchanged and
  // still becomes part of the key.
  if (count == 1) return {*records[0], schoolNo};
  if (schoolNo < 0 || schoolNo >= count) {
    engine::Log::Write(kLogTag, "学校番号が範囲外:" + std::to_string(schoolNo));
    // For a kind with 9 records, -1 becomes 0 and 12 becomes 8. The clamped number also goes into
    // the slot, so record and key stay in step.
    schoolNo = std::clamp(schoolNo, 0, count - 1);
  }
  return {*records[static_cast<std::size_t>(schoolNo)], schoolNo};
}

// A positive count gives the range 0 to count - 1. With a count of zero or less the upper limit is
// unknown, and any non-negative number except kAbsentNumber passes.
bool ValidCatalogueNo(int value, int count) {
  if (value < 0) return false;
  return count > 0 ? value < count : value != kAbsentNumber;
}

bool InRange(int value, int min, int max) { return value >= min && value <= max; }

// Accepts exactly three non-negative counts that fit an int, in the order win, lose, draw.
// "12,3,1" gives {12, 3, 1}, while "12,3" and "12,-3,1" give nullopt. The absent text has no
// separator and fails on the part count, so a missing record needs no check of its own.
std::optional<std::array<int, 3>> ParseRecord(std::string_view text) {
  std::vector<std::string> parts = engine::Split(text, kRecordSeparator);
  if (parts.size() != 3) return std::nullopt;
  std::array<int, 3> counts{};
  for (std::size_t i = 0; i < 3; ++i) {
    std::optional<long long> v = engine::ParseInt(parts[i]);
    // The value is still a long long here, so a number too large for int is refused before the
    // cast could change it.
    if (!v || *v < 0 || *v > INT32_MAX) return std::nullopt;
    counts[i] = static_cast<int>(*v);
  }
  return counts;
}

// The commas have to match kRecordSeparator, or ParseRecord would reject what was written here.
std::string RecordText(int win, int lose, int draw) {
  return std::to_string(win) + "," + std::to_string(lose) + "," + std::to_string(draw);
}

// Sets the text parts and the counts together. LoadGameRecord takes a non-empty gameRecord as its
// sign that the field is loaded, so filling it keeps these counts from being read over again.
void WriteRecord(S::SchoolTeamData& r, int schoolNo, DataType type, int win, int lose, int draw, bool save) {
  r.gameRecord = {std::to_string(win), std::to_string(lose), std::to_string(draw)};
  r.gameRecordWin = win;
  r.gameRecordLose = lose;
  r.gameRecordDraw = draw;
  Store().SetString(S::GetKey(type, ParamType::GAME_RECORD, schoolNo), RecordText(win, lose, draw));
  Flush(save);
}

// ---- Field loaders: each reads the store only while its field is not loaded ----

void LoadSchoolName(S::SchoolTeamData& r, int schoolNo, DataType type) {
  // An empty name marks the field as not loaded.
  if (!r.schoolName.empty()) return;
  std::string key = S::GetKey(type, ParamType::SCHOOL_NAME, schoolNo);
  std::string name = Store().GetString(key, kAbsentText);
  if (name == kAbsentText || name.empty()) {
    // The drawn name is stored and a save requested at once, so that the school keeps the same
    // name the next time it is read.
    name = SchoolData::GetRandomSchoolName(false);
    Store().SetString(key, name);
    Flush(true);
  }
  r.schoolName = name;
}

// Draws a starting uniform that the lower-numbered own schools are not using. If schools 0 and 1
// wear 3 and 1, school 2 draws from {0, 2}. Other kinds draw from the full set of candidates.
int DrawFirstUniform(int schoolNo, DataType type) {
  std::vector<int> candidates;
  for (int i = 0; i < kFirstUniformCandidates; ++i) candidates.push_back(i);
  if (type == DataType::OWN) {
    // GetUniformNo may itself load and draw for the earlier school. The recursion ends because
    // each school asks only about lower numbers, and school 0 asks about none.
    for (int s = 0; s < schoolNo; ++s) std::erase(candidates, S::GetUniformNo(s, DataType::OWN));
  }
  // With four or more earlier schools, every candidate may be taken. Uniform 0 is then reused,
  // which also avoids indexing an empty list.
  if (candidates.empty()) return 0;
  // Range has to exclude its upper bound here, since the result is used directly as an index.
  return candidates[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
}

void LoadUniformNo(S::SchoolTeamData& r, int schoolNo, DataType type) {
  // -1 marks an integer field as not loaded. The other integer loaders follow the same convention.
  if (r.uniformNo != -1) return;
  std::string key = S::GetKey(type, ParamType::UNIFORM_NO, schoolNo);
  int value = Store().GetInt(key, kAbsentNumber);
  // Catches a missing key as well as a number outside the current catalogue. Either one is
  // replaced by a fresh draw, which is stored so that later loads agree with it.
  if (!ValidCatalogueNo(value, CatalogueQueries::UniformNum())) {
    value = DrawFirstUniform(schoolNo, type);
    Store().SetInt(key, value);
    Flush(true);
  }
  r.uniformNo = value;
}

void LoadBallNo(S::SchoolTeamData& r, int schoolNo, DataType type) {
  if (r.ballNo != -1) return;
  std::string key = S::GetKey(type, ParamType::BALL_NO, schoolNo);
  int value = Store().GetInt(key, kAbsentNumber);
  // A count of 0 tells ValidCatalogueNo that there is no upper limit to check, so only negative
  // numbers and the absent marker fall back to ball 0.
  if (!ValidCatalogueNo(value, 0)) {
    value = 0;
    Store().SetInt(key, value);
    Flush(true);
  }
  r.ballNo = value;
}

void LoadFormationNo(S::SchoolTeamData& r, int schoolNo, DataType type) {
  if (r.formationNo != -1) return;
  std::string key = S::GetKey(type, ParamType::FORMATION_NO, schoolNo);
  int value = Store().GetInt(key, kAbsentNumber);
  if (!ValidCatalogueNo(value, CatalogueQueries::FormationNum())) {
    // The draw covers formations 0 to 3 and, unlike the uniform draw, does not look at other
    // schools, so two teams may start with the same one.
    value = engine::Random::Range(0, kFirstFormationCandidates);
    Store().SetInt(key, value);
    Flush(true);
  }
  r.formationNo = value;
}

void LoadGenderNo(S::SchoolTeamData& r, int schoolNo, DataType type) {
  if (r.genderNo != -1) return;
  std::string key = S::GetKey(type, ParamType::GENDER_NO, schoolNo);
  int value = Store().GetInt(key, kAbsentNumber);
  if (!InRange(value, 0, 1)) {
    // Without a usable stored value, schools 0 and 1 become male teams and schools from 2 upward
    // female ones.
    value = schoolNo >= 2 ? static_cast<int>(S::GenderType::FEMALE) : static_cast<int>(S::GenderType::MALE);
    Store().SetInt(key, value);
    Flush(true);
  }
  r.genderNo = value;
}

void LoadCharacterData(S::SchoolTeamData& r, int schoolNo, DataType type) {
  // The player list is loaded as a whole, so a non-empty list means that every player is present.
  if (!r.characters.empty()) return;
  // The gender decides which given names are drawn for absent players, so it comes first.
  LoadGenderNo(r, schoolNo, type);
  int itemNum = CatalogueQueries::ItemNum();
  for (int i = 0; i < S::SCHOOL_MEMBER_NUM; ++i) {
    auto c = std::make_shared<S::CharacterData>();
    std::string nameKey = S::GetKey(type, ParamType::CHARACTER_NAME, schoolNo, i);
    c->name = Store().GetString(nameKey, kAbsentText);
    // A drawn name is written back to the store, because a new draw on the next load could give
    // the player another name. Shirt and item fallbacks are fixed values and need no such write.
    if (c->name == kAbsentText || c->name.empty()) {
      c->name = SchoolData::GetRandomCharacterName(r.genderNo == static_cast<int>(S::GenderType::FEMALE));
      Store().SetString(nameKey, c->name);
    }
    int shirt = Store().GetInt(S::GetKey(type, ParamType::CHARACTER_UNIFORM_NUMBER, schoolNo, i), i + 1);
    // A missing or out-of-range shirt number becomes the player's position plus one, so the player
    // at index 4 gets 5.
    c->uniformNumber = InRange(shirt, 0, ServerTeamString::SHIRT_NUMBER_MAX) ? shirt : i + 1;
    int item = Store().GetInt(S::GetKey(type, ParamType::CHARACTER_ITEM_NO, schoolNo, i), 0);
    // An item number outside the item catalogue falls back to 0, the same value used for a missing
    // key.
    c->itemNo = ValidCatalogueNo(item, itemNum) ? item : 0;
    r.characters.push_back(std::move(c));
  }
}

void LoadTeamStatus(S::SchoolTeamData& r, int schoolNo, DataType type) {
  // A null pointer marks the status as not loaded. It is assigned only after the whole array is
  // filled, so the record does not hold a partly read status.
  if (r.teamStatus) return;
  auto status = std::make_shared<S::TeamStatusData>();
  for (int i = 0; i < S::TEAM_STATUS_NUM; ++i) {
    int v = Store().GetInt(S::GetKey(type, ParamType::TEAM_STATUS_PARAMS, schoolNo, i), kStatusDefault);
    status->statusParams[static_cast<std::size_t>(i)] =
        InRange(v, 0, ServerTeamString::STATUS_VALUE_MAX) ? v : kStatusDefault;
  }
  r.teamStatus = std::move(status);
}

// Shared by the fields whose fallback is 0. A missing or out-of-range value reads as 0 and is not
// written back, so the store keeps what it had.
int LoadChecked(DataType type, ParamType param, int schoolNo, int min, int max) {
  int v = Store().GetInt(S::GetKey(type, param, schoolNo), 0);
  return InRange(v, min, max) ? v : 0;
}

void LoadFoundingYear(S::SchoolTeamData& r, int schoolNo, DataType type) {
  if (r.foundingYear == -1) r.foundingYear = LoadChecked(type, ParamType::FOUNDING_YEAR, schoolNo, 0, INT32_MAX);
}

void LoadPrefectures(S::SchoolTeamData& r, int schoolNo, DataType type) {
  if (r.prefectures == -1) r.prefectures = LoadChecked(type, ParamType::PREFECTURES, schoolNo, 0, kPrefectureNum - 1);
}

void LoadTacticsType(S::SchoolTeamData& r, int schoolNo, DataType type) {
  if (r.tacticsType == -1) {
    r.tacticsType = LoadChecked(type, ParamType::TACTICS_TYPE, schoolNo, 0,
                                static_cast<int>(GameDataParams::AiTacticsType::MAX) - 1);
  }
}

void LoadGameRecord(S::SchoolTeamData& r, int schoolNo, DataType type) {
  if (!r.gameRecord.empty()) return;
  std::string text = Store().GetString(S::GetKey(type, ParamType::GAME_RECORD, schoolNo), kAbsentText);
  // A readable record is cached without touching the store. Anything else, including a missing
  // key, becomes 0 wins, 0 losses and 0 draws, and is written back with a save.
  if (std::optional<std::array<int, 3>> counts = ParseRecord(text)) {
    r.gameRecord = engine::Split(text, kRecordSeparator);
    r.gameRecordWin = (*counts)[0];
    r.gameRecordLose = (*counts)[1];
    r.gameRecordDraw = (*counts)[2];
    return;
  }
  WriteRecord(r, schoolNo, type, 0, 0, 0, true);
}

void LoadIsUseNationalExpedition(S::SchoolTeamData& r, int schoolNo, DataType type) {
  // The flag is an int because it has three states: -1 for not loaded, then 0 and 1 for no and
  // yes.
  if (r.isUseNationalExpedition == -1) {
    r.isUseNationalExpedition = LoadChecked(type, ParamType::IS_USE_NATIONAL_EXPEDITION, schoolNo, 0, 1);
  }
}

void LoadIsUseTournament(S::SchoolTeamData& r, int schoolNo, DataType type) {
  if (r.isUseTournament == -1) r.isUseTournament = LoadChecked(type, ParamType::IS_USE_TOURNAMENT, schoolNo, 0, 1);
}

// Runs the loader for the requested field and leaves the others alone, so asking for one value
// does not trigger draws for the rest. A new ParamType needs a case here, and a call under ALL if
// it is a field of its own.
void Load(ParamType param, S::SchoolTeamData& r, int schoolNo, DataType type) {
  switch (param) {
    case ParamType::SCHOOL_NAME: LoadSchoolName(r, schoolNo, type); break;
    case ParamType::UNIFORM_NO: LoadUniformNo(r, schoolNo, type); break;
    case ParamType::BALL_NO: LoadBallNo(r, schoolNo, type); break;
    case ParamType::FORMATION_NO: LoadFormationNo(r, schoolNo, type); break;
    case ParamType::GENDER_NO: LoadGenderNo(r, schoolNo, type); break;
    // The per-player parameters share one loader with CHARACTERS, because players are read as a
    // complete list.
    case ParamType::CHARACTERS:
    case ParamType::CHARACTER_NAME:
    case ParamType::CHARACTER_UNIFORM_NUMBER:
    case ParamType::CHARACTER_ITEM_NO: LoadCharacterData(r, schoolNo, type); break;
    case ParamType::TEAM_STATUS:
    case ParamType::TEAM_STATUS_PARAMS: LoadTeamStatus(r, schoolNo, type); break;
    case ParamType::FOUNDING_YEAR: LoadFoundingYear(r, schoolNo, type); break;
    case ParamType::PREFECTURES: LoadPrefectures(r, schoolNo, type); break;
    case ParamType::TACTICS_TYPE: LoadTacticsType(r, schoolNo, type); break;
    case ParamType::GAME_RECORD: LoadGameRecord(r, schoolNo, type); break;
    case ParamType::IS_USE_NATIONAL_EXPEDITION: LoadIsUseNationalExpedition(r, schoolNo, type); break;
    case ParamType::IS_USE_TOURNAMENT: LoadIsUseTournament(r, schoolNo, type); break;
    case ParamType::ALL:
      LoadSchoolName(r, schoolNo, type);
      LoadUniformNo(r, schoolNo, type);
      LoadBallNo(r, schoolNo, type);
      LoadFormationNo(r, schoolNo, type);
      LoadGenderNo(r, schoolNo, type);
      LoadCharacterData(r, schoolNo, type);
      LoadTeamStatus(r, schoolNo, type);
      LoadFoundingYear(r, schoolNo, type);
      LoadPrefectures(r, schoolNo, type);
      LoadTacticsType(r, schoolNo, type);
      LoadGameRecord(r, schoolNo, type);
      LoadIsUseNationalExpedition(r, schoolNo, type);
      LoadIsUseTournament(r, schoolNo, type);
      break;
  }
}

// Selects the slot and makes sure the requested field is loaded. The loader gets the slot's
// corrected school number, so it reads the keys that belong to the record.
Slot Open(ParamType param, int schoolNo, DataType type) {
  Slot slot = Select(schoolNo, type);
  // Select corrects its own copy of the type, so the substitution is repeated here for the keys
  // the loader builds.
  Load(param, slot.record, slot.schoolNo, type == DataType::MAX ? DataType::OWN : type);
  return slot;
}

// Guards player and status indexes. Unlike a school number, a bad index is not clamped. The caller
// gets false and either returns a fallback or leaves the data unchanged.
bool ValidIndex(int index, int count, std::string_view what) {
  if (index >= 0 && index < count) return true;
  engine::Log::Write(kLogTag, std::string(what) + "が範囲外:" + std::to_string(index));
  return false;
}

// The default index of -1 makes GetKey leave the index out, which suits fields that have one value
// per school.
void WriteInt(DataType type, ParamType param, int schoolNo, int value, bool save, int index = -1) {
  Store().SetInt(S::GetKey(type, param, schoolNo, index), value);
  Flush(save);
}

// Sets one integer field of a slot's record and writes it under its key.
void SetIntField(int schoolNo, DataType type, int S::SchoolTeamData::*field, ParamType param, int value, bool save) {
  // Values are stored as given, since range checks happen in the loaders and in
  // RestoreServerDatas. Do not pass -1: it marks the field as not loaded, so the next getter would
  // read the store again.
  Slot s = Select(schoolNo, type);
  s.record.*field = value;
  WriteInt(type, param, s.schoolNo, value, save);
}

// Writes one player's three keys without saving, so the caller has to flush. The school number
// must be the corrected one from a Slot.
void WritePlayer(DataType type, int schoolNo, int i, const S::CharacterData& c) {
  Store().SetString(S::GetKey(type, ParamType::CHARACTER_NAME, schoolNo, i), c.name);
  Store().SetInt(S::GetKey(type, ParamType::CHARACTER_UNIFORM_NUMBER, schoolNo, i), c.uniformNumber);
  Store().SetInt(S::GetKey(type, ParamType::CHARACTER_ITEM_NO, schoolNo, i), c.itemNo);
}

// Writes each status value under its own indexed key and leaves the save to the caller.
void WriteStatus(DataType type, int schoolNo, const S::TeamStatusData& status) {
  for (int i = 0; i < S::TEAM_STATUS_NUM; ++i) {
    Store().SetInt(S::GetKey(type, ParamType::TEAM_STATUS_PARAMS, schoolNo, i),
                   status.statusParams[static_cast<std::size_t>(i)]);
  }
}

void LogDifference(std::string_view text) { engine::Log::Write(kLogTag, text); }

// Compares two values and logs the given label if they differ, so that a failed comparison leaves
// a trace of the field responsible.
template <typename T>
bool Same(const T& a, const T& b, std::string_view what) {
  if (a == b) return true;
  LogDifference(what);
  return false;
}

bool SameNumber(int a, int b, std::string_view label) {
  if (a == b) return true;
  LogDifference(std::string(label) + " : 全国遠征用 = " + std::to_string(a) + " : 元 = " + std::to_string(b));
  return false;
}

}  // namespace

// ---- Records ----

void SchoolTeamStore::CharacterData::Copy(const CharacterData& data) {
  name = data.name;
  uniformNumber = data.uniformNumber;
  itemNo = data.itemNo;
}

// The chain stops at the first difference, so at most one field is logged per player. The unnamed
// flag has no effect on the result.
bool SchoolTeamStore::CharacterData::EqualsValue(const CharacterData& data, bool) const {
  return Same(name, data.name, "選手名") && Same(uniformNumber, data.uniformNumber, "背番号") &&
         Same(itemNo, data.itemNo, "強化アイテム番号");
}

void SchoolTeamStore::TeamStatusData::Copy(const TeamStatusData& data) { statusParams = data.statusParams; }
void SchoolTeamStore::TeamStatusData::Reset(int resetValue) { statusParams.fill(resetValue); }
bool SchoolTeamStore::TeamStatusData::EqualsValue(const TeamStatusData& data) const {
  return statusParams == data.statusParams;
}

// Makes a deep copy: players and status are copied by value into this record's own objects, so
// later changes on one side do not reach the other.
void SchoolTeamStore::SchoolTeamData::Copy(const SchoolTeamData& data, bool serverData) {
  schoolName = data.schoolName;
  uniformNo = data.uniformNo;
  ballNo = data.ballNo;
  formationNo = data.formationNo;
  genderNo = data.genderNo;
  // Players are created only when this record has none. A list that already exists keeps its
  // length, and the loop below copies as many players as both sides have.
  if (characters.empty()) {
    for (std::size_t i = 0; i < data.characters.size(); ++i) characters.push_back(std::make_shared<CharacterData>());
  }
  for (std::size_t i = 0; i < std::min(characters.size(), data.characters.size()); ++i) {
    // A null source player leaves the one already here as it was.
    if (data.characters[i]) characters[i]->Copy(*data.characters[i]);
  }
  if (data.teamStatus) {
    if (!teamStatus) teamStatus = std::make_shared<TeamStatusData>();
    teamStatus->Copy(*data.teamStatus);
  }
  isUseNationalExpedition = data.isUseNationalExpedition;
  isUseTournament = data.isUseTournament;
  // The profile fields are copied on request only. The counts of the game record are taken over,
  // but not its gameRecord text parts.
  if (serverData) {
    foundingYear = data.foundingYear;
    prefectures = data.prefectures;
    tacticsType = data.tacticsType;
    gameRecordWin = data.gameRecordWin;
    gameRecordLose = data.gameRecordLose;
    gameRecordDraw = data.gameRecordDraw;
  }
}

// Compares field by field and stops at the first difference, which is logged. Nothing is loaded
// here, so fields still holding their not-loaded markers are compared as they are.
bool SchoolTeamStore::SchoolTeamData::EqualsValue(const SchoolTeamData& data, bool serverData) const {
  if (!Same(schoolName, data.schoolName, "学校名")) return false;
  if (!SameNumber(uniformNo, data.uniformNo, "ユニフォーム番号")) return false;
  if (!SameNumber(ballNo, data.ballNo, "ボール番号")) return false;
  if (!SameNumber(formationNo, data.formationNo, "フォーメーション番号")) return false;
  if (!SameNumber(genderNo, data.genderNo, "性別番号")) return false;
  for (std::size_t i = 0; i < SCHOOL_MEMBER_NUM; ++i) {
    // A position past the end of a list is treated like a null player, so lists of different
    // length can be compared. Two missing players count as equal, one missing player as a
    // difference.
    const CharacterData* a = i < characters.size() ? characters[i].get() : nullptr;
    const CharacterData* b = i < data.characters.size() ? data.characters[i].get() : nullptr;
    bool same = (a == nullptr && b == nullptr) || (a != nullptr && b != nullptr && a->EqualsValue(*b, serverData));
    if (!same) {
      // Adds the player's index to the log. When both players exist, CharacterData::EqualsValue
      // has already logged which field differs.
      LogDifference("キャラ[" + std::to_string(i) + "]");
      return false;
    }
  }
  // Status blocks match if both are missing or if both exist with equal values. The null checks
  // come first, so neither pointer is dereferenced while null.
  bool statusSame = (!teamStatus && !data.teamStatus) ||
                    (teamStatus && data.teamStatus && teamStatus->EqualsValue(*data.teamStatus));
  if (!statusSame) {
    LogDifference("チームステータス");
    return false;
  }
  if (isUseNationalExpedition != data.isUseNationalExpedition) {
    LogDifference("全国遠征中 : プロフィール = " + std::to_string(isUseNationalExpedition) + " : 元" +
                  std::to_string(data.isUseNationalExpedition));
    return false;
  }
  if (!Same(isUseTournament, data.isUseTournament, "トーナメント大会中")) return false;
  if (!serverData) return true;
  return Same(foundingYear, data.foundingYear, "創立年") && Same(prefectures, data.prefectures, "都道府県") &&
         Same(tacticsType, data.tacticsType, "作戦番号") && Same(gameRecordWin, data.gameRecordWin, "戦績(勝ち)") &&
         Same(gameRecordLose, data.gameRecordLose, "戦績(負け)") &&
         Same(gameRecordDraw, data.gameRecordDraw, "戦績(引き分け)");
}

// ---- Keys ----

std::string_view SchoolTeamStore::DataTypeName(DataType type) {
  // Indexed by the enum's value, so the order must follow DataType. These names are part of the
  // store keys: renaming one would leave values saved under the old name unread.
  static constexpr std::array<std::string_view, 6> names = {"OWN",        "NETWORK_PROFILE", "BATTLE_OPPONENT",
                                                            "TOURNAMENT", "TOURNAMENT_OWN",  "MAX"};
  return names[static_cast<std::size_t>(type)];
}

std::string_view SchoolTeamStore::ParamTypeName(ParamType type) {
  // The same rule applies here: the order follows ParamType, and the texts are part of the stored
  // keys.
  static constexpr std::array<std::string_view, 18> names = {
      "SCHOOL_NAME",       "UNIFORM_NO",   "BALL_NO",       "FORMATION_NO",
      "GENDER_NO",         "CHARACTERS",   "CHARACTER_NAME", "CHARACTER_UNIFORM_NUMBER",
      "CHARACTER_ITEM_NO", "TEAM_STATUS",  "TEAM_STATUS_PARAMS", "FOUNDING_YEAR",
      "PREFECTURES",       "TACTICS_TYPE", "GAME_RECORD",   "IS_USE_NATIONAL_EXPEDITION",
      "IS_USE_TOURNAMENT", "ALL"};
  return names[static_cast<std::size_t>(type)];
}

// Joins kind, field, school number and, if not negative, the index with underscores. Player 4's
// name in own school 1 is stored under "OWN_CHARACTER_NAME_1_4". Readers and writers both go
// through here, which keeps their keys identical.
std::string SchoolTeamStore::GetKey(DataType type, ParamType paramType, int schoolNo, int index) {
  std::string key = std::string(DataTypeName(type)) + "_" + std::string(ParamTypeName(paramType)) + "_" +
                    std::to_string(schoolNo);
  if (index >= 0) key += "_" + std::to_string(index);
  return key;
}

// ---- Slot access ----

SchoolTeamStore::SchoolTeamData& SchoolTeamStore::GetSchoolData(ParamType paramType, int schoolNo, DataType type) {
  // The reference points into the cache and is good until Unload or a store change. Only the
  // requested field is sure to be loaded; the others may still hold their not-loaded markers.
  return Open(paramType, schoolNo, type).record;
}

SchoolTeamStore::SchoolTeamData& SchoolTeamStore::GetSchoolData(int schoolNo, DataType type) {
  return GetSchoolData(ParamType::ALL, schoolNo, type);
}

// Drops the cached records and leaves the store alone, so the next access creates new records and
// reads the values again. References and raw player pointers obtained earlier must not be used
// afterwards.
void SchoolTeamStore::Unload() {
  for (auto& records : State().kinds) records.clear();
}

// ---- Field getters ----

std::string SchoolTeamStore::GetSchoolName(int schoolNo, SchoolNameType nameType, DataType type) {
  return ApplyNameType(GetSchoolData(ParamType::SCHOOL_NAME, schoolNo, type).schoolName, nameType);
}

int SchoolTeamStore::GetUniformNo(int schoolNo, DataType type) {
  return GetSchoolData(ParamType::UNIFORM_NO, schoolNo, type).uniformNo;
}
int SchoolTeamStore::GetBallNo(int schoolNo, DataType type) {
  return GetSchoolData(ParamType::BALL_NO, schoolNo, type).ballNo;
}
int SchoolTeamStore::GetFormationNo(int schoolNo, DataType type) {
  return GetSchoolData(ParamType::FORMATION_NO, schoolNo, type).formationNo;
}
int SchoolTeamStore::GetGenderNo(int schoolNo, DataType type) {
  return GetSchoolData(ParamType::GENDER_NO, schoolNo, type).genderNo;
}
SchoolTeamStore::GenderType SchoolTeamStore::GetGenderType(int schoolNo, DataType type) {
  return static_cast<GenderType>(GetGenderNo(schoolNo, type));
}

// Gives access to the cached list itself, not a copy. Changing a player through it alters the
// cache but not the store, which the SetCharacter methods update as well.
const std::vector<std::shared_ptr<SchoolTeamStore::CharacterData>>& SchoolTeamStore::GetCharacters(int schoolNo,
                                                                                                     DataType type) {
  return GetSchoolData(ParamType::CHARACTERS, schoolNo, type).characters;
}

namespace {

// Looks up a player for the getters below, loading the team if needed. A bad index is logged and
// gives null, which the getters turn into an empty name or 0. The record still owns the object.
const S::CharacterData* Player(int schoolNo, int characterNo, DataType type) {
  const auto& players = S::GetCharacters(schoolNo, type);
  if (!ValidIndex(characterNo, static_cast<int>(players.size()), "選手番号")) return nullptr;
  return players[static_cast<std::size_t>(characterNo)].get();
}

}  // namespace

std::string SchoolTeamStore::GetCharacterName(int schoolNo, int characterNo, DataType type) {
  const CharacterData* c = Player(schoolNo, characterNo, type);
  return c != nullptr ? c->name : std::string();
}
int SchoolTeamStore::GetCharacterUniformNumber(int schoolNo, int characterNo, DataType type) {
  const CharacterData* c = Player(schoolNo, characterNo, type);
  return c != nullptr ? c->uniformNumber : 0;
}
int SchoolTeamStore::GetCharacterItemNo(int schoolNo, int characterNo, DataType type) {
  const CharacterData* c = Player(schoolNo, characterNo, type);
  return c != nullptr ? c->itemNo : 0;
}

// The dereference relies on the TEAM_STATUS load having filled the pointer. Writing through the
// returned reference changes the cached values without storing them.
SchoolTeamStore::TeamStatusData& SchoolTeamStore::GetTeamStatusData(int schoolNo, DataType type) {
  return *GetSchoolData(ParamType::TEAM_STATUS, schoolNo, type).teamStatus;
}
std::array<int, SchoolTeamStore::TEAM_STATUS_NUM>& SchoolTeamStore::GetTeamStatusParams(int schoolNo, DataType type) {
  return GetTeamStatusData(schoolNo, type).statusParams;
}
int SchoolTeamStore::GetTeamStatusParam(int schoolNo, int typeIndex, DataType type) {
  // The index is checked before the team is opened, so a bad one causes no loading.
  if (!ValidIndex(typeIndex, TEAM_STATUS_NUM, "ステータス番号")) return 0;
  return GetTeamStatusParams(schoolNo, type)[static_cast<std::size_t>(typeIndex)];
}
int SchoolTeamStore::GetFoundingYear(int schoolNo, DataType type) {
  return GetSchoolData(ParamType::FOUNDING_YEAR, schoolNo, type).foundingYear;
}
int SchoolTeamStore::GetPrefectures(int schoolNo, DataType type) {
  return GetSchoolData(ParamType::PREFECTURES, schoolNo, type).prefectures;
}
int SchoolTeamStore::GetTacticsType(int schoolNo, DataType type) {
  return GetSchoolData(ParamType::TACTICS_TYPE, schoolNo, type).tacticsType;
}
int SchoolTeamStore::GetGameRecordWin(int schoolNo, DataType type) {
  return GetSchoolData(ParamType::GAME_RECORD, schoolNo, type).gameRecordWin;
}
int SchoolTeamStore::GetGameRecordLose(int schoolNo, DataType type) {
  return GetSchoolData(ParamType::GAME_RECORD, schoolNo, type).gameRecordLose;
}
int SchoolTeamStore::GetGameRecordDraw(int schoolNo, DataType type) {
  return GetSchoolData(ParamType::GAME_RECORD, schoolNo, type).gameRecordDraw;
}
// Only a loaded value of 1 counts as true.
bool SchoolTeamStore::IsUseNationalExpedition(int schoolNo, DataType type) {
  return GetSchoolData(ParamType::IS_USE_NATIONAL_EXPEDITION, schoolNo, type).isUseNationalExpedition == 1;
}
bool SchoolTeamStore::IsUseTournament(int schoolNo, DataType type) {
  return GetSchoolData(ParamType::IS_USE_TOURNAMENT, schoolNo, type).isUseTournament == 1;
}

// ---- Derived getters ----

std::string SchoolTeamStore::ApplyNameType(std::string_view name, SchoolNameType nameType) {
  // Lengths are counted in UTF-16 units, not bytes, since a Japanese character takes several bytes
  // in UTF-8 and byte offsets could cut one in half.
  int length = engine::Utf16Length(name);
  // The typed part and the suffix always make up the whole name, however short it is.
  int typedLength = std::max(length - 2, 0);
  switch (nameType) {
    case SchoolNameType::SHORT:
      // The short form is at most three units. A 7-unit name gives its first 3, a 4-unit name
      // loses its 2-unit suffix and gives 2, and a name of 2 units or fewer is returned whole
      // rather than cut to nothing.
      if (length >= 5) return engine::Utf16Substring(name, 0, 3);
      return length > 2 ? engine::Utf16Substring(name, 0, typedLength) : std::string(name);
    // For a name of 2 units or fewer this gives an empty string, and SCHOOL_TYPE then returns the
    // whole name.
    case SchoolNameType::INPUT_NAME: return engine::Utf16Substring(name, 0, typedLength);
    case SchoolNameType::SCHOOL_TYPE: return engine::Utf16Substring(name, typedLength);
    default: return std::string(name);
  }
}

// Rebuilds the text from the three counts instead of returning the stored string, so its format is
// the one RecordText produces.
std::string SchoolTeamStore::GetGameRecord(int schoolNo, DataType type) {
  const SchoolTeamData& r = GetSchoolData(ParamType::GAME_RECORD, schoolNo, type);
  return RecordText(r.gameRecordWin, r.gameRecordLose, r.gameRecordDraw);
}

// Returns wins divided by all games, draws included, as a fraction from 0 to 1. For example, 6
// wins, 3 losses and 1 draw give 0.6.
float SchoolTeamStore::GetWinningPercentage(int schoolNo, DataType type) {
  const SchoolTeamData& r = GetSchoolData(ParamType::GAME_RECORD, schoolNo, type);
  // The sum is made in 64 bits, because each count may be as large as an int allows and three of
  // them could overflow it.
  int64_t games = int64_t{r.gameRecordWin} + r.gameRecordLose + r.gameRecordDraw;
  // A team without games gets -1, which callers can tell apart from 0, the result of a team that
  // has played and won nothing.
  if (games <= 0) return -1.0f;
  return static_cast<float>(static_cast<double>(r.gameRecordWin) / static_cast<double>(games));
}

StatusType SchoolTeamStore::GetTeamStatus(int schoolNo, DataType type) {
  const auto& v = GetTeamStatusParams(schoolNo, type);
  // Values go in by position, so the order of the stored status parameters has to match the member
  // order of StatusType.
  return {v[0], v[1], v[2], v[3]};
}

std::array<StatusType, SchoolTeamStore::SCHOOL_MEMBER_NUM> SchoolTeamStore::GetCharaStatus(int schoolNo,
                                                                                          DataType type) {
  std::array<StatusType, SCHOOL_MEMBER_NUM> totals{};
  for (int i = 0; i < SCHOOL_MEMBER_NUM; ++i) totals[static_cast<std::size_t>(i)] = GetCharaStatus(schoolNo, i, type);
  return totals;
}

// A player's status is the team's status plus the bonus of the item the player holds: a team
// offense of 3 with an item offense of 2 gives 5. A bad player index reads as item 0, so the
// result is then the team's status plus that item's bonus.
StatusType SchoolTeamStore::GetCharaStatus(int schoolNo, int charaNo, DataType type) {
  StatusType total = GetTeamStatus(schoolNo, type);
  StatusType bonus = CatalogueQueries::ItemStatus(GetCharacterItemNo(schoolNo, charaNo, type));
  return {total.offense + bonus.offense, total.defense + bonus.defense, total.speed + bonus.speed,
          total.jump + bonus.jump};
}

// ---- Field setters ----
// A setter that replaces a whole field does not load it first (which could draw and store a
// value only to overwrite it); the player and status setters load the array they change.

void SchoolTeamStore::SetSchoolName(int schoolNo, std::string_view schoolName, DataType type, bool save) {
  // Select is used instead of Open, so a slot without a name does not draw a random one just
  // before it is replaced. The key takes the slot's number because Select may have clamped the
  // caller's.
  Slot s = Select(schoolNo, type);
  s.record.schoolName = schoolName;
  Store().SetString(GetKey(type, ParamType::SCHOOL_NAME, s.schoolNo), schoolName);
  Flush(save);
}

void SchoolTeamStore::SetUniformNo(int schoolNo, int uniformNo, DataType type, bool save) {
  SetIntField(schoolNo, type, &SchoolTeamData::uniformNo, ParamType::UNIFORM_NO, uniformNo, save);
}

void SchoolTeamStore::SetBallNo(int schoolNo, int ballNo, DataType type, bool save) {
  SetIntField(schoolNo, type, &SchoolTeamData::ballNo, ParamType::BALL_NO, ballNo, save);
}

void SchoolTeamStore::SetFormationNo(int schoolNo, int formationNo, DataType type, bool save) {
  SetIntField(schoolNo, type, &SchoolTeamData::formationNo, ParamType::FORMATION_NO, formationNo, save);
}

void SchoolTeamStore::SetGenderNo(int schoolNo, int genderNo, DataType type, bool save) {
  SetIntField(schoolNo, type, &SchoolTeamData::genderNo, ParamType::GENDER_NO, genderNo, save);
}

void SchoolTeamStore::SetGenderType(int schoolNo, GenderType genderType, DataType type, bool save) {
  SetGenderNo(schoolNo, static_cast<int>(genderType), type, save);
}

namespace {

// The setters' counterpart of Player. Besides the player it hands back the corrected school
// number, which the caller needs for its keys. On null the setter returns without writing
// anything.
S::CharacterData* OpenPlayer(int schoolNo, int characterNo, DataType type, int& keySchoolNo) {
  Slot s = Open(ParamType::CHARACTERS, schoolNo, type);
  keySchoolNo = s.schoolNo;
  if (!ValidIndex(characterNo, static_cast<int>(s.record.characters.size()), "選手番号")) return nullptr;
  return s.record.characters[static_cast<std::size_t>(characterNo)].get();
}

}  // namespace

void SchoolTeamStore::SetCharacterName(int schoolNo, int characterNo, std::string_view name, DataType type,
                                       bool save) {
  int no = 0;
  CharacterData* c = OpenPlayer(schoolNo, characterNo, type, no);
  if (c == nullptr) return;
  c->name = name;
  Store().SetString(GetKey(type, ParamType::CHARACTER_NAME, no, characterNo), name);
  Flush(save);
}

void SchoolTeamStore::SetCharacterUniformNumber(int schoolNo, int characterNo, int uniformNumber, DataType type,
                                                bool save) {
  int no = 0;
  CharacterData* c = OpenPlayer(schoolNo, characterNo, type, no);
  if (c == nullptr) return;
  c->uniformNumber = uniformNumber;
  WriteInt(type, ParamType::CHARACTER_UNIFORM_NUMBER, no, uniformNumber, save, characterNo);
}

void SchoolTeamStore::SetCharacterItemNo(int schoolNo, int characterNo, int itemNo, DataType type, bool save) {
  int no = 0;
  CharacterData* c = OpenPlayer(schoolNo, characterNo, type, no);
  if (c == nullptr) return;
  c->itemNo = itemNo;
  WriteInt(type, ParamType::CHARACTER_ITEM_NO, no, itemNo, save, characterNo);
}

void SchoolTeamStore::SetCharacterData(int schoolNo, int characterNo, std::string_view name, int uniformNumber,
                                       int itemNo, DataType type, bool save) {
  int no = 0;
  CharacterData* c = OpenPlayer(schoolNo, characterNo, type, no);
  // The player object is overwritten in place rather than replaced, so shared pointers already
  // handed out by GetCharacters see the new values.
  if (c == nullptr) return;
  *c = CharacterData{std::string(name), uniformNumber, itemNo};
  WritePlayer(type, no, characterNo, *c);
  Flush(save);
}

void SchoolTeamStore::SetCharacters(int schoolNo, std::span<const std::shared_ptr<CharacterData>> characters,
                                    DataType type, bool save) {
  // The current players are loaded first because the given span may be shorter or contain nulls.
  // Positions it does not cover keep their present player, and entries beyond the team's size are
  // ignored.
  Slot s = Open(ParamType::CHARACTERS, schoolNo, type);
  auto& players = s.record.characters;
  for (std::size_t i = 0; i < std::min(characters.size(), players.size()); ++i) {
    if (characters[i]) players[i]->Copy(*characters[i]);
  }
  // Writes the whole team, including players the span did not change, so the store matches the
  // cached list.
  for (std::size_t i = 0; i < players.size(); ++i) WritePlayer(type, s.schoolNo, static_cast<int>(i), *players[i]);
  Flush(save);
}

void SchoolTeamStore::SetTeamStatusParam(int schoolNo, int typeIndex, int typeParam, DataType type, bool save) {
  // Checked before Open, so a bad index neither loads the slot nor changes anything.
  if (!ValidIndex(typeIndex, TEAM_STATUS_NUM, "ステータス番号")) return;
  Slot s = Open(ParamType::TEAM_STATUS_PARAMS, schoolNo, type);
  s.record.teamStatus->statusParams[static_cast<std::size_t>(typeIndex)] = typeParam;
  WriteInt(type, ParamType::TEAM_STATUS_PARAMS, s.schoolNo, typeParam, save, typeIndex);
}

void SchoolTeamStore::SetTeamStatusParams(int schoolNo, std::span<const int> params, DataType type, bool save) {
  Slot s = Open(ParamType::TEAM_STATUS_PARAMS, schoolNo, type);
  auto& values = s.record.teamStatus->statusParams;
  // Copies no more than both sides hold: two given values replace the first two and leave the rest
  // as loaded. The complete set is then written.
  std::copy_n(params.begin(), std::min(params.size(), values.size()), values.begin());
  WriteStatus(type, s.schoolNo, *s.record.teamStatus);
  Flush(save);
}

void SchoolTeamStore::SetTeamStatusData(int schoolNo, const TeamStatusData& data, DataType type, bool save) {
  // The status has to be loaded before the copy, since teamStatus is null on a fresh record.
  Slot s = Open(ParamType::TEAM_STATUS, schoolNo, type);
  s.record.teamStatus->Copy(data);
  WriteStatus(type, s.schoolNo, *s.record.teamStatus);
  Flush(save);
}

void SchoolTeamStore::SetFoundingYear(int schoolNo, int foundingYear, DataType type, bool save) {
  SetIntField(schoolNo, type, &SchoolTeamData::foundingYear, ParamType::FOUNDING_YEAR, foundingYear, save);
}

void SchoolTeamStore::SetPrefectures(int schoolNo, int prefectures, DataType type, bool save) {
  SetIntField(schoolNo, type, &SchoolTeamData::prefectures, ParamType::PREFECTURES, prefectures, save);
}

void SchoolTeamStore::SetTacticsType(int schoolNo, int tacticsType, DataType type, bool save) {
  SetIntField(schoolNo, type, &SchoolTeamData::tacticsType, ParamType::TACTICS_TYPE, tacticsType, save);
}

void SchoolTeamStore::SetGameRecord(int schoolNo, int win, int lose, int draw, DataType type, bool save) {
  Slot s = Select(schoolNo, type);
  WriteRecord(s.record, s.schoolNo, type, win, lose, draw, save);
}

void SchoolTeamStore::SetGameRecord(int schoolNo, std::string_view gameRecord, DataType type, bool save) {
  // The text is checked before any slot is touched, so a malformed record is logged and leaves
  // both cache and store as they were.
  if (!ParseRecord(gameRecord)) {
    engine::Log::Write(kLogTag, "戦績の形式が不正:" + std::string(gameRecord));
    return;
  }
  Slot s = Select(schoolNo, type);
  std::array<int, 3> counts = *ParseRecord(gameRecord);
  s.record.gameRecord = engine::Split(gameRecord, kRecordSeparator);
  s.record.gameRecordWin = counts[0];
  s.record.gameRecordLose = counts[1];
  s.record.gameRecordDraw = counts[2];
  // Stores the caller's text unchanged, which is why it has to pass the same parser that
  // LoadGameRecord uses to read it back.
  Store().SetString(GetKey(type, ParamType::GAME_RECORD, s.schoolNo), gameRecord);
  Flush(save);
}

void SchoolTeamStore::SetIsUseNationalExpedition(int schoolNo, bool isUse, DataType type, bool save) {
  Slot s = Select(schoolNo, type);
  // Written as 0 or 1, which keeps the flag distinct from -1, the not-loaded marker.
  s.record.isUseNationalExpedition = isUse ? 1 : 0;
  WriteInt(type, ParamType::IS_USE_NATIONAL_EXPEDITION, s.schoolNo, isUse ? 1 : 0, save);
}

void SchoolTeamStore::SetIsUseTournament(int schoolNo, bool isUse, DataType type, bool save) {
  Slot s = Select(schoolNo, type);
  s.record.isUseTournament = isUse ? 1 : 0;
  WriteInt(type, ParamType::IS_USE_TOURNAMENT, s.schoolNo, isUse ? 1 : 0, save);
}

// ---- Whole-team writes ----

void SchoolTeamStore::SetSchoolData(const SchoolTeamData& data, int schoolNo, DataType type, bool isProfile) {
  // Each setter is called with save off, and a single save is requested once the whole team is in
  // place.
  SetSchoolName(schoolNo, data.schoolName, type, false);
  SetUniformNo(schoolNo, data.uniformNo, type, false);
  SetBallNo(schoolNo, data.ballNo, type, false);
  SetFormationNo(schoolNo, data.formationNo, type, false);
  // The gender goes in before the players. SetCharacters loads the slot's players first, and names
  // drawn for missing ones depend on the gender set at that moment.
  SetGenderNo(schoolNo, data.genderNo, type, false);
  SetCharacters(schoolNo, data.characters, type, false);
  // Without a status in the source, the slot keeps its own.
  if (data.teamStatus) SetTeamStatusData(schoolNo, *data.teamStatus, type, false);
  // Comparing with 1 turns a flag that was not loaded (-1) into false, so the marker does not
  // reach the store.
  SetIsUseNationalExpedition(schoolNo, data.isUseNationalExpedition == 1, type, false);
  SetIsUseTournament(schoolNo, data.isUseTournament == 1, type, false);
  // Founding year, prefecture, tactics and game record are written for a profile only; otherwise
  // the target slot keeps what it has.
  if (isProfile) {
    SetFoundingYear(schoolNo, data.foundingYear, type, false);
    SetPrefectures(schoolNo, data.prefectures, type, false);
    SetTacticsType(schoolNo, data.tacticsType, type, false);
    SetGameRecord(schoolNo, data.gameRecordWin, data.gameRecordLose, data.gameRecordDraw, type, false);
  }
  Flush(true);
}

void SchoolTeamStore::SetSchoolData(int schoolNo, DataType data, int saveSchoolNo, DataType type, bool isProfile) {
  // A copy, so that a slot copied onto itself reads what it held before the first write.
  SchoolTeamData source;
  // Reading the source slot loads every field, so values it lacks are filled in before the copy.
  // The profile fields are always copied here, and isProfile decides whether they are written.
  source.Copy(GetSchoolData(schoolNo, data), true);
  SetSchoolData(source, saveSchoolNo, type, isProfile);
}

// ---- Server team string ----

std::string_view SchoolTeamStore::GetDelimiterChar(DelimiterType type) {
  return DELIMITER_CHAR[static_cast<std::size_t>(type)];
}

std::string SchoolTeamStore::ConvertServerHumanDatas(const SchoolTeamData& schoolTeamData) {
  // The writer needs a full team with no null player and a status block. An incomplete team is
  // logged and gives an empty string, which callers should treat as a failure.
  bool complete = schoolTeamData.characters.size() >= SCHOOL_MEMBER_NUM && schoolTeamData.teamStatus &&
                  std::all_of(schoolTeamData.characters.begin(), schoolTeamData.characters.end(),
                              [](const auto& c) { return c != nullptr; });
  if (!complete) {
    engine::Log::Write(kLogTag, "チームデータが揃っていないため変換できない");
    return {};
  }
  return ServerTeamString::Write(schoolTeamData);
}

std::string SchoolTeamStore::ConvertServerHumanDatas(int schoolNo, DataType type) {
  // Loading every field first fills in players and status, so a slot that has not been used yet
  // can be converted too.
  return ConvertServerHumanDatas(GetSchoolData(schoolNo, type));
}

bool SchoolTeamStore::RestoreServerHumanDatas(std::string_view serverData, int schoolNo, DataType type) {
  // The string is parsed completely before the first write, so a rejected one leaves the slot
  // unchanged. The item count is passed along for the parser to use.
  std::optional<ServerTeamString::Team> team = ServerTeamString::Read(serverData, CatalogueQueries::ItemNum());
  if (!team) {
    engine::Log::Write(kLogTag, "サーバーチームデータを破棄");
    return false;
  }
  for (int i = 0; i < SCHOOL_MEMBER_NUM; ++i) {
    const CharacterData& c = team->players[static_cast<std::size_t>(i)];
    // Players and status values are written one by one with save off, and a single save request
    // follows the loops.
    SetCharacterData(schoolNo, i, c.name, c.uniformNumber, c.itemNo, type, false);
  }
  for (int i = 0; i < TEAM_STATUS_NUM; ++i) {
    SetTeamStatusParam(schoolNo, i, team->status[static_cast<std::size_t>(i)], type, false);
  }
  Flush(true);
  return true;
}

bool SchoolTeamStore::RestoreServerDatas(int schoolNo, std::string_view schoolName, int uniformNo, int formationNo,
                                         int genderNo, std::string_view serverData, int foundingYear,
                                         int prefectures, int tacticsType, int gameRecordWin, int gameRecordLose,
                                         int gameRecordDraw, DataType type) {
  // Another player's school name gets the rules of a typed one: the typed part's limit plus
  // the two characters of the school type.
  std::string name =
      InputFieldCustom::CleanOutsideText(schoolName, GameDataParams::SCHOOL_NAME_CHAR_LIMIT + kSchoolTypeLength);
  // Every value is checked before the first setter runs, so one bad value rejects the whole school
  // and the slot is not left half updated. The team string is parsed here as well, so that the
  // restore below does not fail after other fields have been written.
  bool valid = !name.empty() && ValidCatalogueNo(uniformNo, CatalogueQueries::UniformNum()) &&
               ValidCatalogueNo(formationNo, CatalogueQueries::FormationNum()) && InRange(genderNo, 0, 1) &&
               foundingYear >= 0 && InRange(prefectures, 0, kPrefectureNum - 1) &&
               InRange(tacticsType, 0, static_cast<int>(GameDataParams::AiTacticsType::MAX) - 1) &&
               gameRecordWin >= 0 && gameRecordLose >= 0 && gameRecordDraw >= 0 &&
               ServerTeamString::Read(serverData, CatalogueQueries::ItemNum()).has_value();
  if (!valid) {
    engine::Log::Write(kLogTag, "サーバーの学校データが不正なため破棄");
    return false;
  }
  SetSchoolName(schoolNo, name, type, false);
  SetUniformNo(schoolNo, uniformNo, type, false);
  SetFormationNo(schoolNo, formationNo, type, false);
  // Set before the team string is restored, because restoring a player loads the slot's list
  // first, and names drawn for missing players follow the gender.
  SetGenderNo(schoolNo, genderNo, type, false);
  RestoreServerHumanDatas(serverData, schoolNo, type);
  SetFoundingYear(schoolNo, foundingYear, type, false);
  SetPrefectures(schoolNo, prefectures, type, false);
  SetTacticsType(schoolNo, tacticsType, type, false);
  // The ball number and the two in-use flags are not among the received values, so the slot keeps
  // its own.
  SetGameRecord(schoolNo, gameRecordWin, gameRecordLose, gameRecordDraw, type, false);
  return true;
}
