/*
 * Builds box, sphere, capsule, cylinder, plane and quad meshes with positions, normals and texture
 * coordinates. Each factory creates a builder, adds point grids directly or by revolving a
 * profile, and ends by moving the collected indices into the mesh. Grids do not share vertices, so
 * faces meeting at an edge can keep different normals. Point callbacks must give outward normals,
 * because triangle winding is taken from them.
 */
#include "engine/render/MeshPrimitives.h"

#include <cmath>
#include <functional>

namespace engine {
namespace {

struct LatticePoint {
  Vector3 position;
  Vector3 normal;
  Vector2 uv;
};

// Builds meshes from grids of points, winding every triangle to face its vertices' normals.
class MeshBuilder {
 public:
  explicit MeshBuilder(std::string name) : mesh_(std::make_shared<Mesh>(std::move(name))) {}

  int Add(const LatticePoint& p) {
    mesh_->vertices.push_back(p.position);
    mesh_->normals.push_back(p.normal);
    mesh_->uv.push_back(p.uv);
    return static_cast<int>(mesh_->vertices.size()) - 1;
  }

  void Triangle(int a, int b, int c) {
    const auto& v = mesh_->vertices;
    const auto& n = mesh_->normals;
    // The cross product's length is twice the triangle's area, so the test below drops areas under
    // 5e-7 whatever the mesh's size.
    Vector3 face = Vector3::Cross(v[b] - v[a], v[c] - v[a]);
    if (face.SqrMagnitude() < 1e-12f) return;  // collapsed at a pole
    // Swapping b and c turns the face round. In a one-unit plane, (-0.5, 0, -0.5), (0.5, 0, -0.5)
    // and (0.5, 0, 0.5) give the face (0, -1, 0); its dot with the summed normals (0, 3, 0) is -3,
    // so they are swapped.
    if (Vector3::Dot(face, n[a] + n[b] + n[c]) < 0.0f) std::swap(b, c);
    triangles_.insert(triangles_.end(), {a, b, c});
  }

  // A grid of (rows + 1) × (cols + 1) points from `at(i, j)`, joined into quads.
  void Lattice(int rows, int cols, const std::function<LatticePoint(int, int)>& at) {
    // Offsets the indices past vertices already added, so one mesh can hold several grids.
    int base = static_cast<int>(mesh_->vertices.size());
    for (int i = 0; i <= rows; ++i) {
      for (int j = 0; j <= cols; ++j) Add(at(i, j));
    }
    auto index = [&](int i, int j) { return base + i * (cols + 1) + j; };
    for (int i = 0; i < rows; ++i) {
      for (int j = 0; j < cols; ++j) {
        Triangle(index(i, j), index(i, j + 1), index(i + 1, j + 1));
        Triangle(index(i, j), index(i + 1, j + 1), index(i + 1, j));
      }
    }
  }

  // A flat disc at height y facing `up` (+1) or down (-1).
  void Disc(float radius, float y, float facing, int segments) {
    int centre = Add({{0, y, 0}, {0, facing, 0}, {0.5f, 0.5f}});
    int first = static_cast<int>(mesh_->vertices.size());
    // The rim's first point is repeated at the end, so first + j + 1 needs no wrap-around.
    for (int j = 0; j <= segments; ++j) {
      float a = 2.0f * Mathf::PI * j / segments;
      Add({{radius * std::cos(a), y, radius * std::sin(a)},
           {0, facing, 0},
           {0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)}});
    }
    for (int j = 0; j < segments; ++j) Triangle(centre, first + j, first + j + 1);
  }

  // Call once, after the last shape: the index list is moved out of the builder.
  std::shared_ptr<Mesh> Finish() {
    mesh_->SetTriangles(std::move(triangles_));
    return mesh_;
  }

 private:
  std::shared_ptr<Mesh> mesh_;
  std::vector<int> triangles_;
};

// A surface of revolution about y: `profile(t)` gives (radius, y) and the outward normal's
// (horizontal, vertical) parts for t in [0, 1] from bottom to top.
void Revolve(MeshBuilder& b, int rings, int segments, const std::function<void(float, Vector2&, Vector2&)>& profile) {
  // The last column lies on the first but has u = 1, so the texture does not run backwards across
  // the seam. Where the radius is zero a whole row meets in one point, and Triangle drops the
  // collapsed halves.
  b.Lattice(rings, segments, [&](int i, int j) {
    Vector2 shape, normal;
    float t = static_cast<float>(i) / rings;
    profile(t, shape, normal);
    float a = 2.0f * Mathf::PI * j / segments;
    float c = std::cos(a), s = std::sin(a);
    return LatticePoint{{shape.x * c, shape.y, shape.x * s},
                        Vector3(normal.x * c, normal.y, normal.x * s).Normalized(),
                        {static_cast<float>(j) / segments, t}};
  });
}

}  // namespace

