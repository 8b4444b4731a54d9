#pragma once
#include <functional>

#include "engine/sprite/Sprite.h"
#include "setup/catalogue/CatalogueSelectBtn.h"

// One ball of the ball grid: its thumbnail. Every ball can be chosen: the button has no lock.
class BallSelectBtn : public CatalogueSelectBtn {
 public:
  using BtnCallBack = std::function<void(int _no, int _ballNo)>;
  static constexpr const char* ballTexNameBase = "Thumbnail_Ball_";

  // Scene data.
  engine::Ref<engine::Sprite> ballThumbnail;

  // `_unlock` has no effect.
  void SetData(int _btnNo, int _no, BtnCallBack _btnCallBack, bool _unlock);
  void SetUnlockData(bool) {}
  void Unlock() {}
  bool IsUnlock() const { return true; }
  int BallNo() const { return no; }
};
