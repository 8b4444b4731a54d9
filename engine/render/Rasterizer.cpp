#include "engine/render/Rasterizer.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "engine/render/Image.h"

namespace engine {
namespace {

constexpr int kSubpixelBits = 4;
constexpr float kSubpixel = 1 << kSubpixelBits;
// Triangles are clipped to this many times the visible half-size, so projected coordinates
// stay small while few triangles need cutting at the screen edges.
constexpr float kGuardBand = 3.0f;
constexpr float kFarDepth = -std::numeric_limits<float>::infinity();

inline uint32_t Div255(uint32_t x) { return (x + 1 + (x >> 8)) >> 8; }

inline void BlendPixel(uint8_t* d, uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
  if (a >= 255) {
    d[0] = static_cast<uint8_t>(r);
    d[1] = static_cast<uint8_t>(g);
    d[2] = static_cast<uint8_t>(b);
    d[3] = 255;
    return;
  }
  uint32_t ia = 255 - a;
  d[0] = static_cast<uint8_t>(Div255(r * a + d[0] * ia));
  d[1] = static_cast<uint8_t>(Div255(g * a + d[1] * ia));
  d[2] = static_cast<uint8_t>(Div255(b * a + d[2] * ia));
  d[3] = static_cast<uint8_t>(a + Div255(d[3] * ia));
}

inline uint32_t ToByte(float v) { return static_cast<uint32_t>(Mathf::Clamp01(v) * 255.0f + 0.5f); }

// A plane in camera space: points with Dot(normal, p) + offset >= 0 are kept.
struct ClipPlane {
  Vector3 normal;
  float offset;
  float Distance(Vector3 p) const { return Vector3::Dot(normal, p) + offset; }
};

ViewVertex Mix(const ViewVertex& a, const ViewVertex& b, float t) {
  return {Vector3::LerpUnclamped(a.position, b.position, t), a.u + (b.u - a.u) * t, a.v + (b.v - a.v) * t,
          Color::Lerp(a.color, b.color, t)};
}

// Sutherland–Hodgman against one plane; `out` receives the kept polygon.
void ClipAgainst(const std::vector<ViewVertex>& in, const ClipPlane& plane, std::vector<ViewVertex>& out) {
  out.clear();
  for (std::size_t i = 0; i < in.size(); ++i) {
    const ViewVertex& cur = in[i];
    const ViewVertex& next = in[(i + 1) % in.size()];
    float dc = plane.Distance(cur.position), dn = plane.Distance(next.position);
    if (dc >= 0.0f) out.push_back(cur);
    if ((dc >= 0.0f) != (dn >= 0.0f)) out.push_back(Mix(cur, next, dc / (dc - dn)));
  }
}

std::array<ClipPlane, 6> ViewPlanes(const CameraView& v) {
  if (v.orthographic) {
    float hw = kGuardBand * v.orthographicSize * v.aspect, hh = kGuardBand * v.orthographicSize;
    return {{{{0, 0, 1}, -v.nearClip},
             {{0, 0, -1}, v.farClip},
             {{1, 0, 0}, hw},
             {{-1, 0, 0}, hw},
             {{0, 1, 0}, hh},
             {{0, -1, 0}, hh}}};
  }
  float tw = kGuardBand * v.tanHalfFov * v.aspect, th = kGuardBand * v.tanHalfFov;
  return {{{{0, 0, 1}, -v.nearClip},
           {{0, 0, -1}, v.farClip},
           {{1, 0, tw}, 0},
           {{-1, 0, tw}, 0},
           {{0, 1, th}, 0},
           {{0, -1, th}, 0}}};
}

bool Near(float a, float b, float tolerance) { return std::fabs(a - b) <= tolerance; }

// One row of a screen-aligned rectangle: what stays the same along it.
struct RowJob {
  uint32_t r, g, b, a;
  int cutoff;
  float depth;
  bool opaque;
  bool depthTest;
  bool depthWrite;
  const int* columns;
};

void FillRow(const RowJob& j, uint8_t* dst, float* zrow, int n) {
  uint32_t a = j.opaque ? 255 : j.a;
  if (a == 0 || static_cast<int>(j.a) < j.cutoff) return;
  for (int i = 0; i < n; ++i, dst += 4) {
    if (j.depthTest && j.depth < zrow[i]) continue;
    BlendPixel(dst, j.r, j.g, j.b, a);
    if (j.depthWrite) zrow[i] = j.depth;
  }
}

// The common interface case: an untinted picture blended with no depth work.
void BlitRowUntinted(const RowJob& j, const uint8_t* texRow, uint8_t* dst, int n) {
  for (int i = 0; i < n; ++i, dst += 4) {
    const uint8_t* t = texRow + j.columns[i] * 4;
    uint32_t a = j.opaque ? 255 : t[3];
    if (a == 255 && t[3] == 255) {
      std::memcpy(dst, t, 4);
    } else if (a != 0) {
      BlendPixel(dst, t[0], t[1], t[2], a);
    }
  }
}

// As BlitRowUntinted when the texels run one to a pixel: four pixels at a time where they are
// all opaque or all clear, which is most of an interface picture.
void BlitRowOneToOne(const uint8_t* src, uint8_t* dst, int n) {
  int i = 0;
  if constexpr (std::endian::native == std::endian::little) {
    constexpr uint32_t kAlpha = 0xFF000000u;
    for (; i + 4 <= n; i += 4) {
      uint32_t px[4];
      std::memcpy(px, src + i * 4, 16);
      if ((px[0] & px[1] & px[2] & px[3] & kAlpha) == kAlpha) {
        std::memcpy(dst + i * 4, px, 16);
        continue;
      }
      if (((px[0] | px[1] | px[2] | px[3]) & kAlpha) == 0) continue;
      for (int k = i; k < i + 4; ++k) {
        const uint8_t* t = src + k * 4;
        if (t[3] != 0) BlendPixel(dst + k * 4, t[0], t[1], t[2], t[3]);
      }
    }
  }
  for (; i < n; ++i) {
    const uint8_t* t = src + i * 4;
    if (t[3] != 0) BlendPixel(dst + i * 4, t[0], t[1], t[2], t[3]);
  }
}

void TexturedRow(const RowJob& j, const uint8_t* texRow, uint8_t* dst, float* zrow, int n) {
  for (int i = 0; i < n; ++i, dst += 4) {
    if (j.depthTest && j.depth < zrow[i]) continue;
    const uint8_t* t = texRow + j.columns[i] * 4;
    uint32_t a = Div255(t[3] * j.a);
    if (static_cast<int>(a) < j.cutoff) continue;
    if (j.opaque) a = 255;
    else if (a == 0) continue;
    BlendPixel(dst, Div255(t[0] * j.r), Div255(t[1] * j.g), Div255(t[2] * j.b), a);
    if (j.depthWrite) zrow[i] = j.depth;
  }
}

}  // namespace

Rasterizer::Rasterizer(Image& color, std::vector<float>& depth) : color_(color), depth_(depth) {
  depth_.resize(static_cast<std::size_t>(color_.width) * color_.height, kFarDepth);
  SetScissor(0, 0, color_.width, color_.height);
}

void Rasterizer::SetScissor(int x0, int y0, int x1, int y1) {
  sx0_ = std::clamp(x0, 0, color_.width);
  sy0_ = std::clamp(y0, 0, color_.height);
  sx1_ = std::clamp(x1, sx0_, color_.width);
  sy1_ = std::clamp(y1, sy0_, color_.height);
}

void Rasterizer::SetView(const CameraView& view) { view_ = view; }

void Rasterizer::ClearColor(Color c) {
  const uint8_t px[4] = {static_cast<uint8_t>(ToByte(c.r)), static_cast<uint8_t>(ToByte(c.g)),
                         static_cast<uint8_t>(ToByte(c.b)), static_cast<uint8_t>(ToByte(c.a))};
  if (sx0_ >= sx1_ || sy0_ >= sy1_) return;
  uint8_t* first = color_.Pixel(sx0_, sy0_);
  for (int x = sx0_; x < sx1_; ++x) std::memcpy(first + (x - sx0_) * 4, px, 4);
  const std::size_t bytes = static_cast<std::size_t>(sx1_ - sx0_) * 4;
  for (int y = sy0_ + 1; y < sy1_; ++y) std::memcpy(color_.Pixel(sx0_, y), first, bytes);
}

void Rasterizer::ClearDepth() {
  depthDirty_ = false;
  for (int y = sy0_; y < sy1_; ++y) {
    std::fill_n(depth_.begin() + static_cast<std::ptrdiff_t>(y) * color_.width + sx0_, sx1_ - sx0_, kFarDepth);
  }
}

RasterVertex Rasterizer::Project(const ViewVertex& v) const {
  Vector3 screen = view_.ViewportToScreen(view_.CameraToViewport(v.position));
  RasterVertex r;
  r.x = screen.x;
  r.y = static_cast<float>(color_.height) - screen.y;
  float z = v.position.z;
  r.invW = view_.orthographic || z == 0.0f ? 1.0f : 1.0f / z;
  r.depth = view_.orthographic ? -z : r.invW;
  r.u = v.u;
  r.v = v.v;
  r.color = v.color;
  return r;
}

void Rasterizer::DrawViewTriangle(const ViewVertex& a, const ViewVertex& b, const ViewVertex& c,
                                  const RasterState& state) {
  thread_local std::vector<ViewVertex> poly, scratch;
  poly.assign({a, b, c});
  for (const ClipPlane& plane : ViewPlanes(view_)) {
    bool allInside = std::all_of(poly.begin(), poly.end(),
                                 [&](const ViewVertex& v) { return plane.Distance(v.position) >= 0.0f; });
    if (allInside) continue;
    ClipAgainst(poly, plane, scratch);
    poly.swap(scratch);
    if (poly.size() < 3) return;
  }
  RasterVertex first = Project(poly[0]);
  RasterVertex prev = Project(poly[1]);
  for (std::size_t i = 2; i < poly.size(); ++i) {
    RasterVertex cur = Project(poly[i]);
    DrawTriangle(first, prev, cur, state);
    prev = cur;
  }
}

void Rasterizer::DrawViewQuad(const std::array<ViewVertex, 4>& q, const RasterState& state) {
  if (TryDrawScreenRect(q, state)) return;
  DrawViewTriangle(q[0], q[1], q[2], state);
  DrawViewTriangle(q[0], q[2], q[3], state);
}

bool Rasterizer::TryDrawScreenRect(const std::array<ViewVertex, 4>& q, const RasterState& state) {
  float z = q[0].position.z;
  float tolerance = 1e-5f * std::max(1.0f, std::fabs(z));
  for (const ViewVertex& v : q) {
    if (!Near(v.position.z, z, tolerance) || !(v.color == q[0].color)) return false;
  }
  if (z < view_.nearClip || z > view_.farClip) return false;
  std::array<RasterVertex, 4> p{Project(q[0]), Project(q[1]), Project(q[2]), Project(q[3])};
  constexpr float kPixelTolerance = 1e-3f;
  bool axisAligned = Near(p[0].y, p[1].y, kPixelTolerance) && Near(p[3].y, p[2].y, kPixelTolerance) &&
                     Near(p[0].x, p[3].x, kPixelTolerance) && Near(p[1].x, p[2].x, kPixelTolerance);
  bool texelsAligned = q[0].u == q[3].u && q[1].u == q[2].u && q[0].v == q[1].v && q[3].v == q[2].v;
  if (!axisAligned || !texelsAligned) return false;
  DrawScreenRect(p[0].x, p[0].y, p[2].x, p[2].y, p[0].depth, q, state);
  return true;
}

void Rasterizer::DrawScreenRect(float x0, float y0, float x1, float y1, float depth,
                                const std::array<ViewVertex, 4>& q, const RasterState& state) {
  if (x0 == x1 || y0 == y1) return;
  int cx0 = std::max(sx0_, static_cast<int>(std::ceil(std::min(x0, x1) - 0.5f)));
  int cx1 = std::min(sx1_, static_cast<int>(std::ceil(std::max(x0, x1) - 0.5f)));
  int cy0 = std::max(sy0_, static_cast<int>(std::ceil(std::min(y0, y1) - 0.5f)));
  int cy1 = std::min(sy1_, static_cast<int>(std::ceil(std::max(y0, y1) - 0.5f)));
  if (cx0 >= cx1 || cy0 >= cy1) return;

  const Color& tint = q[0].color;
  uint32_t tr = ToByte(tint.r), tg = ToByte(tint.g), tb = ToByte(tint.b), ta = ToByte(tint.a);
  int cutoff = state.alphaCutoff < 0.0f ? -1 : static_cast<int>(state.alphaCutoff * 255.0f + 0.5f);
  const Image* tex = state.texture && !state.texture->empty() ? state.texture : nullptr;

  // Texel column for each pixel column, then texel row per pixel row: nearest sampling.
  float du = (q[1].u - q[0].u) / (x1 - x0), dv = (q[3].v - q[0].v) / (y1 - y0);
  auto texelRange = [](float a, float b, int size) {
    int lo = std::clamp(static_cast<int>(std::floor(std::min(a, b))), 0, size - 1);
    int hi = std::clamp(static_cast<int>(std::ceil(std::max(a, b))) - 1, lo, size - 1);
    return std::pair{lo, hi};
  };
  std::pair<int, int> uRange{0, 0}, vRange{0, 0};
  if (tex) {
    uRange = texelRange(q[0].u, q[1].u, tex->width);
    vRange = texelRange(q[0].v, q[3].v, tex->height);
    texelColumns_.resize(static_cast<std::size_t>(cx1 - cx0));
    for (int x = cx0; x < cx1; ++x) {
      float u = q[0].u + (static_cast<float>(x) + 0.5f - x0) * du;
      texelColumns_[x - cx0] = std::clamp(static_cast<int>(std::floor(u)), uRange.first, uRange.second);
    }
  }
  bool oneToOne = tex && state.blend;
  for (std::size_t i = 1; oneToOne && i < texelColumns_.size(); ++i) oneToOne = texelColumns_[i] == texelColumns_[i - 1] + 1;
  RowJob job{tr, tg, tb, ta, cutoff, depth, !state.blend, state.depthTest && depthDirty_, state.depthWrite,
             texelColumns_.data()};
  for (int y = cy0; y < cy1; ++y) {
    uint8_t* dst = color_.Pixel(cx0, y);
    float* zrow = &depth_[static_cast<std::size_t>(y) * color_.width + cx0];
    if (!tex) {
      FillRow(job, dst, zrow, cx1 - cx0);
      continue;
    }
    float v = q[0].v + (static_cast<float>(y) + 0.5f - y0) * dv;
    const uint8_t* texRow = tex->Pixel(0, std::clamp(static_cast<int>(std::floor(v)), vRange.first, vRange.second));
    bool plain = tr == 255 && tg == 255 && tb == 255 && ta == 255 && cutoff < 0 && !job.depthTest && !job.depthWrite;
    if (plain && oneToOne) BlitRowOneToOne(texRow + texelColumns_[0] * 4, dst, cx1 - cx0);
    else if (plain) BlitRowUntinted(job, texRow, dst, cx1 - cx0);
    else TexturedRow(job, texRow, dst, zrow, cx1 - cx0);
  }
  if (state.depthWrite) depthDirty_ = true;
}

void Rasterizer::DrawTriangle(RasterVertex a, RasterVertex b, RasterVertex c, const RasterState& state) {
  auto fixed = [](float v) { return static_cast<int64_t>(std::lround(v * kSubpixel)); };
  int64_t ax = fixed(a.x), ay = fixed(a.y), bx = fixed(b.x), by = fixed(b.y), cx = fixed(c.x), cy = fixed(c.y);
  int64_t area = (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
  if (area == 0) return;
  if (state.cull == CullMode::Back && area < 0) return;
  if (state.cull == CullMode::Front && area > 0) return;
  if (area < 0) {
    std::swap(b, c);
    std::swap(bx, cx);
    std::swap(by, cy);
    area = -area;
  }

  int minX = std::max(sx0_, static_cast<int>(std::floor(std::min({a.x, b.x, c.x}))));
  int maxX = std::min(sx1_ - 1, static_cast<int>(std::ceil(std::max({a.x, b.x, c.x}))));
  int minY = std::max(sy0_, static_cast<int>(std::floor(std::min({a.y, b.y, c.y}))));
  int maxY = std::min(sy1_ - 1, static_cast<int>(std::ceil(std::max({a.y, b.y, c.y}))));
  if (minX > maxX || minY > maxY) return;

  // Edge (p → q) owns the pixels exactly on it when it runs down, or flat and leftwards, so a
  // pixel on an edge two triangles share is drawn once.
  auto owns = [](int64_t px, int64_t py, int64_t qx, int64_t qy) {
    int64_t dy = qy - py, dx = qx - px;
    return dy > 0 || (dy == 0 && dx < 0) ? 1 : 0;
  };
  int64_t biasA = owns(bx, by, cx, cy), biasB = owns(cx, cy, ax, ay), biasC = owns(ax, ay, bx, by);
  auto edge = [](int64_t px, int64_t py, int64_t qx, int64_t qy, int64_t x, int64_t y) {
    return (qx - px) * (y - py) - (qy - py) * (x - px);
  };
  const int64_t step = static_cast<int64_t>(kSubpixel);
  const int64_t half = step / 2;
  const float invArea = 1.0f / static_cast<float>(area);
  const Image* tex = state.texture && !state.texture->empty() ? state.texture : nullptr;
  const bool depthTest = state.depthTest && depthDirty_;
  if (state.depthWrite) depthDirty_ = true;

  // Colours clamped once per vertex so the per-pixel mix needs no clamping. Without a texture
  // colours mix in screen space: the shading error is invisible, the division saved is not.
  auto clamped = [](Color c) {
    return Color(Mathf::Clamp01(c.r), Mathf::Clamp01(c.g), Mathf::Clamp01(c.b), Mathf::Clamp01(c.a)) * 255.0f;
  };
  const Color ca = clamped(a.color), cb = clamped(b.color), cc = clamped(c.color);
  const bool flat = !tex && ca == cb && cb == cc;
  const float cutoff = state.alphaCutoff >= 0.0f ? state.alphaCutoff * 255.0f : -1.0f;

  for (int y = minY; y <= maxY; ++y) {
    int64_t py = y * step + half, px = minX * step + half;
    int64_t wA = edge(bx, by, cx, cy, px, py), wB = edge(cx, cy, ax, ay, px, py), wC = edge(ax, ay, bx, by, px, py);
    int64_t stepA = -(cy - by) * step, stepB = -(ay - cy) * step, stepC = -(by - ay) * step;
    float* zrow = &depth_[static_cast<std::size_t>(y) * color_.width];
    uint8_t* row = color_.Pixel(0, y);
    bool entered = false;
    for (int x = minX; x <= maxX; ++x, wA += stepA, wB += stepB, wC += stepC) {
      if (wA + biasA <= 0 || wB + biasB <= 0 || wC + biasC <= 0) {
        if (entered) break;  // a triangle's row is one run: once out, done
        continue;
      }
      entered = true;
      float la = static_cast<float>(wA) * invArea, lb = static_cast<float>(wB) * invArea;
      float lc = 1.0f - la - lb;
      float depth = la * a.depth + lb * b.depth + lc * c.depth;
      if (depthTest && depth < zrow[x]) continue;
      Color col = ca;
      if (tex) {
        float pa = la * a.invW, pb = lb * b.invW, pc = lc * c.invW;
        float norm = 1.0f / (pa + pb + pc);
        pa *= norm;
        pb *= norm;
        pc *= norm;
        col = ca * pa + cb * pb + cc * pc;
        float u = a.u * pa + b.u * pb + c.u * pc, v = a.v * pa + b.v * pb + c.v * pc;
        int tx = std::clamp(static_cast<int>(std::floor(u)), 0, tex->width - 1);
        int ty = std::clamp(static_cast<int>(std::floor(v)), 0, tex->height - 1);
        const uint8_t* t = tex->Pixel(tx, ty);
        constexpr float k = 1.0f / 255.0f;
        col = {col.r * t[0] * k, col.g * t[1] * k, col.b * t[2] * k, col.a * t[3] * k};
      } else if (!flat) {
        col = ca * la + cb * lb + cc * lc;
      }
      if (col.a < cutoff) continue;
      uint32_t alpha = state.blend ? static_cast<uint32_t>(col.a + 0.5f) : 255;
      if (alpha == 0) continue;
      BlendPixel(row + x * 4, static_cast<uint32_t>(col.r + 0.5f), static_cast<uint32_t>(col.g + 0.5f),
                 static_cast<uint32_t>(col.b + 0.5f), alpha);
      if (state.depthWrite) zrow[x] = depth;
    }
  }
}

}  // namespace engine
