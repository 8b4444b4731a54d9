#pragma once
#include <string>

#include "engine/core/Component.h"

// One item of the sample recycling list: a text mesh on the item or below it shows the number.
class InfiniteScrollItemExample : public engine::Component {
 public:
  void SetText(const std::string& text);
};
