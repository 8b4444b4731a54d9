/*
 * Builds one scene from the sprite toolkit, renders a single frame off screen and saves it as a
 * PNG for a person to look at. Two cameras divide the scene by layer: one sees the box in
 * perspective, the other sees what Ui places on the interface layer. Ui sets layer and position,
 * Label builds on it for text, and the panels are parented so that their captions are placed
 * relative to them. The automatic checks are coarse: the frame size, a successful save and a few
 * sampled pixels.
 */
#include <gtest/gtest.h>
#include "engine/core/BuildPaths.h"

#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/InterfaceCamera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/OffscreenBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/sprite/ArtLibrary.h"
#include "engine/sprite/Button.h"
#include "engine/sprite/ClippedSprite.h"
#include "engine/sprite/RichLabel.h"
#include "engine/sprite/SlicedSprite.h"
#include "engine/sprite/TextMesh.h"

namespace engine {
namespace {

constexpr int kInterfaceLayer = 5;

// The parent is given at creation and the position set afterwards as a local one, so it counts
// from the parent's centre. An object made without this helper does not get the interface layer,
// and the interface camera's mask would leave it out.
GameObject* Ui(const std::string& name, Vector3 position, GameObject* parent = nullptr) {
  GameObject* o = GameObject::Create(name, parent);
  o->SetLayer(kInterfaceLayer);
  o->transform().SetLocalPosition(position);
  return o;
}

RichLabel* Label(const std::string& name, const std::string& text, int size, Vector3 position, Color color,
                 GameObject* parent = nullptr) {
  auto* label = Ui(name, position, parent)->AddComponent<RichLabel>();
  label->SetFontSize(size);
  label->SetColor(color);
  label->SetText(text);
  // Order 10 puts text above the button face, which uses 5; a caption with a lower order than its
  // face could be hidden by it.
  label->SetSortingOrder(10);
  return label;
}

// Interface panels, a sliced button with a Japanese caption, a clipped sprite, a rich label and
// a text mesh, over a lit box seen by a perspective camera.
struct ToolkitScene {
  ToolkitScene() {
    render = engine.AddSystem(std::make_unique<RenderSystem>(engine, std::make_unique<OffscreenBackend>(750, 1334)));
    GameObject* world = GameObject::Create("WorldCamera");
    world->transform().SetPosition({0, 1.5f, -8});
    world->transform().SetEulerAngles({12, 0, 0});
    Camera* perspective = world->AddComponent<Camera>();
    // Bit 0 alone, so this camera skips the interface objects, while the box, whose layer is not
    // set, is left to it.
    perspective->SetCullingMask(1u << 0);
    perspective->SetBackgroundColor(Color::FromBytes(196, 150, 100));
    GameObject* box = GameObject::Create("Box");
    box->transform().SetPosition({0, 0.2f, 0});
    box->transform().SetEulerAngles({20, 35, 0});
    box->AddComponent<MeshFilter>(MeshPrimitives::Box({2, 2, 2}));
    box->AddComponent<MeshRenderer>(std::make_shared<Material>("Box", Color::FromBytes(74, 158, 230)));

    GameObject* ui = Ui("InterfaceCamera", {0, 0, -100});
    // A mask has one bit per layer, so layer 5 becomes 1 << 5 = 32. The mask and the layer given
    // in Ui must agree or the interface disappears from the picture.
    ui->AddComponent<Camera>()->SetCullingMask(1u << kInterfaceLayer);
    ui->GetComponent<Camera>()->SetDepth(1);
    ui->AddComponent<InterfaceCamera>();

    // Lists the sprite names the scene selects further down, so a new SetSprite name belongs here
    // too.
    auto collection = SpriteCollection::FromArt("ui", {"dialog_frame", "btn_blank", "icon_star", "title_panel", "icon_ball"});
    auto* header = Ui("Header", {0, 560, 0})->AddComponent<SlicedSprite>(collection);
    header->SetSprite("title_panel");
    header->SetDimensions({680, 140});
    Label("HeaderText", "<size=56>つくえの上のバレー</size>\n<color=#FF6A50>本日</color>のトーナメント", 34, {0, 0, 0},
          Color::FromBytes(58, 42, 34), &header->gameObject());

    auto* dialog = Ui("Dialog", {0, -330, 0})->AddComponent<SlicedSprite>(collection);
    dialog->SetSprite("dialog_frame");
    dialog->SetDimensions({640, 520});
    Label("Message", "試合を始めますか？\n<color=#4A9EE6>勝つと</color><size=48>150</size>ポイント！", 38, {0, 120, 0},
          Color::FromBytes(58, 42, 34), &dialog->gameObject());
    // The button is a child of the dialog, so its centre on screen is at y = -330 - 90 = -420. The
    // pixel sampled in the test relies on this sum.
    auto* buttonSprite = Ui("StartButton", {0, -90, 0}, &dialog->gameObject())->AddComponent<SlicedSprite>(collection);
    buttonSprite->SetSprite("btn_blank");
    buttonSprite->SetDimensions({360, 120});
    buttonSprite->SetSortingOrder(5);
    buttonSprite->gameObject().AddComponent<Button>();
    Label("Caption", "はじめる", 44, {0, 6, 0}, Color::white(), &buttonSprite->gameObject());

    for (int i = 0; i < 3; ++i) {
      // The three sprites stand at x = -200, 0 and 200.
      auto* star = Ui("Star" + std::to_string(i), {-200.0f + i * 200.0f, 330, 0})->AddComponent<ClippedSprite>(collection);
      star->SetSprite(i == 1 ? "icon_ball" : "icon_star");
      star->SetScale({1.6f, 1.6f, 1});
      // The visible width shrinks with i: 1, 0.65 and 0.3 of the picture, so the first one is
      // whole and the others are cut on the right.
      star->SetClipRect(Rect(0, 0, 1.0f - i * 0.35f, 1));
    }
    auto* mesh = Ui("Readout", {-350, -640, 0})->AddComponent<TextMesh>();
    mesh->SetFontSize(30);
    mesh->SetCharacterSize(10);
    mesh->SetAnchor(TextAnchor::LowerLeft);
    mesh->SetAlignment(TextAlignment::Left);
    mesh->SetText("FPS 60.0  得点 12 - 9");
    mesh->SetColor(Color::white());
  }

