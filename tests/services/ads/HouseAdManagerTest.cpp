/*
 * Checks the house adverts: which apps may be recommended, when the friend prompt appears, what
 * its gift pays and where links lead. Each test gets a manager built from the game's own
 * catalogue, and Build can replace it with one made from an edited copy. Server settings are
 * applied first, then the recommendation is updated, and the chosen numbers are read from the
 * manager. Random draws are seeded, and where the draw is free the tests check the rules a choice
 * must meet, not a fixed number. The last test parses small catalogues written in place.
 */
#include "services/ads/HouseAdManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/catalogue/DataLoadError.h"
#include "data/points/PointGetProduction.h"
#include "services/points/PointGetTemplates.h"
#include "data/save/GameSaveData.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/device/DeviceServices.h"
#include "engine/device/RecordingUrlOpener.h"
#include "engine/device/SettableDeviceInfo.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/sprite/Sprite.h"
#include "engine/tween/TweenSystem.h"
#include "framework/core/FrameworkHooks.h"
#include "framework/screens/SceneManager.h"
#include "services/ads/AdvertTemplates.h"
#include "services/ads/HouseAdCatalogue.h"
#include "services/ads/NativeAdManager.h"

namespace {

using Type = HouseAdManager::HouseAdType;
// Row of this game itself, which must not be recommended to its own player.
constexpr int kOwn = static_cast<int>(Type::QUORVEL);
constexpr int kLine = static_cast<int>(Type::MOVARI_LINE);

// The game's own catalogue file, on the engine with a layer stack and the point production.
class HouseAdManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FrameworkHooks::Reset();
    engine::TweenSystem::Of(engine_);
    urls = services.Install(std::make_unique<engine::RecordingUrlOpener>());
    device = services.Install(std::make_unique<engine::SettableDeviceInfo>());
    // A fixed seed makes the random choices the same on each run.
    engine::Random::Seed(5);
    catalogue.ApplyLinks();
    engine::GameObject::Create("SceneManager")->AddComponent<SceneManager>();
    RegisterPointGetTemplates(engine_);
    Build();
  }
  void TearDown() override { FrameworkHooks::Reset(); }

  // The manager built as "Scene_Main" holds it, after `edit` has changed the catalogue.
  void Build(const std::function<void(HouseAdCatalogue&)>& edit = nullptr) {
    // Removes the manager from SetUp or from an earlier call, together with its icons, before a
    // new one is built.
    if (object) engine_.DestroyImmediate(object);
    // The edit works on a copy, so catalogue keeps the real data that the tests compare against.
    HouseAdCatalogue edited = catalogue;
    if (edit) edit(edited);
    // The rows and the panel are filled in while the template is being built, so the manager is
    // complete when Build returns.
    object = engine_.templates().Build("HouseAdManager", nullptr, [&edited](engine::GameObject& root) {
      auto* manager = root.AddComponent<HouseAdManager>();
      edited.ApplyTo(*manager);
      manager->adObj = AdvertTemplates::BuildHousePanel(root);
    });
    house = object->GetComponent<HouseAdManager>();
    auto* icons = engine::GameObject::Create("Icons", object);
    auto art = engine::SpriteCollection::FromArt("test_icons", {"white"});
    caption = engine::GameObject::Create("Caption", icons)->AddComponent<engine::Sprite>(art, 0);
    icon = engine::GameObject::Create("Icon", icons)->AddComponent<engine::Sprite>(art, 0);
  }
  bool IsIconRow(int adNo) const {
    return house->appDataList[static_cast<std::size_t>(adNo)].adType == HouseAdManager::AdType::APP_ICON;
  }
  // Lists the released rows as text with a comma after each number. Row 0 is left out because the
  // caller puts ",0," in front; with rows 1 and 2 released the whole reads ",0,1,2,".
  std::string Released() const {
    std::string list;
    for (int adNo = 1; adNo < HouseAdManager::kAppCount; ++adNo) {
      if (adNo != kOwn && catalogue.apps[static_cast<std::size_t>(adNo)].isReleased) list += std::to_string(adNo) + ",";
    }
    return list;
  }
  void Step(int frames = 1) { engine_.StepFrames(frames, 1.0f / 60.0f); }

  engine::DeviceServices services;
  engine::Engine engine_;
  engine::MemoryPreferenceStore prefs;
  engine::PreferenceStore::Scoped scopedPrefs{prefs};
  engine::RecordingUrlOpener* urls = nullptr;
  engine::SettableDeviceInfo* device = nullptr;
  HouseAdCatalogue catalogue = HouseAdCatalogue::Load();
  engine::GameObject* object = nullptr;
  HouseAdManager* house = nullptr;
  engine::Sprite* caption = nullptr;
  engine::Sprite* icon = nullptr;
};

