#include "engine/render/Rasterizer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/ThreadPool.h"
#include "engine/render/Image.h"

namespace engine {
namespace {

constexpr int kWidth = 80;
constexpr int kHeight = 70;

// An orthographic view where one camera unit is one pixel, centred on the image.
CameraView PixelView() {
  CameraView v;
  v.orthographic = true;
  v.orthographicSize = kHeight * 0.5f;
  v.aspect = static_cast<float>(kWidth) / kHeight;
  v.pixelRect = Rect(0, 0, kWidth, kHeight);
  return v;
}

// Image pixel coordinates (y down) to a camera-space corner in front of the camera.
ViewVertex Corner(float x, float y) { return {{x - kWidth * 0.5f, kHeight * 0.5f - y, 1.0f}, 0, 0, Color(1, 1, 1, 0.5f)}; }

// A rectangle cut into a grid of triangles whose inner corners sit off the pixel grid, so
// shared edges run at every slope and the rows' runs start and end at sub-pixel points. Cells
// under a pixel wide or high make slivers and triangles that miss every pixel centre.
std::vector<std::array<ViewVertex, 3>> JitteredGrid(int cols = 9, int rows = 8, float jitter = 2.0f) {
  constexpr float x0 = 3.25f, y0 = 2.75f, x1 = 76.75f, y1 = 67.25f;
  Random::Seed(11);
  std::vector<std::vector<ViewVertex>> p(rows + 1, std::vector<ViewVertex>(cols + 1));
  for (int r = 0; r <= rows; ++r) {
    for (int c = 0; c <= cols; ++c) {
      float x = x0 + (x1 - x0) * c / cols, y = y0 + (y1 - y0) * r / rows;
      if (r > 0 && r < rows && c > 0 && c < cols) {
        x += Random::Range(-jitter, jitter);
        y += Random::Range(-jitter, jitter);
      }
      p[r][c] = Corner(x, y);
    }
  }
  std::vector<std::array<ViewVertex, 3>> tris;
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < cols; ++c) {
      tris.push_back({p[r][c], p[r][c + 1], p[r + 1][c + 1]});
      tris.push_back({p[r][c], p[r + 1][c + 1], p[r + 1][c]});
    }
  }
  return tris;
}

RasterState HalfBlend() {
  RasterState s;
  s.blend = true;
  s.depthTest = false;
  s.depthWrite = false;
  return s;
}

Image DrawnDirectly(const std::vector<std::array<ViewVertex, 3>>& tris) {
  Image image(kWidth, kHeight, Color::black());
  std::vector<float> depth;
  Rasterizer r(image, depth);
  r.SetView(PixelView());
  for (const auto& t : tris) r.DrawViewTriangle(t[0], t[1], t[2], HalfBlend());
  return image;
}

// Recorded into a few segments, then filled band by band on a pool.
Image DrawnInSegments(const std::vector<std::array<ViewVertex, 3>>& tris, int threads) {
  Image image(kWidth, kHeight, Color::black());
  std::vector<float> depth;
  ThreadPool pool(threads);
  Rasterizer r(image, depth, &pool);
  r.SetView(PixelView());
  std::vector<RasterSegment> segments(3);
  for (auto& s : segments) r.BeginSegment(s);
  for (std::size_t i = 0; i < tris.size(); ++i) {
    r.RecordViewTriangle(tris[i][0], tris[i][1], tris[i][2], HalfBlend(), segments[i * segments.size() / tris.size()]);
  }
  r.FillSegments(segments, segments.size());
  return image;
}

void ExpectEveryPixelOnce(const std::vector<std::array<ViewVertex, 3>>& tris) {
  for (const Image& image : {DrawnDirectly(tris), DrawnInSegments(tris, 4)}) {
    int holes = 0, twice = 0, outside = 0;
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        uint8_t red = image.Pixel(x, y)[0];
        // Pixel centres at x + 0.5 inside [3.25, 76.75] × [2.75, 67.25].
        bool inside = x >= 3 && x <= 76 && y >= 3 && y <= 66;
        if (!inside) outside += red != 0;
        else if (red == 0) ++holes;
        else if (red != 128) ++twice;
      }
    }
    EXPECT_EQ(holes, 0);
    EXPECT_EQ(twice, 0);
    EXPECT_EQ(outside, 0);
  }
}

