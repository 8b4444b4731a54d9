/*
 * Compares the painter's fast drawing with slow reference formulas evaluated pixel by pixel.
 * Shapes are painted in white on a blank image, so the alpha byte alone carries the coverage and
 * can be held against the reference. Blending and spreading are checked against floating-point and
 * repeated-composite versions of the same result. Small tolerances absorb rounding to bytes, and
 * the last test covers shapes that lie partly or wholly outside the image.
 */
#include "engine/sprite/ImagePainter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <vector>

namespace engine {
namespace {

// The painter's looks by their definitions, one pixel at a time: 4×4 point tests for polygons,
// the distance to the shape for the rest. The painter's spans must give the same alpha.
bool InsidePolygon(const std::vector<Vector2>& poly, float x, float y) {
  bool in = false;
  // Starting j at the last point includes the closing edge. Each edge that crosses the row to the
  // right of the point flips the answer, so an even number of crossings means outside.
  for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    const Vector2& a = poly[i];
    const Vector2& b = poly[j];
    // Comparing both ends with the same strict test counts a shared corner once and skips
    // horizontal edges, which also keeps the division away from zero.
    if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) in = !in;
  }
  return in;
}

float PolygonCoverage(const std::vector<Vector2>& poly, int x, int y) {
  int hits = 0;
  for (int sy = 0; sy < 4; ++sy) {
    // Samples sit at 0.125, 0.375, 0.625 and 0.875 on both axes; a pixel with 8 of its 16 samples
    // inside has coverage 0.5.
    for (int sx = 0; sx < 4; ++sx) hits += InsidePolygon(poly, x + (sx + 0.5f) / 4, y + (sy + 0.5f) / 4) ? 1 : 0;
  }
  return hits / 16.0f;
}

// Largest difference of a painted alpha from 255 × the reference coverage.
int WorstAlphaError(const Image& image, const std::function<float(int, int)>& coverage) {
  int worst = 0;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      // The distance formulas run below 0 and above 1 away from an edge, so they are clamped
      // before scaling. A coverage of 0.5 gives 127.5, which rounds to 128.
      int expected = static_cast<int>(std::lround(std::clamp(coverage(x, y), 0.0f, 1.0f) * 255));
      worst = std::max(worst, std::abs(expected - image.Pixel(x, y)[3]));
    }
  }
  return worst;
}

TEST(ImagePainter, PolygonSpansCountTheSamplesAPointTestWould) {
  std::vector<std::vector<Vector2>> shapes = {
      {{3.3f, 2.1f}, {40.7f, 9.9f}, {12.2f, 37.6f}},                                            // a thin-tipped triangle
      {{-10, -5}, {70, 4}, {30, 90}},                                                           // past every edge
      {{5, 5}, {45, 5}, {25, 25}, {45, 45}, {5, 45}, {25, 25}},                                  // self-touching bow tie
      {{8, 8}, {40, 8}, {40, 40}, {8, 40}},                                                      // pixel-aligned square
      {{0, 0}, {48, 0}, {30.5f, 24}, {48, 48}, {0, 48}, {17.5f, 24}},                            // the banner's notches
  };
  std::vector<Vector2> star;
  // Ten corners at steps of 36 degrees alternate between radius 22 and 10, starting at (24, 2),
  // which yields a concave outline.
  for (int i = 0; i < 10; ++i) {
    float a = -3.14159265f / 2 + i * 3.14159265f / 5;
    float r = i % 2 == 0 ? 22.0f : 10.0f;
    star.push_back({24 + std::cos(a) * r, 24 + std::sin(a) * r});
  }
  shapes.push_back(star);
  for (std::size_t i = 0; i < shapes.size(); ++i) {
    SCOPED_TRACE(i);
    Image image = ImagePainter::Blank(48, 48);
    ImagePainter::FillPolygon(image, shapes[i], Color::white());
    EXPECT_LE(WorstAlphaError(image, [&](int x, int y) { return PolygonCoverage(shapes[i], x, y); }), 1);
  }
}

TEST(ImagePainter, RoundShapesKeepTheirSoftEdgesAndSolidMiddles) {
  struct Case {
    const char* name;
    std::function<void(Image&)> paint;
    std::function<float(int, int)> coverage;
  };
  Vector2 c{24.3f, 23.7f};
  Vector2 a{4.5f, 40.2f}, b{43.1f, 6.8f};
  // Each coverage is 0.5 minus the signed distance from the pixel centre to the outline: 0.5 on
  // the edge, 1 from half a pixel inside, 0 from half a pixel outside.
  std::vector<Case> cases = {
      {"circle", [&](Image& im) { ImagePainter::FillCircle(im, c, 17.4f, Color::white()); },
       [&](int x, int y) { return 0.5f - (Vector2::Distance({x + 0.5f, y + 0.5f}, c) - 17.4f); }},
      {"ring", [&](Image& im) { ImagePainter::StrokeCircle(im, c, 15.0f, 3.0f, Color::white()); },
       [&](int x, int y) { return 0.5f - (std::fabs(Vector2::Distance({x + 0.5f, y + 0.5f}, c) - 15.0f) - 1.5f); }},
      {"line", [&](Image& im) { ImagePainter::Line(im, a, b, 4.5f, Color::white()); },
       [&](int x, int y) {
         Vector2 p{x + 0.5f, y + 0.5f};
         Vector2 ab = b - a;
         // Clamping the projection to the segment measures from the nearer end beyond it, which
         // gives round caps. The 2.25 below is half the line width.
         float t = std::clamp(Vector2::Dot(p - a, ab) / ab.SqrMagnitude(), 0.0f, 1.0f);
         return 0.5f - (Vector2::Distance(p, a + ab * t) - 2.25f);
       }},
      {"rounded rect", [&](Image& im) { ImagePainter::FillRoundedRect(im, Rect(3.5f, 5.2f, 40, 30), 11, Color::white()); },
       [&](int x, int y) {
         // The rectangle is centred on (23.5, 20.2) with half sizes 20 and 15; taking off the
         // corner radius 11 leaves an inner box of 9 by 4.
         float qx = std::fabs(x + 0.5f - 23.5f) - 9, qy = std::fabs(y + 0.5f - 20.2f) - 4;
         // The hypot term is the distance outside the inner box and the min term the negative
         // depth inside it; subtracting the radius moves the zero line out to the rounded edge.
         float d = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - 11;
         return 0.5f - d;
       }},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    Image image = ImagePainter::Blank(48, 48);
    test.paint(image);
    EXPECT_LE(WorstAlphaError(image, test.coverage), 1);
  }
}

