#include <gtest/gtest.h>
#include "engine/core/BuildPaths.h"

#include <filesystem>

#include "framework/FrameworkFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/OffscreenBackend.h"
#include "engine/render/RenderSystem.h"
#include "framework/character/CharacterManager.h"
#include "framework/screens/Scene_Blank.h"
#include "framework/dialogs/Scene_Help.h"
#include "services/ads/AdManager.h"
#include "services/ads/AdvertTemplates.h"

namespace {

using framework_testing::FrameworkFixture;
const engine::Color kDesk = engine::Color::FromBytes(196, 150, 100);

// The overlay and the guide character drawn on the offscreen target, written as artifacts.
class HelpAndGuideScreenshotTest : public FrameworkFixture {
 protected:
  void SetUp() override {
    FrameworkFixture::SetUp();
    render_ = engine_.AddSystem(
        std::make_unique<engine::RenderSystem>(engine_, std::make_unique<engine::OffscreenBackend>(750, 1334)));
    AdManager::InstallHooks();
    AdvertTemplates::CreateAdManager(engine_);
    engine_.LoadSceneNow(Scene_Blank::kMainSceneName);
    // The resident scene brings the interface camera; this one behind it clears to the desk's colour.
    auto* desk = engine::GameObject::Create("DeskCamera");
    auto* deskCamera = desk->AddComponent<engine::Camera>();
    deskCamera->SetCullingMask(0);
    deskCamera->SetDepth(-1);
    deskCamera->SetBackgroundColor(kDesk);
    engine_.DontDestroyOnLoad(desk);
    FinishChange();
  }
  void Save(const std::string& name) {
    std::filesystem::create_directories(engine::BuildPaths::TestOutputDir());
    EXPECT_TRUE(render_->lastFrame().SavePng(std::string(engine::BuildPaths::TestOutputDir()) + "/" + name));
  }
  engine::RenderSystem* render_ = nullptr;
};

TEST_F(HelpAndGuideScreenshotTest, HelpOverlayShowsItsPageFrameAndDots) {
  Step();
  float before = render_->lastFrame().At(10, 10).r;
  Scene_Help::Instance()->ShowHelp(Scene_Help::HelpType::PLAY_DESC);
  Step(40);
  Scene_Help::Instance()->ClickPageDot(1);
  Step();
  Save("help_overlay.png");
  const engine::Image& frame = render_->lastFrame();
  // The page's paper frame is light in the middle; the backdrop halves what lies behind it.
  EXPECT_GT(frame.At(375 + 22, 667 + 23 + 480).r, 0.7f);
  EXPECT_NEAR(frame.At(10, 10).r, before * 0.5f, 0.03f);
}

TEST_F(HelpAndGuideScreenshotTest, GuideCharacterSpeaksFromItsBubble) {
  CharacterManager& chara = *CharacterManager::Instance();
  chara.Show(0, {150, -250, 0}, CharacterManager::FaceType::SP_1, 1.2f);
  chara.ShowWord("いっしょに\nバレーしよう！");
  Step(30);
  Save("guide_character.png");
  const engine::Image& frame = render_->lastFrame();
  // Something is drawn over the desk where the body and the bubble stand.
  engine::Color desk = kDesk;
  EXPECT_NE(frame.At(375 + 150, 667 + 250).ToRGBA32(), desk.ToRGBA32());
  EXPECT_NE(frame.At(375 + 150 - 160 - 100, 667 + 250 + 120 + 40).ToRGBA32(), desk.ToRGBA32());
}

}  // namespace
