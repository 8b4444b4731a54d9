/*
 * Paints small spectator pictures from filled ellipses and caches them by name. Picture is the way
 * in: it looks the name up and calls Paint only on a miss. Paint reads the look from the name
 * itself, with "beach" and "zombie" anywhere in it choosing the variant and the last character the
 * shirt. Callers asking for the same name share one read-only image.
 */
#include "match_presentation/ambience/AudienceArt.h"

#include <array>
#include <cmath>
#include <map>
#include <string>

namespace {

using engine::Color;
constexpr int kWidth = 48;
constexpr int kHeight = 64;
const Color kOutline = Color::FromBytes(58, 42, 34);
const Color kSkin = Color::FromBytes(250, 215, 180);
const Color kZombieSkin = Color::FromBytes(150, 200, 120);
const Color kHair = Color::FromBytes(70, 50, 40);
const std::array<Color, 5> kShirts{Color::FromBytes(230, 80, 70), Color::FromBytes(70, 140, 230),
                                   Color::FromBytes(250, 200, 60), Color::FromBytes(90, 190, 110),
                                   Color::FromBytes(200, 110, 210)};

// Colour parts are expected between 0 and 1 and scaled to bytes, with the fraction cut off. The
// pixel is made opaque, and the caller must keep x and y inside the image.
void Put(engine::Image& image, int x, int y, Color c) {
  uint8_t* p = image.Pixel(x, y);
  p[0] = static_cast<uint8_t>(c.r * 255.0f);
  p[1] = static_cast<uint8_t>(c.g * 255.0f);
  p[2] = static_cast<uint8_t>(c.b * 255.0f);
  p[3] = 255;
}

// A filled ellipse with an outline two pixels wide.
void Ellipse(engine::Image& image, float cx, float cy, float rx, float ry, Color fill) {
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      // Distances are measured from the pixel's centre, hence the half, and scaled so that 1 is
      // the edge of the ellipse.
      float dx = (x + 0.5f - cx) / rx;
      float dy = (y + 0.5f - cy) / ry;
      float d = std::sqrt(dx * dx + dy * dy);
      if (d > 1.0f) continue;
      // The outline's share comes from the shorter radius: radii of 20 and 40 give 2 / 20 = 0.1,
      // so pixels beyond 0.9 are outline. That is two pixels along the short axis and four along
      // the long one.
      Put(image, x, y, d > 1.0f - 2.0f / std::min(rx, ry) ? kOutline : fill);
    }
  }
}

}  // namespace

std::shared_ptr<engine::Image> AudienceArt::Paint(std::string_view name) {
  bool beach = name.find("beach") != std::string_view::npos;
  bool zombie = name.find("zombie") != std::string_view::npos;
  // The last character is read as a digit, so "audience_3" gives 3. The abs and the modulo below
  // keep other endings within the shirt table.
  int number = name.empty() ? 0 : (name.back() - '0');
  Color shirt = kShirts[static_cast<std::size_t>(std::abs(number) % static_cast<int>(kShirts.size()))];
  auto image = std::make_shared<engine::Image>(kWidth, kHeight);
  // Rows run top to bottom: the body below, the head above it.
  Ellipse(*image, kWidth * 0.5f, kHeight * 0.78f, kWidth * 0.42f, kHeight * 0.24f, beach ? kSkin : shirt);
  // Each shape covers the ones before it, so the order matters: body, swimwear band, head, hair,
  // eyes.
  if (beach) Ellipse(*image, kWidth * 0.5f, kHeight * 0.88f, kWidth * 0.3f, kHeight * 0.1f, shirt);
  Ellipse(*image, kWidth * 0.5f, kHeight * 0.36f, kWidth * 0.38f, kHeight * 0.3f, zombie ? kZombieSkin : kSkin);
  Ellipse(*image, kWidth * 0.5f, kHeight * 0.16f, kWidth * 0.34f, kHeight * 0.12f, kHair);
  for (float ex : {0.36f, 0.64f}) Ellipse(*image, kWidth * ex, kHeight * 0.4f, 2.6f, 3.2f, kOutline);
  return image;
}

std::shared_ptr<const engine::Image> AudienceArt::Picture(std::string_view name) {
  // The transparent comparison lets a string_view be looked up directly; a string is built only
  // when a new picture is stored.
  static std::map<std::string, std::shared_ptr<const engine::Image>, std::less<>> made;
  auto found = made.find(name);
  if (found != made.end()) return found->second;
  std::shared_ptr<const engine::Image> image = Paint(name);
  made.emplace(std::string(name), image);
  return image;
}
