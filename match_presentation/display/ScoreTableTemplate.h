#pragma once
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
}
class ScoreTable;

// The score table of the pause and result panels: the two school names over one row per set
// (team 0's score, a slash for a set not needed, team 1's score), the shade growing up from the
// bottom over the rows of sets a shorter match never plays.
class ScoreTableTemplate {
 public:
  static constexpr float ROW_HEIGHT = 91.0f;
  static ScoreTable* Build(engine::GameObject& parent, engine::Vector3 at, int order);
};
