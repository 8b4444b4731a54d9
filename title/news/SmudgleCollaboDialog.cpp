/*
 * Fills in an app's icon and name just before the dialog opens, and opens its link on a tap. Icon,
 * name and address come from optional TitleHooks callbacks; without them the texture stays,
 * defaultAppName is used and no app link opens.
 */
#include "title/news/SmudgleCollaboDialog.h"

#include "engine/device/DeviceServices.h"
#include "title/screen/TitleHooks.h"

void SmudgleCollaboDialog::PrepareOpen() {
  const TitleHooks& hooks = TitleHooks::Get();
  std::string iconName = hooks.appIcon ? hooks.appIcon(releaseApp) : "";
  if (icon && !iconName.empty()) icon->SetTextureName(iconName);
  std::string name = hooks.appName ? hooks.appName(releaseApp) : "";
  if (name.empty()) name = defaultAppName;
  const std::string placeholder = kPlaceholder;
  for (auto& label : appName) {
    if (!label) continue;
    std::string text = label->text();
    // The search resumes behind the inserted name, so a name that itself contains the placeholder
    // cannot cause an endless loop.
    for (std::size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + name.size())) {
      text.replace(at, placeholder.size(), name);
    }
    label->SetText(text);
    label->SetColor(appNameColor);
  }
}

void SmudgleCollaboDialog::ClickDLApp() { OpenAppLink(releaseApp); }

void SmudgleCollaboDialog::ClickDLSmudgle() {
  if (IsActive()) OpenLink(kSmudgleUrl);
}

void SmudgleCollaboDialog::OpenAppLink(int app) {
  if (!IsActive() || !TitleHooks::Get().appUrl) return;
  OpenLink(TitleHooks::Get().appUrl(app));
}

// An app without an address yields an empty string, and the tap is ignored.
void SmudgleCollaboDialog::OpenLink(const std::string& url) {
  if (!url.empty()) engine::DeviceServices::Current().urlOpener().Open(url);
}
