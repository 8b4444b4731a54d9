/*
 * Builds, samples, loads and saves the engine's pictures in memory. Loading goes through SDL_image
 * and brings whatever pixel layout the file had to tightly packed RGBA rows; saving is passed on
 * to ImageFile.
 */
#include "engine/render/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "engine/core/Log.h"
#include "engine/render/ImageFile.h"

namespace engine {
namespace {

// Clamps before the cast, since a float outside the byte range has no defined conversion, and adds
// a half to round to nearest: 0.5 gives 127.5 + 0.5 = 128.
uint8_t ToByte(float v) { return static_cast<uint8_t>(Mathf::Clamp01(v) * 255.0f + 0.5f); }

}  // namespace

// Negative sizes become 0, which leaves an empty image with no bytes.
Image::Image(int w, int h, Color fill) : width(w > 0 ? w : 0), height(h > 0 ? h : 0) {
  rgba.resize(static_cast<std::size_t>(width) * height * 4);
  const uint8_t px[4] = {ToByte(fill.r), ToByte(fill.g), ToByte(fill.b), ToByte(fill.a)};
  if ((px[0] | px[1] | px[2] | px[3]) == 0) return;  // resize has zeroed it already
  for (std::size_t i = 0; i < rgba.size(); i += 4) std::memcpy(&rgba[i], px, 4);
}

Color Image::At(int x, int y) const {
  // Pixel does no range check, so coordinates outside the picture are answered here as
  // transparent.
  if (x < 0 || y < 0 || x >= width || y >= height) return Color::clear();
  const uint8_t* p = Pixel(x, y);
  return Color::FromBytes(p[0], p[1], p[2], p[3]);
}

bool Image::SavePng(const std::string& path) const { return ImageFile::Save(*this, path, ImageFile::Format::Png); }

std::optional<Image> Image::LoadPng(const std::string& path) {
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) {
    Log::Write("Image", "cannot load " + path + ": " + SDL_GetError());
    return std::nullopt;
  }
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!converted) {
    Log::Write("Image", "cannot convert " + path + ": " + SDL_GetError());
    return std::nullopt;
  }
  Image image(converted->w, converted->h);
  SDL_LockSurface(converted);
  for (int y = 0; y < image.height; ++y) {
    // Copies row by row because the surface's pitch may include padding after the pixels, while
    // rgba has none.
    std::memcpy(image.Pixel(0, y), static_cast<const uint8_t*>(converted->pixels) + y * converted->pitch,
                static_cast<std::size_t>(image.width) * 4);
  }
  SDL_UnlockSurface(converted);
  SDL_FreeSurface(converted);
  return image;
}

}  // namespace engine