TEST_F(HouseAdManagerTest, ListsThatAllowNothingFallBackToTheReleasedApps) {
  const std::string fallback = ",0," + Released();
  // The lists are empty, this game alone, a number past the last row, text without numbers, and a
  // negative number.
  for (const char* server : {"", ",20,", ",77,", "garbage", ",-1,"}) {
    house->SetShowAppData(server);
    EXPECT_EQ(house->ShowAppData(), fallback) << server;
    house->SetShowNativeData(server);
    EXPECT_EQ(house->ShowNativeData(), fallback) << server;
  }
  EXPECT_EQ(fallback.find(",20,"), std::string::npos);
  // A list naming only an entry without an icon is refused as a whole.
  Build([](HouseAdCatalogue& c) { c.apps[5].iconTex.clear(); });
  house->SetShowAppData(",5,");
  EXPECT_EQ(house->ShowAppData(), fallback);
  // One usable entry is enough to keep the list as it was sent, including entry 5, which has no
  // icon.
  house->SetShowAppData(",5,6,");
  EXPECT_EQ(house->ShowAppData(), ",5,6,");
}

// Whatever the server sends, the settling ends in a choice that passes the tests, or in none.
TEST_F(HouseAdManagerTest, EveryServerSettingEndsInAnAllowedChoiceOrNone) {
  struct Case {
    const char* name;
    HouseAdManager::ServerSettings settings;
    // An empty value means that the choice is drawn, so just the general rules are checked for it.
    std::optional<int> native;  // the native entry expected, when it is fixed
    std::optional<int> app;
  };
  // The settings are, in order, the recommended app, the caption number, the native entry, the
  // allowed apps and the allowed natives, with -1 for no choice. In the last row 53, -3 and 4000
  // are all out of range, so both choices fall to 1, the one number the lists allow.
  const Case cases[] = {
      {"nothing from the server", {-1, 0, -1, "", ""}, std::nullopt, std::nullopt},
      {"allowed natives all outside the native list", {-1, 0, -1, "", ",22,"}, std::nullopt, std::nullopt},
      {"allowed apps only native-only rows with icons", {-1, 0, -1, ",29,38,", ""}, std::nullopt, std::nullopt},
      {"recommended app is this game", {kOwn, 0, -1, "", ""}, std::nullopt, std::nullopt},
      {"fixed choices", {9, 1, 8, ",9,", ",8,"}, 8, 9},
      {"a listed native entry is kept untested", {-1, 0, 9, "", ",0,"}, 9, std::nullopt},
      {"out of range numbers", {48 + 5, -3, 4000, ",1,", ",1,"}, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Build();
    house->ApplyServerSettings(c.settings);
    house->UpdateRecommendApp(caption, icon);
    int native = house->showRecommendNativeNo;
    int app = house->showRecommendAppNo;
    // Without a fixed expectation the value is compared with itself, which passes.
    EXPECT_EQ(native, c.native.value_or(native));
    EXPECT_EQ(app, c.app.value_or(app));
    ASSERT_GE(native, 0);
    EXPECT_TRUE(house->CheckNativeAd(native));
    // Stops the test on -1, which would otherwise be used as an index just below.
    ASSERT_GE(app, 0);
    EXPECT_TRUE(IsIconRow(app));
    EXPECT_NE(app, kOwn);
    EXPECT_EQ(icon->currentName(), house->appDataList[static_cast<std::size_t>(app)].iconTex);
    EXPECT_TRUE(icon->gameObject().activeSelf());
  }
}

TEST_F(HouseAdManagerTest, RecommendingTheNativeEntryDrawsOnlyIconRows) {
  // The draw is random, so twenty seeds are tried to catch a row without an icon slipping in.
  for (uint64_t seed = 1; seed <= 20; ++seed) {
    engine::Random::Seed(seed);
    Build();
    // -2 as the recommended app means the same entry as the native one, which therefore has to be
    // an icon row too.
    house->ApplyServerSettings({-2, 7, -1, "", ""});
    house->UpdateRecommendApp(caption, icon);
    EXPECT_TRUE(IsIconRow(house->showRecommendNativeNo));
    EXPECT_EQ(house->showRecommendAppNo, house->showRecommendNativeNo);
    EXPECT_EQ(caption->currentName(), "text_recommend_0") << "a caption number past the count shows the first";
  }
}

TEST_F(HouseAdManagerTest, ACatalogueWhereNothingQualifiesShowsNoRecommendation) {
  // Without icons and native pictures no row can pass, whatever the lists allow.
  Build([](HouseAdCatalogue& c) {
    for (auto& app : c.apps) {
      app.iconTex.clear();
      app.nativeAdTex.clear();
    }
  });
  house->ApplyServerSettings({-1, 0, -1, ",3,", ",3,"});
  house->UpdateRecommendApp(caption, icon);
  // -1 stands for no choice. The icon is hidden as well, and a random draw comes back empty.
  EXPECT_EQ(house->showRecommendNativeNo, -1);
  EXPECT_EQ(house->showRecommendAppNo, -1);
  EXPECT_FALSE(icon->gameObject().activeSelf());
  EXPECT_FALSE(house->RandomSelectNativeHouseAdNo());
}

TEST_F(HouseAdManagerTest, FriendPromptComesAtTheThirdTenthAndTwentiethRequest) {
  std::vector<int> shown;
  for (int request = 1; request <= 21; ++request) {
    if (house->CheckShowLineFriendRegister()) shown.push_back(request);
    // Closes the panel after each request, so that the next one is made with nothing showing.
    house->ShowRecommendNative(false);
  }
  EXPECT_EQ(shown, (std::vector<int>{3, 10, 20}));
  // All 21 requests are counted, including the ones that showed the prompt.
  EXPECT_EQ(prefs.GetInt("SAVE_REVIEW_COUNT0"), 21);

  // Once the gift was granted the prompt never comes again and stops counting.
  prefs.SetInt(HouseAdManager::PREF_LINE_FRIEND_REGISTER, 1);
  for (int request = 0; request < 10; ++request) EXPECT_FALSE(house->CheckShowLineFriendRegister());
  EXPECT_EQ(prefs.GetInt("SAVE_REVIEW_COUNT0"), 21);
}

TEST_F(HouseAdManagerTest, TheFriendPanelShowsTheMessengerAccount) {
  // Two requests already stored make the next one the third, which is the first that shows the
  // prompt.
  prefs.SetInt("SAVE_REVIEW_COUNT0", 2);
  ASSERT_TRUE(house->CheckShowLineFriendRegister());
  EXPECT_TRUE(house->IsShowNative());
  EXPECT_EQ(house->showRecommendNativeNo, kLine);
  EXPECT_EQ(house->adObj->ClickData().appName, catalogue.apps[kLine].appName);
  EXPECT_EQ(house->adObj->adTitle->text(), catalogue.apps[kLine].appName);
}

TEST_F(HouseAdManagerTest, OpeningTheMessengerLinkGrantsAThousandPointsOnceAfterThePanelCloses) {
  // Starting from 10 shows that the gift is added to the points held: 10 + 1000 gives 1010.
  GameSaveData::SetHavePoint(10);
  house->ShowLineFriendRegister();
  std::string line = house->GetAppUrl(Type::MOVARI_LINE);
  // The overload that takes a link is told which one was opened; another app's link grants
  // nothing.
  house->CheckShowLineFriendRegister(house->GetAppUrl(Type::TUMBLIT));
  EXPECT_EQ(GameSaveData::GetHavePoint(), 10);
  house->CheckShowLineFriendRegister(line);
  // The second opening of the same link leaves the points at 1010, as the preference already
  // records the gift.
  house->CheckShowLineFriendRegister(line);
  EXPECT_EQ(GameSaveData::GetHavePoint(), 1010);
  EXPECT_EQ(prefs.GetInt(HouseAdManager::PREF_LINE_FRIEND_REGISTER), 1);
  Step(10);
  EXPECT_FALSE(PointGetProduction::HasInstance()) << "it waits for the panel";
  // The points were saved at once, but their production waits until this closes the panel.
  house->ShowRecommendNative(false);
  Step(2);
  ASSERT_TRUE(PointGetProduction::HasInstance());
  auto production = PointGetProduction::Instance();
  EXPECT_EQ(production->getPoint->text(), "1000P");
  // The production is shown higher or lower than its default place by the manager's own offset.
  EXPECT_FLOAT_EQ(production->pointAnchor->transform().localPosition().y,
                  production->GetPosDef().y + HouseAdManager::LINE_PRODUCTION_HEIGHT);
  GameSaveData::SetHavePoint(0);
}

TEST_F(HouseAdManagerTest, LinksFollowThePlatformUnlessARowHasItsOwn) {
  // Row 0 has no link of its own, so its address is the platform's base followed by the package
  // id, or by the Apple id on iOS.
  const HouseAdManager::AppData& tumblit = catalogue.apps[0];
  EXPECT_EQ(tumblit.GetUrl(), catalogue.androidAppBase + tumblit.packageId);
  device->SetPlatform(engine::Platform::IOS);
  EXPECT_EQ(tumblit.GetUrl(), catalogue.iosBase + tumblit.appleId);
  device->SetPlatform(engine::Platform::Desktop);
  EXPECT_EQ(tumblit.GetUrl(), catalogue.androidWebBase + tumblit.packageId);
  for (auto platform : {engine::Platform::Android, engine::Platform::IOS, engine::Platform::Desktop}) {
    device->SetPlatform(platform);
    // This row's own link wins over the platform base on all three platforms.
    EXPECT_EQ(house->GetAppUrl(Type::MOVARI_LINE), catalogue.apps[kLine].otherURL);
  }
  device->SetPlatform(engine::Platform::Android);
  house->showRecommendAppNo = 9;
  // Without an argument the current recommendation, row 9, is opened; the call after it names its
  // row, 21, directly.
  house->OpenRecommendAppStore();
  house->OpenRecommendAppStore(Type::GALTRY);
  EXPECT_EQ(urls->opened(), (std::vector<std::string>{catalogue.androidAppBase + catalogue.apps[9].packageId,
                                                      catalogue.androidAppBase + catalogue.apps[21].packageId}));
}

TEST_F(HouseAdManagerTest, ABadCatalogueRowIsNamedAtStartUp) {
  struct Case {
    const char* text;
    // -1 means that the fault belongs to the file as a whole and not to one row.
    int row;
    const char* field;
  };
  std::string good = R"({"no": 0, "appName": "a", "appDesc": "b", "packageId": "c", "appleId": "1", "iconTex": "",
                         "nativeAdTex": "", "otherURL": "", "isReleased": true, "adType": "APP_ICON"})";
  // Writes a whole catalogue as text: the given first row, then copies of the good row numbered 1
  // to count - 1. A fault can thus be placed in row 0, in the number of rows or in the native
  // list, with the rest valid.
  auto file = [&](const std::string& firstRow, int count, const std::string& extra = "") {
    std::string rows = firstRow;
    for (int n = 1; n < count; ++n) {
      std::string row = good;
      // The 7 characters replaced are the text "no": 0, so each copy carries its own position.
      row.replace(row.find("\"no\": 0"), 7, "\"no\": " + std::to_string(n));
      rows += "," + row;
    }
    return R"({"linkBases": {"androidWeb": "w", "androidApp": "a", "ios": "i"},
               "gameStore": {"android": "s", "ios": "t"}, "myType": 20, "recommendTextNum": 3,
               "nativeAdList": [0)" + extra + R"(], "apps": [)" + rows + "]}";
  };
  // The unspoiled file with 49 rows has to pass first; otherwise the failures below would prove
  // nothing.
  EXPECT_NO_THROW(HouseAdCatalogue::Parse("t.json", file(good, 49)));
  std::string badType = good;
  badType.replace(badType.find("APP_ICON"), 8, "BANNER");
  std::string badNo = good;
  // Row 0 now claims to be number 3, and a row's number must match its position.
  badNo.replace(badNo.find("\"no\": 0"), 7, "\"no\": 3");
  // One row too few is reported on apps. With 49 rows the last number is 48, so 49 in the native
  // list points past the end. Text that cannot be parsed names neither a row nor a field.
  const std::pair<std::string, Case> cases[] = {
      {file(good, 48), {"", -1, "apps"}},
      {file(badType, 49), {"", 0, "adType"}},
      {file(badNo, 49), {"", 0, "no"}},
      {file(good, 49, ", 49"), {"", -1, "nativeAdList"}},
      {"not json", {"", -1, ""}},
  };
  for (const auto& [text, expected] : cases) {
    try {
      HouseAdCatalogue::Parse("t.json", text);
      ADD_FAILURE() << "accepted: " << expected.field;
    } catch (const DataLoadError& error) {
      EXPECT_EQ(error.row(), expected.row) << error.what();
      EXPECT_EQ(error.field(), expected.field) << error.what();
    }
  }
}

}  // namespace
