#include "engine/sprite/ImagePainter.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {
namespace {

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

uint8_t ToByte(float v) { return static_cast<uint8_t>(Clamp01(v) * 255.0f + 0.5f); }

// A colour as bytes, converted once per shape (or row) rather than once per pixel.
struct Rgba8 {
  uint8_t r, g, b, a;
  explicit Rgba8(Color c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}
};

// Straight-alpha "over" of (r, g, b) at alpha `sa` (0..255) on one pixel, in integers.
void Over(uint8_t* p, uint8_t r, uint8_t g, uint8_t b, uint32_t sa) {
  if (sa == 0) return;
  uint32_t da = p[3];
  if (sa == 255 || da == 0) {
    p[0] = r;
    p[1] = g;
    p[2] = b;
    p[3] = static_cast<uint8_t>(sa);
    return;
  }
  uint32_t sw = sa * 255;          // source weight, scaled by 255
  uint32_t dw = da * (255 - sa);   // what shows of the destination, scaled the same
  uint32_t ow = sw + dw;
  uint32_t half = ow / 2;
  p[0] = static_cast<uint8_t>((r * sw + p[0] * dw + half) / ow);
  p[1] = static_cast<uint8_t>((g * sw + p[1] * dw + half) / ow);
  p[2] = static_cast<uint8_t>((b * sw + p[2] * dw + half) / ow);
  p[3] = static_cast<uint8_t>((ow + 127) / 255);
}

// Alpha `a` (0..255) scaled by `coverage` (0..1), rounded.
uint32_t Scaled(uint8_t a, float coverage) { return static_cast<uint32_t>(a * Clamp01(coverage) + 0.5f); }

// Signed distance to a rounded box centred at the origin.
float RoundedBoxDistance(float px, float py, float halfW, float halfH, float radius) {
  float qx = std::fabs(px) - (halfW - radius);
  float qy = std::fabs(py) - (halfH - radius);
  float ox = std::max(qx, 0.0f);
  float oy = std::max(qy, 0.0f);
  return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - radius;
}

struct Bounds {
  int x0, y0, x1, y1;
};

// An empty result has no rows, so no row of an empty image is ever touched.
Bounds Clip(const Image& image, float x0, float y0, float x1, float y1) {
  Bounds b{std::max(0, static_cast<int>(std::floor(x0))), std::max(0, static_cast<int>(std::floor(y0))),
           std::min(image.width, static_cast<int>(std::ceil(x1)) + 1),
           std::min(image.height, static_cast<int>(std::ceil(y1)) + 1)};
  if (b.x0 >= b.x1) b.y1 = b.y0;
  return b;
}

// One row of a convex shape from x0 to x1 (exclusive). `coverage(x)` is the shape's coverage of
// pixel x: along a row of a convex shape it rises to 1, stays there and falls again, so only the
// soft ends are measured and the solid middle is filled as a span.
template <typename Coverage>
void ConvexRow(Image& image, int y, int x0, int x1, Rgba8 c, Coverage coverage) {
  uint8_t* row = image.Pixel(0, y);
  int left = x0;
  for (; left < x1; ++left) {
    uint32_t a = Scaled(c.a, coverage(left));
    if (a == c.a) break;
    Over(row + left * 4, c.r, c.g, c.b, a);
  }
  if (left == x1) return;
  int right = x1 - 1;
  for (; right > left; --right) {
    uint32_t a = Scaled(c.a, coverage(right));
    if (a == c.a) break;
    Over(row + right * 4, c.r, c.g, c.b, a);
  }
  for (int x = left; x <= right; ++x) Over(row + x * 4, c.r, c.g, c.b, c.a);
}

// Edge crossings of the horizontal line at `y`, sorted: samples between crossing 2k and 2k+1 are
// inside (even-odd rule).
void Crossings(const std::vector<Vector2>& poly, float y, std::vector<float>& out) {
  out.clear();
  for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    const Vector2& a = poly[i];
    const Vector2& b = poly[j];
    if ((a.y > y) != (b.y > y)) out.push_back((b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x);
  }
  std::sort(out.begin(), out.end());
}

}  // namespace

Image ImagePainter::Blank(int width, int height) {
  Image image;
  image.width = std::max(0, width);
  image.height = std::max(0, height);
  image.rgba.assign(static_cast<std::size_t>(image.width) * image.height * 4, 0);
  return image;
}

void ImagePainter::BlendPixel(Image& image, int x, int y, Color color, float coverage) {
  if (x < 0 || y < 0 || x >= image.width || y >= image.height) return;
  Rgba8 c(color);
  Over(image.Pixel(x, y), c.r, c.g, c.b, Scaled(c.a, coverage));
}

