#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

namespace engine {

// Holds the mesh a MeshRenderer on the same object draws. Meshes are shared between filters.
class MeshFilter : public Component {
 public:
  MeshFilter() = default;
  explicit MeshFilter(std::shared_ptr<Mesh> mesh) : mesh_(std::move(mesh)) {}

  const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
  void SetSharedMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }

 private:
  std::shared_ptr<Mesh> mesh_;
};

}  // namespace engine
