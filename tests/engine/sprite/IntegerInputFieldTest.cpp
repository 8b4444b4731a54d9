/*
 * Checks a text field that keeps only a signed whole number of limited length, whether the text
 * comes from code or from the on-screen keyboard. Clicking the button on the same object opens the
 * keyboard, and later frames carry the typed text into the field and the kept text back to the
 * keyboard. The visible keyboard is shared static state, so the fixture resets it before and after
 * each test.
 */
#include "engine/sprite/IntegerInputField.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/TouchScreenKeyboard.h"
#include "engine/sprite/Button.h"
#include "engine/sprite/RichLabel.h"

namespace engine {
namespace {

struct IntegerInputFieldFixture : ::testing::Test {
  IntegerInputFieldFixture() {
    TouchScreenKeyboard::Reset();
    object = GameObject::Create("Year");
    label = GameObject::Create("Text", object)->AddComponent<RichLabel>();
    // The button is added before the field, and clicking it is how the tests give the field focus.
    button = object->AddComponent<Button>();
    field = object->AddComponent<IntegerInputField>();
    field->characterLimit = 4;
    field->textComponent = label;
    field->onValueChanged = [this](const std::string& t) { edits.push_back(t); };
    field->onEndEdit = [this](const std::string& t) { ends.push_back(t); };
  }
  ~IntegerInputFieldFixture() override { TouchScreenKeyboard::Reset(); }
  void Frame() { engine.Step(1.0f / 60.0f); }

  Engine engine;
  GameObject* object;
  RichLabel* label;
  Button* button;
  IntegerInputField* field;
  std::vector<std::string> edits, ends;
};

TEST_F(IntegerInputFieldFixture, EveryWriteKeepsASignedWholeNumberWithinTheLimit) {
  // The limit of 4 counts the minus sign, so "-1990" keeps "-199". A minus is kept only in first
  // place, and characters are filtered before the limit cuts.
  struct Case {
    const char* written;
    const char* kept;
  } cases[] = {
      {"1987年", "1987"}, {"-1990", "-199"}, {"12-3", "123"}, {"年", ""}, {"123456", "1234"}, {"--5", "-5"},
  };
  for (const Case& c : cases) {
    field->SetText(c.written);
    EXPECT_EQ(field->text(), c.kept) << c.written;
    EXPECT_EQ(label->text(), c.kept) << "the label shows what is kept";
  }
}

TEST_F(IntegerInputFieldFixture, TheEditEventComesOnlyWhenTheKeptTextChanges) {
  // This keeps "2000", so the second write changes nothing and raises no further event.
  field->SetText("2000年");
  field->SetText("2000");
  EXPECT_EQ(edits, std::vector<std::string>{"2000"});
}

TEST_F(IntegerInputFieldFixture, TypingOnTheKeyboardEditsAndClosingEndsTheEdit) {
  button->Click();
  auto keyboard = TouchScreenKeyboard::Visible();
  ASSERT_NE(keyboard, nullptr);
  EXPECT_EQ(keyboard->request().keyboardType, TouchScreenKeyboard::kNumberPad);
  keyboard->Type("19a8");
  // The keyboard is read during the frame, so typing shows in the field only after a step; the "a"
  // is dropped there.
  Frame();
  EXPECT_EQ(field->text(), "198");
  EXPECT_EQ(keyboard->text(), "198") << "the keyboard is told what the field kept";
  keyboard->Confirm();
  Frame();
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(ends, std::vector<std::string>{"198"});
}

TEST_F(IntegerInputFieldFixture, ANonInteractableFieldOpensNoKeyboard) {
  // Being switched off blocks the user's path through the button, not writes from code.
  field->SetInteractable(false);
  button->Click();
  EXPECT_EQ(TouchScreenKeyboard::Visible(), nullptr);
  field->SetText("12");
  EXPECT_EQ(field->text(), "12") << "code still writes it";
}

}  // namespace
}  // namespace engine
