#include "engine/render/MeshPass.h"

#include <gtest/gtest.h>

#include <cstring>
#include <numeric>

#include "RenderTestScene.h"
#include "engine/core/ThreadPool.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Rasterizer.h"

namespace engine {
namespace {

using testing::RenderFixture;

// A cube seen from ten units away (about nine pixels a unit), the near plane halfway, on a
// 100 x 100 target whose middle (20..80 both ways) is hidden, as an opaque interface picture
// hides it.
struct HiddenCase {
  const char* name;
  Vector3 position;
  float size;
  float outline;
  bool leftOut;
};

class MeshPassHiddenTest : public ::testing::TestWithParam<HiddenCase> {
 protected:
  RenderFixture f{100, 100};
  Camera* camera = f.AddCamera("camera", {0, 0, -10}, false);
  ThreadPool pool{2};
  const DepthBox hidden{20, 20, 80, 80};

  void SetUp() override { camera->SetNearClipPlane(5); }

  MeshRenderer* Cube(const HiddenCase& c) {
    GameObject* o = GameObject::Create("cube");
    o->transform().SetPosition(c.position);
    o->transform().SetLocalEulerAngles({25, 35, 0});
    o->AddComponent<MeshFilter>(MeshPrimitives::Box({c.size, c.size, c.size}));
    auto material = std::make_shared<Material>("cube", Color(0.8f, 0.5f, 0.2f, 1.0f));
    material->SetFloat("_Outline", c.outline);
    material->SetColor("_OutlineColor", Color::blue());
    return o->AddComponent<MeshRenderer>(material);
  }

