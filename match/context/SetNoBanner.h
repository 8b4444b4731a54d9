#pragma once
#include "engine/core/Component.h"

// The part of a banner the referee's banners call: a set banner shows the set it is given. The
// banners themselves are the display's, built from templates by name.
class SetNoBanner : public engine::Component {
 public:
  virtual void SetSetNo(int setNo) = 0;
};
