#pragma once
#include <array>
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

class Canvas;
class GameObject;

// Anything a camera draws that is not a mesh: sprites, labels, interface images, particles.
// Drawables register with the render system while they are live; the renderer draws, for each
// camera whose culling mask contains the object's layer, the drawables far to near (by camera
// distance), then by sorting order.
class Drawable {
 public:
  virtual ~Drawable() = default;
  virtual GameObject& drawableObject() const = 0;
  virtual int sortingOrder() const { return 0; }
  virtual void Draw(Canvas& canvas) = 0;
  // World quads (corners in order around each) that Draw, called now, certainly paints with
  // fully opaque pixels, so what the cameras before it would draw there is never seen.
  virtual void AddOpaqueQuads(std::vector<std::array<Vector3, 4>>&) const {}
};

}  // namespace engine
