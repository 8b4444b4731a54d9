#pragma once
#include <string>
#include <string_view>

#include "engine/device/DeviceInfo.h"

// The application's constants: number formats, the title, version numbers, the language
// switch, and the store and share settings.
class Define {
 public:
  static constexpr const char* FORMAT_ZERO_1 = "{0:0}";
  static constexpr const char* FORMAT_ZERO_2 = "{0:00}";
  static constexpr const char* FORMAT_ZERO_3 = "{0:000}";
  static constexpr const char* FORMAT_ZERO_4 = "{0:0000}";
  static constexpr const char* APP_NAME_JP = "Quorvel";
  static constexpr const char* APP_NAME_EN = APP_NAME_JP;
  static constexpr float CAMERA_DEF_SIZE = 60.0f;
  static constexpr int REVIEW_VERSION_NO = 26;
  static constexpr int APP_VERSION_NO_ANDROID = 27;
  static constexpr int APP_VERSION_NO_IOS = 27;
  static constexpr const char* TEXTURE_ENGLISH_NAME = "_English";
  static constexpr const char* LANGUAGE_PREF_KEY = "LanguageNo";

  enum class Language { Japanese = 0, English = 1, Korean = 2 };

  // The release's store pages and share text. The defaults are placeholders; the release
  // build sets its own values at start-up.
  struct StoreSettings {
    std::string URL_ANDROID_STORE = "https://example.com/quorvel/android";
    std::string URL_IOS_STORE = "https://example.com/quorvel/ios";
    std::string SHARE_TEXT =
        "[新作アプリ]Quorvel\n"
        "机の上でみんなでバレーボール！\n"
        "かわいいキャラを操作してアタックを決めよう！\n";
  };
  static const StoreSettings& Store();
  static void SetStore(StoreSettings settings);
  static const std::string& URL_ANDROID_STORE() { return Store().URL_ANDROID_STORE; }
  static const std::string& URL_IOS_STORE() { return Store().URL_IOS_STORE; }
  static const std::string& SHARE_TEXT() { return Store().SHARE_TEXT; }

  // The store page of the platform: iOS's on iOS, Android's everywhere else.
  static const std::string& StoreUrl(engine::Platform platform);
  // The store page of the platform the game runs on.
  static const std::string& StoreUrl();
  static int AppVersionNo(engine::Platform platform);
  static int AppVersionNo();
  // The share text: SHARE_TEXT, then the extra line when there is one, then the store page.
  static std::string ShareText(std::string_view extraLine = {});

  // The Japanese variants are always used.
  static bool IsEnglishLanguage() { return false; }
  // The stored language; a stored number that names no language reads as Japanese.
  static Language GetLanguage();

  Define() = delete;
};
