/*
 * Connects the title to adverts, reviews and sharing. The catalogue returned by LoadData is what
 * BuildResidents expects: it is applied to a new HouseAdManager component, which then receives its
 * panel. InstallHooks fills the shared TitleHooks table and ResultManager's static callbacks with
 * functions that hold no object of their own. The advert hooks go through the current
 * HouseAdManager or AdManager at the moment of the call, so they can be installed before either
 * one exists.
 */
#include "title/TitleSetup.h"

#include "services/ads/AdManager.h"
#include "services/ads/AdvertTemplates.h"
#include "services/ads/HouseAdManager.h"
#include "services/ads/NativeAdManager.h"
#include "match_presentation/result/ResultManager.h"
#include "title/ReviewDialog.h"
#include "title/screen/TitleHooks.h"
#include "title/share/PostShare.h"

namespace {

using HouseAdType = HouseAdManager::HouseAdType;

// The values are matched by position, so their order here must follow the order ServerSettings
// expects.
HouseAdManager::ServerSettings HouseSettings(const TitleServer::ServerData& data) {
  return {data.appNum, data.appTextNum, data.nativeNum, data.showAppData, data.showNativeData};
}

// What the resident catalogue says of a row; an unknown row, or no catalogue, reads empty.
template <class Read>
std::string FromRow(int app, Read read) {
  // The row is checked before `read` runs, so callers can index with it or cast it to HouseAdType
  // without a check of their own. Row 0 is the first accepted; -1 and kAppCount both give an empty
  // string.
  auto house = HouseAdManager::Instance();
  if (!house || app < 0 || app >= HouseAdManager::kAppCount) return {};
  return read(*house.get(), app);
}

// The inner lambda returns by value, so the caller receives its own copy of the text and not a
// reference into the catalogue's row.
std::string RowField(int app, std::string HouseAdManager::AppData::*field) {
  return FromRow(app, [field](HouseAdManager& house, int row) { return house.GetNativeHouseAdData(row).*field; });
}

void InstallHouseHooks(TitleHooks& hooks) {
  hooks.applyHouseAdSettings = [](const TitleServer::ServerData& data) {
    if (auto house = HouseAdManager::Instance()) house->ApplyServerSettings(HouseSettings(data));
  };
  hooks.updateRecommendApp = [](engine::Sprite* caption, engine::Sprite* icon) {
    if (auto house = HouseAdManager::Instance()) house->UpdateRecommendApp(caption, icon);
  };
  hooks.showRecommendNative = [](bool show) {
    if (auto house = HouseAdManager::Instance()) house->ShowRecommendNative(show);
  };
  // With no catalogue the answer is false, the same as for a panel that is not showing.
  hooks.isShowNative = [] {
    auto house = HouseAdManager::Instance();
    return house && house->IsShowNative();
  };
  hooks.openRecommendAppStore = [] {
    if (auto house = HouseAdManager::Instance()) house->OpenRecommendAppStore();
  };
  hooks.appUrl = [](int app) {
    return FromRow(app, [](HouseAdManager& house, int row) { return house.GetAppUrl(static_cast<HouseAdType>(row)); });
  };
  hooks.appName = [](int app) { return RowField(app, &HouseAdManager::AppData::appName); };
  hooks.appIcon = [](int app) { return RowField(app, &HouseAdManager::AppData::iconTex); };
}

void InstallAdvertHooks(TitleHooks& hooks) {
  hooks.showFullScreen = [](int index) {
    if (engine::Ref<AdManager> ads = AdManager::instance) ads->ShowFullScreen(index);
  };
  hooks.showTextPopUpAd = [] {
    if (engine::Ref<AdManager> ads = AdManager::instance) ads->ShowTextPopUpAd();
  };
}

}  // namespace

std::shared_ptr<const HouseAdCatalogue> TitleSetup::LoadData() {
  auto catalogue = std::make_shared<const HouseAdCatalogue>(HouseAdCatalogue::Load());
  catalogue->ApplyLinks();
  return catalogue;
}

void TitleSetup::AddSplashResidents(engine::GameObject& splash) { AdvertTemplates::CreateAdManager(splash.engine()); }

void TitleSetup::BuildResidents(engine::GameObject& sceneManagerObject, const HouseAdCatalogue& catalogue) {
  // The build function holds the catalogue by reference, so the catalogue must stay alive until
  // that function has run.
  sceneManagerObject.engine().templates().Build("HouseAdManager", &sceneManagerObject, [&catalogue](engine::GameObject& root) {
    auto* house = root.AddComponent<HouseAdManager>();
    catalogue.ApplyTo(*house);
    house->adObj = AdvertTemplates::BuildHousePanel(root);
  });
}

void TitleSetup::InstallHooks() {
  TitleHooks& hooks = TitleHooks::Get();
  InstallHouseHooks(hooks);
  InstallAdvertHooks(hooks);
  ResultManager::showReview = [] { ReviewDialog::Show(); };
  ResultManager::shareToLine = [] { PostShare::ToLINE(""); };
  ResultManager::shareToTwitter = [] { PostShare::ToTwitter("", ""); };
}