  Engine engine;
  RenderSystem* render;
};

TEST(SpriteSceneScreenshot, ToolkitSceneIsDrawnLegibly) {
  ToolkitScene scene;
  // The frame is produced by stepping the engine, so lastFrame is read only after this call.
  scene.engine.Step(1.0f / 60.0f);
  const Image& frame = scene.render->lastFrame();
  ASSERT_EQ(frame.width, 750);
  ASSERT_EQ(frame.height, 1334);
  std::filesystem::create_directories(engine::BuildPaths::TestOutputDir());
  EXPECT_TRUE(frame.SavePng(std::string(engine::BuildPaths::TestOutputDir()) + "/sprite_toolkit_scene.png"));
  // The button's caption is white text on the button face at the screen point below the dialog centre.
  Color buttonFace = frame.At(375 + 120, 667 + 330 + 90);
  // Pixel rows count downward from the top, so y = -420 is row 667 + 420 = 1087. Column 375 + 120
  // = 495 is off the middle of the caption yet within the button, whose half width is 180. Moving
  // or resizing the dialog or button means changing the sample point.
  EXPECT_GT(buttonFace.a, 0.9f);
  // Two distant pixels must differ, which fails if the whole frame has a single colour.
  EXPECT_NE(frame.At(375, 1334 - 10).ToRGBA32(), frame.At(375, 667).ToRGBA32());
}

}  // namespace
}  // namespace engine
