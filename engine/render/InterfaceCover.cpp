#include "engine/render/InterfaceCover.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"

namespace engine {
namespace {

bool StartsWithoutDepth(const Camera& camera) {
  return camera.orthographic() && camera.clearFlags() != CameraClearFlags::Nothing;
}

// The pixels whose centres lie a whole pixel inside a quad that reaches the screen as an upright
// rectangle, so rounding neither where it is filled nor which texel a pixel takes can reach
// past its edge; empty for any other quad.
DepthBox InsidePixels(const Camera& camera, const std::array<Vector3, 4>& quad, int imageHeight) {
  std::array<Vector3, 4> p;
  for (int i = 0; i < 4; ++i) {
    p[i] = camera.WorldToScreenPoint(quad[i]);
    if (!(p[i].z >= camera.nearClipPlane() && p[i].z <= camera.farClipPlane())) return {};
  }
  constexpr float kSlack = 1e-3f;
  // Corners in order around the quad: top-left, top-right, bottom-right, bottom-left.
  if (std::fabs(p[0].x - p[3].x) > kSlack || std::fabs(p[1].x - p[2].x) > kSlack ||
      std::fabs(p[0].y - p[1].y) > kSlack || std::fabs(p[2].y - p[3].y) > kSlack) {
    return {};
  }
  const float left = std::min(p[0].x, p[1].x), right = std::max(p[0].x, p[1].x);
  const float bottom = std::min(p[0].y, p[3].y), top = std::max(p[0].y, p[3].y);
  const auto inward = [](float v) { return static_cast<int>(std::ceil(v)) + 1; };
  const auto outward = [](float v) { return static_cast<int>(std::floor(v)) - 1; };
  DepthBox box{inward(left), imageHeight - outward(top), outward(right), imageHeight - inward(bottom)};
  if (box.x0 >= box.x1 || box.y0 >= box.y1) return {};
  return box;
}

// The camera's rectangle in image pixels, as the render system scissors it.
DepthBox CameraBox(const Camera& camera, int imageHeight) {
  Rect r = camera.pixelRect();
  return {static_cast<int>(std::lround(r.x)), imageHeight - static_cast<int>(std::lround(r.yMax())),
          static_cast<int>(std::lround(r.xMax())), imageHeight - static_cast<int>(std::lround(r.y))};
}

std::vector<DepthBox> CoveredBy(const Camera& camera, const std::vector<Drawable*>& drawables, const Engine& engine,
                                int imageWidth, int imageHeight) {
  const DepthBox scissor = CameraBox(camera, imageHeight);
  const int sx0 = std::max(0, scissor.x0), sy0 = std::max(0, scissor.y0);
  const int sx1 = std::min(imageWidth, scissor.x1), sy1 = std::min(imageHeight, scissor.y1);
  std::vector<DepthBox> boxes;
  std::vector<std::array<Vector3, 4>> quads;
  for (const Drawable* d : drawables) {
    const GameObject& object = d->drawableObject();
    if (&object.engine() != &engine || !camera.SeesLayer(object.layer())) continue;
    quads.clear();
    d->AddOpaqueQuads(quads);
    for (const auto& quad : quads) {
      DepthBox b = InsidePixels(camera, quad, imageHeight);
      b = {std::max(b.x0, sx0), std::max(b.y0, sy0), std::min(b.x1, sx1), std::min(b.y1, sy1)};
      if (b.x0 < b.x1 && b.y0 < b.y1) boxes.push_back(b);
    }
  }
  return boxes;
}

}  // namespace

InterfaceCover::InterfaceCover(const std::vector<Camera*>& cameras, const std::vector<Drawable*>& drawables,
                               const Engine& engine, int imageWidth, int imageHeight)
    : under_(cameras.size()) {
  for (std::size_t j = 1; j < cameras.size(); ++j) {
    if (!StartsWithoutDepth(*cameras[j])) continue;
    const std::vector<DepthBox> boxes = CoveredBy(*cameras[j], drawables, engine, imageWidth, imageHeight);
    for (std::size_t i = 0; i < j; ++i) under_[i].insert(under_[i].end(), boxes.begin(), boxes.end());
  }
}

}  // namespace engine
