#pragma once
#include <memory>
#include <vector>

#include "data/catalogue/MaterialData.h"

namespace engine {
class GameObject;
class Material;
}  // namespace engine

class BatData;

// What a bat template's object is made of: a table-tennis style bat standing along +y (handle
// from the origin, blade above), drawn with the colour variant's material (blade in its
// colour, handle in its trim colour), and a capsule collider as long as the bat.
class BatModel {
 public:
  static constexpr float kColliderRadius = 0.12f;

  // Puts the row's data, mesh, renderer (colour 0) and collider on `object`.
  static void Build(engine::GameObject& object, const BatData& row);
  static std::vector<std::shared_ptr<engine::Material>> Materials(const MaterialData& material);
};
