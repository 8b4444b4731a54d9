#pragma once
#include <functional>
#include <string>

#include "framework/core/FrameworkHooks.h"
#include "title/screen/TitleServer.h"

namespace engine {
class Sprite;
}

// Seams through which the title reaches the house-advert catalogue and the advert manager's
// start-up adverts, which the advert subsystem fills when it is registered. An empty hook means
// the service is absent: the call is skipped (and `isShowNative` reads false).
struct TitleHooks {
  // The login bonus hands over the server record's five house-advert settings.
  std::function<void(const TitleServer::ServerData&)> applyHouseAdSettings;
  std::function<void(engine::Sprite* caption, engine::Sprite* icon)> updateRecommendApp;
  std::function<void(bool show)> showRecommendNative;
  std::function<bool()> isShowNative;
  std::function<void()> openRecommendAppStore;
  std::function<void(int index)> showFullScreen;
  std::function<void()> showTextPopUpAd;
  // A catalogue row's store link, name and icon picture (the release dialogs).
  std::function<std::string(int app)> appUrl;
  std::function<std::string(int app)> appName;
  std::function<std::string(int app)> appIcon;

  static TitleHooks& Get();
  static void Reset();
};
