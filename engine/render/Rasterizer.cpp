#include "engine/render/Rasterizer.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>

#ifdef __SSE__
#include <xmmintrin.h>
#endif

#include "engine/core/ThreadPool.h"
#include "engine/render/Image.h"

namespace engine {
namespace {

constexpr int kSubpixelBits = 4;
constexpr float kSubpixel = 1 << kSubpixelBits;
// Triangles are clipped to this many times the visible half-size, so projected coordinates
// stay small while few triangles need cutting at the screen edges.
constexpr float kGuardBand = 3.0f;
constexpr float kFarDepth = -std::numeric_limits<float>::infinity();

// Rows per band when segments are filled on several threads: small enough that the bands outnumber
// the threads and even out, large enough that a triangle seldom spans many.
constexpr int kBandRows = 32;

// Pixels per block of a row for the per-block farthest depths.
constexpr int kBlock = 16;

// Four lanes, in the compiler's vector types (SSE on a desktop, NEON on a phone).
using Floats = float __attribute__((vector_size(16)));
using Ints = int32_t __attribute__((vector_size(16)));

// Pixel centres sit at half a pixel: in sixteenths, 16·x + 8. A right shift of a signed value
// rounds down, which is the floor division by sixteen these need.
inline int FirstCentreAtOrAbove(int64_t fixed) {
  return static_cast<int>(-((static_cast<int64_t>(kSubpixel) / 2 - fixed) >> kSubpixelBits));
}
inline int LastCentreAtOrBelow(int64_t fixed) {
  return static_cast<int>((fixed - static_cast<int64_t>(kSubpixel) / 2) >> kSubpixelBits);
}

// The smallest and largest of three, compared in the order std::min and std::max of a list
// compare them, without building the list.
template <class T>
inline T Min3(T a, T b, T c) {
  return std::min(std::min(a, b), c);
}
template <class T>
inline T Max3(T a, T b, T c) {
  return std::max(std::max(a, b), c);
}

// A colour's channels clamped to [0, 1] as Mathf::Clamp01 clamps them (a channel that is not a
// number stays so), then scaled to bytes, all four at once.
inline Color ClampedBytes(Color c) {
  Floats v = std::bit_cast<Floats>(c);
#ifdef __SSE__
  v = _mm_min_ps(Floats{} + 1.0f, _mm_max_ps(Floats{}, v));
#else
  v = v < 0.0f ? Floats{} : v;
  v = 1.0f < v ? Floats{} + 1.0f : v;
#endif
  return std::bit_cast<Color>(v * 255.0f);
}

// An opaque flat colour (channels already bytes) as the one pixel its runs write.
inline uint32_t SolidPixel(const Color& c) {
  const uint8_t bytes[4] = {static_cast<uint8_t>(c.r + 0.5f), static_cast<uint8_t>(c.g + 0.5f),
                            static_cast<uint8_t>(c.b + 0.5f), 255};
  uint32_t pixel;
  std::memcpy(&pixel, bytes, 4);
  return pixel;
}

// Narrows the offsets [lo, hi] along a row to those where the edge value w + s·k stays above 0.
inline void NarrowSpan(int64_t w, int64_t s, int64_t& lo, int64_t& hi) {
  if (s > 0) {
    if (w <= 0) lo = std::max(lo, -w / s + 1);
  } else if (s < 0) {
    if (w <= 0) hi = -1;
    else hi = std::min(hi, (w - 1) / -s);
  } else if (w <= 0) {
    hi = -1;
  }
}

// One value over a run of floats, four at a time and eight stores a turn: a cleared depth
// buffer is a megabyte of stores.
void FillFloats(float* z, int n, float value) {
  const Floats four = Floats{} + value;
  int i = 0;
  for (; i + 32 <= n; i += 32) {
#pragma GCC unroll 8
    for (int k = 0; k < 32; k += 4) std::memcpy(z + i + k, &four, sizeof four);
  }
  for (; i + 4 <= n; i += 4) std::memcpy(z + i, &four, sizeof four);
  for (; i < n; ++i) z[i] = value;
}

// The far value over a run of depths (or of blocks' farthest depths).
void FillFar(float* z, int n) { FillFloats(z, n, kFarDepth); }

// static_cast<int>(std::floor(v)) for a v an int holds, without the rounding call a baseline
// x86 build makes of floor.
inline int FloorToInt(float v) {
  const auto whole = static_cast<int>(v);
  return static_cast<float>(whole) > v ? whole - 1 : whole;
}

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

// Eight bytes (two pixels) and the same widened to sixteen bits a channel.
using Bytes8 = uint8_t __attribute__((vector_size(8)));
using Words = uint16_t __attribute__((vector_size(16)));

// Two pixels of `src` blended over `dst` by their own alphas, as BlendPixel blends each: at
// alpha 255 the sum is the source's and at 0 the destination's, so no pixel needs its own branch.
// Sixteen bits hold every sum: c·a + d·(255 - a) is at most 255·255.
inline Bytes8 BlendTwo(Bytes8 src, Bytes8 dst) {
  const Words s = __builtin_convertvector(src, Words), d = __builtin_convertvector(dst, Words);
  const Words a = __builtin_shufflevector(s, s, 3, 3, 3, 3, 7, 7, 7, 7);
  const Words colours = {0xFFFF, 0xFFFF, 0xFFFF, 0, 0xFFFF, 0xFFFF, 0xFFFF, 0};
  const Words x = (s & colours) * a + d * (255 - a);
  const Words mixed = (x + 1 + (x >> 8)) >> 8;
  return __builtin_convertvector(mixed + (a & ~colours), Bytes8);
}

// Four pixels of texels (alpha straight) blended over four of `dst`.
inline void BlendFour(const uint32_t texels[4], uint8_t* dst) {
  Bytes8 src[2], under[2];
  std::memcpy(src, texels, 16);
  std::memcpy(under, dst, 16);
  const Bytes8 out[2] = {BlendTwo(src[0], under[0]), BlendTwo(src[1], under[1])};
  std::memcpy(dst, out, 16);
}

inline uint32_t ToByte(float v) { return static_cast<uint32_t>(Mathf::Clamp01(v) * 255.0f + 0.5f); }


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

// Back or front faces dropped before clipping and projection: which side of the triangle's plane
// the eye lies on decides the winding it shows on screen. Faces seen edge-on are left to the
// exact screen-space test.
bool CulledInView(Vector3 a, Vector3 b, Vector3 c, CullMode cull, bool orthographic) {
  if (cull == CullMode::None) return false;
  Vector3 n = Vector3::Cross(b - a, c - a);
  float side = orthographic ? n.z : Vector3::Dot(a, n);
  return cull == CullMode::Back ? side > 0.0f : side < 0.0f;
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

// One pixel stored n times, four at a time.
inline void StorePixels(const uint8_t bytes[4], uint8_t* dst, int n) {
  int32_t pixel;
  std::memcpy(&pixel, bytes, 4);
  const Ints four = Ints{} + pixel;
  int i = 0;
  for (; i + 4 <= n; i += 4) std::memcpy(dst + i * 4, &four, sizeof four);
  for (; i < n; ++i) std::memcpy(dst + i * 4, &pixel, 4);
}

void FillRow(const RowJob& j, uint8_t* dst, float* zrow, int n) {
  uint32_t a = j.opaque ? 255 : j.a;
  if (a == 0 || static_cast<int>(j.a) < j.cutoff) return;
  if (a >= 255 && !j.depthTest && !j.depthWrite) {
    // An opaque colour with no depth work (the interface's plain panels) is one pixel stored
    // over and over, as BlendPixel would store it, four at a time.
    const uint8_t bytes[4] = {static_cast<uint8_t>(j.r), static_cast<uint8_t>(j.g), static_cast<uint8_t>(j.b), 255};
    StorePixels(bytes, dst, n);
    return;
  }
  for (int i = 0; i < n; ++i, dst += 4) {
    if (j.depthTest && j.depth < zrow[i]) continue;
    BlendPixel(dst, j.r, j.g, j.b, a);
    if (j.depthWrite) zrow[i] = j.depth;
  }
}

// One pixel of BlitRowUntinted.
inline void BlitPixel(bool opaque, const uint8_t* t, uint8_t* dst) {
  uint32_t a = opaque ? 255 : t[3];
  if (a == 255 && t[3] == 255) {
    std::memcpy(dst, t, 4);
  } else if (a != 0) {
    BlendPixel(dst, t[0], t[1], t[2], a);
  }
}

// The common interface case: an untinted picture with no depth work. Four pixels at a time:
// copied where their texels are all opaque, passed over where all are clear, blended together
// otherwise, as BlitRowOneToOne does.
void BlitRowUntinted(const RowJob& j, const uint8_t* texRow, uint8_t* dst, int n) {
  int i = 0;
  if constexpr (std::endian::native == std::endian::little) {
    constexpr uint32_t kAlpha = 0xFF000000u;
    for (; i + 4 <= n; i += 4) {
      uint32_t px[4];
      for (int k = 0; k < 4; ++k) std::memcpy(&px[k], texRow + j.columns[i + k] * 4, 4);
      if (j.opaque || (px[0] & px[1] & px[2] & px[3] & kAlpha) == kAlpha) {
        // Drawn opaque, a texel's own alpha is ignored and the pixel's becomes 255.
        for (uint32_t& p : px) p |= kAlpha;
        std::memcpy(dst + i * 4, px, 16);
        continue;
      }
      if (((px[0] | px[1] | px[2] | px[3]) & kAlpha) == 0) continue;
      BlendFour(px, dst + i * 4);
    }
  }
  for (; i < n; ++i) BlitPixel(j.opaque, texRow + j.columns[i] * 4, dst + i * 4);
}

// As BlitRowUntinted when the texels run one to a pixel: four pixels at a time, groups all
// opaque or all clear (most of an interface picture) a copy or nothing.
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
      BlendFour(px, dst + i * 4);
    }
  }
  for (; i < n; ++i) {
    const uint8_t* t = src + i * 4;
    if (t[3] != 0) BlendPixel(dst + i * 4, t[0], t[1], t[2], t[3]);
  }
}

