/*
 * Fills random teams for the CPU opponent, the tournament dummy and the leave sides. Each Create
 * method loads the name lists, then draws name, uniform, formation and gender, and hands over to
 * FillPlayers and SpreadStatus for the players and the team status. Records are created on first
 * use and refilled in place, so references to them stay valid until ResetGeneratedTeams. Gender
 * has to be set before the players are filled, because it picks the name list. The shirt-number
 * order, the point counter and the date flag are shared static state.
 */
#include "data/school/SchoolTeamGenerator.h"

#include <algorithm>
#include <functional>
#include <string>

#include "data/catalogue/CatalogueQueries.h"
#include "data/tables/GameDataParams.h"
#include "data/save/GameSaveData.h"
#include "data/school/SchoolData.h"
#include "data/catalogue/UniformListManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/datetime/DeviceClock.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/text/Utf16.h"
#include "framework/core/FrameworkHooks.h"

namespace {

using Store = SchoolTeamStore;
constexpr std::string_view kLogTag = "SchoolData";

// Gives 0 to n - 1, and 0 for an empty range, so callers can use the result as an index when n is
// positive.
int Draw(int n) { return n > 0 ? engine::Random::Range(0, n) : 0; }

// One number of [0, count) that `accept` takes, drawn uniformly among those it takes (the same
// choice as drawing again until one fits, without hanging when none does: then 0, logged).
int DrawAccepted(int count, const std::function<bool(int)>& accept, std::string_view what) {
  // With count 5 and 1 and 3 refused, the list is 0, 2, 4 and each has a one in three chance.
  std::vector<int> candidates;
  for (int k = 0; k < count; ++k) {
    if (accept(k)) candidates.push_back(k);
  }
  // Must return here, as the indexing below would read past an empty list. The 0 returned may
  // itself be a number that accept refuses.
  if (candidates.empty()) {
    engine::Log::Write(kLogTag, std::string("no acceptable ") + std::string(what) + ": 0 used");
    return 0;
  }
  return candidates[static_cast<std::size_t>(Draw(static_cast<int>(candidates.size())))];
}

// Being a key in either unlock table is enough to keep a formation out of the draw.
bool IsRewardOnlyFormation(int no) {
  return GameDataParams::FORMATION_UNLOCK_DESC.ContainsKey(no) ||
         GameDataParams::FORMATION_TOURNAMENT_UNLOCK_DESC.ContainsKey(no);
}

// True when the two uniforms, each worn by its gender, fall in one colour group. Without a
// uniform catalogue in the scene nothing clashes.
bool ClashesWith(int uniformNo, int genderNo, int otherUniformNo, int otherGenderNo) {
  engine::Engine* e = engine::Engine::CurrentOrNull();
  UniformListManager* uniforms = e ? e->FindObjectOfType<UniformListManager>() : nullptr;
  // The argument order changes here: both uniforms first, then both genders.
  return uniforms && uniforms->CheckOverlapColor(uniformNo, otherUniformNo, genderNo, otherGenderNo);
}

// Shaped at once, so code that reads a new record finds its players and status block in place.
std::shared_ptr<Store::SchoolTeamData> NewRecord() {
  auto record = std::make_shared<Store::SchoolTeamData>();
  SchoolTeamGenerator::EnsureShape(*record);
  return record;
}

// Hands out the budget one point at a time to random values. A point that lands on a value already
// at STATUS_VALUE_MAX is spent without effect, so the total can end below the budget, but the loop
// takes exactly budget rounds and cannot hang when all values are full.
void SpreadStatus(Store::SchoolTeamData& record, int budget) {
  SchoolTeamGenerator::EnsureShape(record);
  auto& values = record.teamStatus->statusParams;
  // Records are reused, so the last team's values must go first.
  values.fill(0);
  SchoolTeamGenerator::teamStatusPoint = budget;
  while (SchoolTeamGenerator::teamStatusPoint > 0) {
    int& value = values[static_cast<std::size_t>(Draw(Store::TEAM_STATUS_NUM))];
    value = std::min(value + 1, SchoolTeamGenerator::STATUS_VALUE_MAX);
    --SchoolTeamGenerator::teamStatusPoint;
  }
}

// Needs record.genderNo set already. The loop must start at player 0, because that call shuffles
// the shirt numbers the others then read.
void FillPlayers(Store::SchoolTeamData& record) {
  SchoolTeamGenerator::EnsureShape(record);
  for (int i = 0; i < Store::SCHOOL_MEMBER_NUM; ++i) {
    auto& player = *record.characters[static_cast<std::size_t>(i)];
    player.name = SchoolData::GetRandomCharacterName(record.genderNo == 1);
    player.uniformNumber = SchoolTeamGenerator::GetRandomUniformNumber(i);
    player.itemNo = SchoolTeamGenerator::GetRandomItemNo();
  }
}

int DrawFormation() {
  return DrawAccepted(CatalogueQueries::FormationNum(), [](int k) { return !IsRewardOnlyFormation(k); },
                      "formation");
}

// The hook is optional; without one the device clock stands in.
engine::DateTime ServerClock() {
  const auto& serverClock = FrameworkHooks::Get().serverClock;
  return serverClock ? serverClock() : engine::DeviceClock::Current().Now();
}

// Whole days from 2017-07-07 to the server clock; a clock before that day counts as the day.
int DaysSinceDamyBase() {
  engine::DateTime base(SchoolTeamGenerator::DAMY_BASE_YEAR, SchoolTeamGenerator::DAMY_BASE_MONTH,
                        SchoolTeamGenerator::DAMY_BASE_DAY);
  return std::max((ServerClock() - base).Days(), 0);
}

// Tougher tournament types get more status points, and any type not named gets 10.
int DamyStatusBudget() {
  switch (GameSaveData::GetNowTournamentType()) {
    case GameSaveData::TournamentType::REGIONAL_COMPE: return 20;
    case GameSaveData::TournamentType::NATIONAL_COMPE: return 30;
    default: return 10;
  }
}

// Reads isAfterAWeek, so that flag must be settled first. Wins and losses run 10 to 99 once it is
// set; before that, 0 to 9 on the base day and 10 to 49 on later days.
int DamyRecordCount() {
  if (SchoolTeamGenerator::isAfterAWeek) return engine::Random::Range(10, 100);
  return DaysSinceDamyBase() == 0 ? engine::Random::Range(0, 10) : engine::Random::Range(10, 50);
}

// Like DamyRecordCount, but draws stay at 10 to 49 even after the flag is set.
int DamyDrawCount() {
  if (SchoolTeamGenerator::isAfterAWeek) return engine::Random::Range(10, 50);
  return DaysSinceDamyBase() == 0 ? engine::Random::Range(0, 10) : engine::Random::Range(10, 50);
}

}  // namespace

