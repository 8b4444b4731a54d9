/*
 * Manages a renderer's materials, its registration with the render system, and the mesh and bounds
 * it reports. The material list and the ownership flags run in parallel and must change together.
 * A set flag marks a slot holding this renderer's own instance; assigning a shared material clears
 * it, so the next request for an own copy instantiates again.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/RenderSystem.h"

namespace engine {

MeshRenderer::MeshRenderer(std::shared_ptr<Material> material) { SetSharedMaterial(std::move(material)); }

// A copied renderer shares its materials again until it asks for its own.
MeshRenderer::MeshRenderer(const MeshRenderer& other)
    : Component(other), materials_(other.materials_), owned_(other.materials_.size(), false) {}

MeshRenderer::~MeshRenderer() { RenderSystem::Unregister(*this); }

void MeshRenderer::OnEnable() { RenderSystem::Register(*this); }
void MeshRenderer::OnDisable() { RenderSystem::Unregister(*this); }

void MeshRenderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
  materials_ = std::move(materials);
  owned_.assign(materials_.size(), false);
}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
  if (materials_.empty()) {
    materials_.push_back(std::move(material));
    owned_.push_back(false);
  } else {
    materials_[0] = std::move(material);
    owned_[0] = false;
  }
}

Material* MeshRenderer::material() {
  // Guarantees that slot 0 exists before it is indexed below; a default material made here is
  // still instantiated, as its flag is clear.
  if (materials_.empty() || !materials_[0]) SetSharedMaterial(std::make_shared<Material>());
  if (!owned_[0]) {
    materials_[0] = materials_[0]->Instantiate();
    owned_[0] = true;
  }
  return materials_[0].get();
}

std::vector<Material*> MeshRenderer::materials() {
  std::vector<Material*> own;
  // Null slots get a default material, but an empty list stays empty, unlike in material().
  for (std::size_t i = 0; i < materials_.size(); ++i) {
    if (!materials_[i]) materials_[i] = std::make_shared<Material>();
    if (!owned_[i]) {
      materials_[i] = materials_[i]->Instantiate();
      owned_[i] = true;
    }
    own.push_back(materials_[i].get());
  }
  return own;
}

const Mesh* MeshRenderer::mesh() const {
  auto* filter = gameObject().GetComponent<MeshFilter>();
  return filter ? filter->sharedMesh().get() : nullptr;
}

Bounds MeshRenderer::bounds() const {
  const Transform& t = transform();
  const Mesh* m = mesh();
  if (!m || m->vertices.empty()) return Bounds(t.position(), Vector3::zero());
  Bounds local = m->bounds();
  Vector3 lo = local.min(), hi = local.max();
  // Starts at a real corner so the world origin is not drawn in. The bits of i pick the others: 5
  // takes hi.x, lo.y, hi.z.
  Bounds world(t.TransformPoint(lo), Vector3::zero());
  for (int i = 1; i < 8; ++i) {
    world.Encapsulate(t.TransformPoint({i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z}));
  }
  return world;
}

}  // namespace engine
