/*
 * Decides which team record a match side plays with, from the game mode and the school slot each
 * player chose. Choices sit in a small cache over the preference store, and -1 marks an entry not
 * read yet. GetCommonSchoolData turns mode and side into one record, either the store's or the
 * generator's, and the other getters reach their value through it, naming the field group they
 * need loaded. Many of them return references into that shared record, so a write through one is
 * seen by later readers.
 */
#include "data/school/SchoolSideLookup.h"

#include <algorithm>
#include <cstdint>

#include "data/school/SchoolData.h"
#include "data/school/SchoolTeamGenerator.h"
#include "engine/core/Log.h"
#include "engine/prefs/PreferenceStore.h"

namespace {

using Store = SchoolTeamStore;
using Param = SchoolTeamStore::ParamType;
using Mode = GameSaveData::MainGameMode;

// Each player has a separate preference entry: player 2 gives "PREF_SELECT_SCHOOL_NO_2".
std::string SelectKey(int playerNo) {
  return std::string(SchoolSideLookup::PREF_SELECT_SCHOOL_NO) + "_" + std::to_string(playerNo);
}

// Keeps the cache index in range: -1 becomes 0 and 7 becomes 2.
std::size_t PlayerIndex(int playerNo) {
  return static_cast<std::size_t>(std::clamp(playerNo, 0, SchoolSideLookup::SELECT_PLAYER_NUM - 1));
}

// Expects a choice that names an own team. Choice 4, the generated team, also falls back to slot 0
// here, so callers that support generated teams must test for it first, as OwnOrGenerated does.
Store::SchoolTeamData& Own(int player, Param type) {
  // A chosen slot outside the four own teams cannot name one; the first stands in.
  int schoolNo = SchoolSideLookup::GetSelectSchoolNo(player);
  if (schoolNo < 0 || schoolNo >= Store::SCHOOL_NUM) schoolNo = 0;
  return SchoolData::GetSchoolData(type, schoolNo, Store::DataType::OWN);
}

// Generated teams are of two kinds: side 1 gets the CPU opponent when cpuForSide1 is set,
// otherwise the side gets its own leave record. The type is not needed for these, since they live
// in memory and have nothing to load.
Store::SchoolTeamData& OwnOrGenerated(int player, Param type, bool cpuForSide1) {
  if (SchoolSideLookup::GetSelectSchoolNo(player) != SchoolSideLookup::GENERATED_SCHOOL_NO) return Own(player, type);
  if (cpuForSide1 && player == 1) return SchoolTeamGenerator::GetEnemySchoolData();
  return SchoolTeamGenerator::GetLeaveSchoolData(player);
}

// The cached choices were read from one store: another store (a new program's) reads its own.
void ForgetChoicesOfAnotherStore() {
  // Kept across calls, so the reset runs once per store installed, not on every read.
  static uint64_t readFrom = 0;
  const uint64_t install = engine::PreferenceStore::InstallCount();
  if (readFrom == install) return;
  SchoolSideLookup::ResetSelectSchoolNo();
  readFrom = install;
}

}  // namespace

// The store check must come before the write: done later, it would reset the cache and lose the
// choice just made. The cache and the preference are written together, so both give the same
// answer afterwards.
void SchoolSideLookup::SetSelectSchoolNo(int schoolNo, int playerNo, bool save) {
  ForgetChoicesOfAnotherStore();
  selectSchoolNo[PlayerIndex(playerNo)] = schoolNo;
  engine::PreferenceStore::Current().SetInt(SelectKey(playerNo), schoolNo);
  if (save) engine::PreferenceStore::Current().Save();
}

int SchoolSideLookup::GetSelectSchoolNo(int playerNo) {
  ForgetChoicesOfAnotherStore();
  int& cached = selectSchoolNo[PlayerIndex(playerNo)];
  // Only an unread entry goes to the store, and a player with no stored choice gets slot 0.
  if (cached == -1) cached = engine::PreferenceStore::Current().GetInt(SelectKey(playerNo), 0);
  return cached;
}

