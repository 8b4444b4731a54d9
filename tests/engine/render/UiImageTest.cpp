/*
 * Checks where interface images, sprites and the interface camera put their pixels, by rendering
 * small scenes and reading single points. The UiImageTest cases share a screen where one unit is
 * one pixel, so expected positions can be worked out by hand, while the interface camera cases
 * build their own screens. A frame is a snapshot, so a test that changes a component has to render
 * again before it looks.
 */
#include "engine/render/UiImage.h"

#include <gtest/gtest.h>

#include "RenderTestScene.h"
#include "engine/render/InterfaceCamera.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
namespace {

using testing::RenderFixture;
using testing::SameColor;

// A 100 × 100 screen seen one unit to a pixel, the origin at its centre.
class UiImageTest : public ::testing::Test {
 protected:
  RenderFixture f{100, 100};
  // The orthographic size is half the visible height: 50 gives 100 units over 100 pixels.
  void SetUp() override { f.AddCamera("ui", {0, 0, -10}, true)->SetOrthographicSize(50); }

  // The object stays at the origin, so the image is centred on the screen until a test moves its
  // pivot.
  UiImage* AddImage(Vector2 size, Color color) {
    return GameObject::Create("image")->AddComponent<UiImage>(size, color);
  }
  // Pixel at local point (x, y) of the screen centre, y up.
  static Color At(const Image& frame, int x, int y) { return frame.At(50 + x, 49 - y); }
};

TEST_F(UiImageTest, SimpleImageStretchesItsPictureOverItsRectangle) {
  auto picture = std::make_shared<Image>(2, 2, Color::red());
  std::copy_n(std::array<uint8_t, 4>{0, 0, 255, 255}.data(), 4, picture->Pixel(1, 0));  // top-right blue
  UiImage* image = AddImage({40, 40}, Color::white());
  image->SetImage(picture);
  Image frame = f.Frame();
  // The image spans -20 to 20, so each of its four texels covers a 20 × 20 quarter, and (10, 10)
  // lies in the middle of the top-right one. The last probe, at x = 25, is outside and shows the
  // background.
  EXPECT_TRUE(SameColor(At(frame, 10, 10), Color::blue()));
  EXPECT_TRUE(SameColor(At(frame, -10, 10), Color::red()));
  EXPECT_TRUE(SameColor(At(frame, 10, -10), Color::red()));
  EXPECT_TRUE(SameColor(At(frame, 25, 0), Color::black()));
}

TEST_F(UiImageTest, PictureAtOneTexelAPixelKeepsEveryTexelAndBlendsItsAlpha) {
  // Grey instead of black, so a clear texel has to show 100 in each channel and a half-clear one a
  // real mixture.
  Camera::allCameras()[0]->SetBackgroundColor(Color::FromBytes(100, 100, 100));
  auto picture = std::make_shared<Image>(11, 3);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 11; ++x) {
      uint8_t* p = picture->Pixel(x, y);
      // Red tells the column and green the row, so a picture shifted by a texel would give wrong
      // colours.
      p[0] = static_cast<uint8_t>(x * 20);
      p[1] = static_cast<uint8_t>(y * 100);
      p[2] = 200;
      // Opaque, clear and half-clear take turns along each row and column: row 0 starts 255, 0,
      // 128. Neighbours therefore always differ in alpha.
      p[3] = static_cast<uint8_t>((x + y) % 3 == 0 ? 255 : (x + y) % 3 == 1 ? 0 : 128);
    }
  UiImage* image = AddImage({11, 3}, Color::white());
  // Puts the lower-left corner on the origin, so texel edges meet pixel edges. Centred, a width of
  // 11 would start at -5.5, in the middle of a pixel.
  image->SetPivot({0, 0});
  image->SetImage(picture);
  Image frame = f.Frame();
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 11; ++x) {
      const uint8_t* t = picture->Pixel(x, y);
      float a = t[3] / 255.0f;
      Color expected = Color::Lerp(Color::FromBytes(100, 100, 100), Color::FromBytes(t[0], t[1], t[2]), a);
      // Picture rows count down from the top and At counts up, so row 0 is found at y = 2.
      Color got = At(frame, x, 2 - y);
      // The tolerance is about two and a half steps of 255, room for rounding in the blend but not
      // for a wrong texel.
      EXPECT_NEAR(got.r, expected.r, 0.01f) << x << "," << y;
      EXPECT_NEAR(got.g, expected.g, 0.01f) << x << "," << y;
      EXPECT_NEAR(got.b, expected.b, 0.01f) << x << "," << y;
    }
}

