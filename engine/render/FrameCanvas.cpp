/*
 * Brings the three drawing calls down to one path: each becomes four texels, four world corners
 * and a tint, which the private Draw moves into camera space and hands to the rasterizer as one
 * quad.
 */
#include "engine/render/FrameCanvas.h"

#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/Rasterizer.h"

namespace engine {

void FrameCanvas::DrawImage(const Image& image, Rect s, const std::array<Vector3, 4>& corners, Color tint) {
  // Texels follow the corner order, so a source at (10, 20) sized 30 by 40 gives (10, 20), (40,
  // 20), (40, 60), (10, 60).
  Draw(&image, {Vector2{s.x, s.y}, {s.xMax(), s.y}, {s.xMax(), s.yMax()}, {s.x, s.yMax()}}, corners, tint);
}

void FrameCanvas::FillQuad(const std::array<Vector3, 4>& corners, Color color) {
  Draw(nullptr, {}, corners, color);
}

void FrameCanvas::DrawImageQuad(const Image& image, const std::array<Vector2, 4>& texels,
                                const std::array<Vector3, 4>& corners, Color tint) {
  Draw(&image, texels, corners, tint);
}

void FrameCanvas::Draw(const Image* image, const std::array<Vector2, 4>& texels,
                       const std::array<Vector3, 4>& corners, Color tint) {
  if (tint.a <= 0.0f) return;
  const CameraView& view = rasterizer_.view();
  std::array<ViewVertex, 4> q;
  for (int i = 0; i < 4; ++i) q[i] = {view.ToCameraSpace(corners[i]), texels[i].x, texels[i].y, tint};
  RasterState state;
  state.texture = image;
  state.blend = true;
  // Leaving depth unwritten lets a drawable at the same or greater distance still blend in
  // afterwards.
  state.depthWrite = false;
  rasterizer_.DrawViewQuad(q, state);
}

}  // namespace engine
