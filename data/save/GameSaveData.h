#pragma once
#include <algorithm>
#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/tables/GameDataParams.h"
#include "data/save/GameSaveDataTournament.h"
#include "data/school/SchoolTeamStore.h"

// The save store for everything outside the school teams: typed getters and setters over
// the preference store under upper-case keys, and the process-wide choices for the next
// match that live in memory only. Static members only; main thread only.
//
// Conventions: an absent key reads as its fixed default and getters never write; setters
// write at once and flush the store when `_save` is true; adders that write several keys
// flush once at the end. A stored value that cannot be right (an index outside its table)
// reads as the default.
//
// The tournament's bookkeeping comes from GameSaveDataTournament.
class GameSaveData : public GameSaveDataTournament {
 public:
  GameSaveData() = delete;

  enum class MainGameMode {
    SINGLE = 0, MULTI = 1, NETWORK = 2, TUTORIAL = 3, SCHOOL_EDIT = 4, MINI_GAME = 5, TOURNAMENT = 6,
    ROOM_MATCH = 7, RANDOM_MATCH = 8, GACHA = 9, NONE = 10
  };
  enum class CharacterType { GIRL = 0, BOY = 1, RANDOM = 2 };
  enum class BAT_COLOR_TYPE { COLOR_0 = 0, COLOR_1 = 1, COLOR_2 = 2, MAX = 3 };

  static constexpr int BAT_COLOR_NUM = 3;

  struct ItemUseNumList {
    std::vector<int> itemUseNumList;
    void Init(int _itemNum) { itemUseNumList.assign(static_cast<std::size_t>(std::max(_itemNum, 0)), 0); }
  };
  struct BatUseNumList {
    std::vector<std::array<int, BAT_COLOR_NUM>> batUseNumList;
    void Init(int _batNum) { batUseNumList.assign(static_cast<std::size_t>(std::max(_batNum, 0)), {}); }
  };

  // ---- Process-wide values, memory only ----
  static inline MainGameMode selectMainGameMode = MainGameMode::SINGLE;
  static inline bool isEditSchoolData = false;
  static inline int schoolEditSelectUniformNo = 0;
  static inline int schoolEditSelectFormationNo = 0;
  static inline int schoolEditSelectItemNo = 0;
  static inline std::array<int, 4> schoolEditSelectTeamStatus{};
  static inline std::array<std::shared_ptr<SchoolTeamStore::CharacterData>, SchoolTeamStore::SCHOOL_MEMBER_NUM>
      schoolEditSelectCharaData{};
  static inline int uniformSelectPlayrNo = 0;
  static inline int formationSelectPlayrNo = 0;
  static inline int teamStatusSelectPlayrNo = 0;
  static inline bool isVsCpu = true;
  static inline bool isFirstPlayerFirstAttack = true;
  static inline GameDataParams::AiStrength cpuStrength = GameDataParams::AiStrength::WEAK;
  static inline GameDataParams::AiTacticsType cpuTacticsType = GameDataParams::AiTacticsType::BALANCE;
  static inline int selectMatchTimeNum = 1;
  static inline int selectChallengeAreaNo = 0;
  static inline int selectChallengeStageNo = 0;
  static inline std::array<ItemUseNumList, SchoolTeamStore::SCHOOL_NUM> itemUseNumList{};
  static inline std::array<BatUseNumList, SchoolTeamStore::SCHOOL_NUM> batUseNumList{};
  // Rows per own school; columns grow to the catalogue's count when read.
  static inline std::array<std::vector<int>, SchoolTeamStore::SCHOOL_NUM> uniformUseNumList{};
  static inline std::array<std::vector<int>, SchoolTeamStore::SCHOOL_NUM> formationUseNumList{};
  static constexpr int NOT_PLAY_SCORE = 0;

  // Connects the CPU item and bat pickers of GameDataParams to the owned counts. Start-up
  // calls it once.
  static void Start();
  // Puts every in-memory value back to its start value (a new run).
  static void ResetMemory();

