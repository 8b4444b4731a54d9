/*
 * Keeps the points of each side per set and the sets each side has won, and answers set point,
 * match point, end and result from them. Init sizes the score grid, and until then points are
 * ignored and scores read as 0. The current set number picks both the column read and the target,
 * while the present and previous serving sides together decide the line-up changes.
 */
#include "match/rules/MatchRules.h"

#include <algorithm>

void MatchRules::Init(int setNum, int pointNum, int lastSetPointNum_, int gameStartTeamNo_) {
  selectSetNum = std::max(setNum, 1);
  // A majority of the sets: 1 set needs 1, 3 need 2, 5 need 3.
  winNeedSetNum = selectSetNum / 2 + 1;
  selectPointNum = pointNum;
  lastSetPointNum = lastSetPointNum_;
  setNo = 0;
  gameStartTeamNo = gameStartTeamNo_;
  InitScoreData(selectSetNum);
}

void MatchRules::InitScoreData(int setNum) {
  for (auto& sets : score) sets.assign(static_cast<std::size_t>(std::max(setNum, 1)), 0);
  getSet = {0, 0};
}

int MatchRules::SelectPointNum() const {
  // setNo counts from 0, so the deciding target applies only at setNo 4 of a five-set match.
  if (selectSetNum == FIVE_SET_MATCH && setNo == selectSetNum - 1) return lastSetPointNum;
  return selectPointNum;
}

void MatchRules::AddScore(int teamNo, int setNo_) {
  if (!IsTeam(teamNo) || setNo_ < 0 || setNo_ >= static_cast<int>(score[0].size())) return;
  int& points = score[static_cast<std::size_t>(teamNo)][static_cast<std::size_t>(setNo_)];
  points = std::min(points + 1, SCORE_MAX);
  if (GetNowSetScore(teamNo) >= SelectPointNum()) ++getSet[static_cast<std::size_t>(teamNo)];
}

void MatchRules::SetSetPlayTeamNo(int teamNo) {
  // At -1 nobody has served yet, so the side is stored as its own predecessor and no rotation
  // follows. Later, a change from 0 to 1 leaves 0 here, and the difference tells GetServeChanges
  // to rotate.
  setPlayTeamNoPrev = setPlayTeamNo == -1 ? teamNo : setPlayTeamNo;
  setPlayTeamNo = teamNo;
}

void MatchRules::StartNextSet() {
  gameStartTeamNo = 1 - gameStartTeamNo;
  setPlayTeamNo = gameStartTeamNo;
  // Equal values keep the new set's opening serve from looking like a serve won back.
  setPlayTeamNoPrev = gameStartTeamNo;
  // The score grid has one column per set; a set number past it would read nothing.
  setNo = std::min(setNo + 1, static_cast<int>(score[0].size()) - 1);
}

int MatchRules::CheckSetPoint(int serveTeam) const {
  if (!IsTeam(serveTeam)) return -1;
  int nearTarget = SelectPointNum() - 1;
  // With a target of 15 the threshold is 14, and at 14-14 the serving side is the one returned.
  if (GetNowSetScore(serveTeam) >= nearTarget) return serveTeam;
  if (GetNowSetScore(1 - serveTeam) >= nearTarget) return 1 - serveTeam;
  return -1;
}

int MatchRules::CheckMatchPoint(int serveTeam) const {
  int side = CheckSetPoint(serveTeam);
  if (side == -1 || GetGetSetNum(side) < winNeedSetNum - 1) return -1;
  return side;
}

bool MatchRules::CheckEndSet() const {
  return GetNowSetScore(0) >= SelectPointNum() || GetNowSetScore(1) >= SelectPointNum();
}

bool MatchRules::CheckEndGame() const { return getSet[0] >= winNeedSetNum || getSet[1] >= winNeedSetNum; }

MatchRules::ServeChanges MatchRules::GetServeChanges(bool isFirstServe) const {
  ServeChanges changes;
  if (isFirstServe || setPlayTeamNo == setPlayTeamNoPrev) {
    changes.serverLibero = true;
  } else {
    changes.serverRotation = true;
  }
  changes.receiverLibero = true;
  return changes;
}

int MatchRules::GetScore(int teamNo, int setNo_) const {
  if (!IsTeam(teamNo) || setNo_ < 0 || setNo_ >= static_cast<int>(score[0].size())) return 0;
  return score[static_cast<std::size_t>(teamNo)][static_cast<std::size_t>(setNo_)];
}

int MatchRules::GetGetSetNum(int teamNo) const { return IsTeam(teamNo) ? getSet[static_cast<std::size_t>(teamNo)] : 0; }

MatchRules::RESULT MatchRules::GetResultData() const {
  if (getSet[0] == getSet[1]) return RESULT::DRAW;
  return getSet[1] > getSet[0] ? RESULT::LOSE : RESULT::WIN;
}