// As BlitRowUntinted for a picture stretched wide (a panel's middle): the pixels of a run that
// share a texel column take one look-up, and an opaque or clear texel is stored or passed
// over along the whole run.
void BlitRowRuns(bool opaque, const uint8_t* texRow, const std::vector<Rasterizer::TexelRun>& runs, uint8_t* dst) {
  for (const Rasterizer::TexelRun& run : runs) {
    uint8_t texel[4];
    std::memcpy(texel, texRow + run.column * 4, 4);
    if (opaque) texel[3] = 255;
    if (texel[3] == 255) {
      StorePixels(texel, dst, run.count);
    } else if (texel[3] != 0) {
      uint32_t four[4];
      for (uint32_t& p : four) std::memcpy(&p, texel, 4);
      int k = 0;
      for (; k + 4 <= run.count; k += 4) BlendFour(four, dst + k * 4);
      for (; k < run.count; ++k) BlendPixel(dst + k * 4, texel[0], texel[1], texel[2], texel[3]);
    }
    dst += run.count * 4;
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


// An opaque flat run along one row, and the row's per-block farthest depths.
struct SolidRun {
  uint32_t pixel;
  int x, count;
  float depth, dDepth;
  uint8_t* row;
  float* zrow;
  float* blocks;
};

// What a depth-tested write leaves in four lanes: the stored depth where the new one lies
// behind it (depth < z), the new one elsewhere, a not-a-number included. On SSE that is one
// maximum, which returns its second operand whenever the comparison fails.
inline Floats KeptDepth(Floats z, Floats depth) {
#ifdef __SSE__
  return _mm_max_ps(z, depth);
#else
  const Ints drop = depth < z;
  return std::bit_cast<Floats>((std::bit_cast<Ints>(z) & drop) | (std::bit_cast<Ints>(depth) & ~drop));
#endif
}

// Pixels [k0, k1) of a run, four at a time and then one by one, each depth computed as
// depth + k · dDepth whatever the grouping.
template <bool Test, bool Write>
void SolidPixels(const SolidRun& r, Ints fill, int k0, int k1) {
  Floats lane = Floats{0.0f, 1.0f, 2.0f, 3.0f} + static_cast<float>(k0);
  int k = k0;
  for (; k + 4 <= k1; k += 4, lane += 4.0f) {
    const Floats depth = r.depth + lane * r.dDepth;
    Floats z;
    std::memcpy(&z, r.zrow + k, sizeof z);
    Ints px;
    std::memcpy(&px, r.row + k * 4, sizeof px);
    if constexpr (Test) {
      const Ints drop = depth < z;
      px = (px & drop) | (fill & ~drop);
      if constexpr (Write) z = KeptDepth(z, depth);
    } else {
      px = fill;
      if constexpr (Write) z = depth;
    }
    std::memcpy(r.row + k * 4, &px, sizeof px);
    if constexpr (Write) std::memcpy(r.zrow + k, &z, sizeof z);
  }
  for (; k < k1; ++k) {
    const float depth = r.depth + static_cast<float>(k) * r.dDepth;
    if (Test && depth < r.zrow[k]) continue;
    std::memcpy(r.row + k * 4, &r.pixel, 4);
    if (Write) r.zrow[k] = depth;
  }
}

// One colour blended over what is there, as BlendPixel blends it: the colour's part of each
// sum is the same at every pixel, so four pixels take one multiply a channel. At alpha 255 the
// sums give the colour itself and an alpha of 255, as BlendPixel's opaque store does.
struct FlatBlend {
  uint32_t colour[4];
  Words part, keep, alpha;

  explicit FlatBlend(const uint32_t c[4]) : colour{c[0], c[1], c[2], c[3]} {
    const auto a = static_cast<uint16_t>(c[3]);
    const auto r = static_cast<uint16_t>(c[0] * c[3]), g = static_cast<uint16_t>(c[1] * c[3]),
               b = static_cast<uint16_t>(c[2] * c[3]);
    part = Words{r, g, b, 0, r, g, b, 0};
    keep = Words{} + static_cast<uint16_t>(255 - a);
    alpha = Words{0, 0, 0, a, 0, 0, 0, a};
  }

  Ints Four(Ints under) const {
    Bytes8 half[2];
    std::memcpy(half, &under, sizeof half);
    for (Bytes8& h : half) {
      const Words x = part + __builtin_convertvector(h, Words) * keep;
      h = __builtin_convertvector(((x + 1 + (x >> 8)) >> 8) + alpha, Bytes8);
    }
    std::memcpy(&under, half, sizeof half);
    return under;
  }
};

// A run of one colour blended over what is there, each pixel as the general shaded row
// blends it (depth + k · dDepth, whatever the grouping), four at a time and then one by one.
template <bool Test, bool Write>
void FlatBlendPixels(const FlatBlend& f, float depth, float dDepth, int count, uint8_t* row, float* zrow) {
  Floats lane = {0.0f, 1.0f, 2.0f, 3.0f};
  int k = 0;
  for (; k + 4 <= count; k += 4, lane += 4.0f) {
    const Floats z = depth + lane * dDepth;
    Ints px;
    std::memcpy(&px, row + k * 4, sizeof px);
    const Ints blended = f.Four(px);
    if constexpr (Test) {
      Floats stored;
      std::memcpy(&stored, zrow + k, sizeof stored);
      const Ints drop = z < stored;
      px = (px & drop) | (blended & ~drop);
      if constexpr (Write) {
        stored = KeptDepth(stored, z);
        std::memcpy(zrow + k, &stored, sizeof stored);
      }
    } else {
      px = blended;
      if constexpr (Write) std::memcpy(zrow + k, &z, sizeof z);
    }
    std::memcpy(row + k * 4, &px, sizeof px);
  }
  for (; k < count; ++k) {
    const float z = depth + static_cast<float>(k) * dDepth;
    if (Test && z < zrow[k]) continue;
    BlendPixel(row + k * 4, f.colour[0], f.colour[1], f.colour[2], f.colour[3]);
    if (Write) zrow[k] = z;
  }
}

void FlatBlendRow(const FlatBlend& f, float depth, float dDepth, int count, bool test, bool write, uint8_t* row,
                  float* zrow) {
  if (test && write) FlatBlendPixels<true, true>(f, depth, dDepth, count, row, zrow);
  else if (test) FlatBlendPixels<true, false>(f, depth, dDepth, count, row, zrow);
  else if (write) FlatBlendPixels<false, true>(f, depth, dDepth, count, row, zrow);
  else FlatBlendPixels<false, false>(f, depth, dDepth, count, row, zrow);
}

// Four channels as bytes, each as a lone channel is rounded: clamped to [0, 255] as std::clamp
// clamps a number, plus a half, truncated.
inline void StoreRounded(Floats v, uint8_t* pixel) {
#ifdef __SSE2__
  __m128i i = _mm_cvttps_epi32(_mm_add_ps(_mm_min_ps(_mm_max_ps(v, Floats{}), Floats{} + 255.0f), Floats{} + 0.5f));
  i = _mm_packs_epi32(i, i);
  const int32_t bytes = _mm_cvtsi128_si32(_mm_packus_epi16(i, i));
  std::memcpy(pixel, &bytes, 4);
#else
  using Bytes4 = uint8_t __attribute__((vector_size(4)));
  v = v < 0.0f ? Floats{} : v;
  v = 255.0f < v ? Floats{} + 255.0f : v;
  const Bytes4 bytes = __builtin_convertvector(__builtin_convertvector(v + 0.5f, Ints), Bytes4);
  std::memcpy(pixel, &bytes, 4);
#endif
}

// A pixel's four bytes as four floats.
inline Floats ByteFloats(const uint8_t* pixel) {
#ifdef __SSE2__
  int32_t bytes;
  std::memcpy(&bytes, pixel, 4);
  const __m128i zero = _mm_setzero_si128();
  return _mm_cvtepi32_ps(_mm_unpacklo_epi16(_mm_unpacklo_epi8(_mm_cvtsi32_si128(bytes), zero), zero));
#else
  return Floats{static_cast<float>(pixel[0]), static_cast<float>(pixel[1]), static_cast<float>(pixel[2]),
                static_cast<float>(pixel[3])};
#endif
}

// An opaque shaded triangle's corner colours with the channels side by side (alpha lanes 0),
// and how far each channel moves from one pixel to the next along a row: the same for every
// row, so worked out once.
struct SmoothShade {
  Floats a, b, c, step;

  SmoothShade(const Color& ca, const Color& cb, const Color& cc, float dLa, float dLb)
      : a{ca.r, ca.g, ca.b, 0.0f},
        b{cb.r, cb.g, cb.b, 0.0f},
        c{cc.r, cc.g, cc.b, 0.0f},
        step{(ca.r - cc.r) * dLa + (cb.r - cc.r) * dLb, (ca.g - cc.g) * dLa + (cb.g - cc.g) * dLb,
             (ca.b - cc.b) * dLa + (cb.b - cc.b) * dLb, 0.0f} {}
};

// A run of an opaque shaded triangle: each channel is linear along the row, its value at the
// run's start plus k steps, rounded as ShadedRow rounds it. The fourth lane is the alpha's 255
// throughout (adding it changes no colour channel's byte).
// Inlined: a lit model's rows are a pixel or two long, so the call would cost as much as the row.
__attribute__((always_inline)) inline void SmoothRow(const SmoothShade& shade, float la, float lb, float depth,
                                                     float dDepth, int count, bool test, bool write, uint8_t* row,
                                                     float* zrow) {
  const float lc = 1.0f - la - lb;
  const Floats start = shade.a * la + shade.b * lb + shade.c * lc + Floats{0.0f, 0.0f, 0.0f, 255.0f};
  for (int k = 0; k < count; ++k) {
    const float z = depth + static_cast<float>(k) * dDepth;
    if (test && z < zrow[k]) continue;
    StoreRounded(start + static_cast<float>(k) * shade.step, row + k * 4);
    if (write) zrow[k] = z;
  }
}

// Whether no lane of a comparison's mask is set.
inline bool NoLane(Ints mask) {
#ifdef __SSE__
  return _mm_movemask_ps(std::bit_cast<Floats>(mask)) == 0;
#else
  return (mask[0] | mask[1] | mask[2] | mask[3]) == 0;
#endif
}

// A whole block of a depth-writing run, as SolidPixels draws it; returns a depth no pixel of the
// block lies behind afterwards. Each pixel keeps the nearer of its old depth and the run's, and
// the run's depth is monotonic along the row (k · dDepth rounds monotonically in k, and so does
// adding the start), so the farther of the block's two ends bounds them all; where every pixel
// is written, as over a cleared buffer, it is the block's farthest depth. A run's depth that is
// not a number is so at its first pixel (an infinite step times zero) or from some pixel to its
// end (infinities of opposite signs, or a step that overflows further along): the block's two
// ends tell, and such a block bounds nothing.
template <bool Test>
float SolidBlock(const SolidRun& r, Ints fill, int k0) {
  const Floats lane = Floats{0.0f, 1.0f, 2.0f, 3.0f} + static_cast<float>(k0);
  uint8_t* const row = r.row + k0 * 4;
  float* const zrow = r.zrow + k0;
  float first = 0.0f, last = 0.0f;
#pragma GCC unroll 4
  for (int k = 0; k < kBlock; k += 4) {
    const Floats depth = r.depth + (lane + static_cast<float>(k)) * r.dDepth;
    if (k == 0) first = depth[0];
    if (k == kBlock - 4) last = depth[3];
    Floats z = depth;
    Ints px = fill;
    if constexpr (Test) {
      std::memcpy(&z, zrow + k, sizeof z);
      const Ints drop = depth < z;
      // Most groups pass whole: their old pixels need not be read.
      if (!NoLane(drop)) {
        std::memcpy(&px, row + k * 4, sizeof px);
        px = (px & drop) | (fill & ~drop);
      }
      z = KeptDepth(z, depth);
    }
    std::memcpy(row + k * 4, &px, sizeof px);
    std::memcpy(zrow + k, &z, sizeof z);
  }
  if (std::isnan(first) || std::isnan(last)) return kFarDepth;
  return std::min(first, last);
}

// The first block of [block, lastBlock] whose farthest depth does not hide `nearest`, or
// lastBlock + 1: four blocks a compare while four remain.
inline int FirstBlockNotHiding(const float* blocks, int block, int lastBlock, float nearest) {
#ifdef __SSE__
  const Floats n = Floats{} + nearest;
  for (; block + 3 <= lastBlock; block += 4) {
    Floats far;
    std::memcpy(&far, blocks + block, sizeof far);
    const int hides = _mm_movemask_ps(std::bit_cast<Floats>(n < far));
    if (hides != 0xF) return block + std::countr_one(static_cast<unsigned>(hides));
  }
#endif
  while (block <= lastBlock && nearest < blocks[block]) ++block;
  return block;
}

// A run block by block: blocks whose farthest depth the run is nearer nowhere than are skipped
// whole, and a block the run covers whole gets its farthest depth anew.
template <bool Test, bool Write>
void FillSolid(const SolidRun& r) {
  const Ints fill = Ints{} + static_cast<int32_t>(r.pixel);
  const int end = r.x + r.count;
  // Runs lie inside the image: columns are never negative, so the divisions are shifts.
  const int lastBlock = static_cast<int>(static_cast<unsigned>(end - 1) / kBlock);
  // The run's nearest depth is at one of its ends, so a block nearer than both hides the run's
  // part in it: such blocks, most of a row behind the desk, are passed over a compare or two
  // each. Any other block gets its own ends' test below.
  const float runFirst = r.depth + static_cast<float>(0) * r.dDepth;
  const float runLast = r.depth + static_cast<float>(r.count - 1) * r.dDepth;
  // A depth that is not a number makes the run's nearest one too, which hides behind nothing.
  const float runNearest = std::isnan(runLast) ? runLast : std::max(runFirst, runLast);
  for (int x0 = r.x; x0 < end;) {
    int block = static_cast<int>(static_cast<unsigned>(x0) / kBlock);
    // Most blocks of a run are not hidden: one compare says so before the search.
    if (Test && runNearest < r.blocks[block]) {
      block = FirstBlockNotHiding(r.blocks, block + 1, lastBlock, runNearest);
      if (block > lastBlock) return;
      x0 = block * kBlock;
    }
    const int x1 = std::min(end, (block + 1) * kBlock);
    const int k0 = x0 - r.x, k1 = x1 - r.x;
    x0 = x1;
    if constexpr (Test) {
      // Depth is monotonic along the run, so its nearest in the block is at one end.
      const float first = r.depth + static_cast<float>(k0) * r.dDepth;
      const float last = r.depth + static_cast<float>(k1 - 1) * r.dDepth;
      if (first < r.blocks[block] && last < r.blocks[block]) continue;
    }
    if (Write && k1 - k0 == kBlock) r.blocks[block] = SolidBlock<Test>(r, fill, k0);
    else SolidPixels<Test, Write>(r, fill, k0, k1);
  }
}

// Whether every pixel of a triangle's box in rows [y0, y1) lies behind the farthest depth its
// block holds, so the depth test would turn the whole of it down. Pixel depths are the corners'
// mixed in floats, nearer than the nearest corner by no more than rounding: the margin covers
// that. A depth that is not a number is never hidden.
bool HiddenBehindBlocks(const float* blockFar, int blocksPerRow, const RasterTriangle& t, int y0, int y1) {
  const float nearest = Max3(t.a.depth, t.b.depth, t.c.depth);
  const float farthest = Min3(t.a.depth, t.b.depth, t.c.depth);
  const float bound = nearest + 1e-3f * (std::fabs(nearest) + std::fabs(farthest));
  const int b0 = t.minX / kBlock, b1 = t.maxX / kBlock;
  for (int y = y0; y < y1; ++y) {
    const float* blocks = blockFar + static_cast<std::size_t>(y) * blocksPerRow;
    for (int b = b0; b <= b1; ++b) {
      if (!(bound < blocks[b])) return false;
    }
  }
  return true;
}
}  // namespace

Rasterizer::Rasterizer(Image& color, std::vector<float>& depth, ThreadPool* pool, std::vector<float>* blocks,
                       DepthBox* written)
    : color_(color), depth_(depth), pool_(pool), blockFar_(blocks != nullptr ? *blocks : ownBlocks_), written_(written) {
  depth_.resize(static_cast<std::size_t>(color_.width) * color_.height, kFarDepth);
  imageHeight_ = static_cast<float>(color_.height);
  blocksPerRow_ = (color_.width + kBlock - 1) / kBlock;
  blockFar_.resize(static_cast<std::size_t>(blocksPerRow_) * color_.height);
  FillFar(blockFar_.data(), static_cast<int>(blockFar_.size()));
  if (written_) MarkDepth(written_->x0, written_->y0, written_->x1, written_->y1);
  else MarkDepth(0, 0, color_.width, color_.height);
  SetScissor(0, 0, color_.width, color_.height);
  SetView(view_);
}

Rasterizer::~Rasterizer() {
  if (written_) *written_ = DepthDirty() ? DepthBox{dirtyX0_, dirtyY0_, dirtyX1_, dirtyY1_} : DepthBox{};
}

void Rasterizer::SetScissor(int x0, int y0, int x1, int y1) {
  sx0_ = std::clamp(x0, 0, color_.width);
  sy0_ = std::clamp(y0, 0, color_.height);
  sx1_ = std::clamp(x1, sx0_, color_.width);
  sy1_ = std::clamp(y1, sy0_, color_.height);
}

void Rasterizer::SetView(const CameraView& view) {
  view_ = view;
  planes_ = ViewPlanes(view_);
  guard_.nearClip = view_.nearClip;
  guard_.farClip = view_.farClip;
  guard_.halfWidth = planes_[2].offset;
  guard_.widthPerZ = planes_[2].normal.z;
  guard_.halfHeight = planes_[4].offset;
  guard_.heightPerZ = planes_[4].normal.z;
  const Rect& px = view_.pixelRect;
  float halfHeight = view_.orthographic ? view_.orthographicSize : view_.tanHalfFov;
  float halfWidth = halfHeight * view_.aspect;
  projection_.centreX = px.x + px.width * 0.5f;
  projection_.centreY = px.y + px.height * 0.5f;
  // A view of no size maps everything to its centre, as CameraView does.
  bool flat = halfHeight == 0.0f || halfWidth == 0.0f;
  projection_.scaleX = flat ? 0.0f : px.width * 0.5f / halfWidth;
  projection_.scaleY = flat ? 0.0f : px.height * 0.5f / halfHeight;
}

void Rasterizer::ClearColor(Color c) {
  const uint8_t px[4] = {static_cast<uint8_t>(ToByte(c.r)), static_cast<uint8_t>(ToByte(c.g)),
                         static_cast<uint8_t>(ToByte(c.b)), static_cast<uint8_t>(ToByte(c.a))};
  if (sx0_ >= sx1_ || sy0_ >= sy1_) return;
  uint8_t* first = color_.Pixel(sx0_, sy0_);
  for (int x = sx0_; x < sx1_; ++x) std::memcpy(first + (x - sx0_) * 4, px, 4);
  const std::size_t bytes = static_cast<std::size_t>(sx1_ - sx0_) * 4;
  ForEachBand(sy0_ + 1, sy1_, [&](int y0, int y1) {
    for (int y = y0; y < y1; ++y) std::memcpy(color_.Pixel(sx0_, y), first, bytes);
  });
}

void Rasterizer::ClearDepth() {
  const int x0 = std::max(sx0_, dirtyX0_), x1 = std::min(sx1_, dirtyX1_);
  const int y0 = std::max(sy0_, dirtyY0_), y1 = std::min(sy1_, dirtyY1_);
  if (x0 < x1 && y0 < y1) {
    ForEachBand(y0, y1, [&](int first, int end) {
      for (int y = first; y < end; ++y) FillFar(&depth_[static_cast<std::size_t>(y) * color_.width + x0], x1 - x0);
      ForgetBlocks(x0, first, x1, end);
    });
  }
  // Written depth left outside the scissor keeps the box as it was.
  if (sx0_ <= dirtyX0_ && dirtyX1_ <= sx1_ && sy0_ <= dirtyY0_ && dirtyY1_ <= sy1_) dirtyX1_ = dirtyX0_;
}

namespace {

// A hidden pixel's depth over a run of depths, as FillFar stores the far one.
void FillHidden(float* z, int n) { FillFloats(z, n, std::numeric_limits<float>::infinity()); }

}  // namespace

void Rasterizer::Hide(const DepthBox& box) {
  const int x0 = std::max(sx0_, box.x0), x1 = std::min(sx1_, box.x1);
  const int y0 = std::max(sy0_, box.y0), y1 = std::min(sy1_, box.y1);
  if (x0 >= x1 || y0 >= y1) return;
  // Only blocks lying wholly inside get the nearer depth; the last block of a row may be short.
  const int b0 = (x0 + kBlock - 1) / kBlock, b1 = x1 == color_.width ? blocksPerRow_ : x1 / kBlock;
  ForEachBand(y0, y1, [&](int first, int end) {
    for (int y = first; y < end; ++y) {
      FillHidden(&depth_[static_cast<std::size_t>(y) * color_.width + x0], x1 - x0);
      if (b0 < b1) FillHidden(&blockFar_[static_cast<std::size_t>(y) * blocksPerRow_ + b0], b1 - b0);
    }
  });
  MarkDepth(x0, y0, x1, y1);
}

void Rasterizer::ForgetBlocks(int x0, int y0, int x1, int y1) {
  if (x0 >= x1) return;
  const int b0 = x0 / kBlock, b1 = (x1 - 1) / kBlock + 1;
  for (int y = y0; y < y1; ++y) {
    FillFar(&blockFar_[static_cast<std::size_t>(y) * blocksPerRow_ + b0], b1 - b0);
  }
}

void Rasterizer::MarkDepth(int x0, int y0, int x1, int y1) {
  if (x0 >= x1 || y0 >= y1) return;
  if (!DepthDirty()) {
    dirtyX0_ = x0, dirtyY0_ = y0, dirtyX1_ = x1, dirtyY1_ = y1;
    return;
  }
  dirtyX0_ = std::min(dirtyX0_, x0);
  dirtyY0_ = std::min(dirtyY0_, y0);
  dirtyX1_ = std::max(dirtyX1_, x1);
  dirtyY1_ = std::max(dirtyY1_, y1);
}

void Rasterizer::ForEachBand(int y0, int y1, const std::function<void(int, int)>& rows) {
  if (y0 >= y1) return;
  if (!pool_) {
    rows(y0, y1);
    return;
  }
  int bands = (y1 - y0 + kBandRows - 1) / kBandRows;
  pool_->Run(bands, [&](int band) { rows(y0 + band * kBandRows, std::min(y1, y0 + (band + 1) * kBandRows)); });
}

template <class Emit>
void Rasterizer::ClipAndProject(const ViewVertex& a, const ViewVertex& b, const ViewVertex& c, CullMode cull,
                                Emit&& emit) const {
  if (CulledInView(a.position, b.position, c.position, cull, view_.orthographic)) return;
  if (InsideView(a.position) && InsideView(b.position) && InsideView(c.position)) {
    emit(Project(a), Project(b), Project(c));
    return;
  }
  thread_local std::vector<ViewVertex> poly, scratch;
  poly.assign({a, b, c});
  for (const ClipPlane& plane : planes_) {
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
    emit(first, prev, cur);
    prev = cur;
  }
}

void Rasterizer::DrawViewTriangle(const ViewVertex& a, const ViewVertex& b, const ViewVertex& c,
                                  const RasterState& state) {
  ClipAndProject(a, b, c, state.cull, [&](const RasterVertex& p, const RasterVertex& q, const RasterVertex& r) {
    DrawTriangle(p, q, r, state);
  });
}

void Rasterizer::RecordViewTriangle(const ViewVertex& a, const ViewVertex& b, const ViewVertex& c,
                                    const RasterState& state, RasterSegment& out) const {
  ClipAndProject(a, b, c, state.cull, [&](const RasterVertex& p, const RasterVertex& q, const RasterVertex& r) {
    RecordProjected(p, q, r, state, out);
  });
}

void Rasterizer::RecordFacing(const RasterVertex& a, const RasterVertex& b, const RasterVertex& c,
                              const RasterState& state, RasterSegment& out) const {
  // Many small triangles miss every pixel centre: they are turned down in a scratch triangle
  // before anything is stored.
  thread_local RasterTriangle t;
  // Recorded triangles always test depth: a test against a cleared buffer passes anyway.
  if (!SetUp(a, b, c, state, state.depthTest, t)) return;
  out.triangles.push_back(t);
  if (t.depthWrite) {
    const bool first = out.depthX0 >= out.depthX1;
    out.depthX0 = first ? t.minX : std::min(out.depthX0, t.minX);
    out.depthY0 = first ? t.minY : std::min(out.depthY0, t.minY);
    out.depthX1 = first ? t.maxX + 1 : std::max(out.depthX1, t.maxX + 1);
    out.depthY1 = first ? t.maxY + 1 : std::max(out.depthY1, t.maxY + 1);
  }
  int index = static_cast<int>(out.triangles.size()) - 1;
  for (int band = t.minY / kBandRows; band <= t.maxY / kBandRows; ++band) {
    out.bands[static_cast<std::size_t>(band)].push_back(index);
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
      texelColumns_[x - cx0] = std::clamp(FloorToInt(u), uRange.first, uRange.second);
    }
  }
  bool oneToOne = tex && state.blend;
  for (std::size_t i = 1; oneToOne && i < texelColumns_.size(); ++i) oneToOne = texelColumns_[i] == texelColumns_[i - 1] + 1;
  texelRuns_.clear();
  for (std::size_t i = 0; tex && i < texelColumns_.size(); ++i) {
    if (i > 0 && texelColumns_[i] == texelColumns_[i - 1]) ++texelRuns_.back().count;
    else texelRuns_.push_back({texelColumns_[i], 1});
  }
  // Worth a run each only where runs are long, as across a stretched middle.
  const bool stretched = !oneToOne && texelRuns_.size() * 4 <= texelColumns_.size();
  RowJob job{tr, tg, tb, ta, cutoff, depth, !state.blend, state.depthTest && DepthDirty(), state.depthWrite,
             texelColumns_.data()};
  for (int y = cy0; y < cy1; ++y) {
    uint8_t* dst = color_.Pixel(cx0, y);
    float* zrow = &depth_[static_cast<std::size_t>(y) * color_.width + cx0];
    if (!tex) {
      FillRow(job, dst, zrow, cx1 - cx0);
      continue;
    }
    float v = q[0].v + (static_cast<float>(y) + 0.5f - y0) * dv;
    const uint8_t* texRow = tex->Pixel(0, std::clamp(FloorToInt(v), vRange.first, vRange.second));
    bool plain = tr == 255 && tg == 255 && tb == 255 && ta == 255 && cutoff < 0 && !job.depthTest && !job.depthWrite;
    if (plain && oneToOne) BlitRowOneToOne(texRow + texelColumns_[0] * 4, dst, cx1 - cx0);
    else if (plain && stretched) BlitRowRuns(job.opaque, texRow, texelRuns_, dst);
    else if (plain) BlitRowUntinted(job, texRow, dst, cx1 - cx0);
    else TexturedRow(job, texRow, dst, zrow, cx1 - cx0);
  }
  if (state.depthWrite && !job.depthTest) ForgetBlocks(cx0, cy0, cx1, cy1);
  if (state.depthWrite) MarkDepth(cx0, cy0, cx1, cy1);
}