// The returned reference is the live record, not a copy. The type matters for store records only,
// so ask for the fields you are about to read.
SchoolTeamStore::SchoolTeamData& SchoolSideLookup::GetCommonSchoolData(int player, Param type, Mode mode) {
  // Resolved before the switch, so a caller that passes no mode follows the mode now selected.
  if (mode == Mode::NONE) mode = GameSaveData::selectMainGameMode;
  // There are only two match sides: a player of 2 is treated as side 1 here, although
  // GetSelectSchoolNo knows a third player.
  player = std::clamp(player, 0, 1);
  switch (mode) {
    case Mode::SINGLE: return OwnOrGenerated(player, type, true);
    // The side is ignored in this mode: both values give the own team chosen by player 0.
    case Mode::ROOM_MATCH: return Own(0, type);
    // Slot 0 is passed for both sides; the data type is what tells the two records apart. Side 1
    // uses the same opponent type here and in the tournament.
    case Mode::NETWORK:
      return SchoolData::GetSchoolData(type, 0, player == 0 ? Store::DataType::NETWORK_PROFILE
                                                            : Store::DataType::BATTLE_OPPONENT);
    case Mode::TOURNAMENT:
      return SchoolData::GetSchoolData(type, 0, player == 0 ? Store::DataType::TOURNAMENT_OWN
                                                            : Store::DataType::BATTLE_OPPONENT);
    // The side number itself is the own-team slot here, so the players' choices are not consulted.
    case Mode::MINI_GAME:
    case Mode::GACHA: return SchoolData::GetSchoolData(type, player, Store::DataType::OWN);
    // Same choice as single mode, except that a generated side 1 is a leave team and not the CPU
    // opponent.
    default: return OwnOrGenerated(player, type, false);
  }
}

std::string SchoolSideLookup::GetCommonSchoolName(int player, bool isShort, Mode mode) {
  const std::string& name = GetCommonSchoolData(player, Param::SCHOOL_NAME, mode).schoolName;
  return isShort ? SchoolData::ApplyNameType(name, Store::SchoolNameType::SHORT) : name;
}

int SchoolSideLookup::GetCommonUniformNo(int player, Mode mode) {
  return GetCommonSchoolData(player, Param::UNIFORM_NO, mode).uniformNo;
}

int SchoolSideLookup::GetCommonBallNo(int player, Mode mode) {
  return GetCommonSchoolData(player, Param::BALL_NO, mode).ballNo;
}

int SchoolSideLookup::GetCommonFormationNo(int player, Mode mode) {
  return GetCommonSchoolData(player, Param::FORMATION_NO, mode).formationNo;
}

int SchoolSideLookup::GetCommonGenderNo(int player, Mode mode) {
  return GetCommonSchoolData(player, Param::GENDER_NO, mode).genderNo;
}

SchoolTeamStore::GenderType SchoolSideLookup::GetCommonGenderType(int player, Mode mode) {
  return static_cast<Store::GenderType>(GetCommonGenderNo(player, mode));
}

// The record is shaped first, so a caller can walk SCHOOL_MEMBER_NUM entries without null checks,
// even if the record came with fewer players.
const std::vector<std::shared_ptr<SchoolTeamStore::CharacterData>>& SchoolSideLookup::GetCommonCharacters(
    int player, Mode mode) {
  SchoolTeamStore::SchoolTeamData& record = GetCommonSchoolData(player, Param::CHARACTERS, mode);
  SchoolTeamGenerator::EnsureShape(record);
  return record.characters;
}

// CharacterOf clamps the number, so one out of range yields the first or last player.
SchoolTeamStore::CharacterData& SchoolSideLookup::GetCommonCharacter(int player, int characterNo, Mode mode) {
  return SchoolTeamGenerator::CharacterOf(GetCommonSchoolData(player, Param::CHARACTERS, mode), characterNo);
}

