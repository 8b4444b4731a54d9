#pragma once
#include <memory>
#include <string_view>

#include "engine/render/Image.h"

// The spectators' pictures, painted in the game's flat style: a round head over a rounded
// body, the shirt colour by the picture's number; "audience_beach_" ones in swimwear,
// "audience_zombie_" ones green. Made once per name.
class AudienceArt {
 public:
  static std::shared_ptr<const engine::Image> Picture(std::string_view name);

 private:
  static std::shared_ptr<engine::Image> Paint(std::string_view name);
};