TEST(RasterizerTest, TrianglesSharingEdgesCoverEveryPixelOnceWithNoGaps) {
  struct Case {
    int cols, rows;
    float jitter;
  };
  // Large cells; slivers a third of a pixel wide (boxes one column wide) and as thin across;
  // cells under half a pixel, most of whose triangles hold no pixel centre at all.
  for (Case grid : {Case{9, 8, 2.0f}, Case{200, 3, 0.1f}, Case{3, 190, 0.1f}, Case{150, 140, 0.15f}}) {
    SCOPED_TRACE(testing::Message() << grid.cols << " x " << grid.rows);
    ExpectEveryPixelOnce(JitteredGrid(grid.cols, grid.rows, grid.jitter));
  }
}

TEST(RasterizerTest, LevelEdgesAlongRowsOfPixelCentresGiveEachRowToOneTriangle) {
  // Strips of triangles whose level edges run exactly through rows of pixel centres, each strip
  // sheared its own way: a row on an edge two strips share is drawn by one of them, and the
  // rows a level edge leaves out at one end of a triangle cut nothing from the rest of it.
  std::vector<std::array<ViewVertex, 3>> tris;
  for (int strip = 0; strip < 8; ++strip) {
    const float top = 3.5f + strip * 8.0f, bottom = top + 8.0f, shear = -4.0f + strip * 1.3f;
    for (int i = 0; i < 8; ++i) {
      const float x0 = 4.5f + i * 9.0f, x1 = x0 + 9.0f;
      tris.push_back({Corner(x0, top), Corner(x1, top), Corner(x0 + shear, bottom)});
      tris.push_back({Corner(x1, top), Corner(x1 + shear, bottom), Corner(x0 + shear, bottom)});
    }
  }
  for (const Image& image : {DrawnDirectly(tris), DrawnInSegments(tris, 4)}) {
    int holes = 0, twice = 0;
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        const uint8_t red = image.Pixel(x, y)[0];
        // Every strip covers columns 12 to 68 whole, from the first row of centres to the last.
        if (y >= 4 && y <= 66 && x >= 12 && x <= 68 && red == 0) ++holes;
        if (red != 0 && red != 128) ++twice;
      }
    }
    EXPECT_EQ(holes, 0);
    EXPECT_EQ(twice, 0);
  }
}

TEST(RasterizerTest, SegmentsFilledOnAnyNumberOfThreadsMatchDrawingOneByOne) {
  // Overlapping translucent triangles: any change of order between them would show.
  Random::Seed(5);
  std::vector<std::array<ViewVertex, 3>> tris;
  for (int i = 0; i < 60; ++i) {
    auto corner = [] { return Corner(Random::Range(-10.0f, 90.0f), Random::Range(-10.0f, 80.0f)); };
    std::array<ViewVertex, 3> t{corner(), corner(), corner()};
    for (ViewVertex& v : t) v.color = Color(Random::Value(), Random::Value(), Random::Value(), 0.6f);
    tris.push_back(t);
  }
  Image expected = DrawnDirectly(tris);
  for (int threads : {1, 3, 8}) EXPECT_EQ(DrawnInSegments(tris, threads).rgba, expected.rgba) << threads;
}

TEST(RasterizerTest, TinyTrianglesWithCornersOnPixelCentresRecordAsTheyDraw) {
  // Corners on quarter pixels put box edges exactly on centres, where dropping a triangle that
  // owns its one pixel (or keeping one that owns none) would show against drawing directly.
  Random::Seed(9);
  std::vector<std::array<ViewVertex, 3>> tris;
  for (int i = 0; i < 3000; ++i) {
    auto quarter = [](float v) { return std::round(v * 4.0f) / 4.0f; };
    float x = quarter(Random::Range(2.0f, 77.0f)), y = quarter(Random::Range(2.0f, 67.0f));
    auto corner = [&] { return Corner(x + quarter(Random::Range(0.0f, 1.5f)), y + quarter(Random::Range(0.0f, 1.5f))); };
    tris.push_back({corner(), corner(), corner()});
  }
  EXPECT_EQ(DrawnInSegments(tris, 2).rgba, DrawnDirectly(tris).rgba);
}

