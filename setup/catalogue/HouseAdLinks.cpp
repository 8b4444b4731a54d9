/*
 * Keeps the link settings in memory and builds store addresses from them on request. The table of
 * addresses is filled from kApps on first use, and the setters change the same objects the getters
 * read, so a change holds for later calls until the program ends.
 */
#include "setup/catalogue/HouseAdLinks.h"

#include <map>
#include <string_view>

namespace house_ad_links {
namespace {
struct App {
  int type;
  std::string_view name;
};
constexpr App kApps[] = {{19, "ashvin"}, {20, "quorvel"}, {21, "galtry"}, {24, "pemblo"}, {25, "tirrak"},
                         {26, "worrel"}, {27, "zenthor"}, {28, "mollup"}, {30, "druvin"}, {31, "yarnip"},
                         {32, "osprel"}, {33, "velmaz"}, {35, "pindora"}, {37, "lumpet"}};

// A static inside the function is made on the first call, so it is ready even for a caller that
// runs during static initialisation.
std::map<int, std::string>& Urls() {
  static std::map<int, std::string> urls = [] {
    std::map<int, std::string> made;
    for (const App& app : kApps) made[app.type] = "https://example.com/apps/" + std::string(app.name);
    return made;
  }();
  return urls;
}

std::string& SmudglePackage() {
  static std::string package = "com.example.smudgle";
  return package;
}
}  // namespace

// Uses find rather than the index operator, which would add an empty entry for an unknown number
// such as 22.
std::string GetAppUrl(int appType) {
  auto it = Urls().find(appType);
  return it == Urls().end() ? std::string() : it->second;
}

void SetAppUrl(int appType, std::string url) { Urls()[appType] = std::move(url); }

std::string SmudgleStoreUrl(bool english) {
  return "https://play.google.com/store/apps/details?id=" + SmudglePackage() + "&hl=" + (english ? "en" : "jp");
}

void SetSmudglePackage(std::string packageId) { SmudglePackage() = std::move(packageId); }
}  // namespace house_ad_links
