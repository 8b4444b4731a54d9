#pragma once
#include <string>

#include "backend/records/CloudEnums.h"

// The arguments of the requests; each entry point fills its own sub-record, which keeps its
// values until the next request of its kind.
struct ArgData {
  struct SignUp {
    std::string schoolName;
    int address = 0;
    int foundationDay = 0;
    std::string teamData;
    int tactics = 0;
    int achieve1 = 0;
    int achieve2 = 0;
    int achieveLink = 0;
    int uniformNo = 0;
    int formationNo = 0;
    int genderNo = 0;
    int noBattle = 0;
    void Init() { *this = SignUp{}; }
  };
  struct TakeOver {
    std::string takeOverId;
    void Init() { *this = TakeOver{}; }
  };
  struct UpdateUser {
    bool editableTimeFlg = true;
    void Init() { *this = UpdateUser{}; }
  };
  struct GetWeeklyRanking {
    bool nowData = true;
    RANKING_KIND kind = RANKING_KIND::WIN;
    void Init() { *this = GetWeeklyRanking{}; }
  };
  struct FindRivalCompetition {
    COMPETITION compe = COMPETITION::PREFECTURAL;
    void Init() { *this = FindRivalCompetition{}; }
  };
  struct BattleResult {
    BATTLE_RESULT result = BATTLE_RESULT::WIN;
    int myScore = 0;
    int myScoreRate = 0;
    int rivalScore = 0;
    int rivalScoreRate = 0;
    void Init() { *this = BattleResult{}; }
  };

  SignUp signUp;
  TakeOver takeOver;
  UpdateUser updateUser;
  GetWeeklyRanking getWeeklyRanking;
  FindRivalCompetition findRivalCompetition;
  BattleResult battleResult;

  // Every sub-record to its defaults but the take-over code, which is left as it was.
  void Init();
};
