#include "match/ball/BallTemplate.h"
#include "engine/core/BuildPaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/OffscreenBackend.h"
#include "engine/render/RenderSystem.h"
#include "match/ball/BallArt.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

const MaterialData kLook{"Ball_02", Color::white(), Color::FromBytes(214, 58, 52)};

bool Close(Color a, Color b, float tolerance = 0.08f) {
  return std::fabs(a.r - b.r) < tolerance && std::fabs(a.g - b.g) < tolerance && std::fabs(a.b - b.b) < tolerance;
}

// Counts the pixels of a square around a screen point that are near a colour.
int CountNear(const engine::Image& image, Vector3 screen, int half, Color color, float tolerance = 0.08f) {
  int count = 0;
  int cx = static_cast<int>(screen.x), cy = image.height - 1 - static_cast<int>(screen.y);
  for (int y = cy - half; y <= cy + half; ++y) {
    for (int x = cx - half; x <= cx + half; ++x) {
      if (x >= 0 && y >= 0 && x < image.width && y < image.height && Close(image.At(x, y), color, tolerance)) ++count;
    }
  }
  return count;
}

TEST(BallTemplateTest, BallMeshIsClosedAndSplitIntoMainAndTrimPanels) {
  auto mesh = BallArt::BallMesh(0.3f);
  ASSERT_EQ(mesh->subMeshCount(), 2);
  // Six sides of three strips: a third of the surface is trim.
  EXPECT_EQ(mesh->GetTriangles(0).size(), 2 * mesh->GetTriangles(1).size());
  for (const Vector3& v : mesh->vertices) EXPECT_NEAR(v.Magnitude(), 0.3f, 1e-5f);
  // Every triangle faces outwards (clockwise seen from outside).
  for (int sub = 0; sub < 2; ++sub) {
    const std::vector<int>& t = mesh->GetTriangles(sub);
    for (std::size_t i = 0; i < t.size(); i += 3) {
      Vector3 a = mesh->vertices[t[i]], b = mesh->vertices[t[i + 1]], c = mesh->vertices[t[i + 2]];
      ASSERT_GT(Vector3::Dot(Vector3::Cross(b - a, c - a), a + b + c), 0.0f);
    }
  }
}

// A ball in flight over a court on a desk, seen from where the match camera stands behind
// team 0, with its shadow below it and the landing mark where it will come down.
TEST(BallTemplateTest, BallInFlightWithShadowAndLandingMarkIsWrittenAsPng) {
  engine::Engine engine;
  auto* render = engine.AddSystem(
      std::make_unique<engine::RenderSystem>(engine, std::make_unique<engine::OffscreenBackend>(750, 1334)));
  GameObject* camObj = GameObject::Create("Main Camera");
  camObj->SetTag("MainCamera");
  camObj->transform().SetPosition({0, 12.5f, -16});
  camObj->transform().LookAt({0, 0, 0});
  auto* cam = camObj->AddComponent<engine::Camera>();
  cam->SetFieldOfView(50);
  cam->SetBackgroundColor(Color::FromBytes(170, 215, 240));

  auto flat = [](const char* name, Vector3 size, Vector3 at, Color color) {
    GameObject* o = GameObject::Create(name);
    o->transform().SetPosition(at);
    o->AddComponent<engine::MeshFilter>(engine::MeshPrimitives::Box(size));
    o->AddComponent<engine::MeshRenderer>(std::make_shared<engine::Material>(name, color));
  };
  flat("desk", {19.5f, 0.8f, 29}, {0, -0.42f, 0}, Color::FromBytes(205, 150, 95));
  flat("court", {9, 0.02f, 18}, {0, -0.01f, 0}, Color::FromBytes(232, 140, 70));
  flat("centre line", {9, 0.03f, 0.12f}, {0, 0, 0}, Color::white());

  GameObject* anchor = GameObject::Create("ObjAnchor");
  BallTemplate::Parts ball = BallTemplate::Build(*anchor, kLook);
  const Vector3 at{1.5f, 2.4f, -3.0f};
  ball.ball->transform().SetPosition(at);
  ball.ballShadow->transform().SetPosition({at.x, 0.01f, at.z});
  ball.dropPrediPosMark->transform().SetPosition({2.6f, 0.02f, 3.5f});
  ball.dropPrediPosRing->SetColor(Color::FromBytes(60, 220, 90));

  engine.Step(1.0f / 60.0f);
  engine::Image shot = render->CaptureFrame();
  std::filesystem::create_directories(engine::BuildPaths::TestOutputDir());
  ASSERT_TRUE(shot.SavePng(std::string(engine::BuildPaths::TestOutputDir()) + "/ball_in_flight.png"));

  // The ball shows both its colours, and is big enough to read: several pixels of trim.
  Vector3 ballOnScreen = cam->WorldToScreenPoint(at);
  EXPECT_GT(CountNear(shot, ballOnScreen, 20, kLook.subColor), 8);
  EXPECT_GT(CountNear(shot, ballOnScreen, 20, Color::white(), 0.2f), 8);
  // The ring of the landing mark shows green.
  Vector3 markOnScreen = cam->WorldToScreenPoint({2.6f, 0.02f, 3.5f});
  EXPECT_GT(CountNear(shot, markOnScreen, 20, Color::FromBytes(60, 220, 90), 0.15f), 8);
}

}  // namespace
