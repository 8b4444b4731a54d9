/*
 * Builds a bat object from one catalogue row: data, mesh, renderer and collider. BatMesh makes the
 * shape once per length and keeps it, while Materials makes new materials on each call. Mesh part
 * 0 is the blade and part 1 the handle, and Materials returns its list in that same order.
 */
#include "data/catalogue/BatModel.h"

#include <map>

#include "data/catalogue/BatData.h"
#include "data/dressing/MeshSculptor.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"

namespace {

// One mesh per bat length, shared by every copy of the bats of that length.
std::shared_ptr<engine::Mesh> BatMesh(float length) {
  // Keyed by the exact float and kept until the program ends, so two lengths that differ slightly
  // get separate meshes.
  static std::map<float, std::shared_ptr<engine::Mesh>> made;
  auto& mesh = made[length];
  if (mesh) return mesh;
  static const auto ball = engine::MeshPrimitives::Sphere(1.0f, 20, 12);
  static const auto handle = engine::MeshPrimitives::Capsule(1.0f, 4.0f, 12);
  // For length 1 the grip is 0.34 and the blade 0.66, which centres the blade at y 0.67 and the
  // handle at 0.19.
  const float grip = length * 0.34f, blade = length - grip;
  MeshSculptor s("Bat", 2);
  s.Add(0, *ball, {blade * 0.45f, blade * 0.5f, 0.03f}, {0, grip + blade * 0.5f, 0});
  s.Add(1, *handle, {0.05f, grip * 0.25f, 0.04f}, {0, grip * 0.5f + 0.02f, 0});
  mesh = s.Finish();
  return mesh;
}

}  // namespace

std::vector<std::shared_ptr<engine::Material>> BatModel::Materials(const MaterialData& material) {
  return {std::make_shared<engine::Material>(material.name, material.color),
          std::make_shared<engine::Material>(material.name + "/Grip", material.subColor)};
}

void BatModel::Build(engine::GameObject& object, const BatData& row) {
  object.AddComponent<BatData>(row);
  object.AddComponent<engine::MeshFilter>(BatMesh(row.length));
  object.AddComponent<engine::MeshRenderer>()->SetSharedMaterials(Materials(row.GetMaterial(0)));
  auto* collider = object.AddComponent<engine::CapsuleCollider>();
  collider->SetRadius(kColliderRadius);
  collider->SetHeight(row.length);
  // The centre sits at half the length because the bat starts at the origin instead of being
  // centred on it.
  collider->SetCenter({0, row.length * 0.5f, 0});
}
