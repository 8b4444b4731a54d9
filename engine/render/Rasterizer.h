#pragma once
#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/CameraView.h"

namespace engine {

struct Image;
class ThreadPool;

// A vertex after projection: image pixels (y down), the same snapped to sixteenths of a pixel
// (as Project leaves them, once per vertex however many triangles share it), 1/w for
// perspective-correct attributes, a depth key where larger is nearer, texel coordinates and a
// colour.
struct RasterVertex {
  float x = 0.0f;
  float y = 0.0f;
  int32_t fx = 0;
  int32_t fy = 0;
  float invW = 1.0f;
  float depth = 0.0f;
  float u = 0.0f;
  float v = 0.0f;
  Color color;
};

// A triangle set up once (wound front, clipped box, colours scaled to bytes) and then filled
// row range by row range. Snapped corners stay inside the guard band, so they fit 32 bits; the
// edge sums are taken in 64.
struct RasterTriangle {
  RasterVertex a, b, c;
  int32_t biasA, biasB, biasC;
  int minX, maxX, minY, maxY;
  float invArea;
  float cutoff;
  const Image* texture;
  bool flat, depthTest, depthWrite, blend;
};

// The triangles one piece of work (a mesh's sub-mesh) recorded, kept between frames so a frame
// of many thousands of them reuses the memory of the last.
struct RasterSegment {
  std::vector<RasterTriangle> triangles;
  // The pixels its depth-writing triangles may write, end exclusive (empty when none).
  int depthX0 = 0, depthY0 = 0, depthX1 = 0, depthY1 = 0;
  // Per band of rows, the triangles that reach into it, in order.
  std::vector<std::vector<int>> bands;
};

// A vertex in camera space, before clipping.
struct ViewVertex {
  Vector3 position;
  float u = 0.0f;
  float v = 0.0f;
  Color color;
};

enum class CullMode { None, Back, Front };

// A plane in camera space: points with Dot(normal, p) + offset >= 0 are kept.
struct ClipPlane {
  Vector3 normal;
  float offset;
  float Distance(Vector3 p) const { return Vector3::Dot(normal, p) + offset; }
};

struct RasterState {
  const Image* texture = nullptr;
  bool depthTest = true;
  bool depthWrite = true;
  bool blend = false;
  // Pixels whose alpha falls below this are dropped (alpha test); negative: no test.
  float alphaCutoff = -1.0f;
  CullMode cull = CullMode::None;
};

// A rectangle of image pixels, end exclusive: where a depth buffer may hold depth written since
// its last clear (empty when none).
struct DepthBox {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// Draws into a colour image and a depth buffer of the same size. Front faces wind clockwise on
// screen; shared triangle edges are filled exactly once. Triangles can also be recorded into
// segments (from several threads at once: recording reads the rasterizer and changes nothing)
// and then filled in bands of rows on several threads; each band takes the segments in order
// and their triangles in the order they came, so the picture does not depend on the threads.
class Rasterizer {
 public:
  // With a pool, clearing and filling recorded segments share its threads. `blocks`, when given,
  // is kept by the caller between frames for the per-block depths, so a frame allocates nothing.
  // `written`, when given, says where the depth buffer handed over may hold written depth (it is
  // the far value everywhere else), and gets where it may when this rasterizer is done: a caller
  // that keeps it with the buffer between frames has the first clear cover only that. Without
  // it the buffer is assumed written everywhere.
  Rasterizer(Image& color, std::vector<float>& depth, ThreadPool* pool = nullptr,
             std::vector<float>* blocks = nullptr, DepthBox* written = nullptr);
  ~Rasterizer();
  Rasterizer(const Rasterizer&) = delete;
  Rasterizer& operator=(const Rasterizer&) = delete;

  // The rectangle drawing is confined to, in image pixels (y down), end exclusive.
  void SetScissor(int x0, int y0, int x1, int y1);
  // The camera triangles and quads are projected through.
  void SetView(const CameraView& view);
  const CameraView& view() const { return view_; }

  void ClearColor(Color color);
  void ClearDepth();
  // Pixels something drawn later certainly paints over: until the next depth clear they hold a
  // depth nearer than any surface, so depth-tested work there is turned down, whole triangles
  // and blocks at a time. Confined to the scissor.
  void Hide(const DepthBox& box);

