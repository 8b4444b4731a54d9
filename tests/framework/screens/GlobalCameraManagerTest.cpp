/*
 * Checks how a 750 by 1334 design is fitted to other screen sizes and how interface cameras
 * receive the resulting viewport. ComputeFit is tested on plain numbers first. The scene tests
 * then install a creation hook, through which the first InterfaceCamera starts the manager's fit
 * and later cameras take the stored result. Screen size and hook are static state, so they are set
 * before the cameras are created and put back after each test.
 */
#include "framework/screens/GlobalCameraManager.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/InterfaceCamera.h"
#include "engine/render/Screen.h"

namespace {

// Screen size in pixels, then the expected fit, with the rectangle as fractions of the screen.
struct FitCase {
  int width, height;
  bool verticalFull;
  int nativeWidth;
  engine::Rect rect;
};

TEST(GlobalCameraManagerFit, WorkedExamples) {
  // At 1080 x 2340 the width sets the scale, 1080 / 750 = 1.44; the frame is 1334 * 1.44 = 1921
  // high, 0.8209 of the screen, leaving 0.0895 above and below. At 1200 x 1334 the native width
  // stops at 1000, so the frame takes 1000 / 1200 = 0.8333 and leaves 0.0833 on each side.
  const FitCase cases[] = {
      {750, 1334, false, 750, {0, 0, 1, 1}},
      {1080, 2340, false, 750, {0, 0.0895f, 1, 0.8209f}},
      {1200, 1334, true, 1000, {0.0833f, 0, 0.8333f, 1}},
      // Wider than the design but within 1000 : 1334: the frame fills the screen.
      {900, 1334, true, 900, {0, 0, 1, 1}},
      // Half the design size: the same fit at scale 0.5.
      {375, 667, false, 750, {0, 0, 1, 1}},
  };
  for (const FitCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
    GlobalCameraManager::Fit fit = GlobalCameraManager::ComputeFit(c.width, c.height);
    EXPECT_EQ(fit.isVerticalFull, c.verticalFull);
    EXPECT_EQ(static_cast<int>(fit.nativeWidth), c.nativeWidth);
    EXPECT_NEAR(fit.rect.x, c.rect.x, 1e-4f);
    EXPECT_NEAR(fit.rect.y, c.rect.y, 1e-4f);
    EXPECT_NEAR(fit.rect.width, c.rect.width, 1e-4f);
    EXPECT_NEAR(fit.rect.height, c.rect.height, 1e-4f);
  }
}

class GlobalCameraManagerTest : public ::testing::Test {
 protected:
  void SetUp() override { GlobalCameraManager::InstallCameraHook(); }
  void TearDown() override {
    // The hook outlives the engine of a single test, so leaving it set would affect cameras
    // created by later tests.
    engine::InterfaceCamera::SetCreationHook(nullptr);
    engine::Screen::SetSize(750, 1334);
  }
  engine::InterfaceCamera* MakeCamera(const char* name) {
    return engine::GameObject::Create(name)->AddComponent<engine::InterfaceCamera>();
  }
  engine::Engine engine_;
};

TEST_F(GlobalCameraManagerTest, TheFirstInterfaceCameraStartsTheFitAndTakesItsViewport) {
  engine::Screen::SetSize(1080, 2340);
  // The fit is already complete when this returns, without a Step, so the screen size has to be
  // set beforehand.
  GlobalCameraManager* manager = GlobalCameraManager::CreateInScene();
  auto* camera = engine::GameObject::Find("InterfaceCamera")->GetComponent<engine::InterfaceCamera>();
  ASSERT_TRUE(manager->IsInitialised());
  EXPECT_EQ(manager->GetMainCamera<engine::InterfaceCamera>(), camera);
  EXPECT_EQ(manager->GetMainCamera<engine::Camera>(), camera->camera());
  EXPECT_EQ(manager->GetNativeWidth(), 750);
  EXPECT_EQ(manager->GetNativeHeight(), 1334);
  EXPECT_NEAR(camera->camera()->rect().y, 0.0895f, 1e-4f);
  EXPECT_NEAR(camera->camera()->rect().height, 0.8209f, 1e-4f);
  EXPECT_EQ(manager->GetWidth(), 750.0f);
  EXPECT_EQ(manager->GetHeight(), 1334.0f);
  EXPECT_EQ(manager->GetWindowWidth(), 750.0f);
  EXPECT_EQ(manager->GetWindowHeight(), 1334.0f);
}

TEST_F(GlobalCameraManagerTest, ASecondCameraChangesNothingAndTakesTheSameViewport) {
  engine::Screen::SetSize(1200, 1334);
  GlobalCameraManager* manager = GlobalCameraManager::CreateInScene();
  const engine::Rect first = manager->GetGlobalRect();
  // A fresh fit at this size would fill the screen with native width 750. The second camera
  // getting 1000 and the old rectangle proves the stored fit is reused.
  engine::Screen::SetSize(750, 1334);
  engine::InterfaceCamera* second = MakeCamera("Second");
  EXPECT_EQ(manager->GetGlobalRect(), first);
  EXPECT_EQ(second->viewportRect(), first);
  EXPECT_NEAR(second->camera()->rect().x, first.x, 1e-6f);
  EXPECT_NEAR(second->camera()->rect().width, first.width, 1e-6f);
  EXPECT_EQ(second->nativeWidth(), 1000);
  EXPECT_TRUE(manager->IsVerticalFull());
  EXPECT_NE(manager->GetMainCamera<engine::InterfaceCamera>(), second);
}

}  // namespace