TEST(RasterizerTest, OpaqueShadedTrianglesMixTheirCornerColoursAtEveryPixel) {
  // Wide and thin, both windings, and corners off the pixel grid: each pixel's colour is the
  // corners' colours weighted by where its centre lies, to within one level.
  struct Case {
    float ax, ay, bx, by, cx, cy;
  };
  const Case cases[] = {{2.3f, 3.1f, 77.6f, 8.4f, 20.2f, 66.7f}, {5.5f, 60.2f, 70.1f, 58.3f, 40.4f, 4.9f},
                        {10.2f, 10.7f, 18.9f, 65.1f, 4.1f, 40.3f}};
  const Color ca(1.0f, 0.0f, 0.2f), cb(0.0f, 0.9f, 0.4f), cc(0.3f, 0.1f, 1.0f);
  for (const Case& k : cases) {
    Image image(kWidth, kHeight, Color::black());
    std::vector<float> depth;
    Rasterizer r(image, depth);
    r.SetView(PixelView());
    ViewVertex a = Corner(k.ax, k.ay), b = Corner(k.bx, k.by), c = Corner(k.cx, k.cy);
    a.color = ca;
    b.color = cb;
    c.color = cc;
    r.DrawViewTriangle(a, b, c, RasterState{});
    int drawn = 0, worst = 0;
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        const uint8_t* p = image.Pixel(x, y);
        if (p[3] != 255 || (p[0] | p[1] | p[2]) == 0) continue;
        float px = x + 0.5f, py = y + 0.5f;
        float area = (k.bx - k.ax) * (k.cy - k.ay) - (k.by - k.ay) * (k.cx - k.ax);
        float la = ((k.bx - px) * (k.cy - py) - (k.by - py) * (k.cx - px)) / area;
        float lb = ((k.cx - px) * (k.ay - py) - (k.cy - py) * (k.ax - px)) / area;
        Color want = ca * la + cb * lb + cc * (1.0f - la - lb);
        const float channels[3] = {want.r, want.g, want.b};
        for (int i = 0; i < 3; ++i) worst = std::max(worst, std::abs(p[i] - static_cast<int>(channels[i] * 255.0f + 0.5f)));
        ++drawn;
      }
    }
    EXPECT_GT(drawn, 100);
    EXPECT_LE(worst, 2);
  }
}

// Overlapping opaque triangles at random depths, some cutting through each other, with a
// scissored depth clear halfway. Drawn flat they take the run-by-block path that skips hidden
// blocks; given a shade too faint to change a byte they are tested pixel by pixel. Both must
// leave the same picture and the same depths, directly and in segments.
struct DepthScene {
  std::vector<std::array<ViewVertex, 3>> tris;

  DepthScene() {
    Random::Seed(23);
    for (int i = 0; i < 80; ++i) {
      std::array<ViewVertex, 3> t;
      const float cx = Random::Range(0.0f, 80.0f), cy = Random::Range(0.0f, 70.0f), size = Random::Range(8.0f, 60.0f);
      const Color colour(Random::Range(0, 256) / 255.0f, Random::Range(0, 256) / 255.0f, Random::Range(0, 256) / 255.0f);
      for (ViewVertex& v : t) {
        v = Corner(cx + Random::Range(-size, size), cy + Random::Range(-size, size));
        v.position.z = Random::Range(2.0f, 50.0f);
        v.color = colour;
      }
      tris.push_back(t);
    }
  }

  static RasterState Opaque() {
    RasterState s;
    s.cull = CullMode::None;
    return s;
  }

  // The last corner's red a tenth of a level off: the same bytes, through the per-pixel path.
  static std::array<ViewVertex, 3> Faintly(std::array<ViewVertex, 3> t) {
    t[2].color.r += t[2].color.r > 0.5f ? -0.1f / 255.0f : 0.1f / 255.0f;
    return t;
  }

  struct Result {
    Image image;
    std::vector<float> depth;
  };

