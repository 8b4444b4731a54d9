#pragma once
#include <string>

// What the referee and the court read of one player of a match. The player character of the
// team control implements it; tests use small doubles.
class MatchChara {
 public:
  virtual ~MatchChara() = default;
  virtual int GetTeamNo() const = 0;
  virtual std::string GetCharaName() const = 0;
  // The server stands ready at its serve place (action state SERVE_WAIT).
  virtual bool IsServeWait() const = 0;
  // Still walking to a place (the serve place, its bench, its formation spot).
  virtual bool IsMovePos() const = 0;
};