// References obtained from the record getters must not be used after this call. The stored
// PREF_AFTER_A_WEEK value is left as it is.
void SchoolTeamGenerator::ResetGeneratedTeams() {
  enemySchoolTeamData.reset();
  tournamentDamySchoolTeamData.reset();
  leaveSchoolTeamData.clear();
  randomUniformNoList.fill(0);
  teamStatusPoint = 0;
  isAfterAWeek = true;
}

// Can be called repeatedly: existing players and status are kept, and only gaps are filled. A list
// that is too long loses its extra players.
void SchoolTeamGenerator::EnsureShape(SchoolTeamStore::SchoolTeamData& record) {
  if (record.characters.size() != static_cast<std::size_t>(Store::SCHOOL_MEMBER_NUM)) {
    record.characters.resize(Store::SCHOOL_MEMBER_NUM);
  }
  // Growing the list adds null pointers, so this pass has to follow the resize.
  for (auto& player : record.characters) {
    if (!player) player = std::make_shared<Store::CharacterData>();
  }
  if (!record.teamStatus) record.teamStatus = std::make_shared<Store::TeamStatusData>();
}

// Call with 0 first for each team. Until then the list holds the previous team's order, or all
// zeros at the start, which would give everyone the same number.
int SchoolTeamGenerator::GetRandomUniformNumber(int no) {
  if (no == 0) {
    for (int i = 0; i < UNIFORM_NUMBER_NUM; ++i) randomUniformNoList[static_cast<std::size_t>(i)] = i;
    for (int i = 0; i < UNIFORM_NUMBER_NUM; ++i) {
      std::swap(randomUniformNoList[static_cast<std::size_t>(i)],
                randomUniformNoList[static_cast<std::size_t>(Draw(UNIFORM_NUMBER_NUM))]);
    }
  }
  // Stored values run 0 to 95, so shirts run 4 to 99.
  return randomUniformNoList[static_cast<std::size_t>(std::clamp(no, 0, UNIFORM_NUMBER_NUM - 1))] +
         UNIFORM_NUMBER_MIN;
}

int SchoolTeamGenerator::GetRandomItemNo() {
  return DrawAccepted(CatalogueQueries::ItemNum(),
                      [](int k) { return !GameDataParams::ITEM_REWORD_UNLOCK_DESC.ContainsKey(k); }, "item");
}

