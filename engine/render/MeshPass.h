#pragma once
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

class Camera;
class MeshRenderer;
class Rasterizer;

// Draws mesh renderers through one camera into a z-buffered target: opaque queues first (in
// queue order), then the transparent ones blended far to near. Lit materials take lambert
// shading from one directional light; "_Outline" draws an inverted hull behind the surface.
class MeshPass {
 public:
  MeshPass(Rasterizer& rasterizer, Vector3 lightDirection, float ambient)
      : rasterizer_(rasterizer), lightDirection_(lightDirection), ambient_(ambient) {}

  void Draw(const std::vector<MeshRenderer*>& renderers);

 private:
  struct Item;
  void DrawItem(const Item& item);

  Rasterizer& rasterizer_;
  Vector3 lightDirection_;
  float ambient_;
};

}  // namespace engine
