#include "engine/render/InterfaceCover.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>

#include "RenderTestScene.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/UiImage.h"

namespace engine {
namespace {

using testing::RenderFixture;
using testing::SquareDrawable;

constexpr int kUiLayer = 5;

// The same picture reporting no cover: the frame as it is with every pixel under it drawn.
class UncoveringImage : public UiImage {
 public:
  using UiImage::UiImage;
  void AddOpaqueQuads(std::vector<std::array<Vector3, 4>>&) const override {}
};

// An opaque picture of `size` texels whose corner texels are clear, as a rounded panel's are.
std::shared_ptr<const Image> RoundedPicture(int size) {
  auto picture = std::make_shared<Image>(size, size, Color(0.9f, 0.6f, 0.7f, 1.0f));
  for (int y : {0, size - 1}) {
    for (int x : {0, size - 1}) picture->Pixel(x, y)[3] = 0;
  }
  return picture;
}

// A 100 x 100 screen: a 3D camera on a lit box and a square before it, and an interface camera
// over it, one unit a pixel with the origin at the screen's centre.
class InterfaceCoverTest : public ::testing::Test {
 protected:
  RenderFixture f{100, 100};
  Camera* world = nullptr;
  Camera* ui = nullptr;

  void SetUp() override {
    world = f.AddCamera("world", {0, 0, -10}, false);
    world->SetCullingMask(~(1u << kUiLayer));
    world->SetBackgroundColor(Color(0.2f, 0.3f, 0.4f, 1.0f));
    ui = f.AddCamera("ui", {0, 0, -10}, true);
    ui->SetOrthographicSize(50);
    ui->SetDepth(1);
    ui->SetClearFlags(CameraClearFlags::Depth);
    ui->SetCullingMask(1u << kUiLayer);
    GameObject* box = GameObject::Create("box");
    box->transform().SetPosition({0.5f, 0.3f, 4});
    box->transform().SetLocalEulerAngles({30, 40, 0});
    box->AddComponent<MeshFilter>(MeshPrimitives::Box({6, 6, 6}));
    box->AddComponent<MeshRenderer>(std::make_shared<Material>("box", Color(0.8f, 0.5f, 0.2f, 1.0f)));
    GameObject* square = GameObject::Create("square");
    square->transform().SetPosition({-2, -1, 0});
    square->AddComponent<SquareDrawable>(2.5f, Color(0.1f, 0.7f, 0.3f, 0.8f));
  }

  template <class T = UiImage>
  T* AddPicture(Vector2 size, std::shared_ptr<const Image> picture = nullptr) {
    GameObject* o = GameObject::Create("picture");
    o->SetLayer(kUiLayer);
    T* image = o->AddComponent<T>(size);
    if (picture) image->SetImage(std::move(picture));
    return image;
  }

