#pragma once
#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/tables/StatusType.h"

// The school-team store: every school the game keeps (the four own teams, the online
// profile, the coming opponent, the tournament's schools and the own tournament entry),
// field by field in the preference store under "<DataType>_<ParamType>_<school>[_<index>]".
//
// Records are created on first use of their kind and each field is read from the store once,
// the first time it is asked for; afterwards memory answers and every setter writes through,
// so memory and store stay equal for the run. Absent names, uniforms, balls, formations,
// genders and records get defaults that are stored at once.
//
// SchoolData derives from this class (data/SchoolData.h adds the random names), so every
// member is used as SchoolData::...; the class holds static members only. Main thread only.
class SchoolTeamStore {
 public:
  SchoolTeamStore() = delete;

  static constexpr int SCHOOL_NUM = 4;
  static constexpr int SCHOOL_MEMBER_NUM = 7;
  static constexpr int TEAM_STATUS_NUM = 4;

  enum class DataType { OWN = 0, NETWORK_PROFILE = 1, BATTLE_OPPONENT = 2, TOURNAMENT = 3, TOURNAMENT_OWN = 4, MAX = 5 };
  enum class ParamType {
    SCHOOL_NAME = 0, UNIFORM_NO = 1, BALL_NO = 2, FORMATION_NO = 3, GENDER_NO = 4, CHARACTERS = 5,
    CHARACTER_NAME = 6, CHARACTER_UNIFORM_NUMBER = 7, CHARACTER_ITEM_NO = 8, TEAM_STATUS = 9,
    TEAM_STATUS_PARAMS = 10, FOUNDING_YEAR = 11, PREFECTURES = 12, TACTICS_TYPE = 13, GAME_RECORD = 14,
    IS_USE_NATIONAL_EXPEDITION = 15, IS_USE_TOURNAMENT = 16, ALL = 17
  };
  enum class GenderType { MALE = 0, FEMALE = 1, MAX = 2 };
  enum class SchoolNameType { NORMAL = 0, SHORT = 1, INPUT_NAME = 2, SCHOOL_TYPE = 3, MAX = 4 };
  enum class DelimiterType { INDEX = 0, PARAMETER = 1, DATA = 2 };

  // The separators of the server team string: 區 followed by a comma, a slash or a bar.
  static constexpr std::array<std::string_view, 3> DELIMITER_CHAR = {"區,", "區/", "區|"};

  class CharacterData {
   public:
    std::string name;
    int uniformNumber = 0;  // the shirt number
    int itemNo = 0;

    void Copy(const CharacterData& data);
    bool EqualsValue(const CharacterData& data, bool serverData = false) const;
  };

  class TeamStatusData {
   public:
    // OFFENSE, DEFENSE, SPEED, JUMP.
    std::array<int, TEAM_STATUS_NUM> statusParams{};

    void Copy(const TeamStatusData& data);
    void Reset(int resetValue = 0);
    bool EqualsValue(const TeamStatusData& data) const;
  };

  // One school. Records are shared: the store hands out its own, and players are shared
  // between the record and whoever holds them (the school-edit selection).
  class SchoolTeamData {
   public:
    std::string schoolName;  // empty until loaded
    int uniformNo = -1;
    int ballNo = -1;
    int formationNo = -1;
    int genderNo = -1;
    std::vector<std::shared_ptr<CharacterData>> characters;  // empty until loaded
    std::shared_ptr<TeamStatusData> teamStatus;              // null until loaded
    int foundingYear = -1;
    int prefectures = -1;
    int tacticsType = -1;
    std::vector<std::string> gameRecord;  // empty until loaded
    int gameRecordWin = 0;
    int gameRecordLose = 0;
    int gameRecordDraw = 0;
    int isUseNationalExpedition = -1;
    int isUseTournament = -1;

    void Copy(const SchoolTeamData& data, bool serverData = false);
    bool EqualsValue(const SchoolTeamData& data, bool serverData = false) const;
  };