  // Clips a camera-space triangle to the view and draws it.
  void DrawViewTriangle(const ViewVertex& a, const ViewVertex& b, const ViewVertex& c, const RasterState& state);
  // Draws a camera-space quad (corners in order around it) with its texel coordinates.
  void DrawViewQuad(const std::array<ViewVertex, 4>& q, const RasterState& state);
  void DrawTriangle(RasterVertex a, RasterVertex b, RasterVertex c, const RasterState& state);

  // Inline: a mesh projects every corner it draws through here.
  RasterVertex Project(const ViewVertex& v) const {
    RasterVertex r;
    const float z = v.position.z;
    r.invW = view_.orthographic || z == 0.0f ? 1.0f : 1.0f / z;
    // The viewport mapping with its divisions folded into per-view scales: one reciprocal a vertex.
    const float toDepth = view_.orthographic ? 1.0f : (z == 0.0f ? 0.0f : r.invW);
    r.x = projection_.centreX + v.position.x * toDepth * projection_.scaleX;
    r.y = imageHeight_ - (projection_.centreY + v.position.y * toDepth * projection_.scaleY);
    r.fx = ToFixed(r.x);
    r.fy = ToFixed(r.y);
    r.depth = view_.orthographic ? -z : r.invW;
    r.u = v.u;
    r.v = v.v;
    r.color = v.color;
    return r;
  }

  // Clips, projects and sets up a camera-space triangle into `out`, as DrawViewTriangle would
  // draw it.
  void RecordViewTriangle(const ViewVertex& a, const ViewVertex& b, const ViewVertex& c, const RasterState& state,
                          RasterSegment& out) const;
  // As RecordViewTriangle for a triangle whose corners are all inside the view (InsideView),
  // projected once each by the caller and shared by the triangles that meet there.
  // Faces turned away and triangles of no area, most of a detailed model's, are turned down
  // here, before the call that sets the others up.
  void RecordProjected(const RasterVertex& a, const RasterVertex& b, const RasterVertex& c, const RasterState& state,
                       RasterSegment& out) const {
    const int64_t area =
        (int64_t{b.fx} - a.fx) * (int64_t{c.fy} - a.fy) - (int64_t{b.fy} - a.fy) * (int64_t{c.fx} - a.fx);
    if (area == 0 || (state.cull == CullMode::Back && area < 0) || (state.cull == CullMode::Front && area > 0)) return;
    RecordFacing(a, b, c, state, out);
  }
  // Whether a camera-space point needs no clipping: inside every plane of planes_, tested as
  // the planes would with the zero terms left out, which changes no result.
  bool InsideView(Vector3 p) const {
    if (!(p.z - guard_.nearClip >= 0.0f) || !(guard_.farClip - p.z >= 0.0f)) return false;
    const float hw = guard_.halfWidth + guard_.widthPerZ * p.z, hh = guard_.halfHeight + guard_.heightPerZ * p.z;
    return p.x + hw >= 0.0f && hw - p.x >= 0.0f && p.y + hh >= 0.0f && hh - p.y >= 0.0f;
  }
#ifdef __SSE2__
  // InsideView and Project's position work for four camera-space points, lane by lane the same
  // float operations, so each lane's result is the one a point alone would get.
  struct ProjectedFour {
    __m128 in, x, y, invW, depth;
    __m128i fx, fy;
  };
  ProjectedFour ProjectFour(__m128 px, __m128 py, __m128 pz) const {
    const __m128 zero = _mm_setzero_ps();
    ProjectedFour r;
    const __m128 hw = _mm_add_ps(_mm_set1_ps(guard_.halfWidth), _mm_mul_ps(_mm_set1_ps(guard_.widthPerZ), pz));
    const __m128 hh = _mm_add_ps(_mm_set1_ps(guard_.halfHeight), _mm_mul_ps(_mm_set1_ps(guard_.heightPerZ), pz));
    r.in = _mm_and_ps(_mm_cmpge_ps(_mm_sub_ps(pz, _mm_set1_ps(guard_.nearClip)), zero),
                      _mm_cmpge_ps(_mm_sub_ps(_mm_set1_ps(guard_.farClip), pz), zero));
    r.in = _mm_and_ps(r.in, _mm_and_ps(_mm_cmpge_ps(_mm_add_ps(px, hw), zero), _mm_cmpge_ps(_mm_sub_ps(hw, px), zero)));
    r.in = _mm_and_ps(r.in, _mm_and_ps(_mm_cmpge_ps(_mm_add_ps(py, hh), zero), _mm_cmpge_ps(_mm_sub_ps(hh, py), zero)));
    __m128 toDepth = _mm_set1_ps(1.0f);
    r.invW = toDepth;
    if (!view_.orthographic) {
      const __m128 atEye = _mm_cmpeq_ps(pz, zero);
      r.invW = _mm_or_ps(_mm_and_ps(atEye, r.invW), _mm_andnot_ps(atEye, _mm_div_ps(toDepth, pz)));
      toDepth = _mm_andnot_ps(atEye, r.invW);
    }
    r.x = _mm_add_ps(_mm_set1_ps(projection_.centreX), _mm_mul_ps(_mm_mul_ps(px, toDepth), _mm_set1_ps(projection_.scaleX)));
    r.y = _mm_sub_ps(_mm_set1_ps(imageHeight_), _mm_add_ps(_mm_set1_ps(projection_.centreY),
                                                           _mm_mul_ps(_mm_mul_ps(py, toDepth), _mm_set1_ps(projection_.scaleY))));
    r.fx = ToFixedFour(r.x);
    r.fy = ToFixedFour(r.y);
    r.depth = view_.orthographic ? _mm_xor_ps(pz, _mm_set1_ps(-0.0f)) : r.invW;
    return r;
  }
#endif
  // Empties a segment for recording into this target.
  void BeginSegment(RasterSegment& segment) const;
  // Fills the first `count` segments, in order.
  void FillSegments(const std::vector<RasterSegment>& segments, std::size_t count);