  Result Draw(bool flat, int threads) const {
    Result out{Image(kWidth, kHeight, Color::black()), {}};
    ThreadPool pool(std::max(1, threads));
    Rasterizer r(out.image, out.depth, threads > 0 ? &pool : nullptr);
    r.SetView(PixelView());
    r.ClearDepth();
    auto half = [&](std::size_t from, std::size_t to) {
      std::vector<RasterSegment> segments(threads > 0 ? 2 : 0);
      for (auto& s : segments) r.BeginSegment(s);
      for (std::size_t i = from; i < to; ++i) {
        auto t = flat ? tris[i] : Faintly(tris[i]);
        if (threads > 0) r.RecordViewTriangle(t[0], t[1], t[2], Opaque(), segments[i % 2]);
        else r.DrawViewTriangle(t[0], t[1], t[2], Opaque());
      }
      r.FillSegments(segments, segments.size());
    };
    half(0, tris.size() / 2);
    r.SetScissor(17, 9, 51, 44);
    r.ClearDepth();
    r.SetScissor(0, 0, kWidth, kHeight);
    half(tris.size() / 2, tris.size());
    return out;
  }
};

TEST(RasterizerTest, HiddenBlocksSkippedWholeLeaveWhatTestingEveryPixelLeaves) {
  const DepthScene scene;
  for (int threads : {0, 1, 3}) {
    DepthScene::Result flat = scene.Draw(true, threads), shaded = scene.Draw(false, threads);
    EXPECT_EQ(flat.image.rgba, shaded.image.rgba) << threads;
    EXPECT_EQ(flat.depth, shaded.depth) << threads;
  }
}

TEST(RasterizerTest, FlatBlendedTrianglesLeaveWhatBlendingEveryPixelLeaves) {
  // Over the opaque scene, one-colour blended triangles at random depths with alphas from clear
  // to opaque, testing and writing depth or not, with and without an alpha test. Given a shade
  // too faint to change a byte they take the general per-pixel path; both must leave the same
  // picture and depths. Colours are whole bytes, so the faint shade rounds the same.
  struct Case {
    bool depthTest, depthWrite;
    float cutoff;
  };
  const Case cases[] = {{true, false, -1.0f}, {true, true, -1.0f}, {true, false, 0.5f},
                        {true, true, 0.5f},   {false, false, -1.0f}, {false, true, -1.0f}};
  const int alphas[] = {0, 1, 128, 254, 255, 77};
  const DepthScene scene;
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "depth test " << k.depthTest << ", depth write " << k.depthWrite
                                    << ", cutoff " << k.cutoff);
    auto draw = [&](bool flat) {
      DepthScene::Result out{Image(kWidth, kHeight, Color::black()), {}};
      Rasterizer r(out.image, out.depth);
      r.SetView(PixelView());
      r.ClearDepth();
      for (const auto& t : scene.tris) r.DrawViewTriangle(t[0], t[1], t[2], DepthScene::Opaque());
      Random::Seed(5);
      RasterState s;
      s.blend = true;
      s.depthTest = k.depthTest;
      s.depthWrite = k.depthWrite;
      s.alphaCutoff = k.cutoff;
      for (int i = 0; i < 18; ++i) {
        std::array<ViewVertex, 3> t;
        const Color colour(Random::Range(0, 256) / 255.0f, Random::Range(0, 256) / 255.0f,
                           Random::Range(0, 256) / 255.0f, alphas[i % 6] / 255.0f);
        const float cx = Random::Range(0.0f, 80.0f), cy = Random::Range(0.0f, 70.0f);
        for (ViewVertex& v : t) {
          v = Corner(cx + Random::Range(-30.0f, 30.0f), cy + Random::Range(-30.0f, 30.0f));
          v.position.z = Random::Range(2.0f, 50.0f);
          v.color = colour;
        }
        if (!flat) t = DepthScene::Faintly(t);
        r.DrawViewTriangle(t[0], t[1], t[2], s);
      }
      return out;
    };
    const DepthScene::Result flat = draw(true), general = draw(false);
    EXPECT_EQ(flat.image.rgba, general.image.rgba);
    EXPECT_EQ(flat.depth, general.depth);
  }
}

