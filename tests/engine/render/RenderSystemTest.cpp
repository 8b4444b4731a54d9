/*
 * Builds small scenes, renders them to an image in memory and checks the pixels, covering draw
 * order, cameras, viewports, threads, backends and PNG files. Most tests set up a fixture with a
 * screen size, add a camera and drawables, then take a frame, so a scene change shows only in a
 * frame taken after it. World y grows upwards while image rows count from the top, so expected
 * rows are flipped. The orthographic size is half the height of the view, and a square's first
 * argument is half its side; with size 32 on a 64-pixel screen, world units and pixels match. The
 * screen size is static state, which the later tests change directly or by installing a render
 * system.
 */
#include "engine/render/RenderSystem.h"
#include "engine/core/BuildPaths.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "RenderTestScene.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullBackend.h"
#include "engine/render/RenderSetup.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

using testing::RenderFixture;
using testing::SameColor;
using testing::SquareDrawable;

TEST(RenderSystemTest, OrthographicCameraDrawsAQuadWhereItStands) {
  RenderFixture f(100, 200);
  Camera* cam = f.AddCamera("cam", {0, 0, -10}, true);
  cam->SetOrthographicSize(100);  // one world unit per pixel
  GameObject* sq = GameObject::Create("square");
  sq->transform().SetPosition({20, 30, 0});
  sq->AddComponent<SquareDrawable>(5.0f, Color::red());

  Image frame = f.Frame();
  ASSERT_EQ(frame.width, 100);
  ASSERT_EQ(frame.height, 200);
  // World (20, 30) is screen (70, 130), image row 200 - 130 = 70.
  EXPECT_TRUE(SameColor(frame.At(70, 70), Color::red()));
  // The square reaches 5 units either way from column 70 and row 70, so it fills pixels 65 to 74.
  // The checks at 64 and 75 pin both edges, which would expose a shift of a single pixel.
  EXPECT_TRUE(SameColor(frame.At(65, 65), Color::red()));  // first pixel inside the square
  EXPECT_TRUE(SameColor(frame.At(64, 70), Color::black()));
  EXPECT_TRUE(SameColor(frame.At(75, 70), Color::black()));  // right edge is exclusive
}

// The near square has the much lower sorting order, -100 against 5, and is also created last, yet
// it must win because it is 9 units from the camera and the other is 10. Under a perspective
// camera, distance outranks sorting order.
TEST(RenderSystemTest, InAPerspectiveViewNearerDrawablesCoverWhateverTheirOrder) {
  RenderFixture f(64, 64);
  Camera* cam = f.AddCamera("cam", {0, 0, -10}, false);
  // With 90 degrees, the view at distance 10 reaches 10 units up and down, so the far square fills
  // it and the centre pixel is contested by both squares.
  cam->SetFieldOfView(90.0f);
  GameObject::Create("far")->AddComponent<SquareDrawable>(10.0f, Color::green(), 5);
  GameObject* near = GameObject::Create("near");
  near->transform().SetPosition({0, 0, -1});
  near->AddComponent<SquareDrawable>(4.0f, Color::blue(), -100);
  EXPECT_TRUE(SameColor(f.Frame().At(32, 32), Color::blue()));
}

// The counterpart of the perspective case: under an orthographic camera the sorting order comes
// first, and distance matters only between drawables of equal order.
TEST(RenderSystemTest, InTheInterfaceSortingOrderDecidesAndDepthOnlyBreaksTies) {
  RenderFixture f(64, 64);
  Camera* cam = f.AddCamera("cam", {0, 0, -10}, true);
  cam->SetOrthographicSize(32);
  GameObject::Create("top")->AddComponent<SquareDrawable>(10.0f, Color::green(), 5);
  GameObject::Create("bottom")->AddComponent<SquareDrawable>(10.0f, Color::red(), -1);
  GameObject* near = GameObject::Create("near");
  near->transform().SetPosition({0, 0, -1});
  near->AddComponent<SquareDrawable>(4.0f, Color::blue(), -100);
  // This pair shares order 5 and stands at x = 20, which is column 52, clear of the green square
  // that ends at column 41. The nearer one is created first, so drawing merely in creation order
  // would leave red on top and fail the check.
  GameObject* tie = GameObject::Create("tie");
  tie->transform().SetPosition({20, 0, -1});
  tie->AddComponent<SquareDrawable>(4.0f, Color::blue(), 5);
  GameObject::Create("tieFar")->transform().SetPosition({20, 0, 0});
  GameObject::Find("tieFar")->AddComponent<SquareDrawable>(4.0f, Color::red(), 5);

  Image frame = f.Frame();
  // Column 24 lies inside the green square (22 to 41) but outside the small blue one (28 to 35),
  // so it tests green against red alone; the centre pixel adds blue to the contest.
  EXPECT_TRUE(SameColor(frame.At(32 - 8, 32), Color::green()));
  EXPECT_TRUE(SameColor(frame.At(32, 32), Color::green())) << "a nearer picture of a lower order stays under";
  EXPECT_TRUE(SameColor(frame.At(52, 32), Color::blue())) << "among equal orders the nearer covers";
}

