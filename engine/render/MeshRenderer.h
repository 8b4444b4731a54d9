#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/render/Material.h"

namespace engine {

class Mesh;

// Draws the mesh of the object's MeshFilter, sub-mesh i with material i (the last material
// covers any sub-meshes beyond the list). Disabled renderers draw nothing.
class MeshRenderer : public Component {
 public:
  MeshRenderer() = default;
  explicit MeshRenderer(std::shared_ptr<Material> material);
  MeshRenderer(const MeshRenderer& other);
  ~MeshRenderer() override;

  const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
  void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
  std::shared_ptr<Material> sharedMaterial() const { return materials_.empty() ? nullptr : materials_[0]; }
  void SetSharedMaterial(std::shared_ptr<Material> material);
  // This renderer's own copy of the first material (made on first use), so changes to it touch
  // no other renderer.
  Material* material();
  // Own copies of every material.
  std::vector<Material*> materials();

  // The world-space box around the drawn mesh (empty at the object's position without a mesh).
  Bounds bounds() const;
  const Mesh* mesh() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  std::vector<std::shared_ptr<Material>> materials_;
  std::vector<bool> owned_;
};

}  // namespace engine
