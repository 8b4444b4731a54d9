#include "engine/render/OpaqueInterior.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <utility>

#include "engine/render/Image.h"

namespace engine {
namespace {

// How far in from the edges of texels [x0, x1) x [y0, y1) the rectangle must start so that every
// texel it holds has full alpha: one past the deepest ring that has a texel below 255.
int OpaqueInset(const Image& image, int x0, int y0, int x1, int y1) {
  int inset = 0;
  for (int y = y0; y < y1; ++y) {
    const uint8_t* row = image.Pixel(0, y);
    for (int x = x0; x < x1; ++x) {
      if (row[x * 4 + 3] == 255) continue;
      inset = std::max(inset, 1 + std::min({x - x0, x1 - 1 - x, y - y0, y1 - 1 - y}));
    }
  }
  return inset;
}

Rect Compute(const Image& image, Rect source) {
  // Every texel a sample of the source can land on, clamped to the image as sampling is.
  const int x0 = std::max(0, static_cast<int>(std::floor(source.x)));
  const int y0 = std::max(0, static_cast<int>(std::floor(source.y)));
  const int x1 = std::min(image.width, static_cast<int>(std::ceil(source.xMax())));
  const int y1 = std::min(image.height, static_cast<int>(std::ceil(source.yMax())));
  // A source reaching past the image samples its edge texels again: not worked out here.
  if (x0 >= x1 || y0 >= y1 || source.x < 0 || source.y < 0 || source.xMax() > image.width ||
      source.yMax() > image.height) {
    return {};
  }
  const int inset = OpaqueInset(image, x0, y0, x1, y1);
  if (2 * inset >= x1 - x0 || 2 * inset >= y1 - y0) return {};
  return {static_cast<float>(x0 + inset), static_cast<float>(y0 + inset), static_cast<float>(x1 - x0 - 2 * inset),
          static_cast<float>(y1 - y0 - 2 * inset)};
}

struct Entry {
  // The picture it was worked out for: a picture freed and another made at the same address
  // reads as expired here and is worked out anew.
  std::weak_ptr<const Image> image;
  Rect interior;
};

}  // namespace

Rect OpaqueInterior::Of(const std::shared_ptr<const Image>& image, Rect source) {
  if (!image || image->empty()) return {};
  static std::map<std::pair<const Image*, std::array<float, 4>>, Entry> cache;
  // Pictures come and go (labels are repainted as their text changes): entries of freed ones
  // are dropped whenever the cache has doubled, so it stays as large as the live pictures.
  static std::size_t sweptSize = 0;
  if (cache.size() > 2 * sweptSize + 64) {
    std::erase_if(cache, [](const auto& kept) { return kept.second.image.expired(); });
    sweptSize = cache.size();
  }
  Entry& entry = cache[{image.get(), {source.x, source.y, source.width, source.height}}];
  if (entry.image.lock() != image) entry = {image, Compute(*image, source)};
  return entry.interior;
}

float OpaqueInterior::MapAcross(const float* from, const float* to, int points, float t) {
  if (t <= from[0]) return to[0];
  for (int i = 0; i + 1 < points; ++i) {
    if (t > from[i + 1]) continue;
    const float span = from[i + 1] - from[i];
    return span > 0.0f ? to[i] + (t - from[i]) / span * (to[i + 1] - to[i]) : to[i + 1];
  }
  return to[points - 1];
}

Rect OpaqueInterior::MapRect(Rect texels, const float* us, const float* xs, const float* vs, const float* ys,
                             int points) {
  const float xa = MapAcross(us, xs, points, texels.x), xb = MapAcross(us, xs, points, texels.xMax());
  const float ya = MapAcross(vs, ys, points, texels.y), yb = MapAcross(vs, ys, points, texels.yMax());
  return {std::min(xa, xb), std::min(ya, yb), std::fabs(xb - xa), std::fabs(yb - ya)};
}

}  // namespace engine