  // What the world camera may leave undrawn under `picture`; nothing is ever left under the
  // interface camera itself.
  std::vector<DepthBox> UnderWorld(Drawable* picture) {
    InterfaceCover cover(Camera::CamerasOf(f.engine), {picture}, f.engine, 100, 100);
    EXPECT_TRUE(cover.Under(1).empty());
    return cover.Under(0);
  }
};

// One box, `want` or up to a pixel inside it on each side (the corners' projection rounds).
void ExpectBoxes(const std::vector<DepthBox>& got, std::optional<DepthBox> want) {
  ASSERT_EQ(got.size(), want ? 1u : 0u);
  if (!want) return;
  const DepthBox& g = got[0];
  for (auto [inner, outer] : {std::pair{g.x0, want->x0}, {g.y0, want->y0}, {-g.x1, -want->x1}, {-g.y1, -want->y1}}) {
    EXPECT_GE(inner, outer);
    EXPECT_LE(inner, outer + 1);
  }
}

TEST_F(InterfaceCoverTest, OnlyWhatAPictureCertainlyPaintsOpaqueIsLeftUndrawnUnderIt) {
  auto holed = std::make_shared<Image>(8, 8, Color::white());
  holed->Pixel(3, 4)[3] = 254;
  auto softEdge = std::make_shared<Image>(8, 8, Color::white());
  softEdge->Pixel(7, 3)[3] = 200;
  struct Case {
    const char* name;
    std::shared_ptr<const Image> picture;
    Color color;
    UiImage::Type type;
    float turn;
    std::optional<DepthBox> want;
  };
  // 40 x 40 units at the centre: pixels 30..70, less a pixel each side.
  const Case cases[] = {
      {"flat colour", nullptr, Color::white(), UiImage::Type::Simple, 0, DepthBox{31, 31, 69, 69}},
      // Five units a texel: the clear corners take the outer ring of texels off.
      {"rounded", RoundedPicture(8), Color::white(), UiImage::Type::Simple, 0, DepthBox{36, 36, 64, 64}},
      {"soft edge", softEdge, Color::white(), UiImage::Type::Simple, 0, DepthBox{36, 36, 64, 64}},
      {"texel not quite opaque inside", holed, Color::white(), UiImage::Type::Simple, 0, std::nullopt},
      {"fading in", RoundedPicture(8), Color(1, 1, 1, 0.99f), UiImage::Type::Simple, 0, std::nullopt},
      {"sliced", nullptr, Color::white(), UiImage::Type::Sliced, 0, std::nullopt},
      {"filled", nullptr, Color::white(), UiImage::Type::Filled, 0, std::nullopt},
      {"turned", nullptr, Color::white(), UiImage::Type::Simple, 30, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UiImage* image = AddPicture({40, 40}, c.picture);
    image->SetColor(c.color);
    image->SetType(c.type);
    image->transform().SetLocalEulerAngles({0, 0, c.turn});
    ExpectBoxes(UnderWorld(image), c.want);
    image->SetEnabled(false);
  }
}

TEST_F(InterfaceCoverTest, OnlyAnInterfaceCameraDrawnLaterFromClearedDepthCovers) {
  UiImage* image = AddPicture({40, 40});
  image->transform().SetPosition({-30, 20, 0});  // off centre: pixels 0..40 across, 10..50 down
  ExpectBoxes(UnderWorld(image), DepthBox{1, 11, 39, 49});
  // A quarter-width viewport shows units -12.5..12.5 across: a centred picture is cut to it.
  UiImage* centred = AddPicture({40, 40});
  ui->SetRect({0, 0, 0.25f, 1});
  ExpectBoxes(UnderWorld(centred), DepthBox{0, 31, 25, 69});
  ui->SetRect({0, 0, 1, 1});
  ui->SetClearFlags(CameraClearFlags::Nothing);
  ExpectBoxes(UnderWorld(image), std::nullopt);
  ui->SetClearFlags(CameraClearFlags::Depth);
  image->gameObject().SetLayer(0);
  ExpectBoxes(UnderWorld(image), std::nullopt);
}

// Each state drawn twice, in two runs of frames: with the picture reporting its cover and with
// a twin that reports none. The frames must match byte for byte, also as the picture moves,
// fades and is switched off from one frame to the next.
TEST_F(InterfaceCoverTest, FramesMatchDrawingEverythingAsACoveringPictureMovesFadesAndGoesOff) {
  UiImage* covering = AddPicture({48, 48}, RoundedPicture(8));
  auto* twin = AddPicture<UncoveringImage>({48, 48}, RoundedPicture(8));
  struct State {
    Vector3 at;
    float alpha;
    bool on;
  };
  const State states[] = {{{0, 0, 0}, 1, true},     {{-23.3f, 11.6f, 0}, 1, true}, {{-23.3f, 11.6f, 0}, 0.5f, true},
                          {{17.5f, -8.25f, 0}, 1, true}, {{17.5f, -8.25f, 0}, 1, false}, {{0, 0, 0}, 1, true}};
  auto run = [&](UiImage* shown, UiImage* hidden) {
    hidden->SetEnabled(false);
    std::vector<Image> frames;
    for (const State& s : states) {
      shown->transform().SetPosition(s.at);
      shown->SetColor(Color(1, 1, 1, s.alpha));
      shown->SetEnabled(s.on);
      frames.push_back(f.Frame());
    }
    return frames;
  };
  const std::vector<Image> drawnWithCover = run(covering, twin);
  const std::vector<Image> drawnInFull = run(twin, covering);
  ASSERT_FALSE(UnderWorld(covering).empty()) << "the last state covers";
  for (std::size_t i = 0; i < drawnInFull.size(); ++i) EXPECT_EQ(drawnWithCover[i].rgba, drawnInFull[i].rgba) << i;
}

}  // namespace
}  // namespace engine