// The draw runs 0 to 99, so a per of 99 or more always passes and a negative one never does.
bool SchoolTeamGenerator::IsPer(int per) { return per >= Draw(100); }

SchoolTeamStore::SchoolTeamData& SchoolTeamGenerator::GetEnemySchoolData() {
  if (!enemySchoolTeamData) enemySchoolTeamData = NewRecord();
  return *enemySchoolTeamData;
}

SchoolTeamStore::SchoolTeamData& SchoolTeamGenerator::GetTournamentDamySchoolData() {
  if (!tournamentDamySchoolTeamData) tournamentDamySchoolTeamData = NewRecord();
  return *tournamentDamySchoolTeamData;
}

// Fills every gap up to the index: asking for side 2 on an empty list creates three records.
// Growing the list moves only the pointers, so references to earlier records stay valid.
SchoolTeamStore::SchoolTeamData& SchoolTeamGenerator::GetLeaveSchoolData(int side) {
  const std::size_t index = static_cast<std::size_t>(std::max(side, 0));
  while (leaveSchoolTeamData.size() <= index) leaveSchoolTeamData.push_back(NewRecord());
  return *leaveSchoolTeamData[index];
}

// The lists load before the record is touched, so a load failure leaves the previous opponent
// unchanged.
void SchoolTeamGenerator::CreateEnemyData(int playerUniformNo) {
  SchoolData::LoadNameList();
  SchoolTeamStore::SchoolTeamData& record = GetEnemySchoolData();
  record.schoolName = SchoolData::GetRandomSchoolName(false);
  // Drawn before the uniform, since the colour clash check depends on the gender wearing it.
  record.genderNo = Draw(2);
  // Side 0 is resolved for the current mode, so its choice must be made before this call.
  const int side0Uniform = SchoolData::GetCommonUniformNo(0);
  const int side0Gender = SchoolData::GetCommonGenderNo(0);
  // Refuses uniforms that clash with side 0, the one passed in, and reward-only ones. The default
  // playerUniformNo of -1 matches no uniform and so rules nothing out.
  record.uniformNo = DrawAccepted(
      CatalogueQueries::UniformNum(),
      [&](int k) {
        return !ClashesWith(k, record.genderNo, side0Uniform, side0Gender) && k != playerUniformNo &&
               !UniformListManager::IsRewardOnlyUniform(k);
      },
      "uniform");
  record.formationNo = DrawFormation();
  FillPlayers(record);
  int budget = 12;
  if (GameSaveData::CheckCpuStrength(GameDataParams::AiStrength::STRONG)) budget = 20;
  // Tested last, so 30 wins if both strength checks hold.
  if (GameSaveData::CheckCpuStrength(GameDataParams::AiStrength::VERY_STRONG)) budget = 30;
  SpreadStatus(record, budget);
}

void SchoolTeamGenerator::CreateTournamentDamySchoolData(int prefectures, int genderNo) {
  engine::PreferenceStore& prefs = engine::PreferenceStore::Current();
  // Once the preference is 1 the clock is no longer asked, so setting it back later does not bring
  // the early ranges back.
  if (prefs.GetInt(PREF_AFTER_A_WEEK, 0) == 0) {
    // On 2017-08-05, 29 days have passed and the flag is cleared; on 2017-08-06 it is 30 and the
    // preference is set instead.
    if (DaysSinceDamyBase() < DAMY_AFTER_DAYS) {
      isAfterAWeek = false;
    } else {
      prefs.SetInt(PREF_AFTER_A_WEEK, 1);
    }
  }
  SchoolData::LoadNameList();
  SchoolTeamStore::SchoolTeamData& record = GetTournamentDamySchoolData();
  record.schoolName = SchoolData::GetRandomSchoolName(true);
  record.uniformNo = DrawAccepted(CatalogueQueries::UniformNum(),
                                  [](int k) { return !UniformListManager::IsRewardOnlyUniform(k); }, "uniform");
  record.formationNo = DrawFormation();
  // Any negative gender means draw one. It has to be settled before FillPlayers on the next line.
  record.genderNo = genderNo >= 0 ? genderNo : Draw(2);
  FillPlayers(record);
  SpreadStatus(record, DamyStatusBudget());
  record.gameRecordWin = DamyRecordCount();
  record.gameRecordLose = DamyRecordCount();
  record.gameRecordDraw = DamyDrawCount();
  record.tacticsType = Draw(4);
  // Only -1 asks for a draw, from 0 to 46; any other value is stored unchecked.
  record.prefectures = prefectures != -1 ? prefectures : Draw(static_cast<int>(SchoolData::prefecturesList.size()));
}

