#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Sprite;
}

// The thumbnail table of the racket browse layer. Only its length is read: it bounds the list
// positions the layer shows.
class OnlineEraserSetting : public engine::Component {
 public:
  struct ERASER_SETTING {
    ERASER_SETTING(std::string image_change_, std::vector<std::string> image_name_)
        : image_change(std::move(image_change_)), image_name(std::move(image_name_)) {}
    std::string image_change;
    std::vector<std::string> image_name;
  };

  static const std::vector<ERASER_SETTING>& EraserTable();

  std::vector<engine::Ref<engine::Sprite>> eraserSprite;
};
