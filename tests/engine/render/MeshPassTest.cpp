#include "engine/render/MeshPass.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace engine
