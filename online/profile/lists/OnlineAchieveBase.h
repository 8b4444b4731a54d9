#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "online/profile/lists/OnlineAchieveList.h"

namespace engine {
class TextRenderer;
}
class SlicedSpriteController;

// One row of the title picker: the title row it stands for, its word ("なし" for the empty
// word), the requirement that opens it and a "New" mark. A locked row (a title not yet opened,
// or the empty word while the other word is empty too) ignores taps.
class OnlineAchieveBase : public engine::Component {
 public:
  static constexpr const char* EMPTY_TEXT = "なし";
  static constexpr const char* NEW_TEXT = "New";

  engine::Ref<OnlineAchieveList> onlineAchieveList;
  engine::Ref<SlicedSpriteController> imageFrame;
  engine::Ref<engine::TextRenderer> nameText;
  engine::Ref<engine::TextRenderer> requireText;
  engine::Ref<engine::TextRenderer> newText;
  int index = 0;
  bool open = true;

  void SetData(OnlineAchieveList::ACHIEVE_TYPE type, int ind, const std::string& name, const std::string& require,
               bool selectFlg, bool newFlg);
  void Click();
};
