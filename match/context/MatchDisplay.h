#pragma once
#include <array>

// The match display (score, set, point production, screen flash) as the referee drives it.
class MatchDisplay {
 public:
  virtual ~MatchDisplay() = default;
  virtual void Init() = 0;
  virtual void UpdateMethod() = 0;
  virtual void SetSetNo(int setNo) = 0;
  virtual void UpdateScoreDisplay(int teamNo, int score) = 0;
  // Starts the point production; returns how long it runs, in seconds.
  virtual float PlayAddScoreProduction(int teamNo, std::array<int, 2> score) = 0;
  virtual void Fade(float time, float delay) = 0;
  // The side's serve countdown ends (its server let go of the ball).
  virtual void FinishTimeLimit(int teamNo) = 0;

  // What the team control and the players show: a side's remaining touches and its server's
  // countdown. A display without them (the court's tests) ignores them and never times out.
  virtual void SetLimitPassCnt(int /*teamNo*/, int /*num*/) {}
  virtual void HideLimitPassCnt(int /*teamNo*/) {}
  virtual void StartTimeLimit(int /*teamNo*/, float /*time*/) {}
  virtual bool IsTimeLimitFinish(int /*teamNo*/) const { return false; }
};
