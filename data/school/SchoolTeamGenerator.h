#pragma once
#include <array>
#include <memory>
#include <vector>

#include "data/school/SchoolTeamStore.h"

// Schools the player never edited: the CPU opponent of a single match, the dummy tournament
// team that stands in for missing rivals, and the leave-it teams of the sides that left the
// choice to the game. The records live for the run, are refilled in place by each call and
// are never stored. SchoolData derives from this class; static members only, main thread only.
class SchoolTeamGenerator {
 public:
  SchoolTeamGenerator() = delete;

  static constexpr int UNIFORM_NUMBER_NUM = 96;
  static constexpr int UNIFORM_NUMBER_MIN = 4;
  static constexpr int STATUS_VALUE_MAX = 10;
  static constexpr const char* PREF_AFTER_A_WEEK = "PREF_AFTER_A_WEEK";
  // 2017-07-07: the day the dummy team's record ranges count from.
  static constexpr int DAMY_BASE_YEAR = 2017, DAMY_BASE_MONTH = 7, DAMY_BASE_DAY = 7;
  static constexpr int DAMY_AFTER_DAYS = 30;

  static inline std::shared_ptr<SchoolTeamStore::SchoolTeamData> enemySchoolTeamData;
  static inline std::shared_ptr<SchoolTeamStore::SchoolTeamData> tournamentDamySchoolTeamData;
  static inline std::vector<std::shared_ptr<SchoolTeamStore::SchoolTeamData>> leaveSchoolTeamData;
  static inline std::array<int, UNIFORM_NUMBER_NUM> randomUniformNoList{};
  static inline int teamStatusPoint = 0;
  static inline bool isAfterAWeek = true;

  // Drops the three records and puts the class back to its start state, as a new run would.
  static void ResetGeneratedTeams();

  // Player `no`'s shirt number; player 0 shuffles a new order, so a team's seven are distinct.
  static int GetRandomUniformNumber(int no);
  // An item of the catalogue that is not a reward-only item.
  static int GetRandomItemNo();
  static bool IsPer(int per);

  static void CreateEnemyData(int playerUniformNo = -1);
  static void CreateTournamentDamySchoolData(int prefectures = -1, int genderNo = -1);
  static SchoolTeamStore::SchoolTeamData& GetTournamentDamySchoolData();
  static void CreateLeaveData(int createNum);

  // Records, created empty (seven nameless players, zero status) on first use.
  static SchoolTeamStore::SchoolTeamData& GetEnemySchoolData();
  static SchoolTeamStore::SchoolTeamData& GetLeaveSchoolData(int side);

  // ---- Views of the CPU opponent ----
  static std::string GetEnemySchoolName(bool isShort = true);
  static int GetEnemyUniformNo() { return GetEnemySchoolData().uniformNo; }
  static int GetEnemyBallNo() { return GetEnemySchoolData().ballNo; }
  static int GetEnemyFormationNo() { return GetEnemySchoolData().formationNo; }
  static int GetEnemyGenderNo() { return GetEnemySchoolData().genderNo; }
  static const std::vector<std::shared_ptr<SchoolTeamStore::CharacterData>>& GetEnemyCharacters() {
    return GetEnemySchoolData().characters;
  }
  static SchoolTeamStore::CharacterData& GetEnemyCharacter(int characterNo);
  static std::string GetEnemyCharacterName(int characterNo) { return GetEnemyCharacter(characterNo).name; }
  static int GetEnemyCharacterUniformNumber(int characterNo) { return GetEnemyCharacter(characterNo).uniformNumber; }
  static int GetEnemyCharacterItemNo(int characterNo) { return GetEnemyCharacter(characterNo).itemNo; }
  static SchoolTeamStore::TeamStatusData& GetEnemyTeamStatusData() { return *GetEnemySchoolData().teamStatus; }
  static std::array<int, SchoolTeamStore::TEAM_STATUS_NUM>& GetEnemyTeamStatusParams() {
    return GetEnemyTeamStatusData().statusParams;
  }
  static int GetEnemyTeamStatusParam(int typeIndex);
  static StatusType GetEnemyTeamStatus();
  static std::array<StatusType, SchoolTeamStore::SCHOOL_MEMBER_NUM> GetEnemyCharaStatus();
  static StatusType GetEnemyCharaStatus(int charaNo);

  // Helpers over any record, shared with the side lookup.
  static void EnsureShape(SchoolTeamStore::SchoolTeamData& record);
  static StatusType TeamStatusOf(const SchoolTeamStore::SchoolTeamData& record);
  static StatusType CharaStatusOf(const SchoolTeamStore::SchoolTeamData& record, int charaNo);
  static SchoolTeamStore::CharacterData& CharacterOf(SchoolTeamStore::SchoolTeamData& record, int characterNo);
};
