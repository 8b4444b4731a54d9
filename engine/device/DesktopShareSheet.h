#pragma once
#include "engine/device/ShareSheet.h"

namespace engine {

// A desktop has no share sheet: the text and link go to the clipboard (when a window is up)
// so the player can paste them anywhere, and the request is logged.
class DesktopShareSheet : public ShareSheet {
 public:
  void Share(const ShareContent& content) override;
  void PostToSocial(const ShareContent& content) override;

 private:
  static void Deliver(const char* what, const ShareContent& content);
};

}  // namespace engine