  // Pixels along a row of a screen-aligned picture that take the same texel column.
  struct TexelRun {
    int column, count;
  };

 private:
  // RecordProjected for a triangle that faces the right way.
  void RecordFacing(const RasterVertex& a, const RasterVertex& b, const RasterVertex& c, const RasterState& state,
                    RasterSegment& out) const;
  // A coordinate in sixteenths of a pixel, rounded as std::lround does (halves away from zero)
  // without the library call. The clipper keeps coordinates inside the guard band; the clamp
  // only keeps the conversion defined (and 32 bits enough) whatever arrives.
  static int32_t ToFixed(float pixels) {
    constexpr float kLimit = 1 << 30;
    const float v = std::min(kLimit, std::max(-kLimit, pixels * 16.0f));
    const auto whole = static_cast<int32_t>(v);
    const float fraction = v - static_cast<float>(whole);  // exact: whole is v without its fraction
    if (fraction >= 0.5f) return whole + 1;
    if (fraction <= -0.5f) return whole - 1;
    return whole;
  }
#ifdef __SSE2__
  // ToFixed on four lanes: the same clamp, truncation and rounding of the fraction.
  static __m128i ToFixedFour(__m128 pixels) {
    constexpr float kLimit = 1 << 30;
    const __m128 v = _mm_min_ps(_mm_max_ps(_mm_mul_ps(pixels, _mm_set1_ps(16.0f)), _mm_set1_ps(-kLimit)),
                                _mm_set1_ps(kLimit));
    const __m128i whole = _mm_cvttps_epi32(v);
    const __m128 fraction = _mm_sub_ps(v, _mm_cvtepi32_ps(whole));
    // A true lane is -1: subtracting it adds one, adding it takes one away.
    const __m128i up = _mm_castps_si128(_mm_cmpge_ps(fraction, _mm_set1_ps(0.5f)));
    const __m128i down = _mm_castps_si128(_mm_cmple_ps(fraction, _mm_set1_ps(-0.5f)));
    return _mm_add_epi32(_mm_sub_epi32(whole, up), down);
  }
#endif
  // Runs rows(first, end) over [y0, y1) in bands of rows, on the pool's threads when there is one.
  void ForEachBand(int y0, int y1, const std::function<void(int, int)>& rows);
  // Calls emit(a, b, c) for each projected triangle the clipped camera-space one becomes.
  template <class Emit>
  void ClipAndProject(const ViewVertex& a, const ViewVertex& b, const ViewVertex& c, CullMode cull, Emit&& emit) const;
  bool SetUp(const RasterVertex& a, const RasterVertex& b, const RasterVertex& c, const RasterState& state,
             bool depthTest, RasterTriangle& t) const;
  // Where a triangle's run along one row starts, and how long it is.
  struct RowStart {
    int x, count;
    float la, lb, depth;
  };
  // Fills the triangle's rows in [y0, y1).
  void Fill(const RasterTriangle& t, int y0, int y1);
  // Calls run(y, start) for each row of [yFirst, yEnd) whose run holds a pixel centre.
  template <class Run>
  static void ForEachRun(const RasterTriangle& t, int yFirst, int yEnd, Run&& run);
  // A triangle's three edges at the first row's first column, and what a row walk needs besides.
  struct RowEdges;
  // ForEachRun's walk for one way the edges lean: an edge whose value rises along a row bounds
  // runs on the left, one whose value falls on the right, so each row tests no step's sign.
  template <bool LeftA, bool LeftB, bool LeftC, class Run>
  static void WalkRows(const RowEdges& e, int yFirst, int yEnd, Run& run);
  // A solid run of a block or more, block by block: blocks whose nearest depth the run cannot
  // reach are skipped whole, and blocks it covers get a new bound from the run's ends.
  void SolidRow(const RasterTriangle& t, const RowStart& s, uint32_t pixel, float dDepth, int y, uint8_t* row,
                float* zrow);
  // Forgets the farthest depths of the blocks of rows [y0, y1) that [x0, x1) reaches.
  void ForgetBlocks(int x0, int y0, int x1, int y1);
  static void ShadedRow(const RasterTriangle& t, const RowStart& s, float dLa, float dLb, float dDepth, uint8_t* row,
                        float* zrow);
  // Draws a triangle as SetUp left it and notes whether depth was written.
  void Draw(const RasterTriangle& t);

