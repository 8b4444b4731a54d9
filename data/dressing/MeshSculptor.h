#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"

// Builds one mesh out of primitive pieces: each piece is scaled, turned and moved into place
// and lands in the sub-mesh its colour is painted through.
class MeshSculptor {
 public:
  // Keeps a piece's triangle when it answers true for the triangle's centre (in mesh space).
  using Keep = std::function<bool(engine::Vector3)>;

  // `weld`: corners of one piece that meet at the same place with the same normal (a ball's poles
  // and seam) become one vertex, so a drawing transforms each once.
  MeshSculptor(std::string name, int subMeshCount, bool weld = false);

  // One more sub-mesh at the end; gives its index.
  int AddSubMesh();

  // `scale` must be positive on every axis, so no piece is turned inside out.
  MeshSculptor& Add(int subMesh, const engine::Mesh& piece, engine::Vector3 scale, engine::Vector3 offset,
                    engine::Quaternion rotation = engine::Quaternion::identity(), const Keep& keep = {});
  std::shared_ptr<engine::Mesh> Finish();

 private:
  std::shared_ptr<engine::Mesh> mesh_;
  std::vector<std::vector<int>> triangles_;
  bool weld_;
};
