#pragma once
#include <memory>
#include <vector>

#include "data/catalogue/MaterialData.h"
#include "engine/render/Image.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

// The generated look of the match ball: a volleyball of eighteen panels (three strips on each
// side of a cube blown up into a sphere, the middle strip in the trim colour), its soft shadow,
// and the landing mark with its ring. Nothing here is read back by the game's rules.
class BallArt {
 public:
  // Sub-mesh 0 holds the main panels, sub-mesh 1 the trim strips; the seams are darkened in the
  // vertex colours.
  static std::shared_ptr<engine::Mesh> BallMesh(float radius);
  // One material per sub-mesh, from the catalogue row's colours, with the outline properties
  // the ball's hint changes.
  static std::vector<std::shared_ptr<engine::Material>> BallMaterials(const MaterialData& data, float outlineWidth);
  // A round dark patch fading out at its rim; tinted and faded by the ball.
  static std::shared_ptr<engine::Image> ShadowImage();
  // The landing mark: a white disc with a dark centre spot.
  static std::shared_ptr<engine::Image> DropMarkImage();
  // Its ring: a white broken ring (so its turning shows), tinted green or red by the side.
  static std::shared_ptr<engine::Image> DropMarkRingImage();
  // The first landing's ripple: a thin white ring.
  static std::shared_ptr<engine::Image> WaveImage();
};