  // ---- Game mode and match choices (memory only) ----
  static void SetSelectMainGameMode(MainGameMode _mode) { selectMainGameMode = _mode; }
  static MainGameMode GetSelectMainGameMode() { return selectMainGameMode; }
  static bool CheckSelectMainGameMode(MainGameMode _mode) { return selectMainGameMode == _mode; }
  static void SetEditSchoolData(bool _isEditSchoolData) { isEditSchoolData = _isEditSchoolData; }
  static bool IsEditSchoolData() { return isEditSchoolData; }
  static void SetIsVsCpu(bool _flg) { isVsCpu = _flg; }
  static bool IsVsCpu() { return isVsCpu; }
  static int GetPlayerNum() { return isVsCpu ? 1 : 2; }
  static int GetCpuNum() { return isVsCpu ? 1 : 0; }
  static void SetFirstPlayerFirstAttack(bool _flg) { isFirstPlayerFirstAttack = _flg; }
  static bool IsFirstPlayerFirstAttack() { return isFirstPlayerFirstAttack; }
  static void SetCpuStrength(int _no, bool _save = true);
  static void SetCpuStrength(GameDataParams::AiStrength _strength, bool _save = true);
  static int GetCpuStrength() { return static_cast<int>(cpuStrength); }
  static bool CheckCpuStrength(GameDataParams::AiStrength _strength) { return cpuStrength == _strength; }
  static void SetCpuTacticsType(int _tacticsType);
  static void SetCpuTacticsType(GameDataParams::AiTacticsType _tacticsType) { cpuTacticsType = _tacticsType; }
  static int GetCpuTacticsType() { return static_cast<int>(cpuTacticsType); }
  static bool CheckCpuTacticsType(GameDataParams::AiTacticsType _tacticsType) { return cpuTacticsType == _tacticsType; }
  static void SetSelectMatchTimeIndex(int _selectMatchTimeIndex) { selectMatchTimeNum = _selectMatchTimeIndex; }
  static int GetSelectMatchTimeNum(bool _indexConvert = false);
  static void SetSelectChallengeAreaNo(int _no) { selectChallengeAreaNo = _no; }
  static int GetSelectChallengeAreaNo() { return selectChallengeAreaNo; }
  static void SetSelectChallengeStageNo(int _no) { selectChallengeStageNo = _no; }
  static int GetSelectChallengeStageNo() { return selectChallengeStageNo; }
  static void SetUniformSelectPlayrNo(int _playerNo) { uniformSelectPlayrNo = _playerNo; }
  static int GetUniformSelectPlayrNo() { return uniformSelectPlayrNo; }
  static void SetFormationSelectPlayrNo(int _playerNo) { formationSelectPlayrNo = _playerNo; }
  static int GetFormationSelectPlayrNo() { return formationSelectPlayrNo; }
  static void SetTeamStatusSelectPlayrNo(int _playerNo) { teamStatusSelectPlayrNo = _playerNo; }
  static int GetTeamStatusSelectPlayrNo() { return teamStatusSelectPlayrNo; }
  static void SetSchoolEditSelectUniformNo(int _no) { schoolEditSelectUniformNo = _no; }
  static int GetSchoolEditSelectUniformNo() { return schoolEditSelectUniformNo; }
  static void SetSchoolEditSelectFormationNo(int _no) { schoolEditSelectFormationNo = _no; }
  static int GetSchoolEditSelectFormationNo() { return schoolEditSelectFormationNo; }
  static void SetSchoolEditSelectItemData(int _no) { schoolEditSelectItemNo = _no; }
  static int GetSchoolEditSelectItemNo() { return schoolEditSelectItemNo; }
  // Copies at most four values from the first on.
  static void SetSchoolEditTeamStatus(std::span<const int> _no);
  static std::array<int, 4>& GetSchoolEditTeamStatus() { return schoolEditSelectTeamStatus; }
  // Holds at most seven of the given players (shared, not copied).
  static void SetSchoolEditSelectCharaData(std::span<const std::shared_ptr<SchoolTeamStore::CharacterData>> _charaData);
  static std::array<std::shared_ptr<SchoolTeamStore::CharacterData>, SchoolTeamStore::SCHOOL_MEMBER_NUM>&
  GetSchoolEditSelectCharaData() { return schoolEditSelectCharaData; }

  // ---- Per-mode match settings (NONE means the current mode) ----
  static void SetSelectPointIndex(int _selectPointIndex, MainGameMode gameMode = MainGameMode::NONE);
  static int GetSelectPointNum(bool _indexConvert = false, MainGameMode gameMode = MainGameMode::NONE);
  static void SetSelectSetNumIndex(int _selectSetNum, MainGameMode gameMode = MainGameMode::NONE);
  static int GetSelectSetNum(bool _indexConvert = false, MainGameMode gameMode = MainGameMode::NONE);
  static int GetSelectArea(MainGameMode gameMode = MainGameMode::NONE);
  static void SetSelectArea(int _areaNo, MainGameMode gameMode = MainGameMode::NONE, bool _save = true);
  // The ball keys take the mode number as given: 10 is a key of its own, not the current mode.
  static void SetSelectBallNo(int _no, int _gameMode, bool _save = true);
  static int GetSelectBallNo(int _gameMode);
  static float GetSelectBallSpeedMag(int _gameMode);

  // ---- Per-player selections (player -1 has no suffix) ----
  static void SetSelectItemNo(int _no, int _playerNo = -1, bool _save = true);
  static int GetSelectItemNo(int _playerNo = -1);
  static void SetSelectUniformNo(int _no, int _playerNo = -1, bool _save = true);
  static int GetSelectUniformNo(int _playerNo = -1);
  static void SetSelectFormationNo(int _no, int _playerNo = -1, bool _save = true);
  static int GetSelectFormationNo(int _playerNo = -1);
  // Writes at most four values, then flushes once.
  static void SetTeamStatus(std::span<const int> _no, int _playerNo = -1, bool _save = true);
  static std::array<int, 4> GetTeamStatus(int _playerNo = -1);

