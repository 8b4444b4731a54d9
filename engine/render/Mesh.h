#pragma once
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Bounds.h"

namespace engine {

// Triangle geometry in object space. Triangles wind clockwise seen from their front. Each
// sub-mesh is drawn with the renderer's material of the same index. Normals, uvs and colours,
// when given, have one entry per vertex; otherwise normals come from RecalculateNormals and
// colours default to white. Triangles naming a vertex that does not exist are skipped.
class Mesh {
 public:
  explicit Mesh(std::string name = "Mesh") : name_(std::move(name)) {}

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  std::vector<Vector3> vertices;
  std::vector<Vector3> normals;
  std::vector<Vector2> uv;
  std::vector<Color> colors;

  int subMeshCount() const { return static_cast<int>(subMeshes_.size()); }
  void SetSubMeshCount(int count);
  void SetTriangles(std::vector<int> triangles, int subMesh = 0);
  const std::vector<int>& GetTriangles(int subMesh = 0) const;
  // Every sub-mesh's triangles, in order.
  std::vector<int> triangles() const;

  void RecalculateNormals();
  void RecalculateBounds();
  const Bounds& bounds() const { return bounds_; }
  void Clear();

  // Per vertex, the average normal of every vertex at the same position: the direction an
  // outline pushes the surface out along, so hard edges do not open gaps in it. Cached until
  // the triangles or normals are next set or recalculated.
  const std::vector<Vector3>& OutlineNormals() const;
  // The distinct vertex indices a sub-mesh's triangles name, ascending, so a sub-mesh of a large
  // shared mesh transforms only its own vertices. Cached until the triangles are next set.
  const std::vector<int>& UsedVertices(int subMesh = 0) const;
  // Whether every index a sub-mesh's triangles name is a vertex there is now, so a renderer can
  // take its triangles without checking each. Cached with UsedVertices.
  bool TrianglesInRange(int subMesh = 0) const;

 private:
  std::string name_;
  std::vector<std::vector<int>> subMeshes_{1};
  Bounds bounds_;
  mutable std::vector<Vector3> outlineNormals_;
  struct VertexUse {
    bool built = false;
    bool negativeIndex = false;
    std::vector<int> used;
  };
  const VertexUse& Use(int subMesh) const;
  mutable std::vector<VertexUse> vertexUse_;
};

}  // namespace engine
