#pragma once

// What the referee reports to the tutorial instead of scoring, while the mode is TUTORIAL.
class MatchTutorialReport {
 public:
  virtual ~MatchTutorialReport() = default;
  virtual bool IsWaitServe() const = 0;
  virtual bool IsWaitRecieveAndToss() const = 0;
  virtual bool IsWaitSpike() const = 0;
  virtual bool IsWaitBlock() const = 0;
  virtual void CallNextTutorial(int no) = 0;
  virtual void CheckActionReset(int no) = 0;
};
