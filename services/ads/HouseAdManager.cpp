/*
 * Decides which catalogue row is recommended and which fills the native advert, from two
 * comma-separated lists of row numbers and three numbers that may name a choice or leave it to a
 * draw. The list setters keep a list that names a usable row and otherwise store a fallback; the
 * draws then filter the rows by that list. UpdateRecommendApp settles the native entry before the
 * app, because the app may copy it, and fills the panel in adObj. The panel reports opened links
 * back, and the friend link gives its points once, guarded by a stored preference.
 */
#include "services/ads/HouseAdManager.h"

#include <algorithm>

#include "data/points/PointGetProduction.h"
#include "data/save/GameSaveData.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/device/DeviceServices.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/sprite/Sprite.h"
#include "services/ads/NativeAdManager.h"

namespace {

constexpr const char* kTag = "HouseAdManager";

engine::PreferenceStore& Prefs() { return engine::PreferenceStore::Current(); }

engine::Platform RunningPlatform() { return engine::DeviceServices::Current().deviceInfo().platform(); }

// The number is looked up together with both its commas, so a list must open and close with one:
// in ",1,20," the search finds 20 but not 2.
bool ListHas(const std::string& list, int adNo) {
  return list.find("," + std::to_string(adNo) + ",") != std::string::npos;
}

}  // namespace

// _nativeAdTex comes before _otherURL here, while the members are declared the other way round.
// Both are strings, so swapped arguments would still compile.
HouseAdManager::AppData::AppData(std::string _appName, std::string _appDesc, std::string _packageId,
                                 std::string _appleId, std::string _iconTex, std::string _nativeAdTex,
                                 std::string _otherURL, bool _isReleased, AdType _adType)
    : appName(std::move(_appName)),
      appDesc(std::move(_appDesc)),
      packageId(std::move(_packageId)),
      appleId(std::move(_appleId)),
      iconTex(std::move(_iconTex)),
      otherURL(std::move(_otherURL)),
      nativeAdTex(std::move(_nativeAdTex)),
      isReleased(_isReleased),
      adType(_adType) {}

// A desktop run stands in for the editor: it opens the store's web page.
std::string HouseAdManager::AppData::GetUrl() const {
  if (!otherURL.empty()) return otherURL;
  switch (RunningPlatform()) {
    case engine::Platform::IOS: return GetUrliOS();
    case engine::Platform::Desktop: return appUrlAndroidBase[0] + packageId;
    case engine::Platform::Android: break;
  }
  return GetUrlAndroid();
}

std::string HouseAdManager::AppData::GetUrlAndroid() const {
  return otherURL.empty() ? appUrlAndroidBase[1] + packageId : otherURL;
}

std::string HouseAdManager::AppData::GetUrliOS() const { return otherURL.empty() ? appUrlIosBase + appleId : otherURL; }

// The three numbers are stored untested; UpdateRecommendApp checks them when it settles the
// choices. The lists are tested at once against appDataList, so the rows must be in place first,
// or both lists drop to fallbacks built without them.
void HouseAdManager::ApplyServerSettings(const ServerSettings& settings) {
  showRecommendAppNo = settings.appNum;
  showRecommendTextNo = settings.appTextNum;
  showRecommendNativeNo = settings.nativeNum;
  SetShowAppData(settings.showAppData);
  SetShowNativeData(settings.showNativeData);
}

const std::string& HouseAdManager::ShowAppData() {
  if (showAppData.empty()) SetShowAppData("");
  return showAppData;
}

const std::string& HouseAdManager::ShowNativeData() {
  if (showNativeData.empty()) SetShowNativeData("");
  return showNativeData;
}

// One usable row is enough to keep the whole value. The list is handed to the check explicitly, so
// the test reads this value and does not go back through ShowAppData.
void HouseAdManager::SetShowAppData(std::string value) {
  showAppData = std::move(value);
  if (!showAppData.empty()) {
    for (int adNo = 0; adNo < kAppCount; ++adNo) {
      if (CheckShowAppAd(adNo, &showAppData)) return;
    }
  }
  showAppData = FallbackAppList();
}

