#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class TextRenderer;
}
class OnlineProfileList;
class SlicedSpriteController;

// One row of a pick list: the table row it stands for, its text ("なし" for the empty entry)
// and its frame colour.
class OnlineProfileBase : public engine::Component {
 public:
  static constexpr const char* EMPTY_TEXT = "なし";

  engine::Ref<OnlineProfileList> onlineProfileList;
  engine::Ref<SlicedSpriteController> imageFrame;
  engine::Ref<engine::TextRenderer> nameText;
  int index = 0;

  void SetData(int ind, const std::string& name, bool selectFlg);
  void Click();
};
