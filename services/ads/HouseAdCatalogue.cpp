/*
 * Reads the house advert list from JSON and hands it to the game. Load fetches the text and Parse
 * checks it field by field through Reader, throwing DataLoadError at the first problem, so a
 * half-filled catalogue is never returned. Nothing outside changes until ApplyTo copies the lists
 * into a manager and ApplyLinks sets the shared link bases and store addresses.
 */
#include "services/ads/HouseAdCatalogue.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "data/catalogue/DataLoadError.h"
#include "framework/core/Define.h"

namespace {

using nlohmann::json;
using AppData = HouseAdManager::AppData;

// Checked access to one JSON object, with the file name and row kept for error messages. It holds
// a view and a reference, not copies, so the file name and the parsed document must outlive it.
// Row -1 stands for the file's top level.
class Reader {
 public:
  Reader(std::string_view file, int row, const json& value) : file_(file), row_(row), value_(value) {
    if (!value_.is_object()) Fail("", "must be an object");
  }

  [[noreturn]] void Fail(std::string_view field, const std::string& problem) const {
    throw DataLoadError(std::string(file_), row_, std::string(field), problem);
  }
  const json& Field(std::string_view field) const {
    auto it = value_.find(field);
    if (it == value_.end()) Fail(field, "missing");
    return *it;
  }
  std::string Text(std::string_view field) const {
    const json& v = Field(field);
    if (!v.is_string()) Fail(field, "must be a text");
    return v.get<std::string>();
  }
  int Int(std::string_view field, int min, int max) const { return IntOf(Field(field), field, min, max); }
  int IntOf(const json& v, std::string_view field, int min, int max) const {
    // Compared as long long before the value is narrowed to int, so a number too big for int is
    // refused instead of being cut down. A value written as 3.0 is refused too, since it is not
    // stored as an integer.
    if (!v.is_number_integer() || v.get<long long>() < min || v.get<long long>() > max) {
      Fail(field, "must be an integer from " + std::to_string(min) + " to " + std::to_string(max));
    }
    return v.get<int>();
  }
  bool Bool(std::string_view field) const {
    const json& v = Field(field);
    if (!v.is_boolean()) Fail(field, "must be true or false");
    return v.get<bool>();
  }
  Reader Object(std::string_view field) const { return Reader(file_, row_, Field(field)); }

 private:
  std::string_view file_;
  int row_;
  const json& value_;
};

HouseAdManager::AdType ReadType(const Reader& row) {
  std::string type = row.Text("adType");
  if (type == "APP_ICON") return HouseAdManager::AdType::APP_ICON;
  if (type == "NATIVE_ONLY") return HouseAdManager::AdType::NATIVE_ONLY;
  // Fail never returns, so no value is needed after it.
  row.Fail("adType", "must be APP_ICON or NATIVE_ONLY");
}

AppData ReadApp(std::string_view file, int number, const json& value) {
  Reader row(file, number, value);
  // Entry numbers elsewhere in the file are used as positions in this list, so a row that says 4
  // in place 3 is refused.
  if (row.Int("no", 0, HouseAdManager::kAppCount - 1) != number) row.Fail("no", "must be the row's place in the list");
  return AppData(row.Text("appName"), row.Text("appDesc"), row.Text("packageId"), row.Text("appleId"),
                 row.Text("iconTex"), row.Text("nativeAdTex"), row.Text("otherURL"), row.Bool("isReleased"),
                 ReadType(row));
}

}  // namespace

HouseAdCatalogue HouseAdCatalogue::Load(const std::string& directory) {
  std::string path = directory + "/" + std::string(FILE_NAME);
  std::ifstream in(path, std::ios::binary);
  if (!in) throw DataLoadError(std::string(FILE_NAME), -1, "", "cannot be read at " + path);
  std::stringstream text;
  text << in.rdbuf();
  return Parse(FILE_NAME, text.str());
}

HouseAdCatalogue HouseAdCatalogue::Parse(std::string_view fileName, std::string_view text) {
  // The last argument turns parse exceptions off; broken text gives a discarded value, which is
  // then reported as a DataLoadError like other faults.
  json root = json::parse(text.begin(), text.end(), nullptr, false);
  if (root.is_discarded()) throw DataLoadError(std::string(fileName), -1, "", "is not JSON");
  Reader top(fileName, -1, root);
  HouseAdCatalogue catalogue;
  const int last = HouseAdManager::kAppCount - 1;
  Reader links = top.Object("linkBases");
  catalogue.androidWebBase = links.Text("androidWeb");
  catalogue.androidAppBase = links.Text("androidApp");
  catalogue.iosBase = links.Text("ios");
  Reader store = top.Object("gameStore");
  catalogue.gameStoreAndroid = store.Text("android");
  catalogue.gameStoreIos = store.Text("ios");
  // The range check comes before the cast, so the enum value stays between 0 and the last app's
  // number.
  catalogue.myType = static_cast<HouseAdManager::HouseAdType>(top.Int("myType", 0, last));
  catalogue.recommendTextNum = top.Int("recommendTextNum", 1, 99);
  const json& native = top.Field("nativeAdList");
  if (!native.is_array() || native.empty()) top.Fail("nativeAdList", "must be a list of entry numbers");
  // Entries may repeat and keep their order, but each must name an existing app.
  for (const json& entry : native) catalogue.nativeAdList.push_back(top.IntOf(entry, "nativeAdList", 0, last));
  const json& apps = top.Field("apps");
  if (!apps.is_array() || apps.size() != static_cast<std::size_t>(HouseAdManager::kAppCount)) {
    top.Fail("apps", "must list " + std::to_string(HouseAdManager::kAppCount) + " apps");
  }
  for (int number = 0; number <= last; ++number) {
    catalogue.apps.push_back(ReadApp(fileName, number, apps[static_cast<std::size_t>(number)]));
  }
  return catalogue;
}

void HouseAdCatalogue::ApplyTo(HouseAdManager& manager) const {
  manager.appDataList = apps;
  manager.nativeAdList = nativeAdList;
  manager.myType = myType;
  manager.recommendTextNum = recommendTextNum;
}

void HouseAdCatalogue::ApplyLinks() const {
  HouseAdManager::appUrlAndroidBase[0] = androidWebBase;
  HouseAdManager::appUrlAndroidBase[1] = androidAppBase;
  HouseAdManager::appUrlIosBase = iosBase;
  // Starts from the current settings and changes two addresses, so the other store settings keep
  // their values.
  Define::StoreSettings settings = Define::Store();
  settings.URL_ANDROID_STORE = gameStoreAndroid;
  settings.URL_IOS_STORE = gameStoreIos;
  Define::SetStore(std::move(settings));
}