TEST(RasterizerTest, DepthClearedInsideAScissorStillHidesWhatLiesBehindOutsideIt) {
  Image image(kWidth, kHeight, Color::black());
  std::vector<float> depth;
  Rasterizer r(image, depth);
  r.SetView(PixelView());
  r.ClearDepth();
  auto square = [&](float z, Color colour) {
    std::array<ViewVertex, 4> q{Corner(0, 0), Corner(kWidth, 0), Corner(kWidth, kHeight), Corner(0, kHeight)};
    for (ViewVertex& v : q) {
      v.position.z = z;
      v.color = colour;
    }
    RasterState s;
    r.DrawViewTriangle(q[0], q[1], q[2], s);
    r.DrawViewTriangle(q[0], q[2], q[3], s);
  };
  square(5.0f, Color::red());
  r.SetScissor(20, 10, 60, 50);
  r.ClearDepth();
  r.ClearDepth();  // nothing written since: must change nothing either
  r.SetScissor(0, 0, kWidth, kHeight);
  square(9.0f, Color::blue());
  EXPECT_EQ(image.At(40, 30), Color::blue());
  EXPECT_EQ(image.At(5, 5), Color::red());
  EXPECT_EQ(image.At(70, 60), Color::red());
  // A full clear now leaves nothing to hide the far square behind.
  r.ClearDepth();
  square(20.0f, Color::green());
  EXPECT_EQ(image.At(5, 5), Color::green());
}

TEST(RasterizerTest, DepthKeptBetweenFramesIsClearedWhereTheLastFrameWroteIt) {
  Image image(kWidth, kHeight, Color::black());
  std::vector<float> depth;
  auto rect = [](Rasterizer& r, float x0, float y0, float x1, float y1, float z, Color colour) {
    std::array<ViewVertex, 4> q{Corner(x0, y0), Corner(x1, y0), Corner(x1, y1), Corner(x0, y1)};
    for (ViewVertex& v : q) {
      v.position.z = z;
      v.color = colour;
    }
    r.DrawViewTriangle(q[0], q[1], q[2], RasterState{});
    r.DrawViewTriangle(q[0], q[2], q[3], RasterState{});
  };
  auto expectBox = [](const DepthBox& b, int x0, int y0, int x1, int y1) {
    EXPECT_EQ((std::array{b.x0, b.y0, b.x1, b.y1}), (std::array{x0, y0, x1, y1}));
  };
  DepthBox written{0, 0, kWidth, kHeight};  // a new buffer holds anything anywhere
  {
    Rasterizer r(image, depth, nullptr, nullptr, &written);
    r.SetView(PixelView());
    r.ClearDepth();
    rect(r, 10, 10, 30, 25, 5.0f, Color::red());
  }
  expectBox(written, 10, 10, 30, 25);
  {
    Rasterizer r(image, depth, nullptr, nullptr, &written);
    r.SetView(PixelView());
    r.ClearDepth();
    // Far behind where the last frame's near square was: shown only if that depth was cleared.
    rect(r, 0, 0, kWidth, kHeight, 40.0f, Color::blue());
  }
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) ASSERT_EQ(image.At(x, y), Color::blue()) << x << ", " << y;
  }
  expectBox(written, 0, 0, kWidth, kHeight);
  {
    // A frame that clears and writes nothing leaves nothing to clear next time.
    Rasterizer r(image, depth, nullptr, nullptr, &written);
    r.ClearDepth();
  }
  expectBox(written, 0, 0, 0, 0);
  EXPECT_TRUE(std::all_of(depth.begin(), depth.end(), [](float d) { return std::isinf(d) && d < 0.0f; }));
}

TEST(RasterizerTest, OpaqueColourRectsFillExactlyThePixelCentresTheyCover) {
  // Widths on both sides of four pixels and off the pixel grid, blended or not: every covered
  // centre takes the colour and nothing beside the rect changes.
  struct Case {
    float x0, x1;
    bool blend;
  };
  const Case cases[] = {{10.0f, 11.0f, false}, {10.2f, 12.6f, true}, {3.5f, 7.5f, false},
                        {20.4f, 27.4f, true}, {30.6f, 39.6f, false}, {0.0f, 80.0f, false}, {41.0f, 41.4f, false}};
  const Color grey(0.25f, 0.5f, 0.75f, 1.0f);
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.x0 << " .. " << k.x1);
    Image image(kWidth, kHeight, Color::black());
    std::vector<float> depth;
    Rasterizer r(image, depth);
    r.SetView(PixelView());
    r.ClearDepth();
    std::array<ViewVertex, 4> q{Corner(k.x0, 5.3f), Corner(k.x1, 5.3f), Corner(k.x1, 9.7f), Corner(k.x0, 9.7f)};
    for (ViewVertex& v : q) v.color = grey;
    RasterState s;
    s.blend = k.blend;
    s.depthTest = false;
    s.depthWrite = false;
    r.DrawViewQuad(q, s);
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        const bool inside = x + 0.5f >= k.x0 && x + 0.5f < k.x1 && y >= 5 && y <= 9;
        const uint8_t* p = image.Pixel(x, y);
        const std::array<int, 4> want = inside ? std::array{64, 128, 191, 255} : std::array{0, 0, 0, 255};
        ASSERT_EQ((std::array<int, 4>{p[0], p[1], p[2], p[3]}), want) << x << ", " << y;
      }
    }
  }
}