// An interface card with a model standing on it, and a pop-up that may cover both: the model
// pokes far out towards the camera, as a 3D figure on a flat card does.
struct CardWithModel {
  explicit CardWithModel(RenderFixture& f) {
    Camera* cam = f.AddCamera("cam", {0, 0, -50}, true);
    cam->SetOrthographicSize(32);
    GameObject* card = GameObject::Create("card");
    card->AddComponent<SquareDrawable>(20.0f, Color::white(), 10);
    GameObject* anchor = GameObject::Create("anchor", card);
    GameObject* model = GameObject::Create("model", anchor);
    // The box is 40 deep around z = 0, so its front comes to about z = -20, well nearer the camera
    // than the pop-up's plane at z = 0. Comparing depth alone would let the model pierce the
    // pop-up.
    model->AddComponent<MeshFilter>(MeshPrimitives::Box({16, 16, 40}));
    auto material = std::make_shared<Material>("model", Color::red());
    // Unlit, so that the pixels hold exactly the material's red and can be compared without
    // allowing for shading.
    material->SetLit(false);
    model->AddComponent<MeshRenderer>(material);
    popup = GameObject::Create("popup");
    popup->AddComponent<SquareDrawable>(12.0f, Color::blue(), 20);
    // Hidden at first, so a test can take one frame of the card and model alone and another with
    // the pop-up over them.
    popup->SetActive(false);
  }
  GameObject* popup = nullptr;
};

// The model has no sorting order of its own here; it must appear after its card (order 10) and
// before the pop-up (order 20), whatever its depth.
TEST(RenderSystemTest, AnInterfaceModelStandsOnItsCardAndUnderAPopUpSortedAfterIt) {
  RenderFixture f(64, 64);
  CardWithModel scene(f);
  Image frame = f.Frame();
  EXPECT_TRUE(SameColor(frame.At(32, 32), Color::red())) << "the model shows over its card";
  // Column 17 is inside the card (12 to 51) but outside both the model and the pop-up (20 to 43),
  // so it stays white in both frames.
  EXPECT_TRUE(SameColor(frame.At(32 - 15, 32), Color::white()));
  scene.popup->SetActive(true);
  frame = f.Frame();
  // Scans columns and rows 21 to 42, one pixel in from the pop-up's edges, because the model could
  // break through at any point. The assertion ends the test at the first bad pixel instead of
  // reporting hundreds.
  for (int x = 32 - 11; x < 32 + 11; ++x) {
    for (int y = 32 - 11; y < 32 + 11; ++y) ASSERT_TRUE(SameColor(frame.At(x, y), Color::blue())) << x << "," << y;
  }
  EXPECT_TRUE(SameColor(frame.At(32 - 15, 32), Color::white()));
}