// Returns a copy of the name, and writes a log line on every call.
std::string SchoolSideLookup::GetCommonCharacterName(int player, int characterNo, Mode mode) {
  std::string name =
      SchoolTeamGenerator::CharacterOf(GetCommonSchoolData(player, Param::CHARACTER_NAME, mode), characterNo).name;
  engine::Log::Write("SchoolData", "プレイヤー." + std::to_string(player) + "番 : " + std::to_string(characterNo) +
                                       "番 = " + name);
  return name;
}

int SchoolSideLookup::GetCommonCharacterUniformNumber(int player, int characterNo, Mode mode) {
  return SchoolTeamGenerator::CharacterOf(GetCommonSchoolData(player, Param::CHARACTER_UNIFORM_NUMBER, mode),
                                          characterNo)
      .uniformNumber;
}

int SchoolSideLookup::GetCommonCharacterItemNo(int player, int characterNo, Mode mode) {
  return SchoolTeamGenerator::CharacterOf(GetCommonSchoolData(player, Param::CHARACTER_ITEM_NO, mode), characterNo)
      .itemNo;
}

// Shaping creates a missing status block, which the dereference below depends on.
SchoolTeamStore::TeamStatusData& SchoolSideLookup::GetCommonTeamStatusData(int player, Mode mode) {
  SchoolTeamStore::SchoolTeamData& record = GetCommonSchoolData(player, Param::TEAM_STATUS, mode);
  SchoolTeamGenerator::EnsureShape(record);
  return *record.teamStatus;
}

std::array<int, SchoolTeamStore::TEAM_STATUS_NUM>& SchoolSideLookup::GetCommonTeamStatusParams(int player,
                                                                                              Mode mode) {
  return GetCommonTeamStatusData(player, mode).statusParams;
}

// An index below zero reads the first value and one past the end reads the last.
int SchoolSideLookup::GetCommonTeamStatusParam(int player, int typeIndex, Mode mode) {
  return GetCommonTeamStatusParams(player, mode)[static_cast<std::size_t>(
      std::clamp(typeIndex, 0, Store::TEAM_STATUS_NUM - 1))];
}

StatusType SchoolSideLookup::GetCommonTeamStatus(int player, Mode mode) {
  return SchoolTeamGenerator::TeamStatusOf(GetCommonSchoolData(player, Param::TEAM_STATUS, mode));
}

std::array<StatusType, SchoolTeamStore::SCHOOL_MEMBER_NUM> SchoolSideLookup::GetCommonCharaStatus(int player,
                                                                                                 Mode mode) {
  std::array<StatusType, Store::SCHOOL_MEMBER_NUM> totals{};
  for (int i = 0; i < Store::SCHOOL_MEMBER_NUM; ++i) {
    totals[static_cast<std::size_t>(i)] = GetCommonCharaStatus(player, i, mode);
  }
  return totals;
}

StatusType SchoolSideLookup::GetCommonCharaStatus(int player, int charaNo, Mode mode) {
  // Called for its loading alone. The total needs the team status as well as the player's item,
  // and each call loads just the fields its type names; both calls resolve to the same record.
  GetCommonSchoolData(player, Param::TEAM_STATUS, mode);
  return SchoolTeamGenerator::CharaStatusOf(GetCommonSchoolData(player, Param::CHARACTERS, mode), charaNo);
}

// Draws count as games played: 3 wins, 1 loss and 2 draws give 3 / 6 = 0.5.
float SchoolSideLookup::GetCommonWinningPercentage(int player, Mode mode) {
  const SchoolTeamStore::SchoolTeamData& record = GetCommonSchoolData(player, Param::GAME_RECORD, mode);
  // A server record may hold any count: summed wide so a count at the maximum cannot wrap.
  const int64_t games = int64_t{record.gameRecordWin} + record.gameRecordLose + record.gameRecordDraw;
  // Also keeps the division below away from zero.
  if (games <= 0) return 0.5f;
  return static_cast<float>(static_cast<double>(record.gameRecordWin) / static_cast<double>(games));
}
