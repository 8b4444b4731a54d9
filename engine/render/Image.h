#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

// An RGBA image, 8 bits a channel, rows top to bottom, straight (not premultiplied) alpha.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;

  Image() = default;
  Image(int w, int h, Color fill = Color::clear());

  bool empty() const { return width <= 0 || height <= 0; }
  uint8_t* Pixel(int x, int y) { return &rgba[(static_cast<std::size_t>(y) * width + x) * 4]; }
  const uint8_t* Pixel(int x, int y) const { return &rgba[(static_cast<std::size_t>(y) * width + x) * 4]; }
  Color At(int x, int y) const;

  bool SavePng(const std::string& path) const;
  static std::optional<Image> LoadPng(const std::string& path);
};

}  // namespace engine