// Unlike the card scene, no ancestor of the model carries a drawable; the panel is only a sibling
// of its anchor. The model must still be drawn over the panel, even though it is placed farther
// from the camera.
TEST(RenderSystemTest, AModelUnderAPlainNodeStandsOverThePicturesBesideIt) {
  RenderFixture f(64, 64);
  Camera* cam = f.AddCamera("cam", {0, 0, -50}, true);
  cam->SetOrthographicSize(32);
  GameObject* form = GameObject::Create("form");
  GameObject::Create("panel", form)->AddComponent<SquareDrawable>(20.0f, Color::white(), 10);
  GameObject* anchor = GameObject::Create("anchor", form);
  GameObject* model = GameObject::Create("model", anchor);
  model->transform().SetLocalPosition({0, 0, 30});  // behind the panel's plane
  model->AddComponent<MeshFilter>(MeshPrimitives::Box({16, 16, 8}));
  auto material = std::make_shared<Material>("model", Color::red());
  material->SetLit(false);
  model->AddComponent<MeshRenderer>(material);
  EXPECT_TRUE(SameColor(f.Frame().At(32, 32), Color::red()));
}

TEST(RenderSystemTest, CamerasDrawInDepthOrderAndCullByLayer) {
  RenderFixture f(64, 64);
  Camera* back = f.AddCamera("back", {0, 0, -10}, true);
  back->SetOrthographicSize(32);
  back->SetBackgroundColor(Color::gray());
  back->SetCullingMask(1u << 0);
  Camera* front = f.AddCamera("front", {0, 0, -10}, true);
  front->SetOrthographicSize(32);
  front->SetDepth(5);
  // Clearing only depth keeps the picture already drawn by the other camera; clearing colour as
  // well would wipe out the red square and the gray background checked below.
  front->SetClearFlags(CameraClearFlags::Depth);
  front->SetCullingMask(1u << 5);
  // Set after both cameras exist, so the order has to follow the current depth values: -1 draws
  // before 5.
  back->SetDepth(-1);

  GameObject* world = GameObject::Create("world");
  world->AddComponent<SquareDrawable>(20.0f, Color::red());
  GameObject* ui = GameObject::Create("ui");
  ui->SetLayer(5);
  ui->AddComponent<SquareDrawable>(6.0f, Color::white());

  Image frame = f.Frame();
  // The three samples peel the layers apart: the centre is in both squares, column 42 is past the
  // small one (26 to 37) but within the large one (12 to 51), and the corner is outside both.
  EXPECT_TRUE(SameColor(frame.At(32, 32), Color::white()));
  EXPECT_TRUE(SameColor(frame.At(32 + 10, 32), Color::red()));
  EXPECT_TRUE(SameColor(frame.At(1, 1), Color::gray()));
}

TEST(RenderSystemTest, ViewportRectConfinesTheCameraToItsPartOfTheScreen) {
  RenderFixture f(100, 100);
  Camera* cam = f.AddCamera("cam", {0, 0, -10}, true);
  cam->SetBackgroundColor(Color::blue());
  // The rect is in fractions of the screen with y measured from the bottom. On 100 by 100 pixels
  // it covers columns 50 to 99 and image rows 75 to 99, so the samples at (25, 90) and (75, 60)
  // fall just beside and above it.
  cam->SetRect({0.5f, 0.0f, 0.5f, 0.25f});  // the bottom-right corner band
  Image frame = f.Frame();
  EXPECT_TRUE(SameColor(frame.At(75, 90), Color::blue()));
  EXPECT_TRUE(SameColor(frame.At(25, 90), Color::black()));
  EXPECT_TRUE(SameColor(frame.At(75, 60), Color::black()));
}

