/*
 * Checks how a number is laid out as a row of digit sprites: position, reuse, shrinking, scaling
 * and colour. Each test sets the manager's public fields and then calls SetNumber, which clones or
 * reuses the digits in mSprite and places them; the later calls for width, height, alpha and
 * colour act on the digits already there. Expected positions follow from the picture widths and
 * the gap of 2 set up in the fixture.
 */
#include "framework/widgets/NumberSpriteManager.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/render/Image.h"
#include "engine/sprite/Sprite.h"

namespace {

using Anchor = NumberSpriteManager::ANCHOR_TYPE;

// A digit font of pictures 10 units wide ("1" is 4 wide, to show the advance per character),
// a template digit of width 10, and a manager at x = 100.
class NumberSpriteManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    font_ = std::make_shared<engine::SpriteCollection>("digits");
    // One unit per pixel makes a 10 pixel picture 10 units wide, so positions can be worked out
    // from the image sizes.
    font_->SetUnitsPerPixel(1.0f);
    for (const char* name : {"0", "2", "3", "4", "5", "6", "7", "8", "9", ","}) {
      font_->Add(name, std::make_shared<engine::Image>(10, 12));
    }
    font_->Add("1", std::make_shared<engine::Image>(4, 12));
    engine::GameObject* pref = engine::GameObject::Create("DigitPref");
    pref->AddComponent<engine::Sprite>(font_, 0);
    templateDigit_ = pref->AddComponent<SpriteController>();
    pref->SetActive(false);

    engine::GameObject* o = engine::GameObject::Create("Number");
    o->transform().SetPosition({100, 50, 0});
    numbers_ = o->AddComponent<NumberSpriteManager>();
    numbers_->mFont = {font_};
    numbers_->mSpritePref = templateDigit_;
    numbers_->STR_SPACE = 2.0f;
  }
  // Offset from the manager, which stands at x = 100.
  float X(int i) { return numbers_->mSprite[i]->transform().position().x - 100.0f; }
  int Shown() {
    int shown = 0;
    // The list keeps hidden digits for reuse, so its size says nothing about how many are visible.
    for (auto& s : numbers_->mSprite) shown += s && s->gameObject().activeSelf();
    return shown;
  }

  engine::Engine engine_;
  std::shared_ptr<engine::SpriteCollection> font_;
  SpriteController* templateDigit_ = nullptr;
  NumberSpriteManager* numbers_ = nullptr;
};

TEST_F(NumberSpriteManagerTest, AnchorsPlaceTheRowAroundTheManager) {
  // A full-width digit and its gap take 12 units. Centred, "20" starts at -12 / 2 = -6. On the
  // left the first centre is half a digit in, at 5. On the right the gap is kept after the last
  // digit too, so its centre is at -(5 + 2) = -7. In "10" the narrow "1" advances by 4 + 2 = 6,
  // from 5 to 11.
  struct Case {
    Anchor anchor;
    std::string text;
    std::vector<float> xs;
  } cases[] = {
      {Anchor::CENTER, "20", {-6, 6}},
      {Anchor::CENTER, "205", {-12, 0, 12}},
      {Anchor::LEFT, "20", {5, 17}},
      {Anchor::RIGHT, "7", {-7}},
      {Anchor::RIGHT, "98", {-19, -7}},
      // The start assumes full-width characters; the advance uses each one's own width.
      {Anchor::LEFT, "10", {5, 11}},
  };
  for (const Case& c : cases) {
    numbers_->SetAnchorType(c.anchor);
    numbers_->SetNumber(c.text, 1.0f);
    for (size_t i = 0; i < c.xs.size(); ++i) {
      EXPECT_FLOAT_EQ(X(static_cast<int>(i)), c.xs[i]) << c.text << " digit " << i;
      EXPECT_FLOAT_EQ(numbers_->mSprite[i]->transform().position().y, 50.0f);
      EXPECT_EQ(numbers_->mSprite[i]->TextureName(), std::string(1, c.text[i]));
    }
    // The cases share one manager, so "7" after "20" also proves that left-over digits are hidden.
    EXPECT_EQ(Shown(), static_cast<int>(c.text.size()));
  }
}