// Refills sides 0 to createNum - 1; records beyond that keep their old team.
void SchoolTeamGenerator::CreateLeaveData(int createNum) {
  SchoolData::LoadNameList();
  for (int k = 0; k < createNum; ++k) {
    SchoolTeamStore::SchoolTeamData& record = GetLeaveSchoolData(k);
    record.schoolName = SchoolData::GetRandomSchoolName(false);
    // Leave teams draw from what the player has unlocked, unlike the other two kinds, which only
    // avoid reward-only entries.
    record.uniformNo = DrawAccepted(CatalogueQueries::UniformNum(), GameSaveData::IsUnlockUniform, "owned uniform");
    record.formationNo =
        DrawAccepted(CatalogueQueries::FormationNum(), GameSaveData::IsUnlockFormation, "owned formation");
    record.genderNo = Draw(2);
    FillPlayers(record);
    // The budget comes from the save data, not from the CPU strength or tournament type.
    SpreadStatus(record, GameSaveData::GetTeamStatusPoint());
  }
}

// ---- Views ----

std::string SchoolTeamGenerator::GetEnemySchoolName(bool isShort) {
  const std::string& name = GetEnemySchoolData().schoolName;
  // A name of 4 or more UTF-16 units is cut to its first 3, and one of 3 or fewer is returned
  // whole.
  if (isShort && engine::Utf16Length(name) > 3) return engine::Utf16Substring(name, 0, 3);
  return name;
}

// Shapes the record first, so the clamped index always finds a player. The reference allows edits
// to the record.
SchoolTeamStore::CharacterData& SchoolTeamGenerator::CharacterOf(SchoolTeamStore::SchoolTeamData& record, int characterNo) {
  EnsureShape(record);
  return *record.characters[static_cast<std::size_t>(std::clamp(characterNo, 0, Store::SCHOOL_MEMBER_NUM - 1))];
}

SchoolTeamStore::CharacterData& SchoolTeamGenerator::GetEnemyCharacter(int characterNo) {
  return CharacterOf(GetEnemySchoolData(), characterNo);
}

int SchoolTeamGenerator::GetEnemyTeamStatusParam(int typeIndex) {
  return GetEnemyTeamStatusParams()[static_cast<std::size_t>(std::clamp(typeIndex, 0, Store::TEAM_STATUS_NUM - 1))];
}

// A const record cannot be shaped here, so a missing status block reads as a default StatusType.
// The four values are offense, defense, speed and jump, in that order.
StatusType SchoolTeamGenerator::TeamStatusOf(const SchoolTeamStore::SchoolTeamData& record) {
  if (!record.teamStatus) return {};
  const auto& v = record.teamStatus->statusParams;
  return {v[0], v[1], v[2], v[3]};
}

// Team status plus the bonus of the player's item: offense 5 with an item bonus of 2 gives 7. The
// sum is not capped at STATUS_VALUE_MAX. An unknown player number is not clamped as in
// CharacterOf, but gets the team values alone.
StatusType SchoolTeamGenerator::CharaStatusOf(const SchoolTeamStore::SchoolTeamData& record, int charaNo) {
  StatusType total = TeamStatusOf(record);
  // The range tests come first so that the list is never indexed out of bounds.
  const bool hasPlayer = charaNo >= 0 && charaNo < static_cast<int>(record.characters.size()) &&
                         record.characters[static_cast<std::size_t>(charaNo)];
  if (!hasPlayer) return total;
  StatusType bonus = CatalogueQueries::ItemStatus(record.characters[static_cast<std::size_t>(charaNo)]->itemNo);
  return {total.offense + bonus.offense, total.defense + bonus.defense, total.speed + bonus.speed,
          total.jump + bonus.jump};
}

StatusType SchoolTeamGenerator::GetEnemyTeamStatus() { return TeamStatusOf(GetEnemySchoolData()); }

std::array<StatusType, SchoolTeamStore::SCHOOL_MEMBER_NUM> SchoolTeamGenerator::GetEnemyCharaStatus() {
  std::array<StatusType, Store::SCHOOL_MEMBER_NUM> totals{};
  for (int i = 0; i < Store::SCHOOL_MEMBER_NUM; ++i) totals[static_cast<std::size_t>(i)] = GetEnemyCharaStatus(i);
  return totals;
}

StatusType SchoolTeamGenerator::GetEnemyCharaStatus(int charaNo) {
  return CharaStatusOf(GetEnemySchoolData(), charaNo);
}
