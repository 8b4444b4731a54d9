#include "data/dressing/CharaFigure.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "data/GameDataSetup.h"
#include "data/catalogue/CatalogueQueries.h"
#include "data/dressing/CharaUniform.h"
#include "data/dressing/DressablePartRenderer.h"
#include "data/tables/ResourceName.h"
#include "engine/core/Engine.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/OffscreenBackend.h"
#include "engine/render/RenderSystem.h"

namespace {

using Detail = CharaMeshLibrary::Detail;

constexpr int kWidth = 320;
constexpr int kHeight = 400;
constexpr float kFov = 28.0f;
const engine::Color kBackground = engine::Color::FromBytes(232, 214, 178);

// A dressed model as the program makes it, standing at the origin facing a camera on -z.
class CharaFigureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    render = engine.AddSystem(
        std::make_unique<engine::RenderSystem>(engine, std::make_unique<engine::OffscreenBackend>(kWidth, kHeight)));
    render->SetLight({0.3f, -0.4f, 1.0f}, 0.55f);
    engine::GameObject* main = engine::GameObject::Create("SceneManager");
    GameDataSetup::BuildManagers(*main, std::move(*GameDataSetup::LoadAll()));
    camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
    camera->SetFieldOfView(kFov);
    camera->SetBackgroundColor(kBackground);
    engine::GameObject* o = engine.templates().Instantiate(ResourceName::CHARA_UNIFORM, {0, 0, 0}, engine::Quaternion::Euler(0, 20, 0));
    o->GetComponent<CharaUniform>()->SetUniform(1, true, false, false, 1);
    figure = o->GetComponent<CharaFigure>();
  }
  void TearDown() override { CatalogueQueries::Reset(); }

  // Puts the camera where the figure stands `pixels` tall and draws a frame.
  void ShowAt(float pixels) {
    float distance = 2.1f * kHeight / (pixels * 2.0f * std::tan(kFov * 0.5f * engine::Mathf::Deg2Rad));
    camera->transform().SetPosition({0, 1.1f, -distance});
    engine.StepFrames(1);
  }
  int HeadTriangles() const {
    return static_cast<int>(figure->head->GetComponent<engine::MeshFilter>()->sharedMesh()->triangles().size()) / 3;
  }

  engine::Engine engine;
  engine::RenderSystem* render = nullptr;
  engine::Camera* camera = nullptr;
  CharaFigure* figure = nullptr;
};

bool IsBackground(engine::Color c) {
  return std::abs(c.r - kBackground.r) < 0.02f && std::abs(c.g - kBackground.g) < 0.02f &&
         std::abs(c.b - kBackground.b) < 0.02f;
}

}  // namespace

TEST_F(CharaFigureTest, DetailFollowsTheHeightOnScreenWithAGapBetweenTheThresholds) {
  std::map<Detail, int> headTriangles;
  struct Step {
    float pixels;
    Detail want;
  };
  // Between a detail's thresholds the figure keeps the detail it had; a jump across two steps
  // straight to the detail the height needs.
  const Step steps[] = {{300, Detail::Close}, {135, Detail::Close}, {100, Detail::Far},  {95, Detail::Far},
                        {70, Detail::Distant}, {100, Detail::Distant}, {135, Detail::Far}, {160, Detail::Close},
                        {60, Detail::Distant}, {200, Detail::Close}};
  for (const Step& s : steps) {
    SCOPED_TRACE(std::to_string(s.pixels) + " px");
    ShowAt(s.pixels);
    EXPECT_NEAR(figure->ScreenHeight(), s.pixels, s.pixels * 0.1f);
    EXPECT_EQ(figure->detail(), s.want);
    for (engine::GameObject* limb : figure->Limbs()) EXPECT_EQ(limb->GetComponent<DressablePartRenderer>()->detail(), s.want);
    auto [seen, first] = headTriangles.emplace(s.want, HeadTriangles());
    if (!first) {
      EXPECT_EQ(HeadTriangles(), seen->second);
    }
  }
  // Each coarser detail draws fewer triangles.
  EXPECT_LT(headTriangles.at(Detail::Far), headTriangles.at(Detail::Close));
  EXPECT_LT(headTriangles.at(Detail::Distant), headTriangles.at(Detail::Far));
  // No camera that sees it: the figure keeps its detail.
  camera->SetEnabled(false);
  EXPECT_EQ(figure->ScreenHeight(), 0.0f);
  engine.StepFrames(1);
  EXPECT_EQ(figure->detail(), Detail::Close);
}

TEST_F(CharaFigureTest, AChangeOfDetailKeepsTheDrawQueueShiftMadeOnTheModel) {
  ShowAt(300);
  auto queue = [&] { return figure->head->GetComponent<engine::MeshRenderer>()->sharedMaterial()->renderQueue(); };
  const int before = queue();
  CharaUniform::ChangeDepth(figure->transform(), 7);
  ASSERT_EQ(queue(), before + 7);
  ShowAt(110);
  ASSERT_EQ(figure->detail(), Detail::Far);
  EXPECT_EQ(queue(), before + 7);
  ShowAt(70);
  ASSERT_EQ(figure->detail(), Detail::Distant);
  EXPECT_EQ(queue(), before + 7);
}

// Each coarser cut at the size it is made for shows the same figure as the close one: the same
// outline against the desk (no holes where hidden pieces were left out) and the same colours.
// A distant figure's outline is under a pixel wide, so its edge pixels go either way with any cut
// and make up more of a smaller figure: its shares are wider, still far below a missing piece's.
TEST_F(CharaFigureTest, EachCoarserCutAtItsSizeDrawsTheSamePixelsAsTheCloseOneWithinAFewPercent) {
  struct Case {
    float pixels;
    Detail cut;
    int silhouettePercent, colourPercent;
  };
  for (const Case& c : {Case{110, Detail::Far, 3, 5}, Case{80, Detail::Distant, 5, 8}, Case{60, Detail::Distant, 5, 8}}) {
    SCOPED_TRACE(std::to_string(c.pixels) + " px");
    ShowAt(300);
    ShowAt(c.pixels);
    ASSERT_EQ(figure->detail(), c.cut);
    const engine::Image coarse = render->lastFrame();
    for (engine::GameObject* limb : figure->Limbs()) {
      auto* renderer = limb->GetComponent<DressablePartRenderer>();
      renderer->SetDetail(Detail::Close);
      renderer->Apply();
    }
    engine.StepFrames(1);
    const engine::Image& close = render->lastFrame();
    int figurePixels = 0, silhouetteChanged = 0, colourChanged = 0;
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        engine::Color a = coarse.At(x, y), b = close.At(x, y);
        if (IsBackground(a) && IsBackground(b)) continue;
        ++figurePixels;
        if (IsBackground(a) != IsBackground(b)) ++silhouetteChanged;
        else if (std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > 0.125f) ++colourChanged;
      }
    }
    ASSERT_GT(figurePixels, 1000);
    EXPECT_LT(silhouetteChanged, figurePixels * c.silhouettePercent / 100);
    EXPECT_LT(colourChanged, figurePixels * c.colourPercent / 100);
  }
}