TEST(RenderSystemTest, WhatTheFirstCameraLeavesUncoveredIsBlackOverAnEarlierFrame) {
  // The first frame paints the whole screen blue; then the camera keeps to part of it, and every
  // pixel outside that part must be black again, on each side the part leaves open.
  const Rect rects[] = {
      {0.0f, 0.125f, 1.0f, 0.875f},   // a strip left below, as the game's advert band
      {0.25f, 0.25f, 0.5f, 0.5f},     // touching no edge
      {0.0f, 0.0f, 0.5f, 1.0f},       // the left half
      {0.75f, 0.0f, 0.25f, 0.125f}};  // a corner
  // The fractions above are multiples of 1/8, so with 64 pixels each edge lands on a whole pixel
  // and the integer casts below lose nothing.
  constexpr int kSize = 64;
  for (const Rect& rect : rects) {
    SCOPED_TRACE(::testing::Message() << rect.x << " " << rect.y << " " << rect.width << " " << rect.height);
    RenderFixture f(kSize, kSize);
    Camera* cam = f.AddCamera("cam", {0, 0, -10}, true);
    cam->SetBackgroundColor(Color::blue());
    f.Frame();
    cam->SetRect(rect);
    const Image frame = f.Frame();
    const int x0 = static_cast<int>(rect.x * kSize), x1 = static_cast<int>(rect.xMax() * kSize);
    // Flips the rect into image rows: for the first one, yMax of 1 gives row 0 and y of 0.125
    // gives 64 - 8 = 56, leaving rows 56 to 63 black.
    const int y0 = kSize - static_cast<int>(rect.yMax() * kSize), y1 = kSize - static_cast<int>(rect.y * kSize);
    // Mismatches are counted and checked once, so a bad rect yields a single failure, labelled by
    // the trace, rather than one per pixel.
    int wrong = 0;
    for (int y = 0; y < kSize; ++y) {
      for (int x = 0; x < kSize; ++x) {
        const bool inside = x >= x0 && x < x1 && y >= y0 && y < y1;
        wrong += !SameColor(frame.At(x, y), inside ? Color::blue() : Color::black());
      }
    }
    EXPECT_EQ(wrong, 0);
  }
}

TEST(RenderSystemTest, TheFrameIsTheSameWhateverTheNumberOfRenderThreads) {
  RenderFixture f(120, 200);
  Camera* cam = f.AddCamera("cam", {0, 4, -9}, false);
  cam->transform().LookAt({0, 0, 0});
  // Outlined, lit and see-through shapes crossing each other and many bands of rows.
  for (int i = 0; i < 12; ++i) {
    GameObject* o = GameObject::Create("shape");
    o->transform().SetPosition({-3.0f + 0.55f * i, 0.3f * (i % 4), 0.4f * (i % 3)});
    o->transform().SetEulerAngles({10.0f * i, 25.0f * i, 0});
    o->AddComponent<MeshFilter>(i % 2 ? MeshPrimitives::Sphere(0.8f) : MeshPrimitives::Box({1.2f, 2.5f, 0.8f}));
    auto material = std::make_shared<Material>("m", Color(0.1f * i, 0.8f, 1.0f - 0.07f * i, i % 3 ? 1.0f : 0.5f));
    material->SetFloat("_Outline", 0.05f);
    // Shapes 0, 3, 6 and 9 have alpha 0.5 and go to the transparent queue. Blending depends on
    // draw order, so these would reveal threads that composite in a different sequence.
    if (i % 3 == 0) material->SetRenderQueue(Material::kTransparentQueue);
    o->AddComponent<MeshRenderer>(material);
  }
  f.render->SetRenderThreads(1);
  // This must be a copy: captures reuse one image, so a reference would be overwritten by the next
  // capture and the comparison would always succeed.
  Image one = f.render->CaptureFrame();
  // The 200 rows split evenly between 2 threads but not between 7, so uneven shares are tried too.
  for (int threads : {2, 7}) {
    f.render->SetRenderThreads(threads);
    EXPECT_EQ(f.render->renderThreads(), threads);
    EXPECT_EQ(f.render->CaptureFrame().rgba, one.rgba) << threads;
  }
  // A request for zero threads is raised to one.
  f.render->SetRenderThreads(0);
  EXPECT_EQ(f.render->renderThreads(), 1);
}

TEST(RenderSystemTest, NullBackendDrawsNothingButCaptureStillRenders) {
  Engine engine;
  auto* render = engine.AddSystem(std::make_unique<RenderSystem>(engine, std::make_unique<NullBackend>(32, 16)));
  GameObject::Create("cam")->AddComponent<Camera>()->SetBackgroundColor(Color::green());
  // A normal step leaves the last frame empty with this backend, while an explicit capture still
  // draws at the backend's size of 32 by 16.
  engine.Step(1.0f / 60.0f);
  EXPECT_TRUE(render->lastFrame().empty());
  Image shot = render->CaptureFrame();
  EXPECT_EQ(shot.width, 32);
  EXPECT_EQ(shot.height, 16);
  EXPECT_TRUE(SameColor(shot.At(3, 3), Color::green()));
}