  // ---- Slot access ----
  static SchoolTeamData& GetSchoolData(ParamType paramType, int schoolNo, DataType type = DataType::OWN);
  static SchoolTeamData& GetSchoolData(int schoolNo, DataType type = DataType::OWN);
  // Drops every record, so the next access reads the store again, as a new run would.
  static void Unload();

  // The preference key of a field; index is the player (0-6) or status (0-3) number, or -1.
  static std::string GetKey(DataType type, ParamType paramType, int schoolNo, int index = -1);

  // ---- Field getters ----
  static std::string GetSchoolName(int schoolNo, SchoolNameType nameType = SchoolNameType::NORMAL,
                                   DataType type = DataType::OWN);
  static int GetUniformNo(int schoolNo, DataType type = DataType::OWN);
  static int GetBallNo(int schoolNo, DataType type = DataType::OWN);
  static int GetFormationNo(int schoolNo, DataType type = DataType::OWN);
  static int GetGenderNo(int schoolNo, DataType type = DataType::OWN);
  static GenderType GetGenderType(int schoolNo, DataType type = DataType::OWN);
  static const std::vector<std::shared_ptr<CharacterData>>& GetCharacters(int schoolNo, DataType type = DataType::OWN);
  static std::string GetCharacterName(int schoolNo, int characterNo, DataType type = DataType::OWN);
  static int GetCharacterUniformNumber(int schoolNo, int characterNo, DataType type = DataType::OWN);
  static int GetCharacterItemNo(int schoolNo, int characterNo, DataType type = DataType::OWN);
  static TeamStatusData& GetTeamStatusData(int schoolNo, DataType type = DataType::OWN);
  static std::array<int, TEAM_STATUS_NUM>& GetTeamStatusParams(int schoolNo, DataType type = DataType::OWN);
  static int GetTeamStatusParam(int schoolNo, int typeIndex, DataType type = DataType::OWN);
  static int GetFoundingYear(int schoolNo, DataType type = DataType::OWN);
  static int GetPrefectures(int schoolNo, DataType type = DataType::OWN);
  static int GetTacticsType(int schoolNo, DataType type = DataType::OWN);
  static int GetGameRecordWin(int schoolNo, DataType type = DataType::OWN);
  static int GetGameRecordLose(int schoolNo, DataType type = DataType::OWN);
  static int GetGameRecordDraw(int schoolNo, DataType type = DataType::OWN);
  static bool IsUseNationalExpedition(int schoolNo, DataType type = DataType::OWN);
  static bool IsUseTournament(int schoolNo, DataType type = DataType::OWN);

  // ---- Derived getters ----
  // A name form, by UTF-16 units; short names are clamped (see ApplyNameType).
  static std::string ApplyNameType(std::string_view name, SchoolNameType nameType);
  static std::string GetGameRecord(int schoolNo, DataType type = DataType::OWN);
  // wins / games, or -1 when the school has played no game.
  static float GetWinningPercentage(int schoolNo, DataType type = DataType::OWN);
  static StatusType GetTeamStatus(int schoolNo, DataType type = DataType::OWN);
  static std::array<StatusType, SCHOOL_MEMBER_NUM> GetCharaStatus(int schoolNo, DataType type = DataType::OWN);
  static StatusType GetCharaStatus(int schoolNo, int charaNo, DataType type);