  // ---- Use counts (memory only) ----
  static void ResetItemUseNumList();
  static void SetItemUseNumList(int _schoolNo, int _itemNo);
  static ItemUseNumList& GetItemUseNumList(int _schoolNo);
  static std::array<ItemUseNumList, SchoolTeamStore::SCHOOL_NUM>& GetItemUseNumList() { return itemUseNumList; }
  static int GetItemUseNum(int _itemNo);
  static void ResetUniformUseNumList();
  static void AddUniformUseNumList(int _schoolNo, int _uniformNo);
  static std::array<std::vector<int>, SchoolTeamStore::SCHOOL_NUM>& GetUniformUseNumList();
  static int GetUniformUseNumList(int _uniformNo);
  static void ResetFormationUseNumList();
  static void AddFormationUseNumList(int _schoolNo, int _formationNo);
  static std::array<std::vector<int>, SchoolTeamStore::SCHOOL_NUM>& GetFormationUseNumList();
  static int GetFormationUseNumList(int _formationNo);

  // ---- Flags and other stored values ----
  static bool GetCharaControlAssist();
  static void SetCharaControlAssist(bool autoMove);
  static void SetTutorial(bool _flg);
  // True while the tutorial is still to be played.
  static bool GetTutorial();
  static int GetNetworkResult();
  static void SetNetworkResult(int _playerNo);
  static void SetRecordScore(int _score, bool _save = true);
  static int GetRecordScore();
  // Stores a score lower than the record, or the first score ever; true when it stored.
  static bool UpdateRecordScore(int _score, bool _save = true);
  static void SetSelectCharacter(CharacterType _type, bool _save = true);
  static CharacterType GetSelectCharacter();
  static void SetPlayersName(int _teamNo, int _playerNo, std::string_view _name, bool _save = true);
  static std::string GetPlayersName(int _teamNo, int _playerNo);
  static std::string GetSuspendData();
  static void SetSuspendData(std::string_view _suspend_data);
  static std::string GetSuspendAreaObj();
  static void SetSuspendAreaObj(std::string_view _suspend_area_obj);

  // ---- Owned counts ----
  static constexpr int UNIFORM_HAVE_NUM_MAX = 4;
  static constexpr int FORMATION_HAVE_NUM_MAX = 4;
  static constexpr int DEFAULT_HAVE_NUM = 4;  // uniforms and formations 0 to 3
  static constexpr int TEAM_STATUS_POINT_DEFAULT = 12;

  static void SetUniformHaveNum(int _no, int _num, bool _save = true);
  static void AddUniformHaveNum(int _no, int _num, bool _save = true);
  static int GetUniformHaveNum(int _no);
  static bool IsUnlockUniform(int _no) { return GetUniformHaveNum(_no) > 0; }
  static int GetNumUnlockUniform();
  static void SetFormationHaveNum(int _no, int _num, bool _save = true);
  static void AddFormationHaveNum(int _no, int _num, bool _save = true);
  static int GetFormationHaveNum(int _no);
  static bool IsUnlockFormation(int _no) { return GetFormationHaveNum(_no) > 0; }
  static int GetNumUnlockFormation();
  static void SetItemHaveNum(int _no, int _num, bool _save = true);
  static void SetUnlockItem(int _no, bool _unlock, bool _save = true);
  static void AddItemHaveNum(int _no, int _num, bool _save = true);
  static int GetItemHaveNum(int _no);
  static bool IsUnlockItem(int _no) { return GetItemHaveNum(_no) > 0; }
  static int GetNumUnlockItem();
  static void SetBatHaveNum(int _no, int _num, bool _save = true, BAT_COLOR_TYPE _color = BAT_COLOR_TYPE::COLOR_0);
  static void SetUnlockBat(int _no, bool _unlock, bool _save = true, BAT_COLOR_TYPE _color = BAT_COLOR_TYPE::COLOR_0);
  static void AddBatHaveNum(int _no, int _num, bool _save = true, BAT_COLOR_TYPE _color = BAT_COLOR_TYPE::COLOR_0);
  static int GetBatHaveNum(int _no, BAT_COLOR_TYPE _color = BAT_COLOR_TYPE::COLOR_0);
  static int GetBatHaveNum(int _no, int _color);
  static bool IsUnlockBat(int _no, BAT_COLOR_TYPE _color = BAT_COLOR_TYPE::COLOR_0) { return GetBatHaveNum(_no, _color) > 0; }
  static int GetNumUnlockBat();
  static int GetUnlockBatOtherColorNum(int _no);

  // ---- Points ----
  static int GetHavePoint();
  // Caps at MAX_HAVE_POINT; no floor.
  static void SetHavePoint(int _point, bool _save = true);
  // A credit: the sum is clamped to [0, MAX_HAVE_POINT]; a negative credit is refused.
  static void AddHavePoint(int _point, bool _save = true);
  // A spend: floors at 0; a negative spend is refused.
  static void ReduceHavePoint(int _point, bool _save = true);
  static int GetTeamStatusPoint();
  static void SetTeamStatusPoint(int _num, bool _save = true);
  static void AddTeamStatusPoint(int _num, bool _save = true);

  // Key names, for the tests and the debug tools.
  static std::string BatColorName(BAT_COLOR_TYPE _color);
};