void ImagePainter::FillRoundedRect(Image& image, Rect rect, float radius, Color top, Color bottom) {
  radius = std::clamp(radius, 0.0f, std::min(rect.width, rect.height) * 0.5f);
  float cx = rect.x + rect.width * 0.5f;
  float cy = rect.y + rect.height * 0.5f;
  float halfW = rect.width * 0.5f;
  float halfH = rect.height * 0.5f;
  Bounds b = Clip(image, rect.x - 1, rect.y - 1, rect.xMax() + 1, rect.yMax() + 1);
  for (int y = b.y0; y < b.y1; ++y) {
    float t = rect.height > 0 ? Clamp01((y + 0.5f - rect.y) / rect.height) : 0.0f;
    float py = y + 0.5f - cy;
    ConvexRow(image, y, b.x0, b.x1, Rgba8(Color::Lerp(top, bottom, t)), [&](int x) {
      return Clamp01(0.5f - RoundedBoxDistance(x + 0.5f - cx, py, halfW, halfH, radius));
    });
  }
}

void ImagePainter::FillCircle(Image& image, Vector2 center, float radius, Color color) {
  Bounds b = Clip(image, center.x - radius - 1, center.y - radius - 1, center.x + radius + 1, center.y + radius + 1);
  Rgba8 c(color);
  for (int y = b.y0; y < b.y1; ++y) {
    ConvexRow(image, y, b.x0, b.x1, c, [&](int x) {
      return Clamp01(0.5f - (Vector2::Distance({x + 0.5f, y + 0.5f}, center) - radius));
    });
  }
}

void ImagePainter::StrokeCircle(Image& image, Vector2 center, float radius, float thickness, Color color) {
  // A ring is not convex; it is thin enough to measure every pixel of its bounds.
  float outer = radius + thickness * 0.5f;
  Bounds b = Clip(image, center.x - outer - 1, center.y - outer - 1, center.x + outer + 1, center.y + outer + 1);
  Rgba8 c(color);
  for (int y = b.y0; y < b.y1; ++y) {
    uint8_t* row = image.Pixel(0, y);
    for (int x = b.x0; x < b.x1; ++x) {
      float d = std::fabs(Vector2::Distance({x + 0.5f, y + 0.5f}, center) - radius) - thickness * 0.5f;
      Over(row + x * 4, c.r, c.g, c.b, Scaled(c.a, 0.5f - d));
    }
  }
}

