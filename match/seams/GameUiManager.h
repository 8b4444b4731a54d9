#pragma once
#include <array>

#include "framework/core/SingletonCustom.h"
#include "match/context/MatchDisplay.h"

// The match display, so far as the numbers it was told: the set and each side's shown score.
// The scoreboard, banners' anchor, names and marks come with the display itself.
class GameUiManager : public SingletonCustom<GameUiManager>, public MatchDisplay {
 public:
  // How long the scoreboard's point production runs.
  static constexpr float ADD_SCORE_PRODUCTION_TIME = 1.65f;

  void Init() override {}
  void UpdateMethod() override {}
  void SetSetNo(int setNo) override { setNo_ = setNo; }
  void UpdateScoreDisplay(int teamNo, int score) override;
  float PlayAddScoreProduction(int, std::array<int, 2>) override { return ADD_SCORE_PRODUCTION_TIME; }
  void Fade(float, float) override {}
  void FinishTimeLimit(int teamNo) override { timeLimitFinished_[teamNo == 1 ? 1 : 0] = true; }

  int GetShownSetNo() const { return setNo_; }
  int GetShownScore(int teamNo) const { return score_[teamNo == 1 ? 1 : 0]; }
  bool IsTimeLimitFinished(int teamNo) const { return timeLimitFinished_[teamNo == 1 ? 1 : 0]; }

 private:
  int setNo_ = 0;
  std::array<int, 2> score_{};
  std::array<bool, 2> timeLimitFinished_{};
};