TEST(ImagePainter, IntegerBlendingMatchesStraightAlphaOver) {
  int worst = 0;
  for (int da : {0, 1, 64, 128, 200, 255}) {
    for (int sa : {1, 30, 127, 128, 254, 255}) {
      for (int s : {0, 77, 255}) {
        for (int d : {0, 180, 255}) {
          Image image(1, 1);
          uint8_t* p = image.Pixel(0, 0);
          p[0] = p[1] = p[2] = static_cast<uint8_t>(d);
          p[3] = static_cast<uint8_t>(da);
          ImagePainter::BlendPixel(image, 0, 0, Color::FromBytes(s, s, s, sa), 1.0f);
          float fs = sa / 255.0f, fd = da / 255.0f;
          // Colour is stored unmultiplied, so the weighted sum is divided by the resulting alpha.
          // Source alpha starts at 1 in the loops, which keeps that divisor above zero.
          float oa = fs + fd * (1 - fs);
          float v = (s / 255.0f * fs + d / 255.0f * fd * (1 - fs)) / oa;
          worst = std::max({worst, std::abs(static_cast<int>(std::lround(v * 255)) - p[0]),
                            std::abs(static_cast<int>(std::lround(oa * 255)) - p[3])});
        }
      }
    }
  }
  EXPECT_LE(worst, 1);
}

TEST(ImagePainter, SpreadLaysTheSameInkAsACompositeAtEveryOffset) {
  Image glyphs = ImagePainter::Blank(20, 12);
  ImagePainter::FillCircle(glyphs, {6, 6}, 4.3f, Color::white());
  ImagePainter::Line(glyphs, {11, 2}, {18, 10}, 2.5f, Color(1, 1, 1, 0.6f));
  Image ink = glyphs;
  // Recolours the glyphs but keeps their alpha, so plain composites lay the same ink that the
  // spread is given as a colour.
  for (std::size_t i = 0; i < ink.rgba.size(); i += 4) ink.rgba[i] = ink.rgba[i + 1] = ink.rgba[i + 2] = 40;
  for (int radius : {0, 1, 3}) {
    SCOPED_TRACE(radius);
    // The target grows by the radius on every side, so a radius of 3 turns 20×12 into 26×18 and no
    // offset copy is cut off.
    Image spread = ImagePainter::Blank(20 + 2 * radius, 12 + 2 * radius);
    Image composites = spread;
    ImagePainter::Spread(spread, glyphs, radius, radius, radius, Color::FromBytes(40, 40, 40));
    for (int dy = -radius; dy <= radius; ++dy) {
      for (int dx = -radius; dx <= radius; ++dx) {
        // The extra 1 rounds out the small discs: radius 1 takes all nine offsets, and radius 3
        // takes 37, including (3, 1) but not (3, 2).
        if (dx * dx + dy * dy <= radius * radius + 1) ImagePainter::Composite(composites, ink, radius + dx, radius + dy);
      }
    }
    int worst = 0;
    for (std::size_t i = 0; i < spread.rgba.size(); ++i) worst = std::max(worst, std::abs(spread.rgba[i] - composites.rgba[i]));
    EXPECT_LE(worst, 2);
  }
}

TEST(ImagePainter, ShapesAndPicturesPartlyOffTheImageAreClipped) {
  Image image = ImagePainter::Blank(10, 10);
  ImagePainter::FillPolygon(image, {{-50, -50}, {60, -50}, {60, 60}, {-50, 60}}, Color::white());
  // This black patch lies under the pixel checked for blue, since the white polygon alone would
  // already pass that check.
  ImagePainter::FillCircle(image, {-3, 12}, 6, Color::black());
  Image source(8, 8, Color::red());
  // Only columns 6 to 9 and rows 0 to 2 of this picture land on the image; the next one misses it
  // entirely.
  ImagePainter::Composite(image, source, 6, -5);
  ImagePainter::Composite(image, source, -20, 40);
  std::vector<uint8_t> ones(64, 255);
  ImagePainter::BlendCoverage(image, ones.data(), 8, 8, -4, 7, Color::blue());
  EXPECT_EQ(image.At(9, 0).r, 1.0f) << "the composite's visible corner";
  EXPECT_EQ(image.At(0, 9).b, 1.0f) << "the coverage's visible corner";
  EXPECT_EQ(image.At(5, 5).g, 1.0f) << "the polygon covers the rest";
  // An image without pixels must survive painting too, as there is no row or column to clip to.
  Image empty = ImagePainter::Blank(0, 0);
  ImagePainter::FillRoundedRect(empty, Rect(0, 0, 5, 5), 2, Color::white());
  ImagePainter::FillPolygon(empty, {{0, 0}, {5, 0}, {0, 5}}, Color::white());
  EXPECT_TRUE(empty.empty());
}

}  // namespace
}  // namespace engine
