#pragma once
#include "engine/math/Vector3.h"

// Where the current flight comes down: through head height (`air`), to the court surface
// (`ground`), and the one the players steer by (`inUse`). All three lie at the court surface.
struct DropPrediction {
  engine::Vector3 air;
  engine::Vector3 ground;
  engine::Vector3 inUse;
};