void Rasterizer::DrawTriangle(RasterVertex a, RasterVertex b, RasterVertex c, const RasterState& state) {
  for (RasterVertex* v : {&a, &b, &c}) {
    v->fx = ToFixed(v->x);
    v->fy = ToFixed(v->y);
  }
  RasterTriangle t;
  if (SetUp(a, b, c, state, state.depthTest && DepthDirty(), t)) Draw(t);
}

void Rasterizer::Draw(const RasterTriangle& t) {
  if (t.depthWrite) MarkDepth(t.minX, t.minY, t.maxX + 1, t.maxY + 1);
  Fill(t, t.minY, t.maxY + 1);
}

void Rasterizer::BeginSegment(RasterSegment& segment) const {
  segment.triangles.clear();
  segment.depthX0 = segment.depthY0 = segment.depthX1 = segment.depthY1 = 0;
  segment.bands.resize(static_cast<std::size_t>((color_.height + kBandRows - 1) / kBandRows));
  for (auto& band : segment.bands) band.clear();
}

void Rasterizer::FillSegments(const std::vector<RasterSegment>& segments, std::size_t count) {
  count = std::min(count, segments.size());
  if (count == 0) return;
  // Bands of rows start at the image's top, as the segments' bands do.
  ForEachBand(0, color_.height, [&](int y0, int y1) {
    const auto band = static_cast<std::size_t>(y0 / kBandRows);
    for (std::size_t s = 0; s < count; ++s) {
      const RasterSegment& segment = segments[s];
      for (int i : segment.bands[band]) Fill(segment.triangles[static_cast<std::size_t>(i)], y0, y1);
    }
  });
  for (std::size_t s = 0; s < count; ++s) {
    const RasterSegment& segment = segments[s];
    MarkDepth(segment.depthX0, segment.depthY0, segment.depthX1, segment.depthY1);
  }
}