TEST_F(UiImageTest, PictureStretchedTwiceBlendsEachTexelOverItsTwoByTwoPixels) {
  // Columns of opaque, clear and half-clear texels in runs of every length, so the pixels,
  // taken four at a time, come in groups all opaque, all clear and mixed.
  Camera::allCameras()[0]->SetBackgroundColor(Color::FromBytes(100, 100, 100));
  // Each texel becomes two pixels, so four pixels are two texels: 255, 255 is all opaque, 0, 0 all
  // clear, 128, 255 mixed. The eleventh texel leaves two pixels over after five groups of four.
  constexpr uint8_t kAlpha[11] = {255, 255, 0, 0, 128, 255, 0, 255, 255, 255, 128};
  auto picture = std::make_shared<Image>(11, 2);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 11; ++x) {
      uint8_t* p = picture->Pixel(x, y);
      p[0] = static_cast<uint8_t>(x * 20);
      p[1] = static_cast<uint8_t>(y * 150);
      p[2] = 200;
      // The lower row runs backwards, so its groups fall differently: it starts 128, 255 and then
      // 255, 255.
      p[3] = y == 0 ? kAlpha[x] : kAlpha[10 - x];
    }
  UiImage* image = AddImage({22, 4}, Color::white());
  image->SetPivot({0, 0});
  image->SetImage(picture);
  Image frame = f.Frame();
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 22; ++x) {
      // Undoes the stretching by whole division: pixels 4 and 5 both come from texel 2.
      const uint8_t* t = picture->Pixel(x / 2, y / 2);
      Color expected = Color::Lerp(Color::FromBytes(100, 100, 100), Color::FromBytes(t[0], t[1], t[2]), t[3] / 255.0f);
      Color got = At(frame, x, 3 - y);
      EXPECT_NEAR(got.r, expected.r, 0.01f) << x << "," << y;
      EXPECT_NEAR(got.g, expected.g, 0.01f) << x << "," << y;
      EXPECT_NEAR(got.b, expected.b, 0.01f) << x << "," << y;
    }
}

TEST_F(UiImageTest, RadialFillFromTheBottomClockwiseCoversTheLeftHalfAtOneHalf) {
  UiImage* image = AddImage({60, 60}, Color::green());
  image->SetType(UiImage::Type::Filled);
  image->SetFillMethod(UiImage::FillMethod::Radial360);
  image->SetFillOrigin(UiImage::Bottom);
  // Half a turn clockwise from the bottom passes the left side and ends at the top.
  image->SetFillAmount(0.5f);
  Image frame = f.Frame();
  EXPECT_TRUE(SameColor(At(frame, -20, 20), Color::green()));
  EXPECT_TRUE(SameColor(At(frame, -20, -20), Color::green()));
  EXPECT_TRUE(SameColor(At(frame, 20, 20), Color::black()));
  EXPECT_TRUE(SameColor(At(frame, 20, -20), Color::black()));

  // Settings carry over from one step to the next, so the order of these blocks matters: the later
  // ones change only what they name.
  image->SetFillAmount(0.25f);  // bottom → left: the lower-left quarter
  frame = f.Frame();
  EXPECT_TRUE(SameColor(At(frame, -20, -20), Color::green()));
  EXPECT_TRUE(SameColor(At(frame, -20, 20), Color::black()));

  image->SetFillClockwise(false);  // bottom → right instead
  frame = f.Frame();
  EXPECT_TRUE(SameColor(At(frame, 20, -20), Color::green()));
  EXPECT_TRUE(SameColor(At(frame, -20, -20), Color::black()));

  image->SetFillOrigin(UiImage::Top);
  image->SetFillAmount(0.75f);  // counter-clockwise from the top leaves the upper-right quarter
  frame = f.Frame();
  EXPECT_TRUE(SameColor(At(frame, 20, 20), Color::black()));
  EXPECT_TRUE(SameColor(At(frame, -20, 20), Color::green()));
  EXPECT_TRUE(SameColor(At(frame, 20, -20), Color::green()));

  // An empty fill must draw nothing at all, not a thin sliver at the origin.
  image->SetFillAmount(0.0f);
  frame = f.Frame();
  EXPECT_TRUE(SameColor(At(frame, -20, 20), Color::black()));
}

