/*
 * Keeps triangle lists by sub-mesh and derives normals, bounds, outline directions and vertex
 * usage from them and the public vertex arrays. Outline normals and vertex usage are worked out on
 * first request and kept; the methods that change their inputs clear them. Fill in the vertices
 * before calling SetTriangles, since it also recalculates the bounds.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace engine {

void Mesh::SetSubMeshCount(int count) {
  // One sub-mesh is the least there can be. Growing adds empty ones, shrinking drops the last ones
  // with their triangles.
  subMeshes_.resize(static_cast<std::size_t>(std::max(1, count)));
  vertexUse_.clear();
}

void Mesh::SetTriangles(std::vector<int> tris, int subMesh) {
  if (subMesh < 0) return;
  // Naming a sub-mesh past the end creates those in between: index 2 on a new mesh leaves 0 and 1
  // empty.
  if (subMesh >= subMeshCount()) SetSubMeshCount(subMesh + 1);
  tris.resize(tris.size() / 3 * 3);  // a trailing partial triangle is not a triangle
  subMeshes_[static_cast<std::size_t>(subMesh)] = std::move(tris);
  outlineNormals_.clear();
  vertexUse_.clear();
  RecalculateBounds();
}

const std::vector<int>& Mesh::GetTriangles(int subMesh) const {
  static const std::vector<int> none;
  return subMesh >= 0 && subMesh < subMeshCount() ? subMeshes_[static_cast<std::size_t>(subMesh)] : none;
}

// Callers check the index first. The result depends on triangle indices alone, so changing the
// vertices does not make it stale.
const Mesh::VertexUse& Mesh::Use(int subMesh) const {
  if (vertexUse_.size() != subMeshes_.size()) vertexUse_.assign(subMeshes_.size(), {});
  VertexUse& use = vertexUse_[static_cast<std::size_t>(subMesh)];
  if (!use.built) {
    for (int i : subMeshes_[static_cast<std::size_t>(subMesh)]) {
      // Negative indices are only flagged, so the used list can serve directly as positions in the
      // vertex array.
      if (i >= 0) use.used.push_back(i);
      else use.negativeIndex = true;
    }
    std::sort(use.used.begin(), use.used.end());
    // unique drops only neighbouring repeats, hence the sort: 2, 0, 1, 2, 1, 3 becomes 0, 1, 2, 3.
    use.used.erase(std::unique(use.used.begin(), use.used.end()), use.used.end());
    use.built = true;
  }
  return use;
}

const std::vector<int>& Mesh::UsedVertices(int subMesh) const {
  static const std::vector<int> none;
  return subMesh >= 0 && subMesh < subMeshCount() ? Use(subMesh).used : none;
}

bool Mesh::TrianglesInRange(int subMesh) const {
  // A sub-mesh that does not exist has no triangles, so none can be out of range.
  if (subMesh < 0 || subMesh >= subMeshCount()) return true;
  const VertexUse& use = Use(subMesh);
  // The list is ascending, so its last entry is the largest: with 4 vertices a last index of 3
  // passes and 4 fails. The vertex count is read on every call, so a shortened array is noticed.
  return !use.negativeIndex && (use.used.empty() || static_cast<std::size_t>(use.used.back()) < vertices.size());
}

std::vector<int> Mesh::triangles() const {
  std::vector<int> all;
  for (const auto& s : subMeshes_) all.insert(all.end(), s.begin(), s.end());
  return all;
}

void Mesh::RecalculateNormals() {
  // Starts from zero because each triangle adds its face normal to its three corners, and the sums
  // are normalized at the end.
  normals.assign(vertices.size(), Vector3::zero());
  const int n = static_cast<int>(vertices.size());
  for (const auto& tris : subMeshes_) {
    for (std::size_t i = 0; i + 2 < tris.size(); i += 3) {
      int a = tris[i], b = tris[i + 1], c = tris[i + 2];
      // SetTriangles accepts any index, so triangles naming a missing vertex are passed over here.
      if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) continue;
      // Area-weighted: the cross product's length is twice the triangle's area.
      Vector3 face = Vector3::Cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
      normals[a] += face;
      normals[b] += face;
      normals[c] += face;
    }
  }
  for (Vector3& normal : normals) normal = normal.Normalized();
  // Outline directions are built from these normals, so the old ones no longer hold.
  outlineNormals_.clear();
}

const std::vector<Vector3>& Mesh::OutlineNormals() const {
  if (outlineNormals_.size() == vertices.size() && normals.size() == vertices.size()) return outlineNormals_;
  outlineNormals_.assign(vertices.size(), Vector3::zero());
  // Without one normal per vertex there is nothing to average, and the directions stay zero.
  if (normals.size() != vertices.size()) return outlineNormals_;
  // Positions meet on a fine grid, so seams that differ by rounding still join.
  auto key = [](Vector3 p) {
    // Rounds to steps of 0.0001 units: 1.00001 and 1.00003 both become 10000 and so share a key.
    auto q = [](float v) { return static_cast<long long>(std::llround(v * 1e4f)); };
    return std::tuple{q(p.x), q(p.y), q(p.z)};
  };
  std::map<std::tuple<long long, long long, long long>, Vector3> sums;
  for (std::size_t i = 0; i < vertices.size(); ++i) sums[key(vertices[i])] += normals[i];
  // Vertices at one position get the same direction: three cube faces with normals along x, y and
  // z meet in about (0.577, 0.577, 0.577).
  for (std::size_t i = 0; i < vertices.size(); ++i) outlineNormals_[i] = sums[key(vertices[i])].Normalized();
  return outlineNormals_;
}

void Mesh::RecalculateBounds() {
  if (vertices.empty()) {
    bounds_ = Bounds();
    return;
  }
  // Starting from a real vertex rather than zero keeps the origin out of the box when the mesh
  // lies away from it. Vertices that no triangle uses still count.
  Vector3 lo = vertices[0], hi = vertices[0];
  for (const Vector3& v : vertices) {
    lo = {std::min(lo.x, v.x), std::min(lo.y, v.y), std::min(lo.z, v.z)};
    hi = {std::max(hi.x, v.x), std::max(hi.y, v.y), std::max(hi.z, v.z)};
  }
  bounds_.SetMinMax(lo, hi);
}

void Mesh::Clear() {
  vertices.clear();
  normals.clear();
  uv.clear();
  colors.clear();
  // One empty sub-mesh remains, as in a new mesh; the name is kept.
  subMeshes_.assign(1, {});
  bounds_ = Bounds();
  outlineNormals_.clear();
  vertexUse_.clear();
}

}  // namespace engine
