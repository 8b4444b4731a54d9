#pragma once
#include "engine/device/ShareContent.h"

namespace engine {

// The system's share sheet and the native social posting call. Neither reports back: the
// player may share, post or cancel, and the game is not told.
class ShareSheet {
 public:
  virtual ~ShareSheet() = default;
  virtual void Share(const ShareContent& content) = 0;
  virtual void PostToSocial(const ShareContent& content) = 0;
};

}  // namespace engine
