/*
 * Tests touch and key input, which is reported through an instance and read back through static
 * functions. Reports made between frames are gathered and become visible when the engine steps, so
 * a test reports, calls Frame and then reads. Began, Ended, key down and key up each last one
 * frame. SDL events go through HandleEvent, which turns the mouse into a finger and key symbols
 * into key codes.
 */
#include "engine/input/Input.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/core/Engine.h"

namespace engine {
namespace {

struct InputFixture : ::testing::Test {
  // The engine takes ownership of the system and the fixture keeps a plain pointer. The engine
  // member has to be declared first, since this initialiser uses it.
  InputFixture() : input(engine.AddSystem(std::make_unique<Input>())) {}
  void Frame() { engine.Step(1.0f / 60.0f); }

  Engine engine;
  Input* input;
};

TEST_F(InputFixture, FingerGoesThroughEveryPhaseAcrossFrames) {
  input->FingerDown(0, {100, 200});
  Frame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(100, 200));
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(0, 0));

  // No report came in since the last frame, so the finger is still down but Stationary.
  Frame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);

  input->FingerMove(0, {110, 190});
  Frame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  // The change since the last frame: 110 - 100 = 10 and 190 - 200 = -10.
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(10, -10));

  input->FingerUp(0, {112, 190});
  Frame();
  // A lifted finger stays in the list for one more frame so that the game can see Ended, and is
  // gone in the frame after.
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(112, 190));

  Frame();
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputFixture, TapBetweenTwoSamplesStillBeginsThenEnds) {
  input->FingerDown(0, {5, 5});
  // Both reports arrive before one frame. Began is shown first and Ended is held back for the next
  // frame, or a quick tap would be lost or never seen to begin.
  input->FingerUp(0, {5, 5});
  Frame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  Frame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  Frame();
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputFixture, KeepsAtMostFourFingersInTheOrderTheyWentDown) {
  // Five fingers, 10 to 14, go down and there is room for four, so 14 is left out.
  for (int f = 0; f < 5; ++f) input->FingerDown(10 + f, {static_cast<float>(f), 0});
  Frame();
  ASSERT_EQ(Input::touchCount(), Input::kMaxTouches);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Input::GetTouch(i).fingerId, 10 + i);
  input->FingerCancel(11);
  Frame();
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Canceled);
  Frame();
  ASSERT_EQ(Input::touchCount(), 3);
  // With finger 11 gone, finger 12 moves from index 2 to index 1. An index may mean another finger
  // in the next frame, so follow a touch by its fingerId.
  EXPECT_EQ(Input::GetTouch(1).fingerId, 12);
  EXPECT_EQ(Input::GetTouch(7).fingerId, 0) << "out of range reads as a default touch";
}

TEST_F(InputFixture, QueuedFramesGiveExactTouchLists) {
  // Each call supplies the complete touch list of one frame. The two lists are used up in order,
  // and the third frame has no touches.
  input->QueueTouches({Touch{0, {1, 2}, {}, TouchPhase::Began}});
  input->QueueTouches({Touch{0, {1, 2}, {}, TouchPhase::Ended}});
  Frame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  Frame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  Frame();
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputFixture, KeyDownAndUpLastOneFrameAndHeldLastsUntilRelease) {
  input->PressKey(KeyCode::T);
  input->PressKey(KeyCode::LeftShift);
  Frame();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::T));
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::LeftShift)) << "both down in the same frame";
  EXPECT_TRUE(Input::GetKey(KeyCode::T));
  Frame();
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::T));
  EXPECT_TRUE(Input::GetKey(KeyCode::T));
  // The release shows as key up for one frame, and the key no longer counts as held in that same
  // frame.
  input->ReleaseKey(KeyCode::T);
  Frame();
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::T));
  EXPECT_FALSE(Input::GetKey(KeyCode::T));
  Frame();
  EXPECT_FALSE(Input::GetKeyUp(KeyCode::T));
}

TEST_F(InputFixture, BackKeyIsEscapeGoingDownOnce) {
  input->PressKey(KeyCode::Escape);
  Frame();
  EXPECT_TRUE(Input::BackKeyDown());
  Frame();
  EXPECT_FALSE(Input::BackKeyDown()) << "held is not a second press";
  // Released and pressed again within one frame: the key is held at both ends of it, but this
  // still has to count as a new press.
  input->ReleaseKey(KeyCode::Escape);
  input->PressKey(KeyCode::Escape);
  Frame();
  EXPECT_TRUE(Input::BackKeyDown());
}

TEST_F(InputFixture, SdlMouseActsAsFingerZeroWithTheOriginBottomLeft) {
  input->SetScreenSize(750, 1334);
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = 100;
  // SDL measures y from the top and touches from the bottom, so 34 becomes 1334 - 34 = 1300.
  e.button.y = 34;
  input->HandleEvent(e);
  Frame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(100, 1300));

  SDL_Event move{};
  move.type = SDL_MOUSEMOTION;
  move.motion.x = 120;
  move.motion.y = 34;
  input->HandleEvent(move);
  Frame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);

  // SDL can also report a finger as a mouse event, marked with this id. Accepting both would count
  // one touch twice.
  SDL_Event synthesized = e;
  synthesized.button.which = SDL_TOUCH_MOUSEID;
  input->HandleEvent(synthesized);  // a touch already reported as a finger: ignored as a mouse
  // Copied from the first press, so it keeps the left button and y = 34; only the type and x
  // change, which gives (120, 1300).
  SDL_Event up = e;
  up.type = SDL_MOUSEBUTTONUP;
  up.button.x = 120;
  input->HandleEvent(up);
  Frame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_EQ(Input::mousePosition(), Vector2(120, 1300));
}

TEST_F(InputFixture, SdlKeysMapToKeyCodes) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = SDLK_ESCAPE;
  // The same event is sent three times with another key symbol, and all three keys go down in one
  // frame.
  input->HandleEvent(e);
  e.key.keysym.sym = SDLK_7;
  input->HandleEvent(e);
  e.key.keysym.sym = SDLK_s;
  input->HandleEvent(e);
  Frame();
  EXPECT_TRUE(Input::BackKeyDown());
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Alpha7));
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::S));
}

TEST(InputWithoutSystem, ReadsAsNothing) {
  // No Input system was added, so the static reads have no instance behind them and must answer
  // with no touches and no keys.
  Engine engine;
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_FALSE(Input::GetKey(KeyCode::A));
  EXPECT_FALSE(Input::BackKeyDown());
}

}  // namespace
}  // namespace engine