TEST_F(NumberSpriteManagerTest, DigitsAreReusedAndClonedOnlyForALongerText) {
  numbers_->SetNumber("2345", 1.0f);
  ASSERT_EQ(numbers_->mSprite.size(), 4u);
  engine::GameObject* firstDigit = &numbers_->mSprite[0]->gameObject();
  EXPECT_EQ(firstDigit->parent(), &numbers_->gameObject());
  numbers_->SetNumber("7", 1.0f);
  EXPECT_EQ(numbers_->mSprite.size(), 4u);
  EXPECT_EQ(&numbers_->mSprite[0]->gameObject(), firstDigit);
  EXPECT_EQ(Shown(), 1);
  EXPECT_EQ(numbers_->GetNumber(0), 7);
  // A hidden digit reads as 0, the same answer as a visible "0".
  EXPECT_EQ(numbers_->GetNumber(1), 0);  // hidden
  EXPECT_EQ(numbers_->GetCenterPos(), numbers_->mSprite[0]->transform().position());

  engine::Ref<engine::GameObject> old = firstDigit;
  // One character more than the list holds rebuilds the whole row instead of adding a single
  // clone, so pointers to digits must not be kept across such a call.
  numbers_->SetNumber("23456", 1.0f);
  EXPECT_EQ(numbers_->mSprite.size(), 5u);
  EXPECT_EQ(Shown(), 5);
  // The old digits are destroyed at the frame step, and only then does the reference turn empty.
  engine_.Step(1.0f / 60.0f);
  EXPECT_FALSE(old);
}

TEST_F(NumberSpriteManagerTest, DefaultsLayOutTheSceneText) {
  numbers_->NUM = "42";
  numbers_->SIZE = 2.0f;
  numbers_->SetNumber();
  EXPECT_FLOAT_EQ(numbers_->FontScale(), 2.0f);
  EXPECT_FLOAT_EQ(numbers_->mSprite[1]->ScaleX(), 2.0f);
  // 10 * 2 + 2 = 22: the size scales the digits but not the gap.
  EXPECT_FLOAT_EQ(X(1) - X(0), 22.0f);
  // A second layout at scale 1 starts from the normalised scale, not from 2.
  numbers_->SetNumber("42", 1.0f);
  EXPECT_FLOAT_EQ(numbers_->mSprite[1]->ScaleX(), 1.0f);
}

TEST_F(NumberSpriteManagerTest, ALongTextShrinksToTheRoomOfItsDigits) {
  numbers_->DIGITS_NUM = 4;
  numbers_->SetNumber("234", 1.0f);
  EXPECT_FLOAT_EQ(numbers_->FontScale(), 1.0f);
  // Eight characters in the room of four give 4 / 8 = 0.5. The shorter "234" above stayed at 1, so
  // spare room does not enlarge the digits.
  numbers_->SetNumber("23456789", 1.0f);
  EXPECT_FLOAT_EQ(numbers_->FontScale(), 0.5f);
  EXPECT_FLOAT_EQ(numbers_->StrSpace(), 1.0f);
  EXPECT_FLOAT_EQ(numbers_->mSprite[0]->ScaleX(), 0.5f);
  // 10 * 0.5 + 1 = 6: here the gap shrinks along with the digits, unlike under SIZE.
  EXPECT_FLOAT_EQ(X(1) - X(0), 6.0f);
}

TEST_F(NumberSpriteManagerTest, WidthAndHeightScales) {
  numbers_->SetAnchorType(Anchor::CENTER);
  numbers_->SetNumber("205", 1.0f);
  numbers_->SetWidthScale(0.5f);
  // Each digit loses 5 of its 10; the outer ones close in on the middle one.
  EXPECT_FLOAT_EQ(X(0), -7.0f);
  EXPECT_FLOAT_EQ(X(1), 0.0f);
  EXPECT_FLOAT_EQ(X(2), 7.0f);
  EXPECT_FLOAT_EQ(numbers_->mSprite[0]->ScaleX(), 0.5f);
  // Index 5 is past the last of the three digits, so the call changes nothing.
  numbers_->SetHeightScale(2.0f, 5);
  EXPECT_FLOAT_EQ(numbers_->mSprite[0]->ScaleY(), 1.0f);
  numbers_->SetHeightScale(2.0f, 1);
  EXPECT_FLOAT_EQ(numbers_->mSprite[1]->ScaleY(), 2.0f);
  EXPECT_FLOAT_EQ(numbers_->mSprite[0]->ScaleY(), 1.0f);
}

TEST_F(NumberSpriteManagerTest, ColourAlphaAndNewDigitColour) {
  // Set before the first SetNumber, because the digits pick it up when they are made.
  numbers_->FONT_COLOR = {1, 0, 0, 1};
  numbers_->SetNumber("23", 1.0f);
  EXPECT_EQ(numbers_->mSprite[1]->SpriteColor(), (engine::Color{1, 0, 0, 1}));
  numbers_->SetAlpha(0.25f);
  EXPECT_FLOAT_EQ(numbers_->mSprite[0]->ColorA(), 0.25f);
  numbers_->SetColor({0, 1, 0, 1});
  EXPECT_EQ(numbers_->mSprite[1]->SpriteColor(), (engine::Color{0, 1, 0, 1}));
  // The template keeps its own sprite untouched by the clones.
  EXPECT_EQ(templateDigit_->SpriteColor(), engine::Color::white());
}

}  // namespace
