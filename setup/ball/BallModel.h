#pragma once
#include <memory>

#include "data/catalogue/MaterialData.h"
#include "engine/render/Mesh.h"

// The ball's model for the ball preview: a sphere of diameter 1 painted in the catalogue
// material's main colour with the seams in its trim colour.
namespace ball_model {
std::shared_ptr<engine::Mesh> Make(const MaterialData& material);
}  // namespace ball_model