  // ---- Field setters: write through at once, flush when save ----
  static void SetSchoolName(int schoolNo, std::string_view schoolName, DataType type = DataType::OWN, bool save = true);
  static void SetUniformNo(int schoolNo, int uniformNo, DataType type = DataType::OWN, bool save = true);
  static void SetBallNo(int schoolNo, int ballNo, DataType type = DataType::OWN, bool save = true);
  static void SetFormationNo(int schoolNo, int formationNo, DataType type = DataType::OWN, bool save = true);
  static void SetGenderNo(int schoolNo, int genderNo, DataType type = DataType::OWN, bool save = true);
  static void SetGenderType(int schoolNo, GenderType genderType, DataType type = DataType::OWN, bool save = true);
  static void SetCharacterName(int schoolNo, int characterNo, std::string_view name, DataType type = DataType::OWN,
                               bool save = true);
  static void SetCharacterUniformNumber(int schoolNo, int characterNo, int uniformNumber,
                                        DataType type = DataType::OWN, bool save = true);
  static void SetCharacterItemNo(int schoolNo, int characterNo, int itemNo, DataType type = DataType::OWN,
                                 bool save = true);
  static void SetCharacterData(int schoolNo, int characterNo, std::string_view name, int uniformNumber, int itemNo,
                               DataType type = DataType::OWN, bool save = true);
  static void SetCharacters(int schoolNo, std::span<const std::shared_ptr<CharacterData>> characters,
                            DataType type = DataType::OWN, bool save = true);
  static void SetTeamStatusParam(int schoolNo, int typeIndex, int typeParam, DataType type = DataType::OWN,
                                 bool save = true);
  static void SetTeamStatusParams(int schoolNo, std::span<const int> params, DataType type = DataType::OWN,
                                  bool save = false);
  static void SetTeamStatusData(int schoolNo, const TeamStatusData& data, DataType type = DataType::OWN,
                                bool save = true);
  static void SetFoundingYear(int schoolNo, int foundingYear, DataType type = DataType::OWN, bool save = true);
  static void SetPrefectures(int schoolNo, int prefectures, DataType type = DataType::OWN, bool save = true);
  static void SetTacticsType(int schoolNo, int tacticsType, DataType type = DataType::OWN, bool save = true);
  static void SetGameRecord(int schoolNo, int win, int lose, int draw, DataType type = DataType::OWN,
                            bool save = true);
  // A text that is not three non-negative integers joined by "," is refused with a log line.
  static void SetGameRecord(int schoolNo, std::string_view gameRecord, DataType type = DataType::OWN,
                            bool save = true);
  static void SetIsUseNationalExpedition(int schoolNo, bool isUse, DataType type = DataType::OWN, bool save = true);
  static void SetIsUseTournament(int schoolNo, bool isUse, DataType type = DataType::OWN, bool save = true);

  // ---- Whole-team writes: every field without a flush, then one flush ----
  static void SetSchoolData(const SchoolTeamData& data, int schoolNo, DataType type = DataType::OWN,
                            bool isProfile = false);
  static void SetSchoolData(int schoolNo, DataType data, int saveSchoolNo, DataType type = DataType::OWN,
                            bool isProfile = false);

  // ---- Server team string ----
  static std::string_view GetDelimiterChar(DelimiterType type);
  static std::string ConvertServerHumanDatas(const SchoolTeamData& schoolTeamData);
  static std::string ConvertServerHumanDatas(int schoolNo, DataType type = DataType::OWN);
  // Writes the text's players and status values into the slot and flushes. A text that is
  // not exactly seven valid players and four valid status values is refused whole (false,
  // a log line, the slot unchanged).
  static bool RestoreServerHumanDatas(std::string_view serverData, int schoolNo, DataType type = DataType::OWN);
  // Stores a school received from the backend. Every value is checked first; on any bad
  // value nothing is written and the answer is false. The school name gets the rules of a
  // typed one (InputFieldCustom::CleanOutsideText); one with nothing left is refused.
  static bool RestoreServerDatas(int schoolNo, std::string_view schoolName, int uniformNo, int formationNo,
                                 int genderNo, std::string_view serverData, int foundingYear, int prefectures,
                                 int tacticsType, int gameRecordWin, int gameRecordLose, int gameRecordDraw,
                                 DataType type = DataType::OWN);

  static std::string_view DataTypeName(DataType type);
  static std::string_view ParamTypeName(ParamType type);
};