TEST(RasterizerTest, HiddenPixelsTurnDownDepthTestedWorkUntilTheNextDepthClear) {
  Image image(kWidth, kHeight, Color::black());
  std::vector<float> depth;
  Rasterizer r(image, depth);
  r.SetView(PixelView());
  r.ClearDepth();
  // Off the 16-pixel blocks on every side, and reaching the short last block of each row.
  r.Hide({13, 6, 50, 41});
  r.Hide({70, 50, kWidth, 60});
  auto square = [&](float z, Color colour, bool depthTest) {
    std::array<ViewVertex, 4> q{Corner(0, 0), Corner(kWidth, 0), Corner(kWidth, kHeight), Corner(0, kHeight)};
    for (ViewVertex& v : q) {
      v.position.z = z;
      v.color = colour;
    }
    RasterState s;
    s.depthTest = depthTest;
    r.DrawViewTriangle(q[0], q[1], q[2], s);
    r.DrawViewTriangle(q[0], q[2], q[3], s);
  };
  auto hidden = [](int x, int y) { return (x >= 13 && x < 50 && y >= 6 && y < 41) || (x >= 70 && y >= 50 && y < 60); };
  // Nearest first, so the later squares pass the depth test only where nothing is hidden.
  square(2.0f, Color::red(), true);
  square(1.0f, Color::green(), true);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      ASSERT_EQ(image.At(x, y), hidden(x, y) ? Color::black() : Color::green()) << x << ", " << y;
    }
  }
  // Work that does not test depth is not held back; a depth clear ends the hiding.
  square(9.0f, Color::blue(), false);
  EXPECT_EQ(image.At(20, 20), Color::blue());
  r.ClearDepth();
  square(9.0f, Color::red(), true);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) ASSERT_EQ(image.At(x, y), Color::red()) << x << ", " << y;
  }
}

// A picture whose texels step through clear, barely there, half, nearly and fully opaque in an
// order that leaves groups of four all opaque, all clear and mixed at every alignment, over a
// background of varied colours and alphas.
struct PictureScene {
  Image picture{23, 5};

  PictureScene() {
    const uint8_t alphas[] = {0, 255, 254, 1, 128, 255, 255, 255, 255, 0, 0, 0, 0, 255, 0, 254, 255, 255, 255, 0, 7, 255, 255};
    for (int y = 0; y < picture.height; ++y) {
      for (int x = 0; x < picture.width; ++x) {
        uint8_t* t = picture.Pixel(x, y);
        t[0] = static_cast<uint8_t>(40 * x + 7 * y);
        t[1] = static_cast<uint8_t>(255 - 11 * x);
        t[2] = static_cast<uint8_t>(90 + 13 * y);
        t[3] = alphas[(x + 3 * y) % 23];
      }
    }
  }

  static Image Background() {
    Image image(kWidth, kHeight);
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        uint8_t* p = image.Pixel(x, y);
        p[0] = static_cast<uint8_t>(3 * x + y);
        p[1] = static_cast<uint8_t>(200 - 2 * y);
        p[2] = static_cast<uint8_t>(x * y);
        p[3] = static_cast<uint8_t>(17 * x + 5 * y);
      }
    }
    return image;
  }

  // Texel columns [u0, u1) of the picture drawn into [x0, x1) × [4, 4 + rows) with no depth
  // work. An alpha cutoff of 0 drops nothing but sends every pixel through the general
  // textured row.
  Image Draw(float x0, float x1, float u0, float u1, float rows, bool blend, bool general) const {
    Image image = Background();
    std::vector<float> depth;
    Rasterizer r(image, depth);
    r.SetView(PixelView());
    std::array<ViewVertex, 4> q{Corner(x0, 4), Corner(x1, 4), Corner(x1, 4 + rows), Corner(x0, 4 + rows)};
    const float u[4] = {u0, u1, u1, u0}, v[4] = {0, 0, 5, 5};
    for (int i = 0; i < 4; ++i) {
      q[i].u = u[i];
      q[i].v = v[i];
      q[i].color = Color::white();
    }
    RasterState s;
    s.texture = &picture;
    s.blend = blend;
    s.depthTest = false;
    s.depthWrite = false;
    s.alphaCutoff = general ? 0.0f : -1.0f;
    r.DrawViewQuad(q, s);
    return image;
  }
};