std::shared_ptr<Mesh> MeshPrimitives::Box(Vector3 size) {
  MeshBuilder b("Box");
  Vector3 h = size * 0.5f;
  const Vector3 axes[3] = {Vector3::right(), Vector3::up(), Vector3::forward()};
  for (int axis = 0; axis < 3; ++axis) {
    Vector3 n = axes[axis], u = axes[(axis + 1) % 3], v = axes[(axis + 2) % 3];
    for (float sign : {1.0f, -1.0f}) {
      b.Lattice(1, 1, [&](int i, int j) {
        // Maps i and j from 0 and 1 to -1 and 1. For size (2, 4, 6), the +x face at i = 0, j = 1
        // gives local (1, 1, -1), scaled to (1, 2, -3).
        Vector3 local = n * sign + u * (j * 2.0f - 1.0f) + v * (i * 2.0f - 1.0f);
        return LatticePoint{Vector3::Scale(local, h), n * sign, {static_cast<float>(j), static_cast<float>(i)}};
      });
    }
  }
  return b.Finish();
}

std::shared_ptr<Mesh> MeshPrimitives::Sphere(float radius, int segments, int rings) {
  MeshBuilder b("Sphere");
  // A single ring would leave just the two poles, and two segments a flat shape.
  Revolve(b, std::max(2, rings), std::max(3, segments), [&](float t, Vector2& shape, Vector2& normal) {
    float phi = Mathf::PI * (t - 0.5f);
    normal = {std::cos(phi), std::sin(phi)};
    shape = normal * radius;
  });
  return b.Finish();
}

std::shared_ptr<Mesh> MeshPrimitives::Capsule(float radius, float height, int segments) {
  MeshBuilder b("Capsule");
  // Half the straight side's length: radius 0.5 and height 2 give 0.5. A height below the diameter
  // clamps to 0, leaving a sphere.
  float half = std::max(0.0f, height * 0.5f - radius);
  int cap = std::max(2, segments / 4);
  segments = std::max(3, segments);
  // Bottom hemisphere, then the top one: the lattice rows between them form the straight side.
  Revolve(b, cap, segments, [&](float t, Vector2& shape, Vector2& normal) {
    float phi = Mathf::PI * 0.5f * (t - 1.0f);
    normal = {std::cos(phi), std::sin(phi)};
    shape = normal * radius + Vector2(0, -half);
  });
  // The side is a grid of its own whose end rows repeat the hemispheres' rims with the same
  // horizontal normals, so shading stays smooth. At zero length its triangles collapse and are
  // dropped.
  Revolve(b, 1, segments, [&](float t, Vector2& shape, Vector2& normal) {
    normal = {1, 0};
    shape = {radius, -half + 2.0f * half * t};
  });
  Revolve(b, cap, segments, [&](float t, Vector2& shape, Vector2& normal) {
    float phi = Mathf::PI * 0.5f * t;
    normal = {std::cos(phi), std::sin(phi)};
    shape = normal * radius + Vector2(0, half);
  });
  return b.Finish();
}

std::shared_ptr<Mesh> MeshPrimitives::Cylinder(float radius, float height, int segments) {
  MeshBuilder b("Cylinder");
  segments = std::max(3, segments);
  float half = height * 0.5f;
  Revolve(b, 1, segments, [&](float t, Vector2& shape, Vector2& normal) {
    normal = {1, 0};
    shape = {radius, -half + height * t};
  });
  b.Disc(radius, half, 1.0f, segments);
  b.Disc(radius, -half, -1.0f, segments);
  return b.Finish();
}

std::shared_ptr<Mesh> MeshPrimitives::Plane(float size, int divisions) {
  MeshBuilder b("Plane");
  divisions = std::max(1, divisions);
  b.Lattice(divisions, divisions, [&](int i, int j) {
    float u = static_cast<float>(j) / divisions, v = static_cast<float>(i) / divisions;
    return LatticePoint{{(u - 0.5f) * size, 0, (v - 0.5f) * size}, Vector3::up(), {u, v}};
  });
  return b.Finish();
}

std::shared_ptr<Mesh> MeshPrimitives::Quad(float width, float height) {
  MeshBuilder b("Quad");
  // u grows with x and v with y, so the texture reads upright from the -z side.
  b.Lattice(1, 1, [&](int i, int j) {
    return LatticePoint{{(j - 0.5f) * width, (i - 0.5f) * height, 0}, Vector3::back(),
                        {static_cast<float>(j), static_cast<float>(i)}};
  });
  return b.Finish();
}

}  // namespace engine
