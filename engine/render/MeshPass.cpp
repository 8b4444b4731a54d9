#include "engine/render/MeshPass.h"

#include <algorithm>
#include <cmath>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "engine/core/GameObject.h"
#include "engine/core/ThreadPool.h"
#include "engine/render/Image.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Rasterizer.h"

namespace engine {
namespace {

// Object space straight to camera space as an affine map: p' = origin + x·ax + y·ay + z·az,
// so each vertex costs a few multiply-adds instead of a matrix walk and a quaternion turn.
struct Affine {
  Vector3 origin, ax, ay, az;
  // Normals transform by the inverse transpose, which is the cofactor matrix up to scale.
  Vector3 nx, ny, nz;

  Affine(const Transform& t, const CameraView& view) {
    Vector3 worldOrigin = t.TransformPoint(Vector3::zero());
    origin = view.ToCameraSpace(worldOrigin);
    ax = view.ToCameraSpace(t.TransformPoint(Vector3::right())) - origin;
    ay = view.ToCameraSpace(t.TransformPoint(Vector3::up())) - origin;
    az = view.ToCameraSpace(t.TransformPoint(Vector3::forward())) - origin;
    nx = Vector3::Cross(ay, az);
    ny = Vector3::Cross(az, ax);
    nz = Vector3::Cross(ax, ay);
  }
  Vector3 Point(Vector3 p) const { return origin + ax * p.x + ay * p.y + az * p.z; }
  Vector3 Normal(Vector3 n) const { return (nx * n.x + ny * n.y + nz * n.z).Normalized(); }
  bool Mirrors() const { return Vector3::Dot(ax, nx) < 0.0f; }
#ifdef __SSE2__
  // Point and Normal for four vectors, one a lane, by the same float operations in the same order.
  struct Four {
    __m128 x, y, z;
  };
  static Four Gather(const std::vector<Vector3>& from, const std::size_t* i) {
    const Vector3 &a = from[i[0]], &b = from[i[1]], &c = from[i[2]], &d = from[i[3]];
    return {_mm_setr_ps(a.x, b.x, c.x, d.x), _mm_setr_ps(a.y, b.y, c.y, d.y), _mm_setr_ps(a.z, b.z, c.z, d.z)};
  }
  static __m128 Sum(Vector3 base, Vector3 x, Vector3 y, Vector3 z, const Four& p, float Vector3::*axis) {
    const __m128 s = _mm_add_ps(_mm_set1_ps(base.*axis), _mm_mul_ps(_mm_set1_ps(x.*axis), p.x));
    return _mm_add_ps(_mm_add_ps(s, _mm_mul_ps(_mm_set1_ps(y.*axis), p.y)), _mm_mul_ps(_mm_set1_ps(z.*axis), p.z));
  }
  Four PointFour(const Four& p) const {
    return {Sum(origin, ax, ay, az, p, &Vector3::x), Sum(origin, ax, ay, az, p, &Vector3::y),
            Sum(origin, ax, ay, az, p, &Vector3::z)};
  }
  Four NormalFour(const Four& n) const {
    auto turned = [&](float Vector3::*axis) {
      return _mm_add_ps(_mm_add_ps(_mm_mul_ps(_mm_set1_ps(nx.*axis), n.x), _mm_mul_ps(_mm_set1_ps(ny.*axis), n.y)),
                        _mm_mul_ps(_mm_set1_ps(nz.*axis), n.z));
    };
    const __m128 x = turned(&Vector3::x), y = turned(&Vector3::y), z = turned(&Vector3::z);
    const __m128 m = _mm_sqrt_ps(_mm_add_ps(_mm_add_ps(_mm_mul_ps(x, x), _mm_mul_ps(y, y)), _mm_mul_ps(z, z)));
    const __m128 usable = _mm_cmpgt_ps(m, _mm_set1_ps(1e-5f));
    return {_mm_and_ps(usable, _mm_div_ps(x, m)), _mm_and_ps(usable, _mm_div_ps(y, m)), _mm_and_ps(usable, _mm_div_ps(z, m))};
  }
#endif
};

float Outline(const Material& material) {
  return material.HasProperty("_Outline") ? material.GetFloat("_Outline") : 0.0f;
}

float WidestOutline(const MeshRenderer& renderer) {
  float widest = 0.0f;
  for (const auto& material : renderer.sharedMaterials()) {
    if (material) widest = std::max(widest, Outline(*material));
  }
  return widest;
}

// Whether every pixel a mesh can draw lies inside one of `hidden`, where no depth-tested pixel
// passes: its bounds in camera space, pushed out by its widest outline (the hull moves each
// corner that far), lie inside the view, so no triangle is clipped, and project inside a box with
// a pixel to spare for rounding. Corners that are not numbers fail every test.
bool UnderHiddenBox(const Mesh& mesh, const Affine& toView, float outline, const Rasterizer& rasterizer,
                    const std::vector<DepthBox>& hidden) {
  const Vector3 lo = mesh.bounds().min(), hi = mesh.bounds().max();
  Vector3 near = toView.Point(lo), far = near;
  for (int i = 1; i < 8; ++i) {
    const Vector3 p = toView.Point({i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z});
    near = {std::min(near.x, p.x), std::min(near.y, p.y), std::min(near.z, p.z)};
    far = {std::max(far.x, p.x), std::max(far.y, p.y), std::max(far.z, p.z)};
  }
  near = near - Vector3::one() * outline;
  far = far + Vector3::one() * outline;
  float x0 = 0.0f, y0 = 0.0f, x1 = 0.0f, y1 = 0.0f;
  for (int i = 0; i < 8; ++i) {
    const Vector3 p{i & 1 ? far.x : near.x, i & 2 ? far.y : near.y, i & 4 ? far.z : near.z};
    if (!rasterizer.InsideView(p)) return false;
    ViewVertex corner;
    corner.position = p;
    const RasterVertex v = rasterizer.Project(corner);
    x0 = i == 0 ? v.x : std::min(x0, v.x);
    x1 = i == 0 ? v.x : std::max(x1, v.x);
    y0 = i == 0 ? v.y : std::min(y0, v.y);
    y1 = i == 0 ? v.y : std::max(y1, v.y);
  }
  return std::any_of(hidden.begin(), hidden.end(), [&](const DepthBox& box) {
    return x0 >= static_cast<float>(box.x0 + 1) && x1 <= static_cast<float>(box.x1 - 1) &&
           y0 >= static_cast<float>(box.y0 + 1) && y1 <= static_cast<float>(box.y1 - 1);
  });
}

// Turns a sub-mesh's vertices into its corners: each in camera space, lit, and projected where it
// is in view, for the surface and, with an outline, for the hull pushed out around it.
struct VertexStage {
  const Mesh& mesh;
  const Affine& toView;
  const Rasterizer& rasterizer;
  bool shade, hasColors, hasUv;
  Color tint;
  Vector3 light;
  float ambient, texW, texH, outline;
  Color outlineColor;
  const std::vector<Vector3>* hullNormals;
  std::vector<ViewVertex>& surface;
  std::vector<ViewVertex>& hull;
  std::vector<RasterVertex>& projected;
  std::vector<RasterVertex>& projectedHull;
  std::vector<char>& inView;
  std::vector<char>& inViewHull;

