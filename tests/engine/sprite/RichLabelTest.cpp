/*
 * Checks how marked-up text is parsed into spans, measured, placed and finally drawn. Labels are
 * made under a live engine, and their sizes are read straight after the setters, without stepping
 * a frame. Most tests compare one label with another instead of with fixed pixel counts, so they
 * hold for the font's own metrics. The last tests hand a label to a recording canvas and compare a
 * text mesh with a label of the same text.
 */
#include "engine/sprite/RichLabel.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/sprite/RichText.h"
#include "engine/sprite/TextMesh.h"

namespace engine {
namespace {

struct LabelFixture : ::testing::Test {
  RichLabel* Label(const std::string& text, int size = 32) {
    auto* label = GameObject::Create("Label")->AddComponent<RichLabel>();
    label->SetFontSize(size);
    label->SetText(text);
    return label;
  }
  Engine engine;
};

TEST_F(LabelFixture, MetricsAreTheSameForTheSameText) {
  RichLabel* a = Label("はい");
  RichLabel* b = Label("はい");
  EXPECT_GT(a->preferredWidth(), 0.0f);
  EXPECT_EQ(a->preferredWidth(), b->preferredWidth());
  EXPECT_EQ(a->preferredHeight(), b->preferredHeight());
  // A full-width kana in a proportional font is close to one em.
  EXPECT_NEAR(a->preferredWidth(), 64.0f, 12.0f);
}

TEST_F(LabelFixture, PreferredWidthGrowsWithTextAndSize) {
  RichLabel* shortText = Label("はい");
  RichLabel* longText = Label("はいはい");
  // Twice the characters should be about twice as wide; 1.8 leaves room for spacing at the ends.
  EXPECT_GT(longText->preferredWidth(), shortText->preferredWidth() * 1.8f);
  RichLabel* bigger = Label("はい", 64);
  EXPECT_NEAR(bigger->preferredWidth(), shortText->preferredWidth() * 2.0f, 3.0f);
  EXPECT_GT(bigger->preferredHeight(), shortText->preferredHeight() * 1.8f);
}

TEST_F(LabelFixture, SizeTagsGrowTheLineAndColourTagsChangeNothing) {
  RichLabel* plain = Label("得点100P");
  RichLabel* coloured = Label("得点<color=#FFE648>100</color>P");
  EXPECT_EQ(coloured->preferredWidth(), plain->preferredWidth());
  EXPECT_EQ(coloured->preferredHeight(), plain->preferredHeight());
  RichLabel* sized = Label("得点<size=64>100</size>P");
  EXPECT_GT(sized->preferredWidth(), plain->preferredWidth());
  EXPECT_GT(sized->preferredHeight(), plain->preferredHeight());
  // A percentage refers to the label's own size, so 200% of 32 equals the 64 above.
  RichLabel* percent = Label("得点<size=200%>100</size>P");
  EXPECT_EQ(percent->preferredWidth(), sized->preferredWidth());
}

TEST_F(LabelFixture, LinesSplitAtLineBreaks) {
  RichLabel* one = Label("あいう");
  RichLabel* three = Label("あいう\nあ\nあいうえ");
  EXPECT_EQ(three->lineCount(), 3);
  EXPECT_FLOAT_EQ(three->preferredHeight(), one->preferredHeight() * 3.0f);
  EXPECT_EQ(three->preferredWidth(), Label("あいうえ")->preferredWidth()) << "the widest line";
  // Spacing multiplies the height of every line, the last included: 3 lines × 1.5 give 4.5 single
  // heights.
  three->SetLineSpacing(1.5f);
  EXPECT_FLOAT_EQ(three->preferredHeight(), one->preferredHeight() * 4.5f);
}

TEST_F(LabelFixture, EmptyTextTakesNoRoom) {
  RichLabel* empty = Label("");
  EXPECT_EQ(empty->preferredWidth(), 0.0f);
  EXPECT_EQ(empty->preferredHeight(), 0.0f);
}

TEST_F(LabelFixture, UnknownOrBrokenTagsShowAsTyped) {
  RichLabel* typed = Label("<b>A</b>");
  RichLabel* plain = Label("A");
  // An unknown tag is laid out as eight visible characters, hence far wider than the single
  // letter.
  EXPECT_GT(typed->preferredWidth(), plain->preferredWidth() * 3);
  RichLabel* broken = Label("<color=#GGGGGG>A");
  EXPECT_GT(broken->preferredWidth(), plain->preferredWidth() * 3);
}

TEST_F(LabelFixture, OutsideTextCannotInjectMarkup) {
  // The escaped text must measure like the same characters with markup switched off, and its
  // height stays that of size 32 instead of 200.
  RichLabel* shown = Label(RichText::Escape("<size=200>X"));
  RichLabel* typed = Label("<size=200>X");
  typed->SetRichText(false);
  EXPECT_EQ(shown->preferredWidth(), typed->preferredWidth());
  EXPECT_EQ(shown->preferredHeight(), Label("X")->preferredHeight());
}

TEST_F(LabelFixture, AnchorPlacesTheBlockAroundTheOrigin) {
  RichLabel* label = Label("あいう");
  Vector2 s = label->size();
  label->SetAnchor(TextAnchor::UpperLeft);
  // Y points up and the anchor sits at the origin, so an upper-left block hangs from -s.y to 0 and
  // a lower-right one ends at x 0.
  EXPECT_EQ(label->localRect(), Rect(0, -s.y, s.x, s.y));
  label->SetAnchor(TextAnchor::MiddleCenter);
  EXPECT_EQ(label->localRect(), Rect(-s.x / 2, -s.y / 2, s.x, s.y));
  label->SetAnchor(TextAnchor::LowerRight);
  EXPECT_EQ(label->localRect(), Rect(-s.x, 0, s.x, s.y));
}

TEST_F(LabelFixture, ParserReadsColoursAndNestedSizes) {
  // With a base size of 20, "+8" gives 28 for "c", which also inherits the colour around it. The
  // closing tags restore both, and the unclosed size 10 holds to the end.
  auto spans = RichText::Parse("a<color=#FF000080>b<size=+8>c</size></color><size=10>d", 20);
  ASSERT_EQ(spans.size(), 4u);
  EXPECT_FALSE(spans[0].hasColor);
  EXPECT_TRUE(spans[1].hasColor);
  EXPECT_EQ(spans[1].color.ToRGBA32(), 0xFF000080u);
  EXPECT_EQ(spans[2].size, 28);
  EXPECT_TRUE(spans[2].hasColor);
  EXPECT_EQ(spans[3].size, 10);
  EXPECT_FALSE(spans[3].hasColor);
}

TEST_F(LabelFixture, SizesBeyondTheRangeClampAndAnEmptyPercentShowsAsTyped) {
  struct Case {
    const char* value;
    int size;
  };
  // Sizes end up within 1 to 1024 even when the number overflows, underflows or is not finite;
  // "nan" counts as too large, and 48 passes unchanged.
  const Case cases[] = {{"3000000000", 1024}, {"1e30", 1024}, {"1e400", 1024}, {"inf", 1024}, {"nan", 1024},
                        {"+1e30", 1024},      {"999999999%", 1024}, {"-3000000000", 1}, {"-inf", 1},
                        {"1e-400", 1},        {"0", 1},          {"48", 48}};
  for (const Case& c : cases) {
    auto spans = RichText::Parse(std::string("<size=") + c.value + ">X", 20);
    ASSERT_EQ(spans.size(), 1u) << c.value;
    EXPECT_EQ(spans[0].size, c.size) << c.value;
  }
  for (const char* typed : {"<size=%>X", "<size=+%>X", "<size=->X", "<size=>X"}) {
    // A value without digits is no tag, so the whole input stays as text: all nine bytes of
    // "<size=%>X" for the first case.
    EXPECT_EQ(RichText::Parse(typed, 20).at(0).text.size(), std::string(typed).size()) << typed;
  }
}

// Keeps what a label hands the canvas.
struct PictureCanvas : Canvas {
  void DrawImage(const Image& image, Rect, const std::array<Vector3, 4>& corners, Color) override {
    width = image.width;
    height = image.height;
    // The corners run from upper left to upper right, with index 3 at the lower left, so these
    // differences are positive width and height.
    quadWidth = corners[1].x - corners[0].x;
    quadHeight = corners[0].y - corners[3].y;
  }
  void FillQuad(const std::array<Vector3, 4>&, Color) override {}
  const Camera* camera() const override { return nullptr; }
  int width = 0, height = 0;
  float quadWidth = 0.0f, quadHeight = 0.0f;
};

TEST_F(LabelFixture, AFewKilobytesOfTextMakeABoundedPictureOfTheSameSize) {
  // A large size, a long line and many line breaks: unbounded, about 130 GB of picture.
  std::string text = "<size=1024>" + std::string(1500, 'W') + std::string(1500, '\n') + "W";
  RichLabel* label = Label(text);
  // Makes sure the text really is huge, since the limits below would prove nothing for a small
  // block.
  ASSERT_GT(label->preferredWidth(), 1e6f);
  PictureCanvas canvas;
  // The picture is made at a reduced scale and stretched over the quad, so its pixel size and its
  // drawn size are checked separately.
  label->Draw(canvas);
  EXPECT_GT(canvas.width, 0);
  EXPECT_LE(canvas.width, TextLayout::kMaxPictureSide);
  EXPECT_LE(canvas.height, TextLayout::kMaxPictureSide);
  // Drawn scaled up, the picture still covers the laid-out block (and its margin).
  EXPECT_GE(canvas.quadWidth, label->preferredWidth());
  EXPECT_GE(canvas.quadHeight, label->preferredHeight());
  // Less than 1% extra shows that the scaling back up keeps the size and adds only the margin.
  EXPECT_LT(canvas.quadWidth, label->preferredWidth() * 1.01f);

  // Baking directly at scale 1 bypasses the label's drawing, so the limit has to hold inside the
  // bake as well.
  Image direct = label->Layout().Bake(label->font(), 1.0f, Color::white());
  EXPECT_LE(direct.width, TextLayout::kMaxPictureSide);
  EXPECT_LE(direct.height, TextLayout::kMaxPictureSide);
}

TEST_F(LabelFixture, TextMeshScalesByCharacterSize) {
  auto* mesh = GameObject::Create("Mesh")->AddComponent<TextMesh>();
  mesh->SetFontSize(32);
  mesh->SetText("はい");
  mesh->SetCharacterSize(10.0f);
  RichLabel* label = Label("はい");
  EXPECT_FLOAT_EQ(mesh->size().x, label->preferredWidth()) << "character size 10: one unit per font pixel";
  mesh->SetCharacterSize(5.0f);
  // Size scales linearly with character size, so 5 gives half a unit per font pixel.
  EXPECT_FLOAT_EQ(mesh->size().x, label->preferredWidth() * 0.5f);
  EXPECT_GT(mesh->CharacterAdvance(U'は'), 0);
  EXPECT_EQ(mesh->CharacterAdvance(U'\U0001F600'), 0) << "a character the font lacks has no advance";
}

}  // namespace
}  // namespace engine
