#pragma once
#include <string>

#include "data/tables/GameDataParams.h"
#include "data/catalogue/MaterialData.h"
#include "engine/math/Vector3.h"

// One row of the ball catalogue.
struct BallData {
  std::string name;  // label of the generated thumbnail
  MaterialData material;
  GameDataParams::BallSpeedType speedType = GameDataParams::BallSpeedType::NORMAL;
  engine::Vector3 showRot;  // Euler angles of the preview
  int texNo = 0;            // thumbnail sprite "Thumbnail_Ball_" + texNo
  std::string ballMesh;
};