  // Draws the cube over the hidden middle, telling the pass of it or not; gives how many
  // triangles were recorded.
  std::size_t Draw(MeshRenderer* cube, bool tellHidden, Image& image) {
    std::vector<float> depth;
    Rasterizer rasterizer(image, depth);
    rasterizer.SetView(camera->view());
    rasterizer.ClearDepth();
    rasterizer.Hide(hidden);
    std::vector<RasterSegment> segments;
    MeshPass(rasterizer, Vector3(0.3f, -1, 0.5f).Normalized(), 0.4f, pool, segments)
        .Draw({cube}, tellHidden ? std::vector<DepthBox>{hidden} : std::vector<DepthBox>{});
    return std::accumulate(segments.begin(), segments.end(), std::size_t{0},
                           [](std::size_t sum, const RasterSegment& s) { return sum + s.triangles.size(); });
  }
};

TEST_P(MeshPassHiddenTest, AMeshThatCanOnlyLandOnHiddenPixelsIsLeftOutAndThePictureIsTheSame) {
  const HiddenCase& c = GetParam();
  MeshRenderer* cube = Cube(c);
  Image told(100, 100, Color::black()), untold(100, 100, Color::black());
  const std::size_t recorded = Draw(cube, true, told);
  ASSERT_GT(Draw(cube, false, untold), 0u);
  EXPECT_EQ(recorded == 0, c.leftOut);
  EXPECT_EQ(told.rgba, untold.rgba);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MeshPassHiddenTest,
    ::testing::Values(HiddenCase{"Inside", {0, 0, 0}, 2, 0, true},
                      HiddenCase{"InsideWithItsOutline", {0, 0, 0}, 2, 0.3f, true},
                      // The surface fits but the hull around it reaches past the hidden middle.
                      HiddenCase{"OutlineReachingOut", {0, 0, 0}, 2, 3.5f, false},
                      HiddenCase{"ReachingOutOnOneSide", {2.5f, 0, 0}, 2, 0, false},
                      HiddenCase{"CrossingTheNearPlane", {0, 0, -5}, 2, 0, false}),
    [](const ::testing::TestParamInfo<HiddenCase>& info) { return std::string(info.param.name); });

// Vertices are worked four at a time where they can be and one at a time for the rest; either
// way each corner must come out the same to the bit. The same corners, given in every rotation
// of the vertex list, pass through both; their recorded triangles must not differ.
TEST(MeshPassCornersTest, EachCornerIsWorkedTheSameWhereverItFallsInTheVertexList) {
  RenderFixture f{100, 100};
  Camera* camera = f.AddCamera("camera", {0, 0, -10}, false);
  camera->SetNearClipPlane(1);
  // In view, off to the side, at the eye, behind it, across the near plane, far out to a side;
  // normals of every length, one of none.
  const std::vector<Vector3> corners = {{-1, -1, 0}, {1.3f, -0.7f, 0.2f}, {0.1f, 1.1f, -0.4f}, {9, 0, -9.5f},
                                        {0.5f, 0.5f, -10}, {-2, 1, -12}, {3e6f, -2e6f, 1}, {0.3f, 0.2f, 4},
                                        {-0.6f, -1.2f, 0.7f}};
  const std::vector<Vector3> normals = {{0, 0, -1}, {0.3f, -2, 0.1f}, {0, 0, 0}, {1, 1, 1}, {-0.2f, 0.4f, -0.9f},
                                        {5, 0, 0}, {0, -1, 0}, {0.6f, 0.6f, -0.1f}, {0, 0.01f, -3}};
  const std::vector<int> triangles = {0, 1, 2, 2, 1, 8, 0, 3, 4, 4, 5, 6, 6, 7, 8, 8, 2, 5, 1, 7, 3, 0, 8, 7};
  const std::size_t n = corners.size();
  auto record = [&](std::size_t shift, bool mirrored) {
    auto mesh = std::make_shared<Mesh>("corners");
    mesh->vertices.resize(n);
    mesh->normals.resize(n);
    mesh->colors.resize(n);
    mesh->uv.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
      const std::size_t at = (i + shift) % n;
      mesh->vertices[at] = corners[i];
      mesh->normals[at] = normals[i];
      mesh->colors[at] = Color(0.1f * static_cast<float>(i), 0.5f, 0.9f, 0.7f);
      mesh->uv[at] = {0.1f * static_cast<float>(i), 0.3f};
    }
    std::vector<int> shifted;
    for (int t : triangles) shifted.push_back(static_cast<int>((static_cast<std::size_t>(t) + shift) % n));
    mesh->SetTriangles(shifted);
    GameObject* o = GameObject::Create("corners");
    o->transform().SetLocalEulerAngles({10, 20, 30});
    o->transform().SetLocalScale({mirrored ? -1.5f : 1.5f, 0.8f, 1.1f});
    o->AddComponent<MeshFilter>(mesh);
    auto material = std::make_shared<Material>("corners", Color(0.8f, 0.6f, 0.4f, 1.0f));
    material->SetFloat("_Outline", 0.2f);
    material->SetColor("_OutlineColor", Color::blue());
    auto* renderer = o->AddComponent<MeshRenderer>(material);
    Image image(100, 100, Color::black());
    std::vector<float> depth;
    Rasterizer rasterizer(image, depth);
    rasterizer.SetView(camera->view());
    rasterizer.ClearDepth();
    ThreadPool pool{1};
    std::vector<RasterSegment> segments;
    MeshPass(rasterizer, Vector3(0.3f, -1, 0.5f).Normalized(), 0.4f, pool, segments).Draw({renderer}, {});
    f.engine.DestroyImmediate(o);
    std::vector<RasterVertex> recorded;
    for (const RasterSegment& s : segments) {
      for (const RasterTriangle& t : s.triangles) recorded.insert(recorded.end(), {t.a, t.b, t.c});
    }
    return recorded;
  };
  for (bool mirrored : {false, true}) {
    const std::vector<RasterVertex> first = record(0, mirrored);
    ASSERT_GT(first.size(), 6u);
    for (std::size_t shift = 1; shift < n; ++shift) {
      const std::vector<RasterVertex> other = record(shift, mirrored);
      ASSERT_EQ(other.size(), first.size()) << shift;
      EXPECT_EQ(std::memcmp(other.data(), first.data(), first.size() * sizeof(RasterVertex)), 0) << shift;
    }
  }
}

}  // namespace
}  // namespace engine
