#pragma once
#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"

class OnlineJapan;

// Builds the lobby's map: the picture, the 47 prefecture markers on it, the four guide lines,
// the crosshair and its two effects, drawn from sorting order `order` up.
class OnlineJapanSetup {
 public:
  static constexpr const char* OBJECT_NAME = "Japan";

  static OnlineJapan* Build(engine::GameObject& parent, engine::Vector3 at, int order);

  OnlineJapanSetup() = delete;
};