TEST(RasterizerTest, PerspectiveTexturedTrianglesShowTheTexelEachCentreSeesWhereTheyLieNearer) {
  // A textured quad tilted away from a perspective camera, cut through by a red triangle at other
  // depths drawn first. Every pixel centre shows what its ray, followed here in doubles, meets
  // first: red, or the quad's texel there. Centres near a texel's edge, the red triangle's edges
  // or where the two lie at almost one depth are left out. Rows are long enough to be taken four
  // pixels at a time and end in pixels taken one by one.
  CameraView view;
  view.tanHalfFov = 0.5f;
  view.aspect = static_cast<float>(kWidth) / kHeight;
  view.pixelRect = Rect(0, 0, kWidth, kHeight);
  const double scaleX = kWidth * 0.5 / (0.5 * view.aspect), scaleY = kHeight * 0.5 / 0.5;
  // The camera-space point at depth z that shows at image point (x, y), y down.
  auto at = [&](double x, double y, float z) {
    return Vector3(static_cast<float>((x - kWidth * 0.5) / scaleX * z),
                   static_cast<float>((kHeight * 0.5 - y) / scaleY * z), z);
  };
  constexpr int kTexels = 8;
  Image texture(kTexels, kTexels);
  for (int j = 0; j < kTexels; ++j) {
    for (int i = 0; i < kTexels; ++i) {
      uint8_t* t = texture.Pixel(i, j);
      t[0] = static_cast<uint8_t>(20 + 25 * i);
      t[1] = static_cast<uint8_t>(20 + 25 * j);
      t[2] = 128;
      t[3] = 255;
    }
  }
  Image image(kWidth, kHeight, Color::black());
  std::vector<float> depth;
  Rasterizer r(image, depth);
  r.SetView(view);
  r.ClearDepth();
  const double red[3][2] = {{5, 5}, {70, 30}, {10, 65}};
  const ViewVertex ra{at(red[0][0], red[0][1], 2.0f), 0, 0, Color::red()},
      rb{at(red[1][0], red[1][1], 6.0f), 0, 0, Color::red()}, rc{at(red[2][0], red[2][1], 3.0f), 0, 0, Color::red()};
  r.DrawViewTriangle(ra, rb, rc, RasterState{});
  // The quad at (s, t) in [0, 1]²: x = -1.5 + 3s, y = -1 + 2.5t, z = 2 + 4t + s, texels u = 8s, v = 8t.
  const std::array<ViewVertex, 4> q{ViewVertex{{-1.5f, -1.0f, 2.0f}, 0, 0, Color::white()},
                                    ViewVertex{{1.5f, -1.0f, 3.0f}, kTexels, 0, Color::white()},
                                    ViewVertex{{1.5f, 1.5f, 7.0f}, kTexels, kTexels, Color::white()},
                                    ViewVertex{{-1.5f, 1.5f, 6.0f}, 0, kTexels, Color::white()}};
  RasterState textured;
  textured.texture = &texture;
  r.DrawViewQuad(q, textured);

  // The red plane, n · p = d, and the least signed distance in pixels from its screen edges
  // (positive inside).
  const Vector3 ab = rb.position - ra.position, ac = rc.position - ra.position;
  const double nx = static_cast<double>(ab.y) * ac.z - static_cast<double>(ab.z) * ac.y,
               ny = static_cast<double>(ab.z) * ac.x - static_cast<double>(ab.x) * ac.z,
               nz = static_cast<double>(ab.x) * ac.y - static_cast<double>(ab.y) * ac.x;
  const double nd = nx * ra.position.x + ny * ra.position.y + nz * ra.position.z;
  const double winding =
      (red[1][0] - red[0][0]) * (red[2][1] - red[0][1]) - (red[1][1] - red[0][1]) * (red[2][0] - red[0][0]);
  auto insideRed = [&](double x, double y) {
    double least = 1e9;
    for (int e = 0; e < 3; ++e) {
      const double *p = red[e], *n = red[(e + 1) % 3];
      const double dx = n[0] - p[0], dy = n[1] - p[1];
      least = std::min(least, (winding > 0 ? -1.0 : 1.0) * ((x - p[0]) * dy - (y - p[1]) * dx) / std::hypot(dx, dy));
    }
    return least;
  };
  int texels = 0, reds = 0, wrong = 0;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const double cx = x + 0.5, cy = y + 0.5;
      const double ax = (cx - kWidth * 0.5) / scaleX, ay = (kHeight * 0.5 - cy) / scaleY;
      // (3 - ax) s - 4 ax t = 1.5 + 2 ax and -ay s + (2.5 - 4 ay) t = 1 + 2 ay, along the ray.
      const double m00 = 3.0 - ax, m01 = -4.0 * ax, m10 = -ay, m11 = 2.5 - 4.0 * ay;
      const double r0 = 1.5 + 2.0 * ax, r1 = 1.0 + 2.0 * ay, det = m00 * m11 - m01 * m10;
      const double sq = (r0 * m11 - m01 * r1) / det, tq = (m00 * r1 - r0 * m10) / det;
      const double zQuad = 2.0 + 4.0 * tq + sq, zRed = nd / (nx * ax + ny * ay + nz);
      const double u = kTexels * sq, v = kTexels * tq, fu = u - std::floor(u), fv = v - std::floor(v);
      const double redSide = insideRed(cx, cy);
      if (std::fabs(redSide) < 1.0 || std::fabs(1.0 / zQuad - 1.0 / zRed) < 2e-3) continue;
      const bool onQuad = sq > 0.0 && sq < 1.0 && tq > 0.0 && tq < 1.0;
      const bool showsRed = redSide > 0.0 && (!onQuad || zRed < zQuad);
      if (!showsRed && (!onQuad || fu < 0.15 || fu > 0.85 || fv < 0.15 || fv > 0.85)) continue;
      const int want[3] = {showsRed ? 255 : 20 + 25 * static_cast<int>(u), showsRed ? 0 : 20 + 25 * static_cast<int>(v),
                           showsRed ? 0 : 128};
      const uint8_t* p = image.Pixel(x, y);
      (showsRed ? reds : texels) += 1;
      for (int i = 0; i < 3; ++i) wrong += std::abs(p[i] - want[i]) > 1 ? 1 : 0;
    }
  }
  EXPECT_GT(texels, 500);
  EXPECT_GT(reds, 500);
  EXPECT_EQ(wrong, 0);
}

