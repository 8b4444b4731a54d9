#pragma once
#include <array>
#include <vector>

// The scoring rules of one match, with no engine in them: rally scoring, sets with a shorter
// deciding set in a five-set match, no two-point lead, the 99 cap, the serving side with the
// first server alternating per set, set and match point, the result. The referee owns one.
class MatchRules {
 public:
  static constexpr int TEAM_NUM = 2;
  static constexpr int SCORE_MAX = 99;
  // Sets of a five-set match: the only match whose last set has its own target.
  static constexpr int FIVE_SET_MATCH = 5;

  enum class RESULT { WIN = 0, LOSE = 1, DRAW = 2 };

  // What the serve set-up does to the line-ups before a serve.
  struct ServeChanges {
    bool serverLibero = false;    // the serving side brings its libero in at slot 5
    bool serverRotation = false;  // the serving side has just won the serve back and rotates
    bool receiverLibero = false;  // the receiving side brings its libero in at slot 5
  };

  // Match set-up: the sets of the match, the target of a set, the deciding set's target, and
  // the side that serves first.
  void Init(int setNum, int pointNum, int lastSetPointNum, int gameStartTeamNo);
  void InitScoreData(int setNum);

  // The target of the current set.
  int SelectPointNum() const;
  int SelectSetNum() const { return selectSetNum; }
  int WinNeedSetNum() const { return winNeedSetNum; }
  int SetNo() const { return setNo; }

  // One point to a side in a set (capped at 99); counts the set when the side reaches the
  // current set's target.
  void AddScore(int teamNo, int setNo);
  void SetSetPlayTeamNo(int teamNo);
  // The set is over: the first server switches sides and serves the new set's first rally.
  void StartNextSet();

  int CheckSetPoint(int serveTeam) const;
  int CheckMatchPoint(int serveTeam) const;
  bool CheckEndSet() const;
  bool CheckEndGame() const;

  // Which line-up changes come before the next serve of `setPlayTeamNo`.
  ServeChanges GetServeChanges(bool isFirstServe) const;

  int GetScore(int teamNo, int setNo) const;
  int GetNowSetScore(int teamNo) const { return GetScore(teamNo, setNo); }
  std::array<int, TEAM_NUM> GetNowSetScore() const { return {GetNowSetScore(0), GetNowSetScore(1)}; }
  int GetGetSetNum(int teamNo) const;
  RESULT GetResultData() const;

  int GetSetPlayTeamNo() const { return setPlayTeamNo; }
  int GetSetPlayTeamNoPrev() const { return setPlayTeamNoPrev; }
  int GetGameStartTeamNo() const { return gameStartTeamNo; }
  void SetGameStartTeamNo(int teamNo) { gameStartTeamNo = teamNo; }

 private:
  static bool IsTeam(int teamNo) { return teamNo == 0 || teamNo == 1; }

  int selectSetNum = 1;
  int winNeedSetNum = 1;
  int selectPointNum = 15;
  int lastSetPointNum = 15;
  int setNo = 0;
  int setPlayTeamNo = -1;
  int setPlayTeamNoPrev = -1;
  int gameStartTeamNo = 0;
  std::array<std::vector<int>, TEAM_NUM> score{};
  std::array<int, TEAM_NUM> getSet{};
};
