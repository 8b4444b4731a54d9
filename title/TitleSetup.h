#pragma once
#include <memory>

#include "engine/core/GameObject.h"
#include "services/ads/HouseAdCatalogue.h"

// How the program puts the title subsystem's residents into its scenes: the advert manager
// (with its panels and exit dialog) into the splash, the house-advert catalogue with its panel
// into "Scene_Main". The catalogue file is read and checked before the first frame. The title
// screen reaches both through its hooks.
class TitleSetup {
 public:
  // Throws DataLoadError naming the file and row when the catalogue cannot be used; the store
  // links it holds take effect at once.
  static std::shared_ptr<const HouseAdCatalogue> LoadData();
  static void AddSplashResidents(engine::GameObject& splash);
  static void BuildResidents(engine::GameObject& sceneManagerObject, const HouseAdCatalogue& catalogue);
  // Points the title's advert hooks at the resident advert manager and house-advert catalogue,
  // looked up at each call so that a missing resident only skips the advert.
  static void InstallHooks();

  TitleSetup() = delete;
};
