/*
 * Tests the on-screen keyboard object: what it was opened with, how text is edited, and how it
 * ends by confirming, cancelling or losing focus. One keyboard at a time is visible, held in
 * static state that the fixture resets. The last tests send SDL events through Input, where an
 * open keyboard takes text, Return and Escape before the game can see them.
 */
#include "engine/input/TouchScreenKeyboard.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"

namespace engine {
namespace {

struct KeyboardFixture : ::testing::Test {
  // The visible and last keyboards are static and outlive a test, so they are reset on both sides;
  // one left open would take the keys of later tests.
  KeyboardFixture() { TouchScreenKeyboard::Reset(); }
  ~KeyboardFixture() override { TouchScreenKeyboard::Reset(); }
};

TEST_F(KeyboardFixture, OpenKeepsTheRequestAndStartsWithItsText) {
  auto k = TouchScreenKeyboard::Open("123", TouchScreenKeyboard::kNumberPad, false, false, true, true, "数字を入力してください");
  EXPECT_EQ(k->text(), "123");
  EXPECT_TRUE(k->active());
  EXPECT_EQ(k->status(), TouchScreenKeyboard::Status::Visible);
  // The keyboard type is kept as a plain number, and kNumberPad is 4.
  EXPECT_EQ(k->request().keyboardType, 4);
  EXPECT_FALSE(k->request().autocorrection);
  EXPECT_FALSE(k->request().multiline);
  EXPECT_TRUE(k->request().secure);
  EXPECT_TRUE(k->request().alert);
  EXPECT_EQ(k->request().placeholder, "数字を入力してください");
  EXPECT_EQ(TouchScreenKeyboard::Visible(), k);
}

TEST_F(KeyboardFixture, TypedTextIsConfirmedOrCancelledOrDropped) {
  struct Case {
    // A pointer to the closing method lets the three ways of ending run through the same checks.
    void (TouchScreenKeyboard::*finish)();
    bool done, canceled;
    TouchScreenKeyboard::Status status;
  };
  for (Case c : {Case{&TouchScreenKeyboard::Confirm, true, false, TouchScreenKeyboard::Status::Done},
                 Case{&TouchScreenKeyboard::Cancel, false, true, TouchScreenKeyboard::Status::Canceled},
                 Case{&TouchScreenKeyboard::CloseWithoutReport, false, false, TouchScreenKeyboard::Status::LostFocus}}) {
    auto k = TouchScreenKeyboard::Open("", 0, false, false, false, false, "名前を入力してください");
    k->Type("たなか");
    // Removes the whole last character, which is three bytes in UTF-8. That leaves two characters,
    // and the next Type adds the third of the expected text.
    k->Backspace();
    k->Type("べ");
    ((*k).*c.finish)();
    EXPECT_EQ(k->text(), "たなべ");
    EXPECT_FALSE(k->active());
    EXPECT_EQ(k->done(), c.done);
    EXPECT_EQ(k->wasCanceled(), c.canceled);
    EXPECT_EQ(k->status(), c.status);
    k->Type("x");
    EXPECT_EQ(k->text(), "たなべ") << "a closed keyboard takes no more typing";
    EXPECT_EQ(TouchScreenKeyboard::Visible(), nullptr);
  }
}

TEST_F(KeyboardFixture, SecondOpenTakesTheFocusFromTheFirst) {
  auto first = TouchScreenKeyboard::Open("a");
  auto second = TouchScreenKeyboard::Open("b");
  // Opening another keyboard closes the first without marking it as done or cancelled, so code
  // waiting on the first has to check its status as well.
  EXPECT_EQ(first->status(), TouchScreenKeyboard::Status::LostFocus);
  EXPECT_TRUE(second->active());
  EXPECT_EQ(TouchScreenKeyboard::Last(), second);
}

TEST_F(KeyboardFixture, SingleLineKeyboardConfirmsOnLineBreak) {
  auto k = TouchScreenKeyboard::Open("");
  // The line break confirms and closes a single-line keyboard, so neither it nor the "cd" after it
  // reaches the text.
  k->Type("ab\ncd");
  EXPECT_TRUE(k->done());
  EXPECT_EQ(k->text(), "ab");
}

TEST_F(KeyboardFixture, SdlTextInputTypesAndReturnConfirmsWithoutReachingTheGame) {
  Engine engine;
  Input* input = engine.AddSystem(std::make_unique<Input>());
  auto k = TouchScreenKeyboard::Open("");
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  // SDL carries the text in a fixed array inside the event; the size given here keeps the copy
  // within it and terminated.
  std::snprintf(text.text.text, sizeof(text.text.text), "%s", "学園");
  input->HandleEvent(text);
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_RETURN;
  input->HandleEvent(key);
  engine.Step(1.0f / 60.0f);
  EXPECT_EQ(k->text(), "学園");
  EXPECT_TRUE(k->done());
  // The same Return press must not also trigger something in the game behind the keyboard.
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Return));
}

TEST_F(KeyboardFixture, EscapeCancelsTheKeyboardAndIsNoBackKey) {
  Engine engine;
  Input* input = engine.AddSystem(std::make_unique<Input>());
  auto k = TouchScreenKeyboard::Open("前");
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_ESCAPE;
  input->HandleEvent(key);
  engine.Step(1.0f / 60.0f);
  EXPECT_TRUE(k->wasCanceled());
  // Escape is also the back key. Here it was used up by cancelling the keyboard, so one press does
  // not also take the game back a screen.
  EXPECT_FALSE(Input::BackKeyDown());
}

}  // namespace
}  // namespace engine
