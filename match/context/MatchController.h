#pragma once
#include "engine/math/Vector3.h"

// The touch controller as the match screen drives it and the players, the team control and the
// practice screens read it: per human side (`no`), the stick's direction and deflection and the
// tap on the right half.
class MatchController {
 public:
  virtual ~MatchController() = default;
  virtual void Init() = 0;
  virtual void UpdateMethod() = 0;

  virtual bool IsMove(int no) const = 0;
  virtual engine::Vector3 GetMoveDir(int no) = 0;
  virtual float GetMoveLength(int no) const = 0;
  virtual bool IsTap(int no) const = 0;
  // How long the tapping finger has been held, in seconds.
  virtual float GetTapTime(int no) const = 0;
  virtual void ResetTapData(int no) = 0;
  virtual void ResetTouchData(int no, bool bkReset = true) = 0;
  // The action button's caption: the action (true) or the pass.
  virtual void SetBtnText(int no, bool action = true) = 0;
  // The on-screen stick drawn (the practice screens show it whatever the option says).
  virtual bool IsShowVirtualStick() const = 0;
  virtual void ShowVirtualStick(bool show) = 0;
};
