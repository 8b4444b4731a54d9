#include "title/TitleSetup.h"

#include "title/ads/AdvertTemplates.h"
#include "title/ads/HouseAdManager.h"
#include "title/ads/NativeAdManager.h"

std::shared_ptr<const HouseAdCatalogue> TitleSetup::LoadData() {
  auto catalogue = std::make_shared<const HouseAdCatalogue>(HouseAdCatalogue::Load());
  catalogue->ApplyLinks();
  return catalogue;
}

void TitleSetup::AddSplashResidents(engine::GameObject& splash) { AdvertTemplates::CreateAdManager(splash.engine()); }

void TitleSetup::BuildResidents(engine::GameObject& sceneManagerObject, const HouseAdCatalogue& catalogue) {
  sceneManagerObject.engine().templates().Build("HouseAdManager", &sceneManagerObject, [&catalogue](engine::GameObject& root) {
    auto* house = root.AddComponent<HouseAdManager>();
    catalogue.ApplyTo(*house);
    house->adObj = AdvertTemplates::BuildHousePanel(root);
  });
}
