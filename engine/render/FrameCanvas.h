#pragma once
#include "engine/render/Canvas.h"

namespace engine {

class Rasterizer;

// The canvas drawables get while a camera draws: projects world corners through that camera
// and blends them over the frame, hidden behind nearer meshes but never hiding anything.
class FrameCanvas : public Canvas {
 public:
  FrameCanvas(Rasterizer& rasterizer, const Camera& camera) : rasterizer_(rasterizer), camera_(camera) {}

  void DrawImage(const Image& image, Rect source, const std::array<Vector3, 4>& corners, Color tint) override;
  void FillQuad(const std::array<Vector3, 4>& corners, Color color) override;
  void DrawImageQuad(const Image& image, const std::array<Vector2, 4>& texels, const std::array<Vector3, 4>& corners,
                     Color tint) override;
  const Camera* camera() const override { return &camera_; }

 private:
  void Draw(const Image* image, const std::array<Vector2, 4>& texels, const std::array<Vector3, 4>& corners,
            Color tint);

  Rasterizer& rasterizer_;
  const Camera& camera_;
};

}  // namespace engine
