/*
 * Paints each picture texel by texel from simple shape tests on centred coordinates, with clear
 * colour outside the shape. Every call builds a new image, so a caller that needs one repeatedly
 * should keep it.
 */
#include "match/character/CharaArt.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Color.h"

using engine::Color;
using engine::Image;

namespace {

constexpr int kSize = 64;

void Put(Image& image, int x, int y, Color c) {
  uint8_t* p = image.Pixel(x, y);
  // Clamping keeps the cast in byte range, and the added 0.5 rounds to nearest: 0.92 becomes 235
  // where plain truncation would give 234.
  p[0] = static_cast<uint8_t>(std::clamp(c.r, 0.0f, 1.0f) * 255.0f + 0.5f);
  p[1] = static_cast<uint8_t>(std::clamp(c.g, 0.0f, 1.0f) * 255.0f + 0.5f);
  p[2] = static_cast<uint8_t>(std::clamp(c.b, 0.0f, 1.0f) * 255.0f + 0.5f);
  p[3] = static_cast<uint8_t>(std::clamp(c.a, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// Texel centre in [-1, 1], y up.
float Coord(int i, int n) { return (static_cast<float>(i) + 0.5f) / static_cast<float>(n) * 2.0f - 1.0f; }

}  // namespace

std::shared_ptr<Image> CharaArt::RingImage() {
  auto image = std::make_shared<Image>(kSize, kSize);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      float r = std::hypot(Coord(x, kSize), Coord(y, kSize));
      // Radii are shares of half the picture, so the ring stops just short of the edge and is 0.22
      // thick.
      bool band = r <= 0.96f && r >= 0.74f;
      Put(*image, x, y, band ? Color{1.0f, 0.92f, 0.25f, 1.0f} : Color::clear());
    }
  }
  return image;
}

std::shared_ptr<Image> CharaArt::ArrowImage() {
  auto image = std::make_shared<Image>(kSize, kSize);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      float u = Coord(x, kSize), v = -Coord(y, kSize);  // v up the picture: the arrow points up
      // The head is 0.81 to each side at its base and narrows to a point at v = 0.9; the shaft
      // below is 0.28 to each side.
      bool head = v >= 0.0f && v <= 0.9f && std::abs(u) <= (0.9f - v) * 0.9f;
      bool shaft = v < 0.0f && v >= -0.9f && std::abs(u) <= 0.28f;
      Put(*image, x, y, head || shaft ? Color{1.0f, 0.55f, 0.1f, 1.0f} : Color::clear());
    }
  }
  return image;
}

std::shared_ptr<Image> CharaArt::GaugeImage() {
  constexpr int kLength = 64, kWidth = 8;
  auto image = std::make_shared<Image>(kLength, kWidth);
  for (int y = 0; y < kWidth; ++y) {
    for (int x = 0; x < kLength; ++x) {
      // Sampled at texel centres, so t stays strictly between 0 and 1. Colour and alpha depend on
      // x alone, which makes the cut-off edge straight across the gauge.
      float t = (static_cast<float>(x) + 0.5f) / kLength;
      Color c = Color::Lerp(Color{0.2f, 0.85f, 0.3f, 1.0f}, Color{0.95f, 0.2f, 0.15f, 1.0f}, t);
      // Alpha falls from 1 to just above 0, so a cut-off of 1 draws nothing at all.
      c.a = std::max(1.0f - t, 0.5f / 255.0f);
      Put(*image, x, y, c);
    }
  }
  return image;
}
