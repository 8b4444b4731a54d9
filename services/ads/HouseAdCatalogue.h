#pragma once
#include <string>
#include "engine/core/BuildPaths.h"
#include <string_view>
#include <vector>

#include "services/ads/HouseAdManager.h"

// The house-advert catalogue file (assets/data/house_ads.json): the 49 app rows, the store
// link bases, the game's own store pages, this game's entry, the entries that may fill the
// house native advert and the number of caption pictures. Every row is checked at start-up; a
// bad one is a DataLoadError naming the file, the row and the field.
struct HouseAdCatalogue {
  static constexpr std::string_view FILE_NAME = "house_ads.json";

  std::vector<HouseAdManager::AppData> apps;
  std::vector<int> nativeAdList;
  HouseAdManager::HouseAdType myType = HouseAdManager::HouseAdType::QUORVEL;
  int recommendTextNum = 3;
  std::string androidWebBase;
  std::string androidAppBase;
  std::string iosBase;
  std::string gameStoreAndroid;
  std::string gameStoreIos;

  static HouseAdCatalogue Load(const std::string& directory = std::string(engine::BuildPaths::AssetDir()) + "/data");
  static HouseAdCatalogue Parse(std::string_view fileName, std::string_view text);

  // The rows and choices into the manager; the link bases and the game's store pages into the
  // shared settings.
  void ApplyTo(HouseAdManager& manager) const;
  void ApplyLinks() const;
};
