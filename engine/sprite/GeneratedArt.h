#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/render/Image.h"

namespace engine {

// The painters behind the generated art: one friendly style of flat rounded shapes with a dark
// outline, a soft top highlight and Japanese text in white with an ink outline.
class GeneratedArt {
 public:
  enum class Icon { Star, Heart, Play, Check, Cross, Ball, Plus, Arrow, Count };

  // A colour of the game's palette picked by hash.
  static Color PaletteColor(uint32_t hash);
  static Color Ink() { return Color::FromBytes(58, 42, 34); }
  // FNV-1a of the name: the seed of every choice made for it.
  static uint32_t Hash(std::string_view name);

  static Image Panel(int width, int height, float radius, Color fill);
  static Image Button(int width, int height, Color fill, std::string_view label);
  static Image Badge(int size, Color fill, Icon icon);
  // Text in `color` with an ink outline (markup allowed); `width` 0: as wide as the text.
  static Image Caption(std::string_view text, int fontSize, Color color, int outline);
  static Image Banner(std::string_view text, int fontSize, Color fill);
  // A speech bubble: the text on white, with a tail pointing up.
  static Image Bubble(std::string_view text, int fontSize, Color color);
  static Image Flat(int width, int height, Color color);
  static void DrawIcon(Image& image, Icon icon, float cx, float cy, float size, Color color);
};

}  // namespace engine
