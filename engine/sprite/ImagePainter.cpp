#include "engine/sprite/ImagePainter.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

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

Bounds Clip(const Image& image, float x0, float y0, float x1, float y1) {
  return {std::max(0, static_cast<int>(std::floor(x0))), std::max(0, static_cast<int>(std::floor(y0))),
          std::min(image.width, static_cast<int>(std::ceil(x1)) + 1),
          std::min(image.height, static_cast<int>(std::ceil(y1)) + 1)};
}

bool Inside(const std::vector<Vector2>& poly, float x, float y) {
  bool in = false;
  for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    const Vector2& a = poly[i];
    const Vector2& b = poly[j];
    if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) in = !in;
  }
  return in;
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
  float sa = Clamp01(color.a * coverage);
  if (sa <= 0.0f) return;
  uint8_t* p = image.Pixel(x, y);
  float da = p[3] / 255.0f;
  float oa = sa + da * (1.0f - sa);
  auto mix = [&](float s, uint8_t d) {
    float v = (s * sa + (d / 255.0f) * da * (1.0f - sa)) / oa;
    return static_cast<uint8_t>(std::lround(Clamp01(v) * 255.0f));
  };
  p[0] = mix(color.r, p[0]);
  p[1] = mix(color.g, p[1]);
  p[2] = mix(color.b, p[2]);
  p[3] = static_cast<uint8_t>(std::lround(oa * 255.0f));
}

void ImagePainter::FillRoundedRect(Image& image, Rect rect, float radius, Color top, Color bottom) {
  radius = std::clamp(radius, 0.0f, std::min(rect.width, rect.height) * 0.5f);
  float cx = rect.x + rect.width * 0.5f;
  float cy = rect.y + rect.height * 0.5f;
  Bounds b = Clip(image, rect.x - 1, rect.y - 1, rect.xMax() + 1, rect.yMax() + 1);
  for (int y = b.y0; y < b.y1; ++y) {
    float t = rect.height > 0 ? Clamp01((y + 0.5f - rect.y) / rect.height) : 0.0f;
    Color c = Color::Lerp(top, bottom, t);
    for (int x = b.x0; x < b.x1; ++x) {
      float d = RoundedBoxDistance(x + 0.5f - cx, y + 0.5f - cy, rect.width * 0.5f, rect.height * 0.5f, radius);
      float coverage = Clamp01(0.5f - d);
      if (coverage > 0.0f) BlendPixel(image, x, y, c, coverage);
    }
  }
}

void ImagePainter::FillCircle(Image& image, Vector2 center, float radius, Color color) {
  Bounds b = Clip(image, center.x - radius - 1, center.y - radius - 1, center.x + radius + 1, center.y + radius + 1);
  for (int y = b.y0; y < b.y1; ++y) {
    for (int x = b.x0; x < b.x1; ++x) {
      float d = Vector2::Distance({x + 0.5f, y + 0.5f}, center) - radius;
      float coverage = Clamp01(0.5f - d);
      if (coverage > 0.0f) BlendPixel(image, x, y, color, coverage);
    }
  }
}

void ImagePainter::StrokeCircle(Image& image, Vector2 center, float radius, float thickness, Color color) {
  float outer = radius + thickness * 0.5f;
  Bounds b = Clip(image, center.x - outer - 1, center.y - outer - 1, center.x + outer + 1, center.y + outer + 1);
  for (int y = b.y0; y < b.y1; ++y) {
    for (int x = b.x0; x < b.x1; ++x) {
      float d = std::fabs(Vector2::Distance({x + 0.5f, y + 0.5f}, center) - radius) - thickness * 0.5f;
      float coverage = Clamp01(0.5f - d);
      if (coverage > 0.0f) BlendPixel(image, x, y, color, coverage);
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
  constexpr int kSamples = 4;
  for (int y = b.y0; y < b.y1; ++y) {
    for (int x = b.x0; x < b.x1; ++x) {
      int hits = 0;
      for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx) {
          if (Inside(points, x + (sx + 0.5f) / kSamples, y + (sy + 0.5f) / kSamples)) ++hits;
        }
      }
      if (hits > 0) BlendPixel(image, x, y, color, hits / static_cast<float>(kSamples * kSamples));
    }
  }
}

void ImagePainter::Line(Image& image, Vector2 a, Vector2 b, float thickness, Color color) {
  float half = thickness * 0.5f;
  Bounds box = Clip(image, std::min(a.x, b.x) - half - 1, std::min(a.y, b.y) - half - 1,
                    std::max(a.x, b.x) + half + 1, std::max(a.y, b.y) + half + 1);
  Vector2 ab = b - a;
  float len2 = std::max(ab.SqrMagnitude(), 1e-6f);
  for (int y = box.y0; y < box.y1; ++y) {
    for (int x = box.x0; x < box.x1; ++x) {
      Vector2 p{x + 0.5f, y + 0.5f};
      float t = std::clamp(Vector2::Dot(p - a, ab) / len2, 0.0f, 1.0f);
      float d = Vector2::Distance(p, a + ab * t) - half;
      float coverage = Clamp01(0.5f - d);
      if (coverage > 0.0f) BlendPixel(image, x, y, color, coverage);
    }
  }
}

void ImagePainter::BlendCoverage(Image& image, const uint8_t* coverage, int width, int height, int x, int y,
                                 Color color) {
  for (int row = 0; row < height; ++row) {
    int ty = y + row;
    if (ty < 0 || ty >= image.height) continue;
    for (int col = 0; col < width; ++col) {
      uint8_t a = coverage[static_cast<std::size_t>(row) * width + col];
      if (a != 0) BlendPixel(image, x + col, ty, color, a / 255.0f);
    }
  }
}

void ImagePainter::Composite(Image& image, const Image& source, int x, int y) {
  for (int row = 0; row < source.height; ++row) {
    for (int col = 0; col < source.width; ++col) {
      const uint8_t* s = source.Pixel(col, row);
      if (s[3] == 0) continue;
      BlendPixel(image, x + col, y + row, Color::FromBytes(s[0], s[1], s[2], s[3]), 1.0f);
    }
  }
}

}  // namespace engine