TEST(RasterizerTest, UntintedPicturesDrawAsTheGeneralTexturedPathDoes) {
  // One texel a pixel and scaled up and down, starting on and off a group of four, blended or
  // drawn opaque; a few columns stretched wide, as a panel's middle is, in runs that start and
  // end inside groups of four.
  struct Case {
    float x0, x1, u0, u1, rows;
    bool blend;
  };
  const Case cases[] = {{0, 23, 0, 23, 5, true},      {3, 26, 0, 23, 5, true},     {6, 29, 0, 23, 10, true},
                        {1, 36, 0, 23, 7, true},      {5, 22, 0, 23, 3, true},     {2, 71, 0, 23, 15, true},
                        {3, 26, 0, 23, 5, false},     {1, 36, 0, 23, 7, false},    {3, 75, 2, 9, 5, true},
                        {1, 78, 2.5f, 9.25f, 9, true}, {7, 66, 12, 17, 4, true},    {3, 75, 2, 9, 5, false}};
  const PictureScene scene;
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.x0 << " .. " << k.x1 << " from " << k.u0 << (k.blend ? " blended" : " opaque"));
    const Image fast = scene.Draw(k.x0, k.x1, k.u0, k.u1, k.rows, k.blend, false);
    const Image general = scene.Draw(k.x0, k.x1, k.u0, k.u1, k.rows, k.blend, true);
    EXPECT_NE(fast.rgba, PictureScene::Background().rgba);
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        const uint8_t *f = fast.Pixel(x, y), *g = general.Pixel(x, y);
        ASSERT_EQ((std::array<int, 4>{f[0], f[1], f[2], f[3]}), (std::array<int, 4>{g[0], g[1], g[2], g[3]}))
            << x << ", " << y;
      }
    }
  }
}

}  // namespace
}  // namespace engine
