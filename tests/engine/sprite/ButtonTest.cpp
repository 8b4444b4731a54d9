/*
 * Drives a button through simulated fingers and fixed frames of 1/60 s, and counts what it
 * delivers. A finger event is queued on the input system, the next engine step lets the button see
 * it, and the click goes out only after the scale-back has finished. Delivery goes either to a
 * receiver object or as a named message to a target, and whichever was set last wins. After a
 * click the button ignores presses for a while, so tests that tap twice must step enough frames in
 * between.
 */
#include "engine/sprite/Button.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/sprite/ButtonReceiver.h"
#include "engine/sprite/PointerMapping.h"

namespace engine {
namespace {

// Counts the named messages its object receives.
class MessageCounter : public Component {
 public:
  bool OnMessage(std::string_view message, const std::any&) override {
    // Returning false for other names leaves them unhandled, which lets a test see that a renamed
    // message no longer counts.
    if (message != "ButtonClick") return false;
    ++clicks;
    return true;
  }
  int clicks = 0;
};

// Counts the clicks its button calls it with.
class ClickReceiver : public ButtonReceiver {
 public:
  void ButtonClick() override { ++clicks; }
  int clicks = 0;
};

// The hit rectangle reaches 50 up and down from the centre, so a finger at y 900, 233 away, is
// well outside it.
constexpr Vector2 kOver{375, 667};   // the screen centre: the button's middle
constexpr Vector2 kOff{375, 900};

struct ButtonFixture : ::testing::Test {
  // The engine member is declared before the input pointer, so it already exists when this
  // initializer adds the system to it.
  ButtonFixture() : input(engine.AddSystem(std::make_unique<Input>())) {
    PointerMapping::Reset();
    object = GameObject::Create("StartButton");
    counter = object->AddComponent<MessageCounter>();
    button = object->AddComponent<Button>();
    button->SetHitRect(Rect(-100, -50, 200, 100));
  }
  void Frame() { engine.Step(1.0f / 60.0f); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  // Down and up over the button, then the frames of the scale-back.
  void Tap() {
    // The press needs a frame of its own before the release. Four frames follow because 0.05 s is
    // three frames and the click comes in the fourth.
    input->FingerDown(0, kOver);
    Frame();
    input->FingerUp(0, kOver);
    Frames(4);
  }

  Engine engine;
  Input* input;
  GameObject* object;
  MessageCounter* counter;
  Button* button;
};

TEST_F(ButtonFixture, ReleaseOverTheButtonClicksOnceAfterTheScaleBack) {
  input->FingerDown(0, kOver);
  Frames(4);
  EXPECT_TRUE(button->isPressed());
  EXPECT_FLOAT_EQ(object->transform().localScale().x, 1.1f) << "scaled up over 0.05 s";
  input->FingerUp(0, kOver);
  Frames(3);
  EXPECT_EQ(counter->clicks, 0) << "the scale back takes 0.05 s";
  Frame();
  EXPECT_EQ(counter->clicks, 1);
  EXPECT_FLOAT_EQ(object->transform().localScale().x, 1.0f);
  Frames(30);
  EXPECT_EQ(counter->clicks, 1);
}

TEST_F(ButtonFixture, WorksWhileTheGameIsPaused) {
  // Scaled time stands still here, so the click can arrive only if the scale-back runs on unscaled
  // time.
  Time::SetTimeScale(0.0f);
  Tap();
  EXPECT_EQ(counter->clicks, 1);
}

TEST_F(ButtonFixture, FingerThatSlidesOffDeliversNothing) {
  input->FingerDown(0, kOver);
  Frames(2);
  input->FingerMove(0, kOff);
  Frame();
  EXPECT_FALSE(button->isPressed());
  // Coming back over the button does not revive the press; sliding off has cancelled it for good.
  input->FingerMove(0, kOver);
  Frame();
  input->FingerUp(0, kOver);
  Frames(10);
  EXPECT_EQ(counter->clicks, 0);
  EXPECT_FLOAT_EQ(object->transform().localScale().x, 1.0f);
}

TEST_F(ButtonFixture, TouchThatBeginsElsewhereIsNoPress) {
  input->FingerDown(0, kOff);
  Frame();
  input->FingerMove(0, kOver);
  Frame();
  input->FingerUp(0, kOver);
  Frames(5);
  EXPECT_EQ(counter->clicks, 0);
}

TEST_F(ButtonFixture, PressesDuringTheWaitAreIgnored) {
  Tap();
  ASSERT_TRUE(button->isWaiting());
  Tap();  // 0.08 s after the click: inside the 0.3 s wait
  EXPECT_EQ(counter->clicks, 1);
  // Twenty frames are about 0.33 s, just past the 0.3 s wait.
  Frames(20);
  Tap();
  EXPECT_EQ(counter->clicks, 2);
}

TEST_F(ButtonFixture, MessageGoesToTheTargetUnderItsName) {
  GameObject* other = GameObject::Create("Manager");
  auto* otherCounter = other->AddComponent<MessageCounter>();
  button->SetTarget(other);
  Tap();
  EXPECT_EQ(otherCounter->clicks, 1);
  EXPECT_EQ(counter->clicks, 0);
  Frames(20);
  // The counter answers only to "ButtonClick", so its count stays at 1 although the tap still
  // sends a message.
  button->SetMessageName("Other");
  Tap();
  EXPECT_EQ(otherCounter->clicks, 1);
}

TEST_F(ButtonFixture, DestroyedTargetOnlySkipsTheMessage) {
  GameObject* other = GameObject::Create("Gone");
  button->SetTarget(other);
  engine.Destroy(other);
  Frame();
  Tap();
  EXPECT_EQ(counter->clicks, 0) << "the message does not fall back to the button's own object";
  EXPECT_TRUE(button->isWaiting());
}

TEST_F(ButtonFixture, AReceiverIsCalledInsteadOfTheMessageUntilATargetOrNameIsSet) {
  auto* receiver = GameObject::Create("Controller")->AddComponent<ClickReceiver>();
  button->SetReceiver(receiver);
  Tap();
  EXPECT_EQ(receiver->clicks, 1);
  EXPECT_EQ(counter->clicks, 0) << "no message besides the call";
  button->SetMessageName("ButtonClick");
  // A direct click is delivered at once, even within the wait that the tap before it started.
  button->Click();
  EXPECT_EQ(receiver->clicks, 1);
  EXPECT_EQ(counter->clicks, 1) << "naming the message drops the receiver";
  button->SetReceiver(receiver);
  button->SetTarget(object);
  button->Click();
  EXPECT_EQ(receiver->clicks, 1);
  EXPECT_EQ(counter->clicks, 2) << "a target drops the receiver";
}

TEST_F(ButtonFixture, ADestroyedReceiverHearsNothingAndNoMessageIsSent) {
  GameObject* holder = GameObject::Create("Controller");
  button->SetReceiver(holder->AddComponent<ClickReceiver>());
  engine.Destroy(holder);
  Frame();
  Tap();
  EXPECT_EQ(counter->clicks, 0);
  // Waiting proves that the tap did register, so the zero count means the delivery was dropped and
  // not that the press was missed.
  EXPECT_TRUE(button->isWaiting());
}

TEST_F(ButtonFixture, HitTestFollowsTheObjectsTransform) {
  object->transform().SetPosition({200, 0, 0});
  EXPECT_FALSE(button->HitTest(kOver));
  EXPECT_TRUE(button->HitTest({575, 667}));
  // Half scale shrinks the half width from 100 to 50 around x 575, so 49 to the side hits and 51
  // misses.
  object->transform().SetLocalScale({0.5f, 0.5f, 1});
  EXPECT_TRUE(button->HitTest({575 + 49, 667}));
  EXPECT_FALSE(button->HitTest({575 + 51, 667}));
}

}  // namespace
}  // namespace engine
