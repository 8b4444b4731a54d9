/*
 * Checks what sprites ask a canvas to draw, without rendering anything. MakeCollection supplies
 * blank pictures of known size, a sprite variant is attached to the fixture's object, and
 * RecordingCanvas stores the source rectangle, corners and tint of each DrawImage call for
 * comparison. Source rectangles are in picture pixels with y counted down from the top row, while
 * corners are in scene units with y going up. The last test bypasses the canvas and asks sprites
 * directly for the area they are sure to cover.
 */
#include "engine/sprite/Sprite.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/sprite/ArtLibrary.h"
#include "engine/sprite/ClippedSprite.h"
#include "engine/sprite/ImagePainter.h"
#include "engine/sprite/SlicedSprite.h"

namespace engine {
namespace {

// Keeps what a drawable asked to draw.
class RecordingCanvas : public Canvas {
 public:
  // Corners run clockwise from the top left: 0 top left, 1 top right, 2 bottom right, 3 bottom
  // left. The tests use 3 and 1 as the minimum and maximum of a piece.
  struct Call {
    Rect source;
    std::array<Vector3, 4> corners;
    Color tint;
  };
  void DrawImage(const Image&, Rect source, const std::array<Vector3, 4>& corners, Color tint) override {
    calls.push_back({source, corners, tint});
  }
  // Fills are dropped, so the call counts in the tests concern images only.
  void FillQuad(const std::array<Vector3, 4>&, Color) override {}
  std::vector<Call> calls;
};

// The borders are given as left 10, right 20, top 5, bottom 15, all different so that a mixed-up
// side shows in the results. The order of adding fixes the indices: panel is 0 and icon is 1.
std::shared_ptr<SpriteCollection> MakeCollection() {
  auto c = std::make_shared<SpriteCollection>("ui");
  c->Add("panel", std::make_shared<Image>(ImagePainter::Blank(100, 50)), SliceBorders{10, 20, 5, 15});
  c->Add("icon", std::make_shared<Image>(ImagePainter::Blank(40, 40)));
  return c;
}

// For rectangles computed from fractions such as 0.4 or 0.8, which floats cannot hold exactly.
void ExpectNear(Rect a, Rect b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.width, b.width, 1e-4f);
  EXPECT_NEAR(a.height, b.height, 1e-4f);
}

struct SpriteFixture : ::testing::Test {
  // Declared before object so that the engine exists when GameObject::Create runs.
  Engine engine;
  GameObject* object = GameObject::Create("Sprite");
};

TEST_F(SpriteFixture, SelectsDefinitionsByNameAndIndex) {
  auto* sprite = object->AddComponent<Sprite>(MakeCollection());
  EXPECT_EQ(sprite->currentName(), "panel");
  EXPECT_EQ(sprite->GetSpriteIdByName("icon"), 1);
  EXPECT_EQ(sprite->GetSpriteIdByName("none"), -1);
  EXPECT_TRUE(sprite->SetSprite("icon"));
  EXPECT_EQ(sprite->spriteId(), 1);
  Log::Capture capture;
  EXPECT_FALSE(sprite->SetSprite("missing"));
  EXPECT_EQ(sprite->currentName(), "icon") << "a missing name leaves the picture";
  sprite->SetSprite(0);
  EXPECT_EQ(sprite->currentName(), "panel");
  // An unknown index behaves differently from an unknown name: the current picture is given up and
  // the name becomes empty.
  sprite->SetSprite(7);
  EXPECT_EQ(sprite->currentName(), "") << "no definition at that index";
  EXPECT_EQ(object->AddComponent<Sprite>()->currentName(), "") << "no collection";
}

TEST_F(SpriteFixture, CollectionWithArtSourceAddsMissingNames) {
  ArtLibrary art("");
  auto c = SpriteCollection::FromArt("ui", {"btn_ok"}, art);
  auto* sprite = object->AddComponent<Sprite>(c);
  // The collection began with btn_ok alone; selecting an absent name makes it fetch that art,
  // which is why the count becomes 2.
  EXPECT_TRUE(sprite->SetSprite("icon_star"));
  EXPECT_EQ(c->count(), 2);
  EXPECT_EQ(sprite->currentName(), "icon_star");
  EXPECT_GT(sprite->pixelSize().x, 0);
}

TEST_F(SpriteFixture, BoundsFollowScaleAndPivot) {
  auto* sprite = object->AddComponent<Sprite>(MakeCollection());
  sprite->SetScale({2, 1, 5});
  // 100 x 50 pixels scaled by 2 and 1. The depth stays 0 whatever the z scale, since the picture
  // is flat.
  EXPECT_EQ(sprite->boundsSize(), Vector3(200, 50, 0));
  EXPECT_EQ(sprite->localRect(), Rect(-100, -25, 200, 50));
  sprite->SetPivot({0, 1});
  // The pivot is a fraction of the size measured from the bottom left, so {0, 1} is the top left
  // corner and the rectangle hangs below it, from -50 to 0.
  EXPECT_EQ(sprite->localRect(), Rect(0, -50, 200, 50));
  RecordingCanvas canvas;
  object->transform().SetPosition({10, 20, 0});
  sprite->Draw(canvas);
  ASSERT_EQ(canvas.calls.size(), 1u);
  EXPECT_EQ(canvas.calls[0].corners[0], Vector3(10, 20, 0)) << "top-left at the pivot";
  // The opposite corner is the position plus the size: 10 + 200 and 20 - 50.
  EXPECT_EQ(canvas.calls[0].corners[2], Vector3(210, -30, 0));
}

TEST_F(SpriteFixture, SlicedSpriteKeepsBordersAndStretchesTheMiddle) {
  auto* sliced = object->AddComponent<SlicedSprite>(MakeCollection());
  EXPECT_EQ(sliced->dimensions(), Vector2(100, 50));
  EXPECT_EQ(sliced->borderRight(), 20) << "the definition's borders until set";
  sliced->SetDimensions({300, sliced->dimensions().y});
  EXPECT_EQ(sliced->dimensions(), Vector2(300, 50));
  EXPECT_EQ(sliced->boundsSize(), Vector3(300, 50, 0));
  RecordingCanvas canvas;
  sliced->Draw(canvas);
  // Three columns by three rows, drawn from the bottom left, so call 0 is the bottom left corner
  // and call 4 the middle.
  ASSERT_EQ(canvas.calls.size(), 9u);
  // Bottom-left corner piece: 10 × 15 pixels of the picture's bottom-left, drawn 10 × 15.
  EXPECT_EQ(canvas.calls[0].source, Rect(0, 35, 10, 15));
  // The 300 x 50 sprite is centred, so its left edge is at -150 and its bottom at -25; adding the
  // unscaled borders 10 and 15 gives the inner corner (-140, -10).
  EXPECT_EQ(canvas.calls[0].corners[3], Vector3(-150, -25, 0));
  EXPECT_EQ(canvas.calls[0].corners[1], Vector3(-140, -10, 0));
  // The middle piece stretches to fill the rest.
  EXPECT_EQ(canvas.calls[4].source, Rect(10, 5, 70, 30));
  EXPECT_EQ(canvas.calls[4].corners[3], Vector3(-140, -10, 0));
  // The right and top borders come off the far edges: 150 - 20 = 130 and 25 - 5 = 20. The 70
  // source pixels are thus spread over 270 units.
  EXPECT_EQ(canvas.calls[4].corners[1], Vector3(130, 20, 0));
  sliced->SetBorderLeft(0);
  // Overriding one border must not reset the others, which keep the definition's values.
  EXPECT_EQ(sliced->borderRight(), 20);
  EXPECT_EQ(sliced->borderLeft(), 0);
}

TEST_F(SpriteFixture, ClippedSpriteShowsOnlyItsRegionInPlace) {
  auto* clipped = object->AddComponent<ClippedSprite>(MakeCollection());
  clipped->SetClipRect(Rect(0, 0, 0.5f, 0.4f));
  RecordingCanvas canvas;
  clipped->Draw(canvas);
  ASSERT_EQ(canvas.calls.size(), 1u);
  ExpectNear(canvas.calls[0].source, Rect(0, 30, 50, 20));  // the bottom 40 % are the last rows
  // The clipped part stays where it would be in the whole picture: half of 100 wide from -50 to 0,
  // and 40 % of 50 high from -25 to -5.
  EXPECT_EQ(canvas.calls[0].corners[3], Vector3(-50, -25, 0));
  EXPECT_EQ(canvas.calls[0].corners[1], Vector3(0, -5, 0));
  clipped->SetClipRect(Rect(0.8f, -1, 1, 5));
  ExpectNear(clipped->clipRect(), Rect(0.8f, 0, 0.2f, 1));  // kept inside the picture
}

TEST_F(SpriteFixture, ColourTintsAndClearDrawsNothing) {
  auto* sprite = object->AddComponent<Sprite>(MakeCollection());
  sprite->SetColor(Color(1, 0, 0, 0.5f));
  RecordingCanvas canvas;
  sprite->Draw(canvas);
  ASSERT_EQ(canvas.calls.size(), 1u);
  EXPECT_EQ(canvas.calls[0].tint, Color(1, 0, 0, 0.5f));
  sprite->SetColor(Color(1, 1, 1, 0));
  sprite->Draw(canvas);
  // The count is still the one from the first draw, so zero alpha added no call.
  EXPECT_EQ(canvas.calls.size(), 1u);
}

// A 20 x 20 opaque picture with clear corner texels, as a rounded panel's, sliced 5 a side.
std::shared_ptr<SpriteCollection> RoundedPanel() {
  auto picture = std::make_shared<Image>(20, 20, Color::white());
  for (int y : {0, 19}) {
    // Index 3 is the texel's alpha; clearing it at the four corners is enough to stop the full
    // rectangle from being opaque.
    for (int x : {0, 19}) picture->Pixel(x, y)[3] = 0;
  }
  auto c = std::make_shared<SpriteCollection>("panels");
  c->Add("panel", picture, SliceBorders{5, 5, 5, 5});
  return c;
}

TEST_F(SpriteFixture, SpritesReportTheQuadTheyCertainlyPaintOpaque) {
  // AddOpaqueQuads appends to the list it is given, so each query starts with a new one.
  auto quadOf = [](const Sprite& sprite) {
    std::vector<std::array<Vector3, 4>> quads;
    sprite.AddOpaqueQuads(quads);
    return quads;
  };
  auto* plain = object->AddComponent<Sprite>(RoundedPanel());
  plain->SetScale({2, 2, 1});
  // Two units a texel: the ring of texels holding the clear corners is left out.
  auto quads = quadOf(*plain);
  ASSERT_EQ(quads.size(), 1u);
  // The half size is 20 * 2 / 2 = 20, less one texel of 2 units, which gives 18.
  EXPECT_EQ(quads[0][0], Vector3(-18, 18, 0));
  EXPECT_EQ(quads[0][2], Vector3(18, -18, 0));

  auto* sliced = GameObject::Create("Sliced")->AddComponent<SlicedSprite>(RoundedPanel());
  sliced->SetDimensions({200, 100});
  // The border texels keep their size, so the outer ring is one unit whatever the stretch.
  quads = quadOf(*sliced);
  ASSERT_EQ(quads.size(), 1u);
  // Half of 200 x 100 is 100 and 50, and one border texel at its own size takes 1 off each.
  EXPECT_EQ(quads[0][0], Vector3(-99, 49, 0));
  EXPECT_EQ(quads[0][2], Vector3(99, -49, 0));
  // Borders past the picture's middle leave the middle piece undrawn: no cover.
  sliced->SetBorders({12, 12, 12, 12});
  // The borders need 12 + 12 = 24 texels of a picture only 20 wide.
  EXPECT_TRUE(quadOf(*sliced).empty());
  // Usable borders are restored first, so the empty result that follows is due to the alpha alone.
  sliced->SetBorders({5, 5, 5, 5});
  sliced->SetColor(Color(1, 1, 1, 0.9f));
  EXPECT_TRUE(quadOf(*sliced).empty()) << "fading";
  // A kind of sprite that draws its own way reports nothing unless it says so itself.
  auto* clipped = GameObject::Create("Clipped")->AddComponent<ClippedSprite>(RoundedPanel());
  EXPECT_TRUE(quadOf(*clipped).empty());
}

}  // namespace
}  // namespace engine
