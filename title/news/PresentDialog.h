#pragma once
#include "title/news/AnnouncementDialog.h"

// Announces a present. Its store button opens the game's store page and retires the review
// prompt for good.
class PresentDialog : public AnnouncementDialog {
 public:
  // Acts whatever the layer stack holds.
  void ClickOpenStore();
  void ClickDLApp(int) {}
};
