#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "framework/core/SingletonCustom.h"
#include "framework/store/PreferenceKeys.h"

namespace engine {
class Sprite;
}
class NativeAdManager;

// The catalogue of the maker's apps and the source of the game's own ("house") adverts: which
// app the title recommends, which app fills the house native advert, every entry's store link,
// and the messenger-friend prompt with its one-time gift. The rows, the link bases and this
// game's own entry come from assets/data/house_ads.json; what is shown is steered by five
// settings of the server record.
//
// Every draw picks among the entries that pass its tests; when none does it tries the fallback
// list, and with none there either it makes no choice. Server settings can never hang the game.
class HouseAdManager : public SingletonCustom<HouseAdManager> {
 public:
  enum class AdType { APP_ICON = 0, NATIVE_ONLY = 1 };
  enum class HouseAdType {
    TUMBLIT = 0,
    SMUDGLE = 1,
    ASHVIN = 19,
    QUORVEL = 20,
    GALTRY = 21,
    MOVARI_LINE = 22,
    PEMBLO = 24,
    TIRRAK = 25,
    WORREL = 26,
    ZENTHOR = 27,
    MOLLUP = 28,
    DRUVIN = 30,
    YARNIP = 31,
    OSPREL = 32,
    VELMAZ = 33,
    TRINDLE = 34,
    PINDORA = 35,
    KESTRUM = 36,
    LUMPET = 37,
    FENNICK = 39,
    SEBBIN = 40,
    HOVRAC = 41,
    ORBISK = 42,
    FIZZMOT = 43,
    TERNAVEL = 48,
    MAX = 49,
  };
  static constexpr int kAppCount = static_cast<int>(HouseAdType::MAX);

  // One catalogue row; pictures are sprite names (empty: none).
  struct AppData {
    AppData() = default;
    AppData(std::string _appName, std::string _appDesc, std::string _packageId, std::string _appleId,
            std::string _iconTex = "", std::string _nativeAdTex = "", std::string _otherURL = "",
            bool _isReleased = false, AdType _adType = AdType::APP_ICON);

    // The link for the running platform: otherURL when set, else the store's page.
    std::string GetUrl() const;
    std::string GetUrlAndroid() const;
    std::string GetUrliOS() const;

    std::string appName;
    std::string appDesc;
    std::string packageId;
    std::string appleId;
    std::string iconTex;
    std::string otherURL;
    std::string nativeAdTex;
    bool isReleased = false;
    AdType adType = AdType::APP_ICON;
  };

  // The store link bases, shared by every catalogue: [0] the Android store's web page, [1] the
  // Android store app's own link, both up to the package id; the App Store page up to its id.
  static inline std::string appUrlAndroidBase[2];
  static inline std::string appUrlIosBase;

  // The server record's house-advert settings.
  struct ServerSettings {
    int appNum = -1;
    int appTextNum = 0;
    int nativeNum = -1;
    std::string showAppData;
    std::string showNativeData;
  };

  static constexpr const char* recommendTextNameBase = "text_recommend_";
  static constexpr const char* PREF_NATIVCE_AD_DATA = "PREF_NATIVCE_AD_DATA";
  static constexpr const char* DEF_NATIVCE_AD_DATA = ",0,20,27,5,6,7,23,";
  static constexpr const char* SAVE_LINE_FLG = PreferenceKeys::SAVE_REVIEW_FLG;
  static constexpr const char* SAVE_LINE_COUNT = PreferenceKeys::SAVE_REVIEW_COUNT;
  static constexpr int FIRST_INTERVAL = 3;
  static constexpr int SECOND_INTERVAL = 10;
  static constexpr int LINE_SHOW_NO = 0;
  static constexpr const char* PREF_LINE_FRIEND_REGISTER = "PREF_LINE_FRIEND_REGISTER";
  static constexpr int LINE_FRIEND_POINT = 1000;
  static constexpr float LINE_PRODUCTION_HEIGHT = 260.0f;

  // Hands over the server record's five settings (after the server clock request).
  void ApplyServerSettings(const ServerSettings& settings);

  const std::string& ShowAppData();
  void SetShowAppData(std::string value);
  const std::string& ShowNativeData();
  void SetShowNativeData(std::string value);

  bool CheckShowAppAd(int adNo, const std::string* showData = nullptr);
  bool CheckShowNativeAd(int adNo, const std::string* showData = nullptr);
  bool CheckNativeAd(int adNo) const;
  // Settles the native advert, the caption and the recommended app and shows them; with no
  // recommendable app the icon's object is switched off.
  void UpdateRecommendApp(engine::Sprite* captionSprite, engine::Sprite* iconSprite);
  void ShowRecommendNative(bool show = true);
  bool IsShowNative() const;
  void OpenRecommendAppStore(HouseAdType appType = HouseAdType::MAX);
  std::string GetAppUrl(HouseAdType appType) const;
  // A copy of row `no`; -1 means the entry last drawn for the advert panels.
  AppData GetNativeHouseAdData(int no = -1) const;
  // Draws the entry for the advert panels; false (and nothing changed) when none may show.
  bool RandomSelectNativeHouseAdNo();
  bool CheckShowLineFriendRegister();
  void ShowLineFriendRegister();
  void CheckShowLineFriendRegister(const std::string& url);
  void PresentLineFriendRegister();

  std::string PrefNativeAdData() const;
  void SetPrefNativeAdData(const std::string& value);
  bool LineFriendRegister() const;
  void SetLineFriendRegister(bool value);
  bool IsLoaded() const { return showRecommendAppNo != -1 && showRecommendNativeNo != -1; }
  bool CheckMyAd(int adNo) const { return adNo == static_cast<int>(myType); }

  // Scene data (from the catalogue file).
  std::vector<AppData> appDataList;
  std::vector<int> nativeAdList{0, 1, 8, 9, 14, 15};
  HouseAdType myType = HouseAdType::QUORVEL;
  int recommendTextNum = 3;
  engine::Ref<NativeAdManager> adObj;

  int imNativeHouseAdNo = 0;
  int showRecommendAppNo = -1;
  int showRecommendTextNo = 0;
  int showRecommendNativeNo = -1;

 private:
  const AppData* Row(int adNo) const;
  bool IsAppIcon(int adNo) const;
  std::string FallbackAppList() const;
  std::string FallbackNativeList(const std::string& stored) const;
  std::string ReleasedNumbers() const;
  std::vector<int> NativeCandidates(const std::string& list, bool appIconOnly);
  std::vector<int> AppCandidates(const std::string& list);
  std::optional<int> DrawNative(bool appIconOnly);
  std::optional<int> DrawApp();
  void SettleNativeEntry();
  void SettleRecommendApp();
  void FillNativePanel(int adNo);
  std::string LineKey(const char* prefix) const;
  engine::Routine LineFriendProduction();

  std::string showAppData;
  std::string showNativeData;
};