void ImagePainter::FillPolygon(Image& image, const std::vector<Vector2>& points, Color color) {
  if (points.size() < 3) return;
  float x0 = points[0].x, x1 = points[0].x, y0 = points[0].y, y1 = points[0].y;
  for (const auto& p : points) {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  Bounds b = Clip(image, x0, y0, x1, y1);
  if (b.x0 >= b.x1 || b.y0 >= b.y1) return;
  // 4×4 samples a pixel at (i + 0.5) / 4, as a point test of each would count them, found by
  // crossing each sample row once: `hits` counts the samples of a pixel, `runs` carries the
  // four-a-row of the pixels wholly inside a span as a difference array.
  constexpr int kSamples = 4;
  const int span = b.x1 - b.x0;
  const int firstSample = b.x0 * kSamples;
  const int lastSample = b.x1 * kSamples - 1;
  std::vector<int> hits(static_cast<std::size_t>(span));
  std::vector<int> runs(static_cast<std::size_t>(span) + 1);
  std::vector<float> crossings;
  Rgba8 c(color);
  for (int y = b.y0; y < b.y1; ++y) {
    std::fill(hits.begin(), hits.end(), 0);
    std::fill(runs.begin(), runs.end(), 0);
    for (int sy = 0; sy < kSamples; ++sy) {
      Crossings(points, y + (sy + 0.5f) / kSamples, crossings);
      for (std::size_t k = 0; k + 1 < crossings.size(); k += 2) {
        // Sample j sits at (j + 0.5) / 4: inside when crossing 2k <= it < crossing 2k+1.
        int j0 = std::max(firstSample, static_cast<int>(std::ceil(crossings[k] * kSamples - 0.5f)));
        int j1 = std::min(lastSample, static_cast<int>(std::ceil(crossings[k + 1] * kSamples - 0.5f)) - 1);
        if (j0 > j1) continue;
        int p0 = j0 / kSamples - b.x0;
        int p1 = j1 / kSamples - b.x0;
        if (p0 == p1) {
          hits[p0] += j1 - j0 + 1;
          continue;
        }
        hits[p0] += kSamples - j0 % kSamples;
        hits[p1] += j1 % kSamples + 1;
        runs[p0 + 1] += kSamples;
        runs[p1] -= kSamples;
      }
    }
    uint8_t* row = image.Pixel(b.x0, y);
    int run = 0;
    for (int i = 0; i < span; ++i) {
      run += runs[i];
      int n = hits[i] + run;
      if (n > 0) Over(row + i * 4, c.r, c.g, c.b, (c.a * static_cast<uint32_t>(n) + 8) / (kSamples * kSamples));
    }
  }
}

void ImagePainter::Line(Image& image, Vector2 a, Vector2 b, float thickness, Color color) {
  float half = thickness * 0.5f;
  Bounds box = Clip(image, std::min(a.x, b.x) - half - 1, std::min(a.y, b.y) - half - 1,
                    std::max(a.x, b.x) + half + 1, std::max(a.y, b.y) + half + 1);
  Vector2 ab = b - a;
  float len2 = std::max(ab.SqrMagnitude(), 1e-6f);
  Rgba8 c(color);
  for (int y = box.y0; y < box.y1; ++y) {
    ConvexRow(image, y, box.x0, box.x1, c, [&](int x) {
      Vector2 p{x + 0.5f, y + 0.5f};
      float t = std::clamp(Vector2::Dot(p - a, ab) / len2, 0.0f, 1.0f);
      return Clamp01(0.5f - (Vector2::Distance(p, a + ab * t) - half));
    });
  }
}

void ImagePainter::BlendCoverage(Image& image, const uint8_t* coverage, int width, int height, int x, int y,
                                 Color color) {
  Rgba8 c(color);
  int col0 = std::max(0, -x);
  int col1 = std::min(width, image.width - x);
  for (int row = std::max(0, -y); row < height && y + row < image.height; ++row) {
    const uint8_t* in = coverage + static_cast<std::size_t>(row) * width;
    uint8_t* out = image.Pixel(0, y + row);
    for (int col = col0; col < col1; ++col) {
      if (in[col] != 0) Over(out + (x + col) * 4, c.r, c.g, c.b, (c.a * in[col] + 127u) / 255u);
    }
  }
}

void ImagePainter::Spread(Image& image, const Image& source, int x, int y, int radius, Color color) {
  if (radius < 0 || source.empty() || image.empty()) return;
  Rgba8 c(color);
  // The copies sit at every |dx|, |dy| <= radius with dx² + dy² <= radius² + 1: at row offset dy,
  // |dx| <= reach[|dy|].
  std::vector<int> reach(static_cast<std::size_t>(radius) + 1);
  for (int dy = 0; dy <= radius; ++dy) {
    while (reach[dy] < radius && (reach[dy] + 1) * (reach[dy] + 1) + dy * dy <= radius * radius + 1) ++reach[dy];
  }
  // Each copy lets through (1 - its alpha) of what is under it, so the copies together let through
  // the product. Row by row of the source, across[w] is the product over |dx| <= w (in the
  // image's columns); a pixel's product then multiplies one across[reach[|dy|]] a row offset.
  const int w = image.width;
  const std::size_t rowSize = static_cast<std::size_t>(w);
  const std::size_t widthSize = rowSize * source.height;
  std::vector<float> across(widthSize * (radius + 1), 1.0f);
  // One source row in the image's columns, `radius` more each side, 1 (clear) off the source.
  std::vector<float> clear(rowSize + 2 * radius);
  for (int row = 0; row < source.height; ++row) {
    const uint8_t* in = source.Pixel(0, row);
    std::fill(clear.begin(), clear.end(), 1.0f);
    for (int col = std::max(-radius, x); col < std::min(w + radius, x + source.width); ++col) {
      clear[col + radius] = 1.0f - in[(col - x) * 4 + 3] * (1.0f / 255.0f);
    }
    float* base = &across[row * rowSize];
    std::copy(clear.begin() + radius, clear.begin() + radius + w, base);
    for (int k = 1; k <= radius; ++k) {
      const float* narrower = base + (k - 1) * widthSize;
      float* wider = base + k * widthSize;
      const float* left = clear.data() + radius - k;
      const float* right = clear.data() + radius + k;
      for (int col = 0; col < w; ++col) wider[col] = narrower[col] * left[col] * right[col];
    }
  }
  std::vector<float> product(rowSize);
  for (int row = 0; row < image.height; ++row) {
    std::fill(product.begin(), product.end(), 1.0f);
    bool touched = false;
    for (int dy = -radius; dy <= radius; ++dy) {
      int sourceRow = row - y - dy;
      if (sourceRow < 0 || sourceRow >= source.height) continue;
      const float* factor = &across[sourceRow * rowSize + reach[std::abs(dy)] * widthSize];
      for (int col = 0; col < w; ++col) product[col] *= factor[col];
      touched = true;
    }
    if (!touched) continue;
    uint8_t* out = image.Pixel(0, row);
    for (int col = 0; col < w; ++col) {
      auto a = static_cast<uint32_t>((1.0f - product[col]) * c.a + 0.5f);
      if (a != 0) Over(out + col * 4, c.r, c.g, c.b, a);
    }
  }
}

void ImagePainter::Composite(Image& image, const Image& source, int x, int y) {
  int col0 = std::max(0, -x);
  int col1 = std::min(source.width, image.width - x);
  for (int row = std::max(0, -y); row < source.height && y + row < image.height; ++row) {
    const uint8_t* in = source.Pixel(0, row);
    uint8_t* out = image.Pixel(0, y + row);
    for (int col = col0; col < col1; ++col) {
      const uint8_t* s = in + col * 4;
      Over(out + (x + col) * 4, s[0], s[1], s[2], s[3]);
    }
  }
}

}  // namespace engine
