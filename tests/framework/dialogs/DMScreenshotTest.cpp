/*
 * Opens the dialog over a small hand-built title screen, renders it offscreen, saves the picture
 * as a PNG and compares one pixel of the box with one beside it. The renderer goes in first, then
 * the scenes are loaded, then the backdrop and panels are added, since each step relies on the one
 * before.
 */
#include <gtest/gtest.h>
#include "engine/core/BuildPaths.h"

#include <filesystem>
#include <string>

#include "framework/dialogs/DMFixture.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/OffscreenBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/sprite/RichLabel.h"
#include "engine/sprite/SlicedSprite.h"
#include "engine/sprite/SpriteCollection.h"

namespace {

using framework_testing::DMFixture;

class DMScreenshotTest : public DMFixture {
 protected:
  void SetUp() override {
    // Added before the base SetUp, so the renderer is already in the engine when the scenes load.
    // The engine owns it; the member is a borrowed pointer.
    render = engine_.AddSystem(
        std::make_unique<engine::RenderSystem>(engine_, std::make_unique<engine::OffscreenBackend>(750, 1334)));
    DMFixture::SetUp();
    auto* backdrop = engine::GameObject::Create("Backdrop")->AddComponent<engine::Camera>();
    // With an empty culling mask this camera draws no objects and contributes just its background
    // colour.
    backdrop->SetCullingMask(0);
    backdrop->SetBackgroundColor(engine::Color::FromBytes(196, 150, 100));
    // The title screen must exist by now, as its object is dereferenced here.
    BuildScreen(*Manager().GetSceneObject(SceneManager::SceneType::TITLE));
  }

  // A few panels and captions on the title screen, so the dialog is seen over a screen.
  static void BuildScreen(engine::GameObject& screen) {
    // The picture names passed to panel below have to be among these three, because FindIndex
    // looks them up in this collection.
    auto art = engine::SpriteCollection::FromArt("screen", {"title_panel", "btn_single", "btn_multi"});
    auto panel = [&](const char* name, const char* picture, engine::Vector3 at, engine::Vector2 size,
                     const char* text, int fontSize) {
      auto* o = engine::GameObject::Create(name, &screen);
      o->transform().SetLocalPosition(at);
      auto* sprite = o->AddComponent<engine::SlicedSprite>(art, art->FindIndex(picture));
      sprite->SetDimensions(size);
      auto* label = engine::GameObject::Create("Label", o)->AddComponent<engine::RichLabel>();
      label->SetFontSize(fontSize);
      label->SetColor(engine::Color::FromBytes(58, 42, 34));
      label->SetText(text);
      // Lifts the caption above the panel picture it belongs to.
      label->SetSortingOrder(1);
    };
    panel("Header", "title_panel", {0, 520, 0}, {680, 180}, "つくえの上のバレー", 56);
    panel("Single", "btn_single", {0, -250, 0}, {420, 120}, "ひとりで遊ぶ", 44);
    panel("Multi", "btn_multi", {0, -420, 0}, {420, 120}, "ふたりで遊ぶ", 44);
  }

  engine::RenderSystem* render = nullptr;
};

TEST_F(DMScreenshotTest, TheDialogIsDrawnOverTheScreenWithItsTextAndTwoButtons) {
  Dialog().OpenDialog({DM::PARAM_LIST::DIALOG_TEXT, DM::List({"データを保存しますか？", "前のデータは上書きされます。"}),
                       DM::PARAM_LIST::SHOW_BACK_FADE, true, DM::PARAM_LIST::CALL_BACK, DM::List({[] {}, [] {}})});
  // Forty frames outlast the half-second opening, so the last frame shows the box at full size.
  Step(40);
  ASSERT_EQ(Dialog().GetDialogState(), DM::DIALOG_STATE::OPEN);
  ASSERT_EQ(Dialog().GetButtons().size(), 2u);
  const engine::Image& frame = render->lastFrame();
  ASSERT_EQ(frame.width, 750);
  ASSERT_EQ(frame.height, 1334);
  std::filesystem::create_directories(engine::BuildPaths::TestOutputDir());
  EXPECT_TRUE(frame.SavePng(std::string(engine::BuildPaths::TestOutputDir()) + "/dm_over_title.png"));

  // The box (light paper) stands out from the dimmed screen around it.
  const engine::Color box = frame.At(375 - 280, 667);
  // The first sample is at x = 95, inside the box, and this one at x = 30, left of it, both at
  // half the screen's height. Channels run from 0 to 1, so the sums reach at most 3 and a gap of
  // 0.5 is plain to see.
  const engine::Color dimmed = frame.At(30, 667);
  EXPECT_GT(box.r + box.g + box.b, dimmed.r + dimmed.g + dimmed.b + 0.5f);
}

}  // namespace
