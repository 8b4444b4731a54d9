#pragma once
#include "engine/core/Component.h"

// The result screen, so far the least a match needs of it: it knows it was opened. Its
// panels, buttons and the hand-over of the result come with the screen.
class ResultManager : public engine::Component {
 public:
  void Open() { ++openCount_; }
  int OpenCount() const { return openCount_; }

 private:
  int openCount_ = 0;
};