  void Project(const ViewVertex& v, RasterVertex& p, char& in) const {
    in = rasterizer.InsideView(v.position);
    if (in) p = rasterizer.Project(v);
  }
  Color Lit(std::size_t i, float k) const {
    const Color c = hasColors ? tint * mesh.colors[i] : tint;
    return shade ? Color{c.r * k, c.g * k, c.b * k, c.a} : c;
  }
  ViewVertex Surface(std::size_t i, Vector3 position, float k) const {
    const Vector2 uv = hasUv ? mesh.uv[i] : Vector2::zero();
    return {position, uv.x * texW, (1.0f - uv.y) * texH, Lit(i, k)};
  }

  void One(std::size_t i) const {
    Vector3 position = toView.Point(mesh.vertices[i]);
    // Only the light reads the surface normal: the hull is pushed along its own normals.
    Vector3 normal = shade ? toView.Normal(mesh.normals[i]) : Vector3::zero();
    const float k = shade ? ambient + (1.0f - ambient) * std::max(0.0f, -Vector3::Dot(normal, light)) : 1.0f;
    surface[i] = Surface(i, position, k);
    Project(surface[i], projected[i], inView[i]);
    if (outline > 0.0f) {
      Vector3 push = hullNormals ? toView.Normal((*hullNormals)[i]) : normal;
      hull[i] = {position + push * outline, 0, 0, outlineColor};
      Project(hull[i], projectedHull[i], inViewHull[i]);
    }
  }

#ifdef __SSE2__
  // Four vertices as One works each, lane by lane.
  void Four(const std::size_t* i) const {
    const Affine::Four position = toView.PointFour(Affine::Gather(mesh.vertices, i));
    const __m128 zero = _mm_setzero_ps();
    Affine::Four normal{zero, zero, zero};
    alignas(16) float k[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    if (shade) {
      normal = toView.NormalFour(Affine::Gather(mesh.normals, i));
      const __m128 dot = _mm_add_ps(_mm_add_ps(_mm_mul_ps(normal.x, _mm_set1_ps(light.x)),
                                               _mm_mul_ps(normal.y, _mm_set1_ps(light.y))),
                                    _mm_mul_ps(normal.z, _mm_set1_ps(light.z)));
      const __m128 facing = _mm_max_ps(_mm_xor_ps(dot, _mm_set1_ps(-0.0f)), zero);
      _mm_store_ps(k, _mm_add_ps(_mm_set1_ps(ambient), _mm_mul_ps(_mm_set1_ps(1.0f - ambient), facing)));
    }
    alignas(16) float x[4], y[4], z[4];
    Store(position, x, y, z);
    const Rasterizer::ProjectedFour screen = rasterizer.ProjectFour(position.x, position.y, position.z);
    for (int l = 0; l < 4; ++l) surface[i[l]] = Surface(i[l], {x[l], y[l], z[l]}, k[l]);
    Keep(screen, i, surface, projected, inView);
    if (outline > 0.0f) {
      const Affine::Four push = hullNormals ? toView.NormalFour(Affine::Gather(*hullNormals, i)) : normal;
      const __m128 o = _mm_set1_ps(outline);
      const Affine::Four pushed{_mm_add_ps(position.x, _mm_mul_ps(push.x, o)),
                                _mm_add_ps(position.y, _mm_mul_ps(push.y, o)),
                                _mm_add_ps(position.z, _mm_mul_ps(push.z, o))};
      Store(pushed, x, y, z);
      for (int l = 0; l < 4; ++l) hull[i[l]] = {{x[l], y[l], z[l]}, 0, 0, outlineColor};
      Keep(rasterizer.ProjectFour(pushed.x, pushed.y, pushed.z), i, hull, projectedHull, inViewHull);
    }
  }
  static void Store(const Affine::Four& p, float* x, float* y, float* z) {
    _mm_store_ps(x, p.x);
    _mm_store_ps(y, p.y);
    _mm_store_ps(z, p.z);
  }
  // Writes each lane's projection as Project would, where the lane is in view.
  static void Keep(const Rasterizer::ProjectedFour& s, const std::size_t* i, const std::vector<ViewVertex>& from,
                   std::vector<RasterVertex>& to, std::vector<char>& in) {
    alignas(16) float x[4], y[4], invW[4], depth[4];
    alignas(16) int32_t fx[4], fy[4];
    _mm_store_ps(x, s.x);
    _mm_store_ps(y, s.y);
    _mm_store_ps(invW, s.invW);
    _mm_store_ps(depth, s.depth);
    _mm_store_si128(reinterpret_cast<__m128i*>(fx), s.fx);
    _mm_store_si128(reinterpret_cast<__m128i*>(fy), s.fy);
    const int mask = _mm_movemask_ps(s.in);
    for (int l = 0; l < 4; ++l) {
      const bool inside = (mask >> l) & 1;
      in[i[l]] = inside;
      if (!inside) continue;
      const ViewVertex& v = from[i[l]];
      to[i[l]] = {x[l], y[l], fx[l], fy[l], invW[l], depth[l], v.u, v.v, v.color};
    }
  }
#endif
};

// A sub-mesh's corners, each worked out once: in camera space, projected (where in view) and
// whether in view.
struct Corners {
  const std::vector<ViewVertex>& view;
  const std::vector<RasterVertex>& screen;
  const std::vector<char>& in;
};

// Records a sub-mesh's triangles, wound the other way when the transform mirrors them. With
// `kChecked`, a triangle naming a vertex that does not exist is skipped; without, every index
// is known to name one.
template <bool kMirrored, bool kChecked>
void RecordTriangles(const Rasterizer& rasterizer, const std::vector<int>& tris, const Corners& corners,
                     const RasterState& state, RasterSegment& out) {
  const std::size_t n = corners.view.size();
  for (std::size_t t = 0; t + 2 < tris.size(); t += 3) {
    if constexpr (kChecked) {
      if (tris[t] < 0 || tris[t + 1] < 0 || tris[t + 2] < 0) continue;
    }
    const auto a = static_cast<std::size_t>(tris[t]);
    const auto b = static_cast<std::size_t>(tris[t + (kMirrored ? 2 : 1)]);
    const auto c = static_cast<std::size_t>(tris[t + (kMirrored ? 1 : 2)]);
    if constexpr (kChecked) {
      if (a >= n || b >= n || c >= n) continue;
    }
    if (corners.in[a] && corners.in[b] && corners.in[c]) {
      rasterizer.RecordProjected(corners.screen[a], corners.screen[b], corners.screen[c], state, out);
    } else {
      rasterizer.RecordViewTriangle(corners.view[a], corners.view[b], corners.view[c], state, out);
    }
  }
}

}  // namespace

struct MeshPass::Item {
  const MeshRenderer* renderer;
  const Mesh* mesh;
  int subMesh;
  const Material* material;
  float depth;
  Affine toView;
};

void MeshPass::Draw(const std::vector<MeshRenderer*>& renderers, const std::vector<DepthBox>& hidden) {
  const CameraView& view = rasterizer_.view();
  static const Material fallback;
  std::vector<Item> items;
  for (MeshRenderer* r : renderers) {
    const Mesh* mesh = r->mesh();
    if (!mesh || mesh->vertices.empty()) continue;
    const auto& materials = r->sharedMaterials();
    float depth = view.ToCameraSpace(r->bounds().center).z;
    const Affine toView(r->transform(), view);
    if (!hidden.empty() && UnderHiddenBox(*mesh, toView, WidestOutline(*r), rasterizer_, hidden)) continue;
    for (int s = 0; s < mesh->subMeshCount(); ++s) {
      const Material* m = &fallback;
      if (!materials.empty()) {
        const auto& chosen = materials[std::min<std::size_t>(static_cast<std::size_t>(s), materials.size() - 1)];
        if (chosen) m = chosen.get();
      }
      items.push_back({r, mesh, s, m, depth, toView});
    }
  }
  std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
    if (a.material->renderQueue() != b.material->renderQueue()) return a.material->renderQueue() < b.material->renderQueue();
    // Opaque near to far saves shading hidden pixels; transparent far to near blends right.
    return a.material->transparent() ? a.depth > b.depth : a.depth < b.depth;
  });
  // What the items share (meshes' cached lists) is filled in now, so the recording threads only
  // read it.
  for (const Item& item : items) {
    item.mesh->UsedVertices(item.subMesh);
    if (Outline(*item.material) > 0.0f) item.mesh->OutlineNormals();
  }
  if (segments_.size() < items.size()) segments_.resize(items.size());
  pool_.Run(static_cast<int>(items.size()), [&](int i) {
    RasterSegment& segment = segments_[static_cast<std::size_t>(i)];
    rasterizer_.BeginSegment(segment);
    Record(items[static_cast<std::size_t>(i)], segment);
  });
  rasterizer_.FillSegments(segments_, items.size());
}

