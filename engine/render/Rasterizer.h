#pragma once
#include <array>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/CameraView.h"

namespace engine {

struct Image;

// A vertex after projection: image pixels (y down), 1/w for perspective-correct attributes,
// a depth key where larger is nearer, texel coordinates and a colour.
struct RasterVertex {
  float x = 0.0f;
  float y = 0.0f;
  float invW = 1.0f;
  float depth = 0.0f;
  float u = 0.0f;
  float v = 0.0f;
  Color color;
};

// A vertex in camera space, before clipping.
struct ViewVertex {
  Vector3 position;
  float u = 0.0f;
  float v = 0.0f;
  Color color;
};

enum class CullMode { None, Back, Front };

struct RasterState {
  const Image* texture = nullptr;
  bool depthTest = true;
  bool depthWrite = true;
  bool blend = false;
  // Pixels whose alpha falls below this are dropped (alpha test); negative: no test.
  float alphaCutoff = -1.0f;
  CullMode cull = CullMode::None;
};

// Draws into a colour image and a depth buffer of the same size. Single-threaded, scalar.
// Front faces wind clockwise on screen; shared triangle edges are filled exactly once.
class Rasterizer {
 public:
  Rasterizer(Image& color, std::vector<float>& depth);

  // The rectangle drawing is confined to, in image pixels (y down), end exclusive.
  void SetScissor(int x0, int y0, int x1, int y1);
  // The camera triangles and quads are projected through.
  void SetView(const CameraView& view);
  const CameraView& view() const { return view_; }

  void ClearColor(Color color);
  void ClearDepth();

  // Clips a camera-space triangle to the view and draws it.
  void DrawViewTriangle(const ViewVertex& a, const ViewVertex& b, const ViewVertex& c, const RasterState& state);
  // Draws a camera-space quad (corners in order around it) with its texel coordinates.
  void DrawViewQuad(const std::array<ViewVertex, 4>& q, const RasterState& state);
  void DrawTriangle(RasterVertex a, RasterVertex b, RasterVertex c, const RasterState& state);

  RasterVertex Project(const ViewVertex& v) const;

 private:
  bool TryDrawScreenRect(const std::array<ViewVertex, 4>& q, const RasterState& state);
  void DrawScreenRect(float x0, float y0, float x1, float y1, float depth, const std::array<ViewVertex, 4>& q,
                      const RasterState& state);

  Image& color_;
  std::vector<float>& depth_;
  CameraView view_;
  int sx0_ = 0, sy0_ = 0, sx1_ = 0, sy1_ = 0;
  std::vector<int> texelColumns_;
  // False while nothing has written depth since the last clear: depth tests can be skipped.
  bool depthDirty_ = true;
};

}  // namespace engine
