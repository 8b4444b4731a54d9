#pragma once
#include <string>
#include <vector>

#include "engine/sprite/TextRenderer.h"
#include "framework/widgets/ButtonController.h"
#include "title/news/AnnouncementDialog.h"

// Announces one of the maker's other apps (or a collaboration with it) and links to it. Every
// "アプリ名" in its texts becomes the app's catalogue name.
class SmudgleCollaboDialog : public AnnouncementDialog {
 public:
  static constexpr const char* kPlaceholder = "アプリ名";
  // The store link of the collaboration app, which its catalogue row does not hold.
  static constexpr const char* kSmudgleUrl = "https://play.google.com/store/apps/details?id=com.example.smudgle&hl=jp";

  void ClickDLApp();
  void ClickDLAshvin() { OpenAppLink(19); }
  void ClickDLGaltry() { OpenAppLink(21); }
  void ClickDLPemblo() { OpenAppLink(24); }
  void ClickDLLumpet() { OpenAppLink(37); }
  void ClickDLSmudgle();

  // Scene data.
  int releaseApp = 0;
  // The name shown when the catalogue has none for `releaseApp`.
  std::string defaultAppName;
  engine::Color appNameColor = engine::Color::FromBytes(233, 84, 60);
  engine::Ref<ButtonController> icon;
  std::vector<engine::Ref<engine::TextRenderer>> appName;

 protected:
  void PrepareOpen() override;

 private:
  void OpenAppLink(int app);
  void OpenLink(const std::string& url);
};