TEST_F(UiImageTest, RadialFillSamplesThePictureWhereItLies) {
  auto picture = std::make_shared<Image>(2, 2, Color::red());
  std::copy_n(std::array<uint8_t, 4>{0, 0, 255, 255}.data(), 4, picture->Pixel(0, 1));  // bottom-left blue
  UiImage* image = AddImage({60, 60}, Color::white());
  image->SetImage(picture);
  image->SetType(UiImage::Type::Filled);
  // Method, origin and direction are left at their defaults. Counted clockwise from the bottom,
  // 0.6 is 216°, which takes in both probes, at 45° and 135°.
  image->SetFillAmount(0.6f);
  Image frame = f.Frame();
  EXPECT_TRUE(SameColor(At(frame, -20, -20), Color::blue()));
  EXPECT_TRUE(SameColor(At(frame, -20, 20), Color::red()));
}

TEST_F(UiImageTest, LinearFillKeepsThePartNearItsOrigin) {
  UiImage* image = AddImage({60, 20}, Color::white());
  image->SetType(UiImage::Type::Filled);
  image->SetFillMethod(UiImage::FillMethod::Horizontal);
  image->SetFillAmount(0.5f);
  image->SetFillOrigin(UiImage::FromRight);
  Image frame = f.Frame();
  // Half of the 60 units counted from the right edge is x from 0 to 30, so 10 is kept and -10 is
  // cut away.
  EXPECT_TRUE(SameColor(At(frame, 10, 0), Color::white()));
  EXPECT_TRUE(SameColor(At(frame, -10, 0), Color::black()));
}

TEST_F(UiImageTest, SlicedImageKeepsItsBordersAtTexelSize) {
  // 6 × 6 picture: a 2-texel red frame round a green middle.
  auto picture = std::make_shared<Image>(6, 6, Color::red());
  for (int y = 2; y < 4; ++y)
    for (int x = 2; x < 4; ++x) std::copy_n(std::array<uint8_t, 4>{0, 255, 0, 255}.data(), 4, picture->Pixel(x, y));
  UiImage* image = AddImage({60, 40}, Color::white());
  image->SetImage(picture);
  image->SetType(UiImage::Type::Sliced);
  // Two texels on each side stay two units wide. Without the borders the whole picture would
  // stretch tenfold across, the red frame would be 20 units wide, and the probe at -27 would be
  // red.
  image->SetBorder({2, 2, 2, 2});
  Image frame = f.Frame();
  EXPECT_TRUE(SameColor(At(frame, -29, 0), Color::red()));   // inside the 2-unit left border
  EXPECT_TRUE(SameColor(At(frame, -27, 0), Color::green()));  // just past it
  // The top edge is at 20, so this pixel lies in the upper border.
  EXPECT_TRUE(SameColor(At(frame, 0, 19), Color::red()));
  EXPECT_TRUE(SameColor(At(frame, 0, 0), Color::green()));
  image->SetFillCenter(false);
  EXPECT_TRUE(SameColor(At(f.Frame(), 0, 0), Color::black()));
}