void HouseAdManager::SetShowNativeData(std::string value) {
  showNativeData = std::move(value);
  if (!showNativeData.empty()) {
    for (int adNo = 0; adNo < kAppCount; ++adNo) {
      if (CheckShowNativeAd(adNo, &showNativeData)) return;
    }
  }
  showNativeData = FallbackNativeList(showNativeData);
}

// Led by entry 0 unless that is this game; this game's own entry is never listed.
std::string HouseAdManager::FallbackNativeList(const std::string& stored) const {
  return (myType == HouseAdType::TUMBLIT ? stored : std::string(",0,")) + ReleasedNumbers();
}

std::string HouseAdManager::FallbackAppList() const {
  return (myType == HouseAdType::TUMBLIT ? ",1," : ",0,") + ReleasedNumbers();
}

// The result ends in a comma but does not start with one, as it is appended to a prefix: ",0,"
// with rows 5 and 7 released gives ",0,5,7,". Row 0 is left to that prefix.
std::string HouseAdManager::ReleasedNumbers() const {
  std::string numbers;
  for (int adNo = 1; adNo < kAppCount; ++adNo) {
    const AppData* row = Row(adNo);
    if (!CheckMyAd(adNo) && row && row->isReleased) numbers += std::to_string(adNo) + ",";
  }
  return numbers;
}

// Null for a number outside the loaded rows, which covers -1, the value for no choice; callers
// test the pointer instead of the number.
const HouseAdManager::AppData* HouseAdManager::Row(int adNo) const {
  if (adNo < 0 || adNo >= static_cast<int>(appDataList.size())) return nullptr;
  return &appDataList[static_cast<std::size_t>(adNo)];
}

bool HouseAdManager::IsAppIcon(int adNo) const {
  const AppData* row = Row(adNo);
  return row && row->adType == AdType::APP_ICON;
}

// A row without an icon picture is refused whatever the list says. With no showData the current
// list is used, and reading it may first fill in the fallback, so this cannot be const.
bool HouseAdManager::CheckShowAppAd(int adNo, const std::string* showData) {
  const AppData* row = Row(adNo);
  if (adNo >= kAppCount || CheckMyAd(adNo) || !row || row->iconTex.empty()) return false;
  return ListHas(showData ? *showData : ShowAppData(), adNo);
}

// Membership of nativeAdList is not part of this test; NativeCandidates gets it by walking that
// list.
bool HouseAdManager::CheckShowNativeAd(int adNo, const std::string* showData) {
  const AppData* row = Row(adNo);
  if (adNo >= kAppCount || CheckMyAd(adNo) || !row || row->nativeAdTex.empty()) return false;
  return ListHas(showData ? *showData : ShowNativeData(), adNo);
}

bool HouseAdManager::CheckNativeAd(int adNo) const {
  return std::find(nativeAdList.begin(), nativeAdList.end(), adNo) != nativeAdList.end();
}

// Positions of nativeAdList, repeats kept, so the draw weighs entries as a draw by position does.
std::vector<int> HouseAdManager::NativeCandidates(const std::string& list, bool appIconOnly) {
  std::vector<int> candidates;
  for (int adNo : nativeAdList) {
    if (CheckShowNativeAd(adNo, &list) && (!appIconOnly || IsAppIcon(adNo))) candidates.push_back(adNo);
  }
  return candidates;
}

// Walks the row numbers and not the list, so a number repeated in the list gains no weight in the
// draw.
std::vector<int> HouseAdManager::AppCandidates(const std::string& list) {
  std::vector<int> candidates;
  for (int adNo = 0; adNo < kAppCount; ++adNo) {
    if (CheckShowAppAd(adNo, &list) && IsAppIcon(adNo)) candidates.push_back(adNo);
  }
  return candidates;
}