void MeshPass::Record(const Item& item, RasterSegment& out) const {
  const Mesh& mesh = *item.mesh;
  const Material& mat = *item.material;
  const CameraView& view = rasterizer_.view();
  const std::vector<int>& tris = mesh.GetTriangles(item.subMesh);
  if (tris.empty()) return;
  const Affine& toView = item.toView;
  const std::size_t n = mesh.vertices.size();
  bool hasNormals = mesh.normals.size() == n, hasUv = mesh.uv.size() == n, hasColors = mesh.colors.size() == n;

  const Image* texture = mat.mainTexture() && !mat.mainTexture()->empty() ? mat.mainTexture().get() : nullptr;
  float texW = texture ? static_cast<float>(texture->width) : 1.0f;
  float texH = texture ? static_cast<float>(texture->height) : 1.0f;
  Color tint = mat.color();
  float outline = Outline(mat);
  Color outlineColor = outline > 0.0f ? mat.GetColor("_OutlineColor") : Color::black();
  // The light turned into camera space, where the normals are.
  Vector3 light = view.rotation.Inverse() * lightDirection_;
  bool shade = mat.lit() && hasNormals;

  const std::vector<Vector3>* hullNormals = outline > 0.0f && hasNormals ? &mesh.OutlineNormals() : nullptr;
  // Each corner is lit and projected once, in the same pass as its transform; triangles with
  // every corner in view skip the clipper.
  thread_local std::vector<ViewVertex> surface, hull;
  thread_local std::vector<RasterVertex> projected, projectedHull;
  thread_local std::vector<char> inView, inViewHull;
  surface.resize(n);
  projected.resize(n);
  inView.resize(n);
  const std::size_t hullSize = outline > 0.0f ? n : 0;
  hull.resize(hullSize);
  projectedHull.resize(hullSize);
  inViewHull.resize(hullSize);
  const VertexStage stage{mesh,    toView,  rasterizer_, shade,         hasColors, hasUv,      tint,
                          light,   ambient_, texW,       texH,          outline,   outlineColor, hullNormals,
                          surface, hull,    projected,   projectedHull, inView,    inViewHull};
  const std::vector<int>& used = mesh.UsedVertices(item.subMesh);
  std::size_t u = 0;
#ifdef __SSE2__
  for (; u + 4 <= used.size() && static_cast<std::size_t>(used[u + 3]) < n; u += 4) {
    const std::size_t four[4] = {static_cast<std::size_t>(used[u]), static_cast<std::size_t>(used[u + 1]),
                                 static_cast<std::size_t>(used[u + 2]), static_cast<std::size_t>(used[u + 3])};
    stage.Four(four);
  }
#endif
  for (; u < used.size() && static_cast<std::size_t>(used[u]) < n; ++u) stage.One(static_cast<std::size_t>(used[u]));

  bool mirrored = toView.Mirrors();
  RasterState state;
  state.texture = texture;
  state.blend = mat.transparent();
  state.depthWrite = !mat.transparent();
  state.alphaCutoff = mat.HasProperty(Material::kCutoffProperty) ? mat.GetFloat(Material::kCutoffProperty) : -1.0f;
  const bool inRange = mesh.TrianglesInRange(item.subMesh);
  auto drawAll = [&](const Corners& corners, const RasterState& s) {
    if (mirrored) {
      if (inRange) RecordTriangles<true, false>(rasterizer_, tris, corners, s, out);
      else RecordTriangles<true, true>(rasterizer_, tris, corners, s, out);
    } else {
      if (inRange) RecordTriangles<false, false>(rasterizer_, tris, corners, s, out);
      else RecordTriangles<false, true>(rasterizer_, tris, corners, s, out);
    }
  };
  RasterState hullState = state;
  hullState.texture = nullptr;
  hullState.alphaCutoff = -1.0f;
  hullState.cull = CullMode::Front;
  state.cull = CullMode::Back;
  // An opaque surface goes first: the depth test then turns down the hull's pixels behind it and
  // only the rim around it is written. A blended one, which writes no depth, lies over its hull.
  const bool hullFirst = outline > 0.0f && !state.depthWrite;
  if (hullFirst) drawAll({hull, projectedHull, inViewHull}, hullState);
  drawAll({surface, projected, inView}, state);
  if (outline > 0.0f && !hullFirst) drawAll({hull, projectedHull, inViewHull}, hullState);
}

}  // namespace engine
