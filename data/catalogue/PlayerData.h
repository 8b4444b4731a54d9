#pragma once
#include "data/tables/GameDataParams.h"
#include "engine/math/Vector2.h"

// One slot of a formation: its position type and its place on the half court, both
// coordinates from 0 to 1.
struct PlayerData {
  GameDataParams::PositionType posType = GameDataParams::PositionType::BR;
  engine::Vector2 pos;

  engine::Vector2 GetPos(bool _deffense = true) const {
    return _deffense ? pos : engine::Vector2(pos.x, 1.0f - pos.y);
  }
};
