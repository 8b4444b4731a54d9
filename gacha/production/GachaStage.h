#pragma once
#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class GachaCapsule;
class GachaProduction;

// The gacha's 3D stage as the screen's template holds it: a desk top (the floor, tagged "Field"),
// five capsules with their shadows, five characters of the match with a ball each, their walking
// paths, the serving spot, the camera rig and the ball manager the production initialises.
// Everything stands on game layers, which only the stage camera draws.
class GachaStage {
 public:
  static constexpr engine::Vector3 ORIGIN{0.0f, 0.0f, -300.0f};
  static constexpr float CAPSULE_RADIUS = 0.35f;
  static constexpr float CAPSULE_MASS = 1.0f;

  struct Parts {
    engine::Ref<GachaProduction> production;
    std::array<engine::Ref<GachaCapsule>, 5> capsules{};
  };

  // `ui` is the screen's interface root: the capsules open and the cut-in plays there.
  static Parts Build(engine::GameObject& screen, engine::GameObject& ui);

  GachaStage() = delete;
};
