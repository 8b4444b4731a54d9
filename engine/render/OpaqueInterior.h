#pragma once
#include <memory>

#include "engine/math/Rect.h"

namespace engine {

struct Image;

// The part of a picture whose texels are all fully opaque: its source rectangle inset alike on
// every side past the last texel that is not (a rounded panel's corners, a soft edge). Worked
// out once per picture and source rectangle.
class OpaqueInterior {
 public:
  // In the source's texel coordinates (y down); of no size when nothing inside is opaque.
  static Rect Of(const std::shared_ptr<const Image>& image, Rect source);
  // Where `t` lands along a run of pieces drawn from[i]..from[i + 1] onto to[i]..to[i + 1]
  // (`from` rising, `to` either way); the ends of `from` clamp.
  static float MapAcross(const float* from, const float* to, int points, float t);
  // A texel rectangle drawn in pieces: columns us[i] (rising) onto local xs[i], rows vs[i]
  // (rising, texel rows run down) onto local ys[i]. The local rectangle it lands on.
  static Rect MapRect(Rect texels, const float* us, const float* xs, const float* vs, const float* ys, int points);
};

}  // namespace engine
