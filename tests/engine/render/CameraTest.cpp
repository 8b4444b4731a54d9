/*
 * Checks how a camera converts points between world, screen and viewport space, and how cameras
 * are found. Most tests share a tilted perspective camera on a 750 x 1334 screen and either
 * convert a point there and back or compare it with values worked out by hand. Others give the
 * camera a partial viewport or add an orthographic one. The last follows the main camera and the
 * camera list through tagging, switching off and destruction.
 */
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include <cmath>

#include "RenderTestScene.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

using testing::RenderFixture;

void ExpectNear(Vector3 a, Vector3 b, float tolerance) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

// Takes away the part of the offset that runs along the ray; the length of the rest is the
// distance. The direction must have length 1. Points behind the origin also measure as close, so
// callers check the side separately.
float DistanceToRay(const Ray& ray, Vector3 p) {
  Vector3 d = p - ray.origin;
  return (d - ray.direction * Vector3::Dot(d, ray.direction)).Magnitude();
}

class CameraTest : public ::testing::Test {
 protected:
  RenderFixture f{750, 1334};
  Camera* cam = nullptr;
  void SetUp() override {
    cam = f.AddCamera("Main Camera", {1, 6, -8}, false);
    // Turning about two axes keeps world and screen axes from lining up, so mixed-up axes would
    // show in the round trips.
    cam->transform().SetEulerAngles({35, -10, 0});
    cam->SetFieldOfView(50);
  }
};

TEST_F(CameraTest, ProjectedPointComesBackThroughScreenPointAndRay) {
  const Vector3 points[] = {{0, 0, 0}, {2.5f, 1, 3}, {-3, 0.5f, -1}, {0.2f, 4, 6}};
  for (Vector3 p : points) {
    Vector3 s = cam->WorldToScreenPoint(p);
    ExpectNear(cam->ScreenToWorldPoint(s), p, 1e-3f);
    Ray ray = cam->ScreenPointToRay(s);
    EXPECT_LT(DistanceToRay(ray, p), 1e-3f);
    EXPECT_GT(Vector3::Dot(p - ray.origin, ray.direction), 0.0f);  // in front, not behind
    // Rays start on the near plane, not at the camera. Away from the centre that is farther by one
    // over the cosine of the angle to forward: at 60 degrees, twice the near distance.
    EXPECT_NEAR(Vector3::Distance(ray.origin, cam->transform().position()),
                cam->nearClipPlane() / Vector3::Dot(ray.direction, cam->transform().forward()), 1e-3f);
  }
}

TEST_F(CameraTest, ScreenPointZIsDistanceAlongForwardAndCentreMapsToTheAxis) {
  Vector3 ahead = cam->transform().position() + cam->transform().forward() * 7.0f;
  ExpectNear(cam->WorldToScreenPoint(ahead), {375, 667, 7}, 1e-3f);
  ExpectNear(cam->WorldToViewportPoint(ahead), {0.5f, 0.5f, 7}, 1e-5f);
}

TEST_F(CameraTest, FieldOfViewIsVerticalAndSetsTheVisibleHeight) {
  cam->transform().SetRotation(Quaternion::identity());
  cam->transform().SetPosition({0, 0, 0});
  // Half of the 50 degree view gives 10 * tan(25°), about 4.66 units up at distance 10; the
  // narrower screen cuts that to about 2.62 sideways.
  float halfHeight = 10.0f * std::tan(25.0f * Mathf::Deg2Rad);
  ExpectNear(cam->ViewportToWorldPoint({0.5f, 1.0f, 10}), {0, halfHeight, 10}, 1e-4f);
  ExpectNear(cam->ViewportToWorldPoint({1.0f, 0.5f, 10}), {halfHeight * 750.0f / 1334.0f, 0, 10}, 1e-4f);
}

TEST_F(CameraTest, ViewportRectMapsViewportToItsPartOfTheScreen) {
  cam->SetRect({0.0f, 0.0895f, 1.0f, 0.8209f});
  // The viewport is about 1095 pixels high, so the aspect is about 0.685 and not the whole
  // screen's 0.562.
  EXPECT_NEAR(cam->aspect(), 750.0f / (1334.0f * 0.8209f), 1e-5f);
  ExpectNear(cam->ViewportToScreenPoint({0, 0, 1}), {0, 0.0895f * 1334, 1}, 1e-3f);
  ExpectNear(cam->ViewportToScreenPoint({1, 1, 1}), {750, (0.0895f + 0.8209f) * 1334, 1}, 1e-2f);
  ExpectNear(cam->ScreenToViewportPoint({375, 667, 2}), {0.5f, (667.0f / 1334 - 0.0895f) / 0.8209f, 2}, 1e-5f);
  // Points in the bands lie outside the viewport.
  EXPECT_LT(cam->ScreenToViewportPoint({10, 5, 0}).y, 0.0f);
  Vector3 p{1, 2, 3};
  ExpectNear(cam->ScreenToWorldPoint(cam->WorldToScreenPoint(p)), p, 1e-3f);
}

TEST_F(CameraTest, RectIsClippedToTheScreen) {
  cam->SetRect({-0.5f, 0.5f, 1.0f, 1.0f});
  // Across, -0.5 to 0.5 is cut to 0 to 0.5; upwards, 0.5 to 1.5 is cut to 0.5 to 1.
  EXPECT_EQ(cam->rect(), Rect(0, 0.5f, 0.5f, 0.5f));
}

TEST_F(CameraTest, OrthographicCameraMapsOneUnitToOnePixelAtDesignSize) {
  Camera* ui = f.AddCamera("ui", {0, 0, -10}, true);
  // The size is half the visible height, so 1334 units fill 1334 pixels. World (120, -300) lands
  // at 375 + 120 = 495 and 667 - 300 = 367.
  ui->SetOrthographicSize(667);
  ExpectNear(ui->WorldToScreenPoint({0, 0, 0}), {375, 667, 10}, 1e-3f);
  ExpectNear(ui->WorldToScreenPoint({-375, -667, 0}), {0, 0, 10}, 1e-3f);
  ExpectNear(ui->WorldToScreenPoint({120, -300, 0}), {495, 367, 10}, 1e-3f);
  ExpectNear(ui->ScreenToWorldPoint({495, 367, 10}), {120, -300, 0}, 1e-3f);
  Ray ray = ui->ScreenPointToRay({495, 367, 0});
  ExpectNear(ray.direction, {0, 0, 1}, 1e-6f);
  EXPECT_NEAR(ray.origin.x, 120, 1e-3f);
  EXPECT_NEAR(ray.origin.y, -300, 1e-3f);
}

TEST_F(CameraTest, MainIsTheLiveCameraTaggedMainCamera) {
  EXPECT_EQ(Camera::main(), nullptr);
  cam->gameObject().SetTag("MainCamera");
  EXPECT_EQ(Camera::main(), cam);
  cam->gameObject().SetActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
  cam->gameObject().SetActive(true);
  Camera* second = f.AddCamera("second", {}, true);
  second->SetDepth(-3);
  auto all = Camera::allCameras();
  ASSERT_EQ(all.size(), 2u);
  // The list is ordered by depth, so the later camera comes first with -3.
  EXPECT_EQ(all[0], second);
  f.engine.DestroyImmediate(&cam->gameObject());
  // The remaining camera is live but has no tag, so it does not take over as main.
  EXPECT_EQ(Camera::main(), nullptr);
  EXPECT_EQ(Camera::allCameras().size(), 1u);
}

}  // namespace
}  // namespace engine
