/*
 * Dresses player templates, draws them into an offscreen frame and checks what comes out, first as
 * pixels and then as mesh names, materials and vertex colours. SetUniform takes the choice, but
 * the meshes follow it during the next StepFrames, so a test that reads them has to step the
 * engine first. The fixture registers the render system and the catalogue managers; Model spawns a
 * template, and PixelAt with Painted compares a projected world point with a catalogue colour.
 */
#include "data/dressing/CharaUniformTemplates.h"
#include "engine/core/BuildPaths.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "data/GameDataSetup.h"
#include "data/catalogue/CatalogueQueries.h"
#include "data/catalogue/UniformListManager.h"
#include "data/dressing/CharaFigure.h"
#include "data/dressing/CharaMeshLibrary.h"
#include "data/dressing/CharaUniform.h"
#include "data/dressing/DressablePart.h"
#include "data/tables/ResourceName.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/OffscreenBackend.h"
#include "engine/render/RenderSystem.h"

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 480;
const engine::Color kBackground = engine::Color::FromBytes(232, 214, 178);

// The catalogues and their templates as the program registers them, an offscreen frame and a
// camera looking along +z at figures standing on y = 0.
class CharaUniformTemplatesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    render = engine.AddSystem(
        std::make_unique<engine::RenderSystem>(engine, std::make_unique<engine::OffscreenBackend>(kWidth, kHeight)));
    render->SetLight({0.3f, -0.4f, 1.0f}, 0.55f);
    engine::GameObject* main = engine::GameObject::Create("SceneManager");
    GameDataSetup::BuildManagers(*main, std::move(*GameDataSetup::LoadAll()));
    // The search finds the manager that BuildManagers has just created, so it has to come after
    // that call.
    uniforms = engine.FindObjectOfType<UniformListManager>();
    engine::GameObject* cam = engine::GameObject::Create("Camera");
    cam->transform().SetPosition({0, 1.15f, -9.0f});
    camera = cam->AddComponent<engine::Camera>();
    // From 9 units away, 28 degrees of height show about 2.24 units above and below the aim, and
    // at 800 by 480 about 3.74 to each side, so figures at x = -3 and x = 3 are inside the frame.
    camera->SetFieldOfView(28.0f);
    camera->SetBackgroundColor(kBackground);
  }
  // The queries are static and outlive the engine member, so they are reset here or the next test
  // would start with this one's.
  void TearDown() override { CatalogueQueries::Reset(); }

  // Null means either that no template has this name or that its root carries no CharaUniform;
  // callers assert on it before dressing.
  CharaUniform* Model(std::string_view name, float x) {
    engine::GameObject* o = engine.templates().Instantiate(name, {x, 0, 0}, engine::Quaternion::identity());
    return o ? o->GetComponent<CharaUniform>() : nullptr;
  }

  // The pixel a world point lands on.
  engine::Color PixelAt(const engine::Image& frame, engine::Vector3 world) const {
    engine::Vector3 s = camera->WorldToScreenPoint(world);
    // Screen y counts up from the bottom while image rows count down from the top: y = 0 reads row
    // 479. The point must project inside the frame.
    return frame.At(static_cast<int>(s.x), kHeight - 1 - static_cast<int>(s.y));
  }

  engine::Engine engine;
  engine::RenderSystem* render = nullptr;
  engine::Camera* camera = nullptr;
  UniformListManager* uniforms = nullptr;
};

// Lit from the front the colour keeps its hue; its brightness may drop a little.
bool SameHue(engine::Color seen, engine::Color want) {
  // k is how bright the seen colour is relative to the wanted one: wanted (0.98, 0.85, 0.75) seen
  // at four fifths gives k = 0.8, and each channel is compared after that scaling. The 1e-3 keeps
  // a black wanted colour from dividing by zero.
  float k = std::max({seen.r, seen.g, seen.b}) / std::max({want.r, want.g, want.b, 1e-3f});
  return std::abs(seen.r - want.r * k) < 0.08f && std::abs(seen.g - want.g * k) < 0.08f &&
         std::abs(seen.b - want.b * k) < 0.08f && k > 0.6f;
}

::testing::AssertionResult Painted(engine::Color seen, engine::Color want) {
  if (SameHue(seen, want)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "saw (" << seen.r << ", " << seen.g << ", " << seen.b << "), wanted ("
                                       << want.r << ", " << want.g << ", " << want.b << ")";
}

}  // namespace