  bool TryDrawScreenRect(const std::array<ViewVertex, 4>& q, const RasterState& state);
  void DrawScreenRect(float x0, float y0, float x1, float y1, float depth, const std::array<ViewVertex, 4>& q,
                      const RasterState& state);

  Image& color_;
  std::vector<float>& depth_;
  ThreadPool* pool_;
  CameraView view_;
  // The view's clipping planes, worked out once per view rather than per vertex.
  std::array<ClipPlane, 6> planes_{};
  // The same planes as the guard band's half-size at depth z: half + perZ · z (one term is 0).
  struct GuardBand {
    float nearClip = 0.0f, farClip = 0.0f, halfWidth = 0.0f, widthPerZ = 0.0f, halfHeight = 0.0f, heightPerZ = 0.0f;
  } guard_;
  // Screen x = centreX + scaleX · x / z (without the division when orthographic); y likewise.
  struct Projection {
    float centreX = 0.0f, centreY = 0.0f, scaleX = 0.0f, scaleY = 0.0f;
  } projection_;
  // The target's height, which image y is measured down from.
  float imageHeight_ = 0.0f;
  int sx0_ = 0, sy0_ = 0, sx1_ = 0, sy1_ = 0;
  std::vector<int> texelColumns_;
  // The same as runs of pixels that take one column.
  std::vector<TexelRun> texelRuns_;
  // Per image row, per block of 16 pixels along it: a depth no pixel of the block lies
  // behind (the farther end of the last run that covered it whole, which is the farthest where
  // that run wrote every pixel; writes only bring pixels nearer). A run nearer nowhere than
  // that is hidden over the whole block.
  int blocksPerRow_ = 0;
  std::vector<float> ownBlocks_;
  std::vector<float>& blockFar_;
  // Notes that depth may have been written in [x0, x1) x [y0, y1).
  void MarkDepth(int x0, int y0, int x1, int y1);
  // Whether anything may have written depth since the last clear: if not, tests can be skipped.
  bool DepthDirty() const { return dirtyX0_ < dirtyX1_ && dirtyY0_ < dirtyY1_; }
  // What may hold depth written since its last clear, end exclusive: a clear covers only that.
  // A buffer handed over is assumed written everywhere.
  int dirtyX0_ = 0, dirtyY0_ = 0, dirtyX1_ = 0, dirtyY1_ = 0;
  DepthBox* written_;
};

}  // namespace engine