TEST_F(UiImageTest, SpriteRendererSizesByPixelsPerUnitAndFlips) {
  auto picture = std::make_shared<Image>(20, 10, Color::red());
  for (int y = 0; y < 10; ++y) std::copy_n(std::array<uint8_t, 4>{0, 0, 255, 255}.data(), 4, picture->Pixel(0, y));
  GameObject* o = GameObject::Create("sprite");
  auto* sprite = o->AddComponent<SpriteRenderer>(picture);
  sprite->SetPixelsPerUnit(0.5f);  // 40 × 20 units
  Image frame = f.Frame();
  // The blue column is one texel, so 2 units wide, from -20 to -18. After the flip it lies from 18
  // to 20.
  EXPECT_TRUE(SameColor(At(frame, -19, 0), Color::blue()));
  EXPECT_TRUE(SameColor(At(frame, 19, 0), Color::red()));
  EXPECT_TRUE(SameColor(At(frame, 0, 11), Color::black()));
  sprite->SetFlipX(true);
  frame = f.Frame();
  EXPECT_TRUE(SameColor(At(frame, 19, 0), Color::blue()));
}

TEST(InterfaceCameraTest, HookRunsBeforeSetUpAndItsViewportIsApplied) {
  RenderFixture f(1080, 2340);
  int seenWidth = 0, seenHeight = 0;
  // The hook belongs to the class, not to one camera, and is called while AddComponent below
  // creates the component.
  InterfaceCamera::SetCreationHook([&](int w, int h, InterfaceCamera& cam) {
    seenWidth = w;
    seenHeight = h;
    EXPECT_EQ(cam.camera(), nullptr);  // called before its own set-up
    cam.SetNativeWidth(750);
    cam.SetViewportRect({0.0f, 0.0895f, 1.0f, 0.8209f});
  });
  auto* ui = GameObject::Create("ui")->AddComponent<InterfaceCamera>();
  // Cleared before the test ends, because the lambda holds references to locals that a later
  // camera would otherwise reach after they are gone.
  InterfaceCamera::SetCreationHook(nullptr);
  EXPECT_EQ(seenWidth, 1080);
  EXPECT_EQ(seenHeight, 2340);
  ASSERT_NE(ui->camera(), nullptr);
  EXPECT_TRUE(ui->camera()->orthographic());
  EXPECT_EQ(ui->camera()->rect(), Rect(0.0f, 0.0895f, 1.0f, 0.8209f));
  // The design frame's top-right corner lands on the viewport's top-right corner.
  Vector3 s = ui->camera()->WorldToScreenPoint({375, 667, 0});
  // 1080 / 750 is 1.44 pixels a unit. The viewport is 0.8209 × 2340, about 1920.9 pixels high,
  // which is very nearly 1334 units, so (375, 667) falls within half a pixel of its corner.
  EXPECT_NEAR(s.x, 1080, 0.5f);
  EXPECT_NEAR(s.y, (0.0895f + 0.8209f) * 2340, 0.5f);
}

TEST(InterfaceCameraTest, OneUnitIsOnePixelAtDesignSize) {
  RenderFixture f(750, 1334);
  GameObject* cam = GameObject::Create("ui");
  cam->transform().SetPosition({0, 0, -100});
  // No other camera clears this screen, so this one is told to.
  cam->AddComponent<InterfaceCamera>()->camera()->SetClearFlags(CameraClearFlags::SolidColor);
  GameObject* dot = GameObject::Create("dot");
  // The half units put the square's edges on whole numbers, so it fills one pixel exactly. The
  // column is 120 + 375 and the row from the bottom -301 + 667.
  dot->transform().SetPosition({120.5f, -300.5f, 0});
  dot->AddComponent<UiImage>(Vector2{1, 1}, Color::white());
  Image frame = f.Frame();
  // World (120, -301)..(121, -300) is screen column 495, row from the bottom 366.
  int row = 1334 - 1 - 366;
  EXPECT_TRUE(SameColor(frame.At(495, row), Color::white()));
  // The four neighbours show that the square neither spreads nor sits across two pixels.
  for (auto [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
    EXPECT_FALSE(SameColor(frame.At(495 + dx, row + dy), Color::white())) << dx << "," << dy;
  }
}

}  // namespace
}  // namespace engine
