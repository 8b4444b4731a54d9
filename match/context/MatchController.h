#pragma once

// The touch controller as the match screen drives it.
class MatchController {
 public:
  virtual ~MatchController() = default;
  virtual void Init() = 0;
  virtual void UpdateMethod() = 0;
};
