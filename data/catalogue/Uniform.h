#pragma once
#include <optional>

#include "data/catalogue/MaterialData.h"

// One row of the uniform catalogue. The girl materials may be absent; the boy ones serve then.
struct Uniform {
  MaterialData boyMaterial;
  std::optional<MaterialData> girlMaterial;
  MaterialData boyLiberoMaterial;
  std::optional<MaterialData> girlLiberoMaterial;
  bool noHair = false;       // the head wears the uniform's material with the boys' face mesh
  bool commonModel = false;  // girls wear the boys' shoulder meshes
  int colorTypeBoy = 0;      // colour class: a position in GameDataParams::uniformColorType
  int colorTypeGirl = 0;
};
