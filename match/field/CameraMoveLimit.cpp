/*
 * Tests and limits a camera position against the show area, depth and width separately; IsOut()
 * and Clamp() use the same edge tests, so they share their limits.
 */
#include "match/field/CameraMoveLimit.h"

namespace {

// Depth is only limited while the view is shallower than the area, width likewise.
bool DepthLow(float z, float h, float d, float k) { return z - h / 2 < -d / 2 - h * k; }
bool DepthHigh(float z, float h, float d, float k) { return z + h / 2 > d / 2 - h * k; }
bool WidthLow(float x, float w, float wide) { return x - w / 2 < -wide / 2; }
bool WidthHigh(float x, float w, float wide) { return x + w / 2 > wide / 2; }

}  // namespace

bool CameraMoveLimit::IsOut(engine::Vector3 p, float k) const {
  float w = viewSize.x, h = viewSize.y, W = gameShowSize.x, D = gameShowSize.z;
  bool depthOut = h < D && (DepthLow(p.z, h, D, k) || DepthHigh(p.z, h, D, k));
  bool widthOut = w < W && (WidthLow(p.x, w, W) || WidthHigh(p.x, w, W));
  return depthOut || widthOut;
}

engine::Vector3 CameraMoveLimit::Clamp(engine::Vector3 p, float k) const {
  float w = viewSize.x, h = viewSize.y, W = gameShowSize.x, D = gameShowSize.z;
  if (h < D) {
    if (DepthLow(p.z, h, D, k)) {
      // The edge test solved for z. With h 10, D 20 and k 0.1, z may run from -6 to 4: `k` shifts
      // the range by h * k towards -z.
      p.z = h / 2 - D / 2 - h * k;
    } else if (DepthHigh(p.z, h, D, k)) {
      p.z = D / 2 - h / 2 - h * k;
    }
  }
  if (w < W) {
    if (WidthLow(p.x, w, W)) {
      // With w 8 and W 12, x stays within -2 to 2.
      p.x = w / 2 - W / 2;
    } else if (WidthHigh(p.x, w, W)) {
      p.x = W / 2 - w / 2;
    }
  }
  return p;
}
