#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "data/save/GameSaveData.h"
#include "data/school/SchoolTeamStore.h"

// Which school each side of a match plays with, by game mode and by the slot each player
// chose (0-3 an own team, 4 a generated team), and the per-value wrappers over it. Players 0
// and 1 are the match sides, 2 the own team being edited or entered. SchoolData derives from
// this class; static members only, main thread only.
class SchoolSideLookup {
 public:
  SchoolSideLookup() = delete;

  static constexpr const char* PREF_SELECT_SCHOOL_NO = "PREF_SELECT_SCHOOL_NO";
  static constexpr int SELECT_PLAYER_NUM = 3;
  static constexpr int GENERATED_SCHOOL_NO = 4;

  static inline std::array<int, SELECT_PLAYER_NUM> selectSchoolNo{-1, -1, -1};
  // Forgets the cached choices, so the next read goes to the store as in a new run.
  static void ResetSelectSchoolNo() { selectSchoolNo.fill(-1); }

  static void SetSelectSchoolNo(int schoolNo, int playerNo = 2, bool save = true);
  static int GetSelectSchoolNo(int playerNo = 2);

  // The record side `player` uses (the store's or the generator's own), after loading the
  // fields `type` names when it belongs to the store. NONE means the current mode.
  static SchoolTeamStore::SchoolTeamData& GetCommonSchoolData(int player, SchoolTeamStore::ParamType type, GameSaveData::MainGameMode mode = GameSaveData::MainGameMode::NONE);

  // With isShort: the first 3 characters of a name of 5 or more, else the name without its
  // last 2 characters.
  static std::string GetCommonSchoolName(int player, bool isShort = true, GameSaveData::MainGameMode mode = GameSaveData::MainGameMode::NONE);
  static int GetCommonUniformNo(int player, GameSaveData::MainGameMode mode = GameSaveData::MainGameMode::NONE);
  static int GetCommonBallNo(int player, GameSaveData::MainGameMode mode = GameSaveData::MainGameMode::NONE);
  static int GetCommonFormationNo(int player, GameSaveData::MainGameMode mode = GameSaveData::MainGameMode::NONE);
  static int GetCommonGenderNo(int player, GameSaveData::MainGameMode mode = GameSaveData::MainGameMode::NONE);
  static SchoolTeamStore::GenderType GetCommonGenderType(int player, GameSaveData::MainGameMode mode = GameSaveData::MainGameMode::NONE);
  static const std::vector<std::shared_ptr<SchoolTeamStore::CharacterData>>& GetCommonCharacters(
      int player, GameSaveData::MainGameMode mode = GameSaveData::MainGameMode::NONE);
  static SchoolTeamStore::CharacterData& GetCommonCharacter(int player, int characterNo, GameSaveData::MainGameMode mode = GameSaveData::MainGameMode::NONE);
  static std::string GetCommonCharacterName(int player, int characterNo, GameSaveData::MainGameMode mode = GameSaveData::MainGameMode::NONE);
  static int GetCommonCharacterUniformNumber(int player, int characterNo, GameSaveData::MainGameMode mode = GameSaveData::MainGameMode::NONE);
  static int GetCommonCharacterItemNo(int player, int characterNo, GameSaveData::MainGameMode mode = GameSaveData::MainGameMode::NONE);
  static SchoolTeamStore::TeamStatusData& GetCommonTeamStatusData(int player, GameSaveData::MainGameMode mode = GameSaveData::MainGameMode::NONE);
  static std::array<int, SchoolTeamStore::TEAM_STATUS_NUM>& GetCommonTeamStatusParams(int player,
                                                                                      GameSaveData::MainGameMode mode = GameSaveData::MainGameMode::NONE);
  static int GetCommonTeamStatusParam(int player, int typeIndex, GameSaveData::MainGameMode mode = GameSaveData::MainGameMode::NONE);
  static StatusType GetCommonTeamStatus(int player, GameSaveData::MainGameMode mode = GameSaveData::MainGameMode::NONE);
  static std::array<StatusType, SchoolTeamStore::SCHOOL_MEMBER_NUM> GetCommonCharaStatus(int player,
                                                                                        GameSaveData::MainGameMode mode = GameSaveData::MainGameMode::NONE);
  static StatusType GetCommonCharaStatus(int player, int charaNo, GameSaveData::MainGameMode mode = GameSaveData::MainGameMode::NONE);
  // wins / games, or 0.5 for a school that has played no game.
  static float GetCommonWinningPercentage(int player, GameSaveData::MainGameMode mode = GameSaveData::MainGameMode::NONE);
};