std::optional<int> HouseAdManager::DrawNative(bool appIconOnly) {
  std::vector<int> candidates = NativeCandidates(ShowNativeData(), appIconOnly);
  // A list can pass SetShowNativeData and still give nothing here, because the setter looks
  // neither at nativeAdList nor at the icon condition. The fallback goes through the same filter.
  if (candidates.empty()) candidates = NativeCandidates(FallbackNativeList(showNativeData), appIconOnly);
  if (candidates.empty()) {
    engine::Log::Write(kTag, "no house native advert may show");
    return std::nullopt;
  }
  return candidates[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
}

std::optional<int> HouseAdManager::DrawApp() {
  std::vector<int> candidates = AppCandidates(ShowAppData());
  // SetShowAppData accepts rows of either AdType while AppCandidates wants APP_ICON, so a kept
  // list may still come out empty.
  if (candidates.empty()) candidates = AppCandidates(FallbackAppList());
  if (candidates.empty()) {
    engine::Log::Write(kTag, "no house app may be recommended");
    return std::nullopt;
  }
  return candidates[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
}

void HouseAdManager::UpdateRecommendApp(engine::Sprite* captionSprite, engine::Sprite* iconSprite) {
  SettleNativeEntry();
  if (showRecommendNativeNo >= 0) FillNativePanel(showRecommendNativeNo);
  // A negative number asks for a draw, which is then kept for later calls. A number past the last
  // caption shows caption 0 and stays stored: with 3 captions, 5 gives "text_recommend_0".
  if (showRecommendTextNo < 0) showRecommendTextNo = engine::Random::Range(0, recommendTextNum);
  int caption = showRecommendTextNo < recommendTextNum ? showRecommendTextNo : 0;
  if (captionSprite) captionSprite->SetSprite(std::string(recommendTextNameBase) + std::to_string(caption));
  SettleRecommendApp();
  // The app is settled before this return, so OpenRecommendAppStore has its choice even when no
  // icon is passed.
  if (!iconSprite) return;
  const AppData* row = Row(showRecommendAppNo);
  iconSprite->gameObject().SetActive(row != nullptr);
  if (row) iconSprite->SetSprite(row->iconTex);
}

// A number found in nativeAdList is kept without consulting the show list. While the app number is
// -2 or lower, the draw is limited to APP_ICON rows so that the app can take the same entry.
void HouseAdManager::SettleNativeEntry() {
  if (showRecommendNativeNo >= 0 && CheckNativeAd(showRecommendNativeNo)) return;
  showRecommendNativeNo = DrawNative(showRecommendAppNo <= -2).value_or(-1);
}

// From 0 up the number names a row, -1 asks for a draw, and -2 or lower asks for the native entry.
// The tests run in this order so that a failed one falls through to the draw: -2 with native entry
// 8 becomes 8 if that row is APP_ICON, otherwise -1 and then a drawn row.
void HouseAdManager::SettleRecommendApp() {
  if (showRecommendAppNo >= 0 && !(CheckShowAppAd(showRecommendAppNo) && IsAppIcon(showRecommendAppNo))) {
    showRecommendAppNo = -1;
  }
  if (showRecommendAppNo <= -2) {
    showRecommendAppNo = IsAppIcon(showRecommendNativeNo) ? showRecommendNativeNo : -1;
  }
  if (showRecommendAppNo == -1) showRecommendAppNo = DrawApp().value_or(-1);
}

void HouseAdManager::FillNativePanel(int adNo) {
  const AppData* row = Row(adNo);
  if (!adObj || !row) return;
  adObj->SetPicture(row->nativeAdTex);
  adObj->SetHouseAdClickListener(*row);
  adObj->SetTitle(row->appName);
  adObj->SetDescription(row->appDesc);
}

void HouseAdManager::ShowRecommendNative(bool show) {
  if (adObj) adObj->Show(show, false);
}

bool HouseAdManager::IsShowNative() const { return adObj && adObj->IsShow(); }

// MAX stands for the recommended app. If none is settled the number is -1, Row gives null and
// nothing opens.
void HouseAdManager::OpenRecommendAppStore(HouseAdType appType) {
  int adNo = appType == HouseAdType::MAX ? showRecommendAppNo : static_cast<int>(appType);
  if (const AppData* row = Row(adNo)) engine::DeviceServices::Current().urlOpener().Open(row->GetUrl());
}

std::string HouseAdManager::GetAppUrl(HouseAdType appType) const {
  const AppData* row = Row(static_cast<int>(appType));
  return row ? row->GetUrl() : std::string();
}

HouseAdManager::AppData HouseAdManager::GetNativeHouseAdData(int no) const {
  const AppData* row = Row(no == -1 ? imNativeHouseAdNo : no);
  return row ? *row : AppData();
}

bool HouseAdManager::RandomSelectNativeHouseAdNo() {
  std::optional<int> drawn = DrawNative(false);
  if (!drawn) return false;
  imNativeHouseAdNo = *drawn;
  return true;
}

std::string HouseAdManager::LineKey(const char* prefix) const { return prefix + std::to_string(LINE_SHOW_NO); }

// The count is stored before the interval test, so refused calls count too: the prompt comes on
// call 3, then on 10, 20, 30 and so on. Counting stops once the player is registered or the flag
// is set.
bool HouseAdManager::CheckShowLineFriendRegister() {
  if (LineFriendRegister()) return false;
  if (Prefs().GetInt(LineKey(SAVE_LINE_FLG), 0) != 0) return false;
  int count = Prefs().GetInt(LineKey(SAVE_LINE_COUNT), 0) + 1;
  Prefs().SetInt(LineKey(SAVE_LINE_COUNT), count);
  Prefs().Save();
  if (count != FIRST_INTERVAL && count % SECOND_INTERVAL != 0) return false;
  ShowLineFriendRegister();
  return true;
}

void HouseAdManager::ShowLineFriendRegister() {
  showRecommendNativeNo = static_cast<int>(HouseAdType::MOVARI_LINE);
  FillNativePanel(showRecommendNativeNo);
  ShowRecommendNative(true);
}

// NativeAdManager passes in the links it opens. A missing row gives an empty address, so the empty
// test keeps an empty link from matching it.
void HouseAdManager::CheckShowLineFriendRegister(const std::string& url) {
  if (!url.empty() && url == GetAppUrl(HouseAdType::MOVARI_LINE)) PresentLineFriendRegister();
}

void HouseAdManager::PresentLineFriendRegister() {
  if (LineFriendRegister()) return;
  // Marked before the points are added, so another click on the link stops at the test above and
  // adds no more.
  SetLineFriendRegister(true);
  GameSaveData::AddHavePoint(LINE_FRIEND_POINT, true);
  StartRoutine(LineFriendProduction());
}

// The points slide in once the player is back from the panel they tapped.
engine::Routine HouseAdManager::LineFriendProduction() {
  // Read before the wait, because the loop below ends with the panel hidden and the height depends
  // on whether it was shown.
  bool panelShown = IsShowNative();
  co_await engine::NextFrame();
  while (IsShowNative()) co_await engine::NextFrame();
  if (auto production = PointGetProduction::Instance()) {
    production->Play(LINE_FRIEND_POINT, false, nullptr, panelShown ? LINE_PRODUCTION_HEIGHT : 0.0f, true);
  }
}

std::string HouseAdManager::PrefNativeAdData() const {
  return Prefs().GetString(PREF_NATIVCE_AD_DATA, DEF_NATIVCE_AD_DATA);
}

void HouseAdManager::SetPrefNativeAdData(const std::string& value) { Prefs().SetString(PREF_NATIVCE_AD_DATA, value); }

bool HouseAdManager::LineFriendRegister() const { return Prefs().GetInt(PREF_LINE_FRIEND_REGISTER, 0) == 1; }

void HouseAdManager::SetLineFriendRegister(bool value) { Prefs().SetInt(PREF_LINE_FRIEND_REGISTER, value ? 1 : 0); }
