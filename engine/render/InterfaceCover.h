#pragma once
#include <cstddef>
#include <vector>

#include "engine/render/Rasterizer.h"

namespace engine {

class Camera;
class Drawable;
class Engine;

// What a frame's interface will certainly paint over with opaque pictures, worked out before
// the cameras draw: for each camera, the rectangles a later interface camera (orthographic,
// clearing at least depth, so it starts from no depth of theirs) covers with the opaque quads
// of the drawables it sees, at full alpha as they stand now. The cameras under it may leave
// those pixels undrawn: nothing of theirs shows there.
class InterfaceCover {
 public:
  InterfaceCover(const std::vector<Camera*>& cameras, const std::vector<Drawable*>& drawables, const Engine& engine,
                 int imageWidth, int imageHeight);

  // Image pixels (rows from the top, end exclusive) that cameras[index] need not draw.
  const std::vector<DepthBox>& Under(std::size_t index) const { return under_[index]; }

 private:
  std::vector<std::vector<DepthBox>> under_;
};

}  // namespace engine
