#pragma once

// The players' name plates, which the team control brings up to date at the end of its step
// (they carry the human server's countdown).
class MatchNamePlates {
 public:
  virtual ~MatchNamePlates() = default;
  virtual void UpdateNameObj() = 0;
};