TEST_F(CharaUniformTemplatesTest, BoyAndGirlInTwoUniformsWearTheirTeamColours) {
  struct Figure {
    int uniform;
    bool girl;
    int team;
    float x;
  };
  const Figure figures[] = {{1, false, 0, -3.0f}, {1, true, 0, -1.0f}, {2, false, 1, 1.0f}, {2, true, 1, 3.0f}};
  for (const Figure& f : figures) {
    CharaUniform* model = Model(ResourceName::CHARA_UNIFORM, f.x);
    ASSERT_NE(model, nullptr);
    model->SetUniform(f.uniform, f.girl, false, false, f.team);
  }
  engine.StepFrames(1);
  const engine::Image& frame = render->lastFrame();
  // The directory must exist before the picture is saved, and saving comes before the pixel checks
  // so that a failed check leaves an image to look at.
  std::filesystem::create_directories(engine::BuildPaths::TestOutputDir());
  ASSERT_TRUE(frame.SavePng(std::string(engine::BuildPaths::TestOutputDir()) + "/dressed_players.png"));

  const UniformCatalogueData& d = uniforms->data();
  for (const Figure& f : figures) {
    SCOPED_TRACE("uniform " + std::to_string(f.uniform) + (f.girl ? " girl" : " boy"));
    const MaterialData& shirt = uniforms->GetMaterial(f.uniform, f.girl);
    // The probe points lie on the side facing the camera, hence the negative z. With perspective,
    // a point at z = 0 behind the surface would land on a different pixel.
    EXPECT_TRUE(Painted(PixelAt(frame, {f.x, 0.88f, -0.25f}), shirt.color));  // chest, below the band
    EXPECT_TRUE(Painted(PixelAt(frame, {f.x, 1.51f, -0.41f}), {0.98f, 0.85f, 0.75f}));  // face: skin
    EXPECT_TRUE(Painted(PixelAt(frame, {f.x, 1.98f, -0.15f}), d.hairMaterialsList[f.team].color));
    EXPECT_TRUE(Painted(PixelAt(frame, {f.x + 0.13f, 0.36f, -0.1f}), {0.98f, 0.85f, 0.75f}));  // a bare leg
  }
  // Beside the figures only the desk shows.
  EXPECT_TRUE(Painted(PixelAt(frame, {0, 1.0f, 0}), kBackground));
}

TEST_F(CharaUniformTemplatesTest, RedressingShowsInTheNextFrameWithTheModelsOwnMeshesAndOutline) {
  CharaUniform* outlined = Model(ResourceName::CHARA_UNIFORM, -1.0f);
  CharaUniform* plain = Model(ResourceName::CHARA_UNIFORM_NO_OUT_LINE, 1.0f);
  ASSERT_NE(outlined, nullptr);
  ASSERT_NE(plain, nullptr);
  outlined->SetUniform(1, true);
  plain->SetUniform(1, true, true);
  engine.StepFrames(1);

  auto* figure = plain->gameObject().GetComponent<CharaFigure>();
  ASSERT_NE(figure, nullptr);
  const UniformCatalogueData& d = uniforms->data();
  auto meshOf = [](engine::GameObject* limb) { return limb->GetComponent<engine::MeshFilter>()->sharedMesh()->name(); };
  EXPECT_EQ(meshOf(figure->head.get()), d.girlFaceMeshNoneOutLine);
  EXPECT_EQ(meshOf(figure->shoulderL.get()), d.girlShoulderMeshNoneOutLine[0]);
  EXPECT_EQ(meshOf(figure->shoulderR.get()), d.girlShoulderMeshNoneOutLine[1]);
  // Limbs the dressing does not read by name keep their own meshes.
  EXPECT_EQ(meshOf(figure->body.get()), CharaMeshLibrary::BODY);
  EXPECT_EQ(meshOf(figure->legL.get()), CharaMeshLibrary::LEG);

  auto bodyOf = [](CharaUniform* model) { return model->gameObject().GetComponent<CharaFigure>()->body.get(); };
  auto firstMaterial = [&](CharaUniform* model) {
    return bodyOf(model)->GetComponent<engine::MeshRenderer>()->sharedMaterial();
  };
  // The shirt is the body mesh's first piece; its colour is in the vertices.
  auto shirtColour = [&](CharaUniform* model) {
    return bodyOf(model)->GetComponent<engine::MeshFilter>()->sharedMesh()->colors.at(0);
  };
  EXPECT_GT(firstMaterial(outlined)->GetFloat("_Outline"), 0.0f);
  // The template without outline uses a material that lacks the property altogether, so its
  // absence is tested and not a width of zero.
  EXPECT_FALSE(firstMaterial(plain)->HasProperty("_Outline"));
  // Vertex colours are not lit, so they must equal the catalogue colour exactly, unlike the pixels
  // that Painted compares with a tolerance.
  EXPECT_EQ(shirtColour(plain), uniforms->GetMaterial(1, true).color);

  plain->SetUniform(2, false, true);
  EXPECT_EQ(shirtColour(plain), uniforms->GetMaterial(1, true).color);  // not yet drawn
  engine.StepFrames(1);
  EXPECT_EQ(shirtColour(plain), uniforms->GetMaterial(2, false).color);
  EXPECT_EQ(meshOf(figure->head.get()), d.boyFaceMeshNoneOutLine);
}

TEST_F(CharaUniformTemplatesTest, AnUnknownMeshNameKeepsTheMeshInUseAndSaysSo) {
  CharaUniform* model = Model(ResourceName::CHARA_UNIFORM, 0);
  ASSERT_NE(model, nullptr);
  engine.StepFrames(1);
  engine::GameObject* head = model->gameObject().GetComponent<CharaFigure>()->head.get();
  // Capturing starts after the first frame, so the count below holds just what the bad name
  // causes.
  engine::Log::Capture log;
  head->GetComponent<DressablePart>()->mesh = "Mesh_Missing";
  // Two frames pass but one message is expected: the unknown name is reported once, not again on
  // each frame that it stays set.
  engine.StepFrames(2);
  EXPECT_EQ(head->GetComponent<engine::MeshFilter>()->sharedMesh()->name(), CharaMeshLibrary::BOY_FACE);
  EXPECT_EQ(log.Count("no character mesh named \"Mesh_Missing\""), 1u);
}