// The references returned by the capture calls all name the same image, so an earlier one shows
// the newest picture. A caller that needs to keep a picture has to copy it.
TEST(RenderSystemTest, CapturesReuseOneImageThatShowsTheSceneAsItStands) {
  Engine engine;
  auto* render = engine.AddSystem(std::make_unique<RenderSystem>(engine, std::make_unique<NullBackend>(32, 16)));
  Camera* cam = GameObject::Create("cam")->AddComponent<Camera>();
  cam->SetBackgroundColor(Color::green());
  const Image& first = render->CaptureFrame();
  const uint8_t* pixels = first.rgba.data();
  cam->SetBackgroundColor(Color::blue());
  const Image& second = render->CaptureFrame();
  EXPECT_EQ(&second, &first);
  EXPECT_EQ(second.rgba.data(), pixels);  // drawn over, not allocated again
  EXPECT_TRUE(SameColor(second.At(31, 15), Color::blue()));
  // The new size takes effect at the next capture. The pixel address is no longer compared, since
  // only captures of equal size are expected to keep their storage.
  Screen::SetSize(8, 4);
  const Image& resized = render->CaptureFrame();
  EXPECT_EQ(resized.width, 8);
  EXPECT_EQ(resized.height, 4);
  EXPECT_TRUE(SameColor(resized.At(7, 3), Color::blue()));
}

TEST(RenderSystemTest, InstallPicksTheBackendAndSetsTheScreen) {
  Engine engine;
  RenderSystem& none = InstallRenderSystem(engine, {RenderBackendKind::None, 30, 40});
  EXPECT_FALSE(none.backend().wantsFrames());
  EXPECT_EQ(Screen::width(), 30);
  EXPECT_EQ(Screen::height(), 40);
  // The second engine is installed while the first is alive, and the screen then reports the newer
  // size, 20 instead of 30, because it is shared between engines.
  Engine other;
  RenderSystem& offscreen = InstallRenderSystem(other, {RenderBackendKind::Offscreen, 20, 10});
  EXPECT_NE(dynamic_cast<OffscreenBackend*>(&offscreen.backend()), nullptr);
  EXPECT_EQ(Screen::width(), 20);
}

TEST(RenderSystemTest, ScreenshotRoundTripsThroughPng) {
  RenderFixture f(40, 30);
  Camera* cam = f.AddCamera("cam", {0, 0, -10}, true);
  cam->SetOrthographicSize(15);
  GameObject::Create("sq")->AddComponent<SquareDrawable>(5.0f, Color(1.0f, 0.5f, 0.0f, 1.0f));
  // The output folder has to exist before the file is written; creating it again when it is
  // already there does no harm.
  std::filesystem::create_directories(engine::BuildPaths::TestOutputDir());
  std::string path = testing::OutputPath("render_roundtrip.png");
  ASSERT_TRUE(f.render->SaveScreenshot(path));
  auto loaded = Image::LoadPng(path);
  // Asserted rather than expected, because the lines below dereference the result.
  ASSERT_TRUE(loaded.has_value());
  Image direct = f.render->CaptureFrame();
  EXPECT_EQ(loaded->width, direct.width);
  EXPECT_EQ(loaded->rgba, direct.rgba);
}

TEST(RenderSystemTest, DamagedPngIsRefusedWithoutCrashing) {
  std::filesystem::create_directories(engine::BuildPaths::TestOutputDir());
  std::string path = testing::OutputPath("not_a_png.png");
  // Binary mode keeps the carriage return and line feed as written on platforms that translate
  // line endings.
  FILE* file = std::fopen(path.c_str(), "wb");
  ASSERT_NE(file, nullptr);
  // Begins like the PNG signature but breaks off after six of its eight bytes, so the loader gets
  // past the familiar start before it meets bad data.
  std::fputs("\x89PNG\r\n garbage", file);
  std::fclose(file);
  EXPECT_FALSE(Image::LoadPng(path).has_value());
  // Relies on no test ever writing a file of this name to the output folder.
  EXPECT_FALSE(Image::LoadPng(testing::OutputPath("missing.png")).has_value());
  // A default-constructed image has no pixels, and saving it reports failure.
  EXPECT_FALSE(Image().SavePng(testing::OutputPath("empty.png")));
}

}  // namespace
}  // namespace engine