bool Rasterizer::SetUp(const RasterVertex& a, const RasterVertex& b0, const RasterVertex& c0, const RasterState& state,
                       bool depthTest, RasterTriangle& t) const {
  int64_t ax = a.fx, ay = a.fy, bx = b0.fx, by = b0.fy, cx = c0.fx, cy = c0.fy;
  int64_t area = (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
  if (area == 0) return false;
  if (state.cull == CullMode::Back && area < 0) return false;
  if (state.cull == CullMode::Front && area > 0) return false;
  const RasterVertex* b = &b0;
  const RasterVertex* c = &c0;
  if (area < 0) {
    std::swap(b, c);
    std::swap(bx, cx);
    std::swap(by, cy);
    area = -area;
  }
  // The pixels whose centres lie within the snapped corners' box: a sliver between two rows
  // of centres is dropped here rather than walked.
  t.minX = std::max(sx0_, FirstCentreAtOrAbove(Min3(ax, bx, cx)));
  t.maxX = std::min(sx1_ - 1, LastCentreAtOrBelow(Max3(ax, bx, cx)));
  t.minY = std::max(sy0_, FirstCentreAtOrAbove(Min3(ay, by, cy)));
  t.maxY = std::min(sy1_ - 1, LastCentreAtOrBelow(Max3(ay, by, cy)));
  if (t.minX > t.maxX || t.minY > t.maxY) return false;

  // Edge (p → q) owns the pixels exactly on it when it runs down, or flat and leftwards, so a
  // pixel on an edge two triangles share is drawn once.
  auto owns = [](int64_t px, int64_t py, int64_t qx, int64_t qy) {
    int64_t dy = qy - py, dx = qx - px;
    return dy > 0 || (dy == 0 && dx < 0) ? 1 : 0;
  };
  t.biasA = owns(bx, by, cx, cy);
  t.biasB = owns(cx, cy, ax, ay);
  t.biasC = owns(ax, ay, bx, by);
  t.invArea = 1.0f / static_cast<float>(area);
  t.texture = state.texture && !state.texture->empty() ? state.texture : nullptr;
  t.depthTest = depthTest;
  t.depthWrite = state.depthWrite;
  t.blend = state.blend;

  // Colours clamped once per vertex so the per-pixel mix needs no clamping. Without a texture
  // colours mix in screen space: the shading error is invisible, the division saved is not.
  t.a = a;
  t.b = *b;
  t.c = *c;
  t.a.color = ClampedBytes(a.color);
  t.b.color = ClampedBytes(b->color);
  t.c.color = ClampedBytes(c->color);
  t.flat = !t.texture && t.a.color == t.b.color && t.b.color == t.c.color;
  t.cutoff = state.alphaCutoff >= 0.0f ? state.alphaCutoff * 255.0f : -1.0f;
  return true;
}

namespace {

constexpr int64_t kStep = static_cast<int64_t>(kSubpixel);

// How much each edge value changes from one pixel to the next along a row.
struct ColumnSteps {
  int64_t a, b, c;
  explicit ColumnSteps(const RasterTriangle& t)
      : a(-(int64_t{t.c.fy} - t.b.fy) * kStep), b(-(int64_t{t.a.fy} - t.c.fy) * kStep), c(-(int64_t{t.b.fy} - t.a.fy) * kStep) {}
};

// Narrows [lo, hi] as NarrowSpan does, for an edge whose lean is known: a left edge (step
// at least 0, and where it is 0 every row walked has w above 0) can only raise lo, a right
// edge only lower hi. False when the row is left empty.
// `size` is the step's size, taken once per triangle rather than negated per row.
template <bool Left>
inline bool NarrowKnown(int64_t w, int64_t size, int64_t& lo, int64_t& hi) {
  if constexpr (Left) {
    if (w <= 0) lo = std::max(lo, -w / size + 1);
  } else {
    if (w <= 0) return false;
    hi = std::min(hi, (w - 1) / size);
  }
  return lo <= hi;
}

}  // namespace

struct Rasterizer::RowEdges {
  // Edge values with their owners' biases folded in (a pixel is inside where all three are
  // above 0), and how much they change from one column and from one row to the next.
  int64_t wA, wB, wC;
  int64_t stepA, stepB, stepC;
  int64_t downA, downB, downC;
  int64_t biasA, biasB;
  // The box's first column and its width less one.
  int minX;
  int64_t width;
  float invArea, depthA, depthB, depthC;

  // The run [lo, hi] of a row whose first column has edge values wA and wB.
  RowStart Start(int64_t a, int64_t b, int64_t lo, int64_t hi) const {
    RowStart start;
    start.x = minX + static_cast<int>(lo);
    start.count = static_cast<int>(hi - lo) + 1;
    start.la = static_cast<float>(a - biasA + stepA * lo) * invArea;
    start.lb = static_cast<float>(b - biasB + stepB * lo) * invArea;
    start.depth = start.la * depthA + start.lb * depthB + (1.0f - start.la - start.lb) * depthC;
    return start;
  }
};

template <bool LeftA, bool LeftB, bool LeftC, class Run>
void Rasterizer::WalkRows(const RowEdges& e, int yFirst, int yEnd, Run& run) {
  int64_t wA = e.wA, wB = e.wB, wC = e.wC;
  const int64_t downA = e.downA, downB = e.downB, downC = e.downC;
  const int64_t sizeA = LeftA ? e.stepA : -e.stepA, sizeB = LeftB ? e.stepB : -e.stepB,
                sizeC = LeftC ? e.stepC : -e.stepC;
  for (int y = yFirst; y < yEnd; ++y, wA += downA, wB += downB, wC += downC) {
    // The row's run inside all three edges, as offsets from the box's first column. Thin
    // triangles leave many rows empty: each edge can end the row's work.
    int64_t lo = 0, hi = e.width;
    if (!NarrowKnown<LeftA>(wA, sizeA, lo, hi) || !NarrowKnown<LeftB>(wB, sizeB, lo, hi) ||
        !NarrowKnown<LeftC>(wC, sizeC, lo, hi)) {
      continue;
    }
    run(y, e.Start(wA, wB, lo, hi));
  }
}

template <class Run>
void Rasterizer::ForEachRun(const RasterTriangle& t, int yFirst, int yEnd, Run&& run) {
  auto edge = [](int64_t px, int64_t py, int64_t qx, int64_t qy, int64_t x, int64_t y) {
    return (qx - px) * (y - py) - (qy - py) * (x - px);
  };
  constexpr int64_t half = kStep / 2;
  const int64_t ax = t.a.fx, ay = t.a.fy, bx = t.b.fx, by = t.b.fy, cx = t.c.fx, cy = t.c.fy;
  const ColumnSteps step(t);
  const int64_t py = yFirst * kStep + half, px = t.minX * kStep + half;
  RowEdges e;
  e.biasA = t.biasA;
  e.biasB = t.biasB;
  e.wA = edge(bx, by, cx, cy, px, py) + e.biasA;
  e.wB = edge(cx, cy, ax, ay, px, py) + e.biasB;
  e.wC = edge(ax, ay, bx, by, px, py) + t.biasC;
  e.stepA = step.a;
  e.stepB = step.b;
  e.stepC = step.c;
  e.downA = (cx - bx) * kStep;
  e.downB = (ax - cx) * kStep;
  e.downC = (bx - ax) * kStep;
  e.minX = t.minX;
  e.width = t.maxX - t.minX;
  e.invArea = t.invArea;
  e.depthA = t.a.depth;
  e.depthB = t.b.depth;
  e.depthC = t.c.depth;
  // A level edge keeps a row whole or empties it, and the rows it empties lie together at one
  // end: they are left out here, so along the rows that remain it narrows nothing. (At most one
  // edge of a triangle with area is level.)
  auto trim = [&](int64_t w, int64_t down) {
    int64_t first = 0, last = yEnd - yFirst - 1;
    NarrowSpan(w, down, first, last);
    if (first > last) {
      yEnd = yFirst;
      return;
    }
    yEnd = yFirst + static_cast<int>(last) + 1;
    yFirst += static_cast<int>(first);
    e.wA += e.downA * first;
    e.wB += e.downB * first;
    e.wC += e.downC * first;
  };
  if (e.stepA == 0) trim(e.wA, e.downA);
  else if (e.stepB == 0) trim(e.wB, e.downB);
  else if (e.stepC == 0) trim(e.wC, e.downC);
  if (yFirst >= yEnd) return;
  if (e.width == 0) {
    // One column, as the thinnest triangles have: its one pixel is inside all three edges or
    // the row is empty, with no span to narrow.
    int64_t wA = e.wA, wB = e.wB, wC = e.wC;
    for (int y = yFirst; y < yEnd; ++y, wA += e.downA, wB += e.downB, wC += e.downC) {
      if (wA > 0 && wB > 0 && wC > 0) run(y, e.Start(wA, wB, 0, 0));
    }
    return;
  }
  // The steps sum to 0 and not all are 0: at least one edge leans each way.
  switch ((e.stepA >= 0 ? 1 : 0) | (e.stepB >= 0 ? 2 : 0) | (e.stepC >= 0 ? 4 : 0)) {
    case 1: WalkRows<true, false, false>(e, yFirst, yEnd, run); break;
    case 2: WalkRows<false, true, false>(e, yFirst, yEnd, run); break;
    case 3: WalkRows<true, true, false>(e, yFirst, yEnd, run); break;
    case 4: WalkRows<false, false, true>(e, yFirst, yEnd, run); break;
    case 5: WalkRows<true, false, true>(e, yFirst, yEnd, run); break;
    case 6: WalkRows<false, true, true>(e, yFirst, yEnd, run); break;
    default: break;
  }
}

void Rasterizer::Fill(const RasterTriangle& t, int y0, int y1) {
  const ColumnSteps step(t);
  // Barycentric weights and depth change by fixed amounts from one pixel to the next.
  const float dLa = static_cast<float>(step.a) * t.invArea, dLb = static_cast<float>(step.b) * t.invArea;
  const float dDepth = dLa * (t.a.depth - t.c.depth) + dLb * (t.b.depth - t.c.depth);
  // An opaque flat colour, the bulk of a match frame, writes one prepared pixel.
  const bool solid = t.flat && !t.blend && !(t.a.color.a < t.cutoff);
  // Opaque shaded colour with no texture or alpha test: the lit models.
  const bool smooth = !solid && !t.texture && !t.blend && t.cutoff < 0.0f;
  // Untested writes can push pixels farther than their blocks' farthest depths say.
  if (t.depthWrite && !t.depthTest) ForgetBlocks(t.minX, std::max(t.minY, y0), t.maxX + 1, std::min(t.maxY + 1, y1));

  const int yFirst = std::max(t.minY, y0);
  const int yEnd = std::min(t.maxY + 1, y1);
  // Hidden behind what is drawn, as a far wall behind the desk is: no row is worth setting up.
  if (t.depthTest && HiddenBehindBlocks(blockFar_.data(), blocksPerRow_, t, yFirst, yEnd)) return;
  const auto width = static_cast<std::size_t>(color_.width);
  float* const depth = depth_.data();
  uint8_t* const pixels = color_.rgba.data();
  auto rows = [width, depth, pixels](int y, const RowStart& s, auto&& draw) __attribute__((always_inline)) {
    const std::size_t at = static_cast<std::size_t>(y) * width + static_cast<std::size_t>(s.x);
    draw(pixels + at * 4, depth + at);
  };
  if (solid) {
    const uint32_t pixel = SolidPixel(t.a.color);
    const bool test = t.depthTest, write = t.depthWrite;
    // The values a row needs are copied in: pixel stores could alias them through a reference.
    ForEachRun(t, yFirst, yEnd, [this, &t, rows, pixel, dDepth, test, write](int y, const RowStart& s)
                                    __attribute__((always_inline)) {
      rows(y, s, [&](uint8_t* row, float* zrow) __attribute__((always_inline)) {
        // A short run, a small model's usual, is cheaper tested pixel by pixel than block by
        // block; it covers no block whole, so no block's farthest depth changes.
        if (s.count >= kBlock) {
          SolidRow(t, s, pixel, dDepth, y, row, zrow);
          return;
        }
        for (int k = 0; k < s.count; ++k) {
          const float z = s.depth + static_cast<float>(k) * dDepth;
          if (test && z < zrow[k]) continue;
          std::memcpy(row + k * 4, &pixel, 4);
          if (write) zrow[k] = z;
        }
      });
    });
  } else if (t.flat && t.blend) {
    // One colour blended (shadows, glows): its bytes and alpha are the same at every pixel.
    const Color& c = t.a.color;
    const auto alpha = static_cast<uint32_t>(c.a + 0.5f);
    if (c.a < t.cutoff || alpha == 0) return;
    const uint32_t colour[4] = {static_cast<uint32_t>(c.r + 0.5f), static_cast<uint32_t>(c.g + 0.5f),
                                static_cast<uint32_t>(c.b + 0.5f), alpha};
    const FlatBlend blend(colour);
    const bool test = t.depthTest, write = t.depthWrite;
    ForEachRun(t, yFirst, yEnd, [&](int y, const RowStart& s) __attribute__((always_inline)) {
      rows(y, s, [&](uint8_t* row, float* zrow) __attribute__((always_inline)) {
        FlatBlendRow(blend, s.depth, dDepth, s.count, test, write, row, zrow);
      });
    });
  } else if (smooth) {
    const SmoothShade shade(t.a.color, t.b.color, t.c.color, dLa, dLb);
    const bool test = t.depthTest, write = t.depthWrite;
    ForEachRun(t, yFirst, yEnd, [&](int y, const RowStart& s) __attribute__((always_inline)) {
      rows(y, s, [&](uint8_t* row, float* zrow) __attribute__((always_inline)) {
        SmoothRow(shade, s.la, s.lb, s.depth, dDepth, s.count, test, write, row, zrow);
      });
    });
  } else {
    ForEachRun(t, yFirst, yEnd, [&](int y, const RowStart& s) __attribute__((always_inline)) {
      rows(y, s, [&](uint8_t* row, float* zrow) __attribute__((always_inline)) { ShadedRow(t, s, dLa, dLb, dDepth, row, zrow); });
    });
  }
}

void Rasterizer::SolidRow(const RasterTriangle& t, const RowStart& s, uint32_t pixel, float dDepth, int y, uint8_t* row,
                          float* zrow) {
  SolidRun run;
  run.pixel = pixel;
  run.x = s.x;
  run.count = s.count;
  run.depth = s.depth;
  run.dDepth = dDepth;
  run.row = row;
  run.zrow = zrow;
  run.blocks = &blockFar_[static_cast<std::size_t>(y) * blocksPerRow_];
  // The depth flags picked once per run, not tested per pixel.
  if (t.depthTest && t.depthWrite) FillSolid<true, true>(run);
  else if (t.depthTest) FillSolid<true, false>(run);
  else if (t.depthWrite) FillSolid<false, true>(run);
  else FillSolid<false, false>(run);
}

void Rasterizer::ShadedRow(const RasterTriangle& t, const RowStart& s, float dLa, float dLb, float dDepth,
                           uint8_t* row, float* zrow) {
  const RasterVertex &a = t.a, &b = t.b, &c = t.c;
  // The corner colours' channels side by side: each mix is the four channels' own, lane by lane.
  const Floats ca = std::bit_cast<Floats>(a.color), cb = std::bit_cast<Floats>(b.color),
               cc = std::bit_cast<Floats>(c.color);
  const Image* tex = t.texture;
  const float cutoff = t.cutoff;
  const bool test = t.depthTest, write = t.depthWrite, blend = t.blend, flat = t.flat;
  // A pixel the depth test passed, given its colour.
  auto shade = [&](int k, float depth, Floats col) __attribute__((always_inline)) {
    if (col[3] < cutoff) return;
    uint32_t alpha = blend ? static_cast<uint32_t>(col[3] + 0.5f) : 255;
    if (alpha == 0) return;
    BlendPixel(row + k * 4, static_cast<uint32_t>(col[0] + 0.5f), static_cast<uint32_t>(col[1] + 0.5f),
               static_cast<uint32_t>(col[2] + 0.5f), alpha);
    if (write) zrow[k] = depth;
  };
  // A textured pixel the depth test passed, given its perspective-correct weights and texel
  // coordinates.
  auto textured = [&](int k, float depth, float pa, float pb, float pc, float u, float v)
                      __attribute__((always_inline)) {
    const Floats col = ca * pa + cb * pb + cc * pc;
    int tx = std::clamp(FloorToInt(u), 0, tex->width - 1);
    int ty = std::clamp(FloorToInt(v), 0, tex->height - 1);
    constexpr float kByte = 1.0f / 255.0f;
    shade(k, depth, col * ByteFloats(tex->Pixel(tx, ty)) * kByte);
  };
  int k = 0;
  if (tex) {
    // Four pixels' depths, weights and texel coordinates at a time, lane by lane the float
    // operations each pixel alone takes below.
    for (; k + 4 <= s.count; k += 4) {
      const Floats kf = Floats{0.0f, 1.0f, 2.0f, 3.0f} + static_cast<float>(k);
      const Floats depth = s.depth + kf * dDepth;
      const Floats la = s.la + kf * dLa, lb = s.lb + kf * dLb;
      const Floats lc = 1.0f - la - lb;
      Floats pa = la * a.invW, pb = lb * b.invW, pc = lc * c.invW;
      const Floats norm = 1.0f / (pa + pb + pc);
      pa *= norm;
      pb *= norm;
      pc *= norm;
      const Floats u = a.u * pa + b.u * pb + c.u * pc, v = a.v * pa + b.v * pb + c.v * pc;
      for (int l = 0; l < 4; ++l) {
        if (test && depth[l] < zrow[k + l]) continue;
        textured(k + l, depth[l], pa[l], pb[l], pc[l], u[l], v[l]);
      }
    }
  }
  for (; k < s.count; ++k) {
    float depth = s.depth + static_cast<float>(k) * dDepth;
    if (test && depth < zrow[k]) continue;
    float la = s.la + static_cast<float>(k) * dLa, lb = s.lb + static_cast<float>(k) * dLb;
    float lc = 1.0f - la - lb;
    if (tex) {
      float pa = la * a.invW, pb = lb * b.invW, pc = lc * c.invW;
      float norm = 1.0f / (pa + pb + pc);
      pa *= norm;
      pb *= norm;
      pc *= norm;
      textured(k, depth, pa, pb, pc, a.u * pa + b.u * pb + c.u * pc, a.v * pa + b.v * pb + c.v * pc);
    } else {
      shade(k, depth, flat ? ca : ca * la + cb * lb + cc * lc);
    }
  }
}

}  // namespace engine
