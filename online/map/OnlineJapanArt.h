#pragma once
#include <array>
#include <memory>
#include <string>

#include "engine/math/Vector2.h"
#include "engine/render/Image.h"
#include "engine/sprite/SpriteCollection.h"
#include "online/profile/OnlineUserData.h"

// The lobby map's pictures, painted in the game's flat style: the sea with the outline of
// Japan (Okinawa in an inset at the lower right), the prefecture marker and the crosshair. The
// markers' places come from the same geography, so each sits on its prefecture. A PNG of the
// same name in the art folder replaces a painted picture.
class OnlineJapanArt {
 public:
  static constexpr const char* MAP = "online_japan_map";
  static constexpr const char* MARKER = "online_japan_marker";
  static constexpr const char* TARGET = "online_japan_target";
  // The map picture's size in pixels (one pixel is one unit of the map).
  static constexpr int kMapWidth = 673;
  static constexpr int kMapHeight = 567;

  static std::shared_ptr<engine::SpriteCollection> Collection();
  // The painted picture of a name; empty for a name that is not the map's.
  static engine::Image Paint(const std::string& name);
  // Each prefecture's marker in the map's units, centre (0, 0), y up; by prefecture number.
  static const std::array<engine::Vector2, OnlineUserData::PREFECTURE_NUM>& MarkerPositions();

 private:
  static engine::Image Map();
  static engine::Image Marker();
  static engine::Image Target();
};
