#pragma once
#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// One team's spots on the court.
struct AnchorList {
  static constexpr int FORMATION_NUM = 6;
  std::array<engine::Ref<engine::GameObject>, FORMATION_NUM> formationAnchor{};
  engine::Ref<engine::GameObject> serveAnchor;
  engine::Ref<engine::GameObject> benchAnchor;
  // The team frame: +z from the team's end line towards the net.
  engine::Ref<engine::GameObject> teamAnchor;
  // Its local z in the team frame is the attack line.
  engine::Ref<engine::GameObject> attackLineAnchor;
  engine::Ref<engine::GameObject> enterAnchor;
  engine::Ref<engine::GameObject> exitAnchor;
};
