#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "data/catalogue/BallData.h"
#include "data/catalogue/BatData.h"
#include "data/catalogue/FormationData.h"
#include "data/catalogue/ItemData.h"
#include "data/catalogue/MaterialData.h"
#include "data/catalogue/StageData.h"
#include "data/catalogue/StageThumbnail.h"
#include "data/catalogue/Uniform.h"

// The uniform catalogue's rows and the dressing's shared materials and meshes.
struct UniformCatalogueData {
  std::vector<MaterialData> hairMaterialsList;  // by team number
  std::string boyFaceMesh;
  std::string girlFaceMesh;
  std::string boyFaceMeshNoneOutLine;
  std::string girlFaceMeshNoneOutLine;
  // [0] for a shoulder whose object name ends in "L", [1] for the other.
  std::array<std::string, 2> boyShoulderMesh;
  std::array<std::string, 2> boyShoulderMeshNoneOutLine;
  std::array<std::string, 2> girlShoulderMesh;
  std::array<std::string, 2> girlShoulderMeshNoneOutLine;
  MaterialData girlFaceMaterial;
  MaterialData outLineMat;
  std::vector<Uniform> uniforms;
};

struct StageCatalogueData {
  std::vector<StageThumbnail> thumbnails;
  // The court templates' data, one per thumbnail.
  std::vector<std::unique_ptr<StageData>> stages;
};

// Every catalogue file, loaded and checked.
struct CatalogueData {
  UniformCatalogueData uniform;
  std::vector<BallData> balls;
  std::vector<std::unique_ptr<FormationData>> formations;
  std::vector<std::unique_ptr<ItemData>> items;
  StageCatalogueData stage;
  std::vector<std::unique_ptr<BatData>> bats;
};
