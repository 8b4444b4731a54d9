#pragma once
#include <string>
#include <vector>

#include "engine/datetime/DateTime.h"

// The daily tournament's stored values: the open day, the level reached, taking part and
// being out, the own slot and round at each level, every match's result and shown flag, and
// the championship counts and streaks. GameSaveData derives from this class, so every member
// is used as GameSaveData::...; static members only, main thread only.
//
// Levels, rounds and matches: MAX as a level argument stands for the stored level, -1 as a
// round for the round reached at that level, -1 as a match for the own slot's match in that
// round and -1 as a slot for the own slot, replaced in that order. The championship and
// streak operations and SetTournamentNeedOpponentData take the level as passed.
//
// A result is the two benches' sets won joined by ",", bench 0's first, or NONE_DATA when not
// played. A forfeit of the own school is -2 and -1 with the own side holding -2.
class GameSaveDataTournament {
 public:
  GameSaveDataTournament() = delete;

  enum class TournamentType { PREFECTURAL_COMPE = 0, REGIONAL_COMPE = 1, NATIONAL_COMPE = 2, MAX = 3 };

  static constexpr int TOURNAMENT_TYPE_NUM = 3;
  static constexpr int TOURNAMENT_BATTLE_NUM = 3;  // rounds 0 to 2
  static constexpr int RESULT_RESET_MATCH_NUM = 8;
  static constexpr const char* NONE_DATA = " ";
  static constexpr const char* OPEN_DAY_DEFAULT = "1/1/1";

  // ---- Process-wide values, memory only ----
  static inline engine::DateTime tournamentOpenDay{};
  static inline std::vector<std::string> dayData{};
  static inline int tournamentBenchNo = 0;
  static inline bool forceNeed_PREFECTURAL_COMPE = false;
  static void ResetTournamentMemory();

  // ---- Day and level ----
  static void SetTournamentOpenDay(engine::DateTime _day, bool _save = true);
  // Midnight of the stored open day; an unreadable text reads as 1 January of year 1.
  static engine::DateTime GetTournamentOpenDay();
  static void ResetTournamentOpenDay(bool _save = true);
  // Midnights passed since the open day (truncated toward zero).
  static int CheckTournamentOpenElapsedDay(engine::DateTime _day);
  static bool CheckStartTournamentOpenDay(engine::DateTime _day);
  // True when a later day than the stored level's has come; a clock behind the level (a
  // device clock before the first server answer) is no change.
  static bool CheckNextTournamentOpenDay(engine::DateTime _day);
  static int CheckNextTournamentOpenDays(engine::DateTime _day);
  static TournamentType GetNowTournamentType();
  static bool CheckNowTournamentType(TournamentType _type);
  static void SetNowTournamentType(TournamentType _type = TournamentType::MAX, bool _save = true);
  static void SetTournamentNeedOpponentData(TournamentType _type = TournamentType::MAX, bool _save = true);
  static TournamentType GetTournamentNeedOpponentData();
  static bool CheckTournamentNeedOpponentData(TournamentType _type);
  // The level whose seven opponents must be prepared now, or MAX for none.
  static TournamentType CheckNeedTournamentOpponent(engine::DateTime _time);

  // ---- Taking part, slot and round ----
  static void SetTournamentPt(bool _pt, bool _save = true);
  static bool IsTournamentPt();
  static void SetTournamentLose(bool _lose, bool _save = true);
  static bool IsTournamentLose();
  static void SetTournamentPtNo(int _no, TournamentType _type = TournamentType::MAX, bool _save = true);
  static int GetTournamentPtNo(TournamentType _type = TournamentType::MAX);
  static void SetTournamentBattleNum(int _battleNum, TournamentType _type = TournamentType::MAX, bool _save = true);
  static int GetTournamentBattleNum(TournamentType _type = TournamentType::MAX);
  static void AddTournamentBattleNum(TournamentType _type = TournamentType::MAX, int _addBattleNum = 1,
                                     bool _save = true);
  static void SetLoadTournamentOpponent(bool _load, TournamentType _type = TournamentType::MAX, bool _save = true);
  static bool IsLoadTournamentOpponent(TournamentType _type = TournamentType::MAX);
  // Round r, slot s: match s / 2^(r+1) on bench (s / 2^r) mod 2.
  static int ConvertPtNoToBattleNo(int _ptNo = -1, int _battleNum = -1, TournamentType _type = TournamentType::MAX);
  static int ConvertPtNoToBenchNo(int _ptNo = -1, int _battleNum = -1, TournamentType _type = TournamentType::MAX);
  static void SetTournamentBenchNo(int _no) { tournamentBenchNo = _no; }
  static int GetTournamentBenchNo() { return tournamentBenchNo; }

  // ---- Match results ----
  static void SetTournamentBattleResult(int _myPoint, int _OpponentPoint, int _battleNum = -1, int _battleNo = -1,
                                        TournamentType _type = TournamentType::MAX, bool _playerResult = true,
                                        bool _save = true);
  // Always flushes: a forfeit must survive the application being closed right after.
  static void TournamentRetire(int _battleNum = -1, int _battleNo = -1, TournamentType _type = TournamentType::MAX,
                               bool _playerResult = true, bool _save = true);
  // -1 when not played (or unreadable); else bench _playerNo's score.
  static int GetTournamentResultPoint(int _playerNo, int _battleNum = -1, int _battleNo = -1,
                                      TournamentType _type = TournamentType::MAX);
  // -1 not played, 2 a draw, else the winning bench.
  static int GetTournamentBattleResult(int _battleNum = -1, int _battleNo = -1,
                                       TournamentType _type = TournamentType::MAX);
  static void ResetTournamentBattleResult(int _battleNum, TournamentType _type = TournamentType::MAX,
                                          bool _save = true);
  static void ResetTournamentBattleResult(TournamentType _type = TournamentType::MAX, bool _save = true);
  static void SetTournamentBattled(bool _battled, int _battleNum = -1, int _battleNo = -1,
                                   TournamentType _type = TournamentType::MAX, bool _save = true);
  static bool IsTournamentBattled(int _battleNum = -1, int _battleNo = -1, TournamentType _type = TournamentType::MAX);
  static void ResetTournamentBattled(int _battleNum = -1, TournamentType _type = TournamentType::MAX,
                                     bool _save = true);

  // ---- Championships and streaks (the level as passed) ----
  static void SetTournamentVictoryNum(int _num, TournamentType _type, bool _save = true);
  static int GetTournamentVictoryNum(TournamentType _type);
  static void AddTournamentVictoryNum(int _num, TournamentType _type, bool _save = true);
  static void SetTournamentContinuityVictoryNum(int _num, TournamentType _type, bool _save = true);
  static void AddTournamentContinuityVictoryNum(int _num, TournamentType _type, bool _save = true);
  static int GetTournamentContinuityVictoryNum(TournamentType _type);
  static void ResetTournamentContinuityVictoryNum(TournamentType _type);
  static int GetTournamentContinuityVictoryBestNum(TournamentType _type);
  static void SetTournamentContinuityVictoryBestNum(int _num, TournamentType _type);

  // ---- Resetting ----
  // REGIONAL or NATIONAL: that level's bracket, and the stored level goes one down.
  // PREFECTURAL or MAX: the whole tournament. Counts and streaks stay.
  static void ResetTournamentData(TournamentType _type = TournamentType::MAX);

  static std::string TournamentTypeName(TournamentType _type);
  static std::string BattleResultKey(TournamentType _type, int _battleNum, int _battleNo);
};
