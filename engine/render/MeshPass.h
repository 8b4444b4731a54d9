#pragma once
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

class Camera;
class MeshRenderer;
class Rasterizer;
class ThreadPool;
struct DepthBox;
struct RasterSegment;

// Draws mesh renderers through one camera into a z-buffered target: opaque queues first (in
// queue order), then the transparent ones blended far to near. Lit materials take lambert
// shading from one directional light; "_Outline" draws an inverted hull behind the surface.
// Each sub-mesh is transformed, clipped and set up on the pool's threads into its own segment,
// then the segments are filled in order, band by band, on the same threads.
class MeshPass {
 public:
  MeshPass(Rasterizer& rasterizer, Vector3 lightDirection, float ambient, ThreadPool& pool,
           std::vector<RasterSegment>& segments)
      : rasterizer_(rasterizer), lightDirection_(lightDirection), ambient_(ambient), pool_(pool), segments_(segments) {}

  // `hidden` are the boxes just hidden on the rasterizer (Rasterizer::Hide), with nothing drawn
  // since: a renderer that can only land there is left out before any of its vertices is worked.
  void Draw(const std::vector<MeshRenderer*>& renderers, const std::vector<DepthBox>& hidden);

 private:
  struct Item;
  void Record(const Item& item, RasterSegment& out) const;

  Rasterizer& rasterizer_;
  Vector3 lightDirection_;
  float ambient_;
  ThreadPool& pool_;
  std::vector<RasterSegment>& segments_;
};

}  // namespace engine
