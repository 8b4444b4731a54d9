/*
 * Serves the store links, version number, share text and language choice from one replaceable
 * settings object, the running platform and the stored preferences. The overloads without a
 * platform ask the device for it.
 */
#include "framework/core/Define.h"

#include "engine/device/DeviceServices.h"
#include "engine/prefs/PreferenceStore.h"

namespace {

Define::StoreSettings& Settings() {
  static Define::StoreSettings settings;
  return settings;
}

engine::Platform CurrentPlatform() { return engine::DeviceServices::Current().deviceInfo().platform(); }

}  // namespace

const Define::StoreSettings& Define::Store() { return Settings(); }

void Define::SetStore(StoreSettings settings) { Settings() = std::move(settings); }

const std::string& Define::StoreUrl(engine::Platform platform) {
  return platform == engine::Platform::IOS ? URL_IOS_STORE() : URL_ANDROID_STORE();
}

const std::string& Define::StoreUrl() { return StoreUrl(CurrentPlatform()); }

int Define::AppVersionNo(engine::Platform platform) {
  return platform == engine::Platform::IOS ? APP_VERSION_NO_IOS : APP_VERSION_NO_ANDROID;
}

int Define::AppVersionNo() { return AppVersionNo(CurrentPlatform()); }

std::string Define::ShareText(std::string_view extraLine) {
  std::string text = SHARE_TEXT();
  if (!extraLine.empty()) {
    // An extra line "abc" is added as "abc" plus a newline, while one that already ends in a
    // newline gets no second one, so the store link starts on its own line.
    text += extraLine;
    if (extraLine.back() != '\n') text += '\n';
  }
  return text + StoreUrl();
}

Define::Language Define::GetLanguage() {
  const int stored = engine::PreferenceStore::Current().GetInt(LANGUAGE_PREF_KEY, 0);
  // Checked before the cast: 2 gives Korean, while 3 or -1 gives Japanese, as does a missing key,
  // which reads as 0.
  if (stored < 0 || stored > static_cast<int>(Language::Korean)) return Language::Japanese;
  return static_cast<Language>(stored);
}
