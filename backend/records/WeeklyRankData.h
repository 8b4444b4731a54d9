#pragma once

namespace engine {
class DataObject;
}

// A school's week as the client holds it.
struct WeeklyRankData {
  int weeklyNum = 0;
  int weeklyBattle = 0;
  int weeklyWin = 0;
  int weeklyLose = 0;
  int weeklyDraw = 0;
  int weeklyScore = 0;
  double weeklyScoreRate = 0.0;
  int weeklyBatterData = 0;
  int weeklyBattingNum = 0;
  int weeklyBattingAVG = 0;
  int oldData = 0;

  // Takes each weekly field the object holds; a field it lacks keeps its value.
  void Init(const engine::DataObject& _obj);
};
