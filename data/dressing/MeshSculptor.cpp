/*
 * Add transforms a piece's vertices straight into the shared mesh but collects its triangles in
 * one list per sub-mesh, and Finish hands those lists to the mesh and updates its bounds. Until
 * Finish has run, the mesh has vertices but none of the collected triangles.
 */
#include "data/dressing/MeshSculptor.h"

#include <array>
#include <cmath>
#include <map>
#include <stdexcept>

namespace {

// Places and directions on a fine grid, so a seam's two ends that differ by rounding meet.
std::array<long long, 6> WeldKey(engine::Vector3 p, engine::Vector3 n) {
  // The grid step is 0.00001: 0.5 and 0.500001 both round to 50000 and so count as the same value.
  auto q = [](float v) { return static_cast<long long>(std::llround(v * 1e5f)); };
  return {q(p.x), q(p.y), q(p.z), q(n.x), q(n.y), q(n.z)};
}

}  // namespace

MeshSculptor::MeshSculptor(std::string name, int subMeshCount, bool weld)
    : mesh_(std::make_shared<engine::Mesh>(std::move(name))),
      triangles_(static_cast<std::size_t>(subMeshCount)),
      weld_(weld) {}

int MeshSculptor::AddSubMesh() {
  triangles_.emplace_back();
  return static_cast<int>(triangles_.size()) - 1;
}

MeshSculptor& MeshSculptor::Add(int subMesh, const engine::Mesh& piece, engine::Vector3 scale, engine::Vector3 offset,
                                engine::Quaternion rotation, const Keep& keep) {
  // A zero scale would also divide by zero where the normals are worked out below.
  if (scale.x <= 0.0f || scale.y <= 0.0f || scale.z <= 0.0f) throw std::invalid_argument("piece scale must be positive");
  const bool hasNormals = piece.normals.size() == piece.vertices.size();
  std::vector<int> index(piece.vertices.size());
  // The map lives for one call, so vertices are never welded across pieces, even where two pieces
  // touch.
  std::map<std::array<long long, 6>, int> welded;
  for (std::size_t i = 0; i < piece.vertices.size(); ++i) {
    engine::Vector3 p = rotation * engine::Vector3::Scale(piece.vertices[i], scale) + offset;
    // Normals follow the inverse scale, so squashed spheres still shade as their surface faces.
    engine::Vector3 n = hasNormals ? piece.normals[i] : engine::Vector3::up();
    // For example, scale (1, 0.5, 1) turns the normal (0.6, 0.8, 0) into (0.6, 1.6, 0), about
    // (0.35, 0.94, 0) once normalized.
    n = rotation * engine::Vector3{n.x / scale.x, n.y / scale.y, n.z / scale.z}.Normalized();
    const int next = static_cast<int>(mesh_->vertices.size());
    // An index other than next means an earlier corner had the same key, and that vertex is used
    // again. Without welding the index is always next, so every corner is stored.
    index[i] = weld_ ? welded.try_emplace(WeldKey(p, n), next).first->second : next;
    if (index[i] != next) continue;
    mesh_->vertices.push_back(p);
    mesh_->normals.push_back(n);
  }
  std::vector<int>& into = triangles_.at(static_cast<std::size_t>(subMesh));
  const std::vector<int> source = piece.triangles();
  for (std::size_t t = 0; t + 2 < source.size(); t += 3) {
    int a = index[static_cast<std::size_t>(source[t])], b = index[static_cast<std::size_t>(source[t + 1])],
        c = index[static_cast<std::size_t>(source[t + 2])];
    const auto& v = mesh_->vertices;
    // Only the triangle is dropped; its vertices stay in the mesh, so the indices already given
    // out remain valid.
    if (keep && !keep((v[static_cast<std::size_t>(a)] + v[static_cast<std::size_t>(b)] + v[static_cast<std::size_t>(c)]) / 3.0f)) continue;
    into.insert(into.end(), {a, b, c});
  }
  return *this;
}

std::shared_ptr<engine::Mesh> MeshSculptor::Finish() {
  mesh_->SetSubMeshCount(static_cast<int>(triangles_.size()));
  for (std::size_t i = 0; i < triangles_.size(); ++i) mesh_->SetTriangles(triangles_[i], static_cast<int>(i));
  mesh_->RecalculateBounds();
  // This is the sculptor's own mesh and not a copy, so a later Add would still append vertices to
  // it.
  return mesh_;
}
