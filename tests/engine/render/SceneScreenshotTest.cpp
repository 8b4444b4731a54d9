/*
 * Renders one scene that mixes a perspective view, interface images, particles and a trail, saves
 * it as a PNG and probes a few of its pixels. Two cameras share the screen and divide the objects
 * by layer, the interface camera drawing over the main one. Everything is built first, then the
 * engine is stepped to sweep out the trail, and one last frame serves both the file and the
 * checks.
 */
#include <gtest/gtest.h>
#include "engine/core/BuildPaths.h"

#include <filesystem>

#include "RenderTestScene.h"
#include "engine/render/InterfaceCamera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/UiImage.h"
#include "engine/core/Random.h"

namespace engine {
namespace {

using testing::RenderFixture;
using testing::SameColor;

// The outline width goes in as a material property; the desk passes 0, the box and the ball a
// small width.
std::shared_ptr<Material> Flat(const std::string& name, Color color, float outline) {
  auto m = std::make_shared<Material>(name, color);
  m->SetFloat("_Outline", outline);
  m->SetColor("_OutlineColor", Color::FromBytes(60, 40, 30));
  return m;
}

// Returns the object so that a caller can go on to turn it, as is done for the box.
GameObject* AddShape(const std::string& name, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material,
                     Vector3 at) {
  GameObject* o = GameObject::Create(name);
  o->transform().SetPosition(at);
  o->AddComponent<MeshFilter>(std::move(mesh));
  o->AddComponent<MeshRenderer>(std::move(material));
  return o;
}

// A 3D view of a desk with a box and a ball, and interface panels over it, as the game's
// screens combine them; written out so a person can look at it.
TEST(SceneScreenshotTest, PerspectiveSceneWithInterfaceOverItIsWrittenAsPng) {
  RenderFixture f(750, 1334);
  Camera* cam = f.AddCamera("Main Camera", {0, 6, -7}, false);
  cam->gameObject().SetTag("MainCamera");
  // Comes after AddCamera has set the position, since the direction to the target is worked out
  // from where the camera stands.
  cam->transform().LookAt({0, 0, 1});
  cam->SetFieldOfView(45);
  cam->SetBackgroundColor(Color::FromBytes(170, 215, 240));

  // The desk is 0.4 thick and centred at y = -0.2, so its top lies at y = 0. The box, 1.4 high and
  // centred at 0.7, stands exactly on it.
  AddShape("desk", MeshPrimitives::Box({6, 0.4f, 9}), Flat("wood", Color::FromBytes(214, 160, 100), 0.0f),
           {0, -0.2f, 1});
  AddShape("box", MeshPrimitives::Box({1.4f, 1.4f, 1.4f}), Flat("box", Color::FromBytes(240, 110, 90), 0.05f),
           {-1.2f, 0.7f, 0.5f})
      ->transform()
      .SetEulerAngles({0, 30, 0});
  AddShape("ball", MeshPrimitives::Sphere(0.8f), Flat("ball", Color::FromBytes(250, 240, 120), 0.06f), {1.3f, 0.8f, 1.5f});

  GameObject* ui = GameObject::Create("InterfaceCamera");
  ui->transform().SetPosition({0, 0, -100});
  ui->SetLayer(5);
  // Layer 5 alone for this camera, and all layers but 5 for the main one below, so that no object
  // is drawn by both.
  ui->AddComponent<InterfaceCamera>()->camera()->SetCullingMask(1u << 5);
  ui->GetComponent<Camera>()->SetDepth(1);
  cam->SetCullingMask(~(1u << 5));

  GameObject* panel = GameObject::Create("panel");
  panel->SetLayer(5);
  panel->transform().SetPosition({0, -520, 0});
  auto rounded = std::make_shared<Image>(24, 24, Color::white());
  for (int y = 0; y < 24; ++y)
    for (int x = 0; x < 24; ++x) {
      // Measures from the pixel's centre to a corner circle of radius 8. Pixel (0, 0) gives 7.5
      // both ways, 112.5 > 64, and turns clear; pixel (2, 2) gives 5.5, 60.5, and stays. Along the
      // straight edges one of the two distances is 0, so nothing is cut there.
      float dx = std::max(0.0f, std::fabs(x + 0.5f - 12) - 4), dy = std::max(0.0f, std::fabs(y + 0.5f - 12) - 4);
      if (dx * dx + dy * dy > 64) rounded->Pixel(x, y)[3] = 0;
    }
  auto* panelImage = panel->AddComponent<UiImage>(Vector2{680, 220}, Color::FromBytes(255, 255, 255, 230));
  panelImage->SetImage(rounded);
  panelImage->SetType(UiImage::Type::Sliced);
  // Equal to the corner radius, so the curves lie wholly in the unstretched corners and only
  // straight parts are stretched.
  panelImage->SetBorder({8, 8, 8, 8});

  GameObject* gauge = GameObject::Create("gauge");
  gauge->SetLayer(5);
  gauge->transform().SetPosition({0, -520, 0});
  auto* fill = gauge->AddComponent<UiImage>(Vector2{160, 160}, Color::FromBytes(90, 170, 250));
  fill->SetType(UiImage::Type::Filled);
  fill->SetFillAmount(0.7f);
  // The gauge sits at the same place as the panel, so the order is what puts it on top.
  fill->SetSortingOrder(1);

  // Confetti in the sky and a trail swept behind the ball's arc.
  Random::Seed(3);
  GameObject* confetti = GameObject::Create("confetti");
  confetti->transform().SetPosition({0, 1.0f, 3});
  confetti->transform().SetEulerAngles({-90, 0, 0});
  auto* ps = confetti->AddComponent<ParticleSystem>();
  ps->startSpeed = 2;
  ps->startSize = 0.25f;
  ps->startLifetime = 2;
  ps->shapeAngle = 40;
  ps->gravityModifier = 0.2f;
  ps->startColor = Color::FromBytes(255, 120, 200);
  // Runs the particles 0.8 s ahead. With the 32 steps still to come that makes about 1.33 s, under
  // the 2 s lifetime, so the earliest ones are still alive in the picture.
  ps->Simulate(0.8f);
  GameObject* comet = GameObject::Create("comet");
  auto* trail = comet->AddComponent<TrailRenderer>();
  trail->SetStartWidth(0.3f);
  trail->SetStartColor(Color::FromBytes(255, 255, 255, 200));
  trail->SetEndColor(Color::FromBytes(255, 255, 255, 0));
  trail->SetTime(1.0f);
  // One engine step for each move lets the trail see every position. The 31 steps last about 0.52
  // s, less than the trail's 1 s, so its start has not faded out by the time of the frame.
  for (int i = 0; i <= 30; ++i) {
    float t = i / 30.0f;
    comet->transform().SetPosition({-2.5f + 3.0f * t, 2.5f + 1.5f * std::sin(t * 3.0f), 2.5f});
    f.engine.Step(1.0f / 60.0f);
  }

  Image frame = f.Frame();
  // The folder has to exist before the picture is saved; an existing one is left as it is.
  std::filesystem::create_directories(engine::BuildPaths::TestOutputDir());
  ASSERT_TRUE(frame.SavePng(testing::OutputPath("render_scene.png")));

  // The ball and the box stand where the main camera projects them.
  auto pixelOf = [&](Vector3 world) {
    Vector3 s = cam->WorldToScreenPoint(world);
    // Screen points count y from the bottom and image rows from the top, so y = 0 becomes row
    // 1333.
    return frame.At(static_cast<int>(s.x), 1334 - 1 - static_cast<int>(s.y));
  };
  Color ball = pixelOf({1.3f, 0.8f, 1.5f});
  EXPECT_GT(ball.r, 0.6f);
  EXPECT_GT(ball.g, 0.6f);
  EXPECT_LT(ball.b, 0.5f);
  // The middle of the box's top face: centre height 0.7 plus half of 1.4.
  Color box = pixelOf({-1.2f, 1.4f, 0.5f});
  EXPECT_GT(box.r, box.g + 0.2f);
  EXPECT_TRUE(SameColor(frame.At(5, 5), Color::FromBytes(170, 215, 240)));
  // Gauge over the panel: filled clockwise from the bottom, 70% leaves the lower right bare.
  EXPECT_TRUE(SameColor(frame.At(375 + 40, 667 + 520 - 40), Color::FromBytes(90, 170, 250)));
  EXPECT_TRUE(SameColor(frame.At(375 - 40, 667 + 520 + 40), Color::FromBytes(90, 170, 250)));
  // 70% of the circle is 252°, and this diagonal lies at 315° clockwise from the bottom, so the
  // panel shows here. Its alpha of 230 lets some of the scene through, but even over black the red
  // is 230 / 255, about 0.902.
  Color bare = frame.At(375 + 40, 667 + 520 + 40);
  EXPECT_GT(bare.r, 0.9f);
}

}  // namespace
}  // namespace engine
