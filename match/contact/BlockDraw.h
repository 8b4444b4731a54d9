#pragma once
#include "match/character/CharaStatusData.h"

// The two chance draws of a block. As the game pairs them, the nice-block flag is drawn from
// the blocker's miss values and the missed-block flag from its nice values: with equal DEFENSE 0
// a human blocker gets a nice block 35 times in 100 and a missed one 5 times, a CPU blocker
// (miss values halved, nice values raised by half) 18 and 8 times.
class BlockDraw {
 public:
  struct Chances {
    // Percent chances of the nice-block and the missed-block flag.
    float nice = 0.0f;
    float miss = 0.0f;
  };
  struct Result {
    bool isNice = false;
    bool isMiss = false;
  };

  static Chances Calc(const CharaStatusData& blocker, const CharaStatusData& hitter, bool humanBlocker);
  // Two independent draws of an integer from 0 to 99: both flags may come up.
  static Result Draw(const Chances& chances);
};
