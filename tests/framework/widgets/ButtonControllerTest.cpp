/*
 * Drives a button through simulated touches and direct clicks, and checks who hears the click,
 * when it arrives and what reaches the sprite or caption. Timing tests go through Press() and
 * engine steps, because the scale-back and the wait need frames to pass. Listener tests call
 * Click() on the inner button and look at the counters at once, with no step between.
 */
#include "framework/widgets/ButtonController.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/sprite/RichLabel.h"
#include "engine/sprite/SlicedSprite.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class ButtonControllerTest : public ::testing::Test {
 protected:
  // The engine takes ownership of the input system, and input_ is only a borrowed pointer for
  // feeding touches.
  void SetUp() override { input_ = engine_.AddSystem(std::make_unique<engine::Input>()); }

  ButtonController* MakeButton(bool withSprite = true) {
    auto* object = engine::GameObject::Create("Button");
    if (withSprite) {
      auto collection = std::make_shared<engine::SpriteCollection>("test");
      collection->Add("btn_a", std::make_shared<engine::Image>(200, 100));
      collection->Add("btn_b", std::make_shared<engine::Image>(200, 100));
      object->AddComponent<engine::Sprite>(collection);
    }
    auto* controller = object->AddComponent<ButtonController>();
    // The rectangle runs from -100 to 100 across and -50 to 50 up, so it is centred on the object
    // and a touch at the world origin lands inside it.
    controller->Button()->SetHitRect({-100, -50, 200, 100});
    return controller;
  }
  // Finger down and up over the screen centre (the world origin), one frame apart.
  void Press() {
    input_->FingerDown(0, {375, 667});
    // The step gives the finger-down a frame of its own. The finger-up is not stepped here, so the
    // caller must step once more before the release is handled.
    engine_.Step(kFrame);
    input_->FingerUp(0, {375, 667});
  }

  engine::Engine engine_;
  engine::Input* input_ = nullptr;
};

TEST_F(ButtonControllerTest, ClickArrivesAfterTheScaleBackAndTheWaitHoldsOnRealTimeWhilePaused) {
  ButtonController* button = MakeButton();
  EXPECT_FLOAT_EQ(button->Button()->pressedScale(), 1.1f);
  EXPECT_FLOAT_EQ(button->Button()->scaleTime(), 0.05f);
  EXPECT_FLOAT_EQ(button->Button()->pressedWaitTime(), 0.3f);
  int clicks = 0;
  button->AddClickEvent([&] { ++clicks; });
  // With scaled time stopped, the scale-back and the wait can only end if they count real time.
  engine::Time::SetTimeScale(0.0f);

  Press();
  engine_.Step(kFrame);  // the release: the scale-back starts
  EXPECT_EQ(clicks, 0);
  // Two frames are 33 ms, short of the 50 ms scale-back; the next two bring it to about 67 ms, and
  // the click arrives.
  engine_.StepFrames(2, kFrame);  // 33 ms
  EXPECT_EQ(clicks, 0);
  engine_.StepFrames(2, kFrame);  // past 50 ms
  EXPECT_EQ(clicks, 1);

  // A press within the 0.3 s wait is not taken; one after it is.
  engine_.StepFrames(6, kFrame);
  // Only six frames, 100 ms, have passed since the first click was seen, so this press falls
  // inside the 300 ms wait and is dropped, not queued for later.
  Press();
  engine_.StepFrames(6, kFrame);
  EXPECT_EQ(clicks, 1);
  // By the next press 6 + 1 + 6 + 20 = 33 frames, about 550 ms, separate it from the first click,
  // well past the wait.
  engine_.StepFrames(20, kFrame);
  Press();
  engine_.StepFrames(6, kFrame);
  EXPECT_EQ(clicks, 2);
  // The time scale is set through a static call, so it is put back for the tests that follow.
  engine::Time::SetTimeScale(1.0f);
}

TEST_F(ButtonControllerTest, RebindingCallsOnlyTheLastHandler) {
  ButtonController* button = MakeButton();
  std::vector<int> calls;
  int scene = 0;
  button->BindSceneClickEvent([&] { ++scene; });
  button->AddClickEvent([&] { calls.push_back(1); });
  // Without an argument this clears the listeners added so far, but the scene handler is held
  // apart and still runs once.
  button->RemoveClickEvent();
  button->AddClickEvent([&] { calls.push_back(2); });
  button->Button()->Click();
  EXPECT_EQ(calls, (std::vector<int>{2}));
  EXPECT_EQ(scene, 1);
}

class Listener : public engine::Component {
 public:
  void Clicked() { ++count; }
  int count = 0;
};

TEST_F(ButtonControllerTest, ABoundListenerIsRemovedByAnEqualOne) {
  ButtonController* button = MakeButton();
  auto* listener = engine::GameObject::Create("Listener")->AddComponent<Listener>();
  int other = 0;
  button->AddClickEvent(BoundMethod<>(listener, &Listener::Clicked));
  button->AddClickEvent([&] { ++other; });
  // This is a new object, equal to the first by target and method. A lambda has no such identity,
  // so the one added above stays and is still called.
  button->RemoveClickEvent(BoundMethod<>(listener, &Listener::Clicked));
  button->Button()->Click();
  EXPECT_EQ(listener->count, 0);
  EXPECT_EQ(other, 1);
}

TEST_F(ButtonControllerTest, AnotherTargetSilencesTheListenersAndHearsTheMessage) {
  ButtonController* button = MakeButton();
  ButtonController* elsewhere = MakeButton();
  int clicks = 0, heard = 0;
  button->AddClickEvent([&] { ++clicks; });
  elsewhere->AddClickEvent([&] { ++heard; });
  button->SetTartget(&elsewhere->gameObject());
  button->Button()->Click();
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(heard, 1) << "the redirected \"ButtonClick\" reaches the target's listeners";
  // The target answers to "ButtonClick" only, so under another name the message finds no listener
  // there and heard stays at 1.
  button->SetMessageName("Other");
  button->Button()->Click();
  EXPECT_EQ(heard, 1);
}

TEST_F(ButtonControllerTest, PicturesAndColoursGoToTheSpriteWrapper) {
  ButtonController* button = MakeButton();
  EXPECT_EQ(button->TextureName(), "btn_a");
  button->SetTextureName("btn_b");
  EXPECT_EQ(button->Sprite()->Sprite()->currentName(), "btn_b");
  button->SetColor({1, 0, 0, 1});
  EXPECT_EQ(button->Color(), (engine::Color{1, 0, 0, 1}));
  EXPECT_EQ(button->GetSpriteType(), ButtonController::SPRITE_TYPE::SPRITE);
}

TEST_F(ButtonControllerTest, ASlicedButtonHasNoPlainWrapper) {
  auto* object = engine::GameObject::Create("Sliced");
  object->AddComponent<engine::SlicedSprite>();
  auto* button = object->AddComponent<ButtonController>();
  // A sliced sprite is not accepted as a plain one, so code that uses Sprite() must be ready for
  // null here.
  EXPECT_EQ(button->Sprite(), nullptr);
  EXPECT_EQ(button->GetSpriteType(), ButtonController::SPRITE_TYPE::SLICED);
}

TEST_F(ButtonControllerTest, FadingAButtonWithoutSpriteStillFadesItsCaption) {
  ButtonController* button = MakeButton(false);
  auto* caption = engine::GameObject::Create("Caption", &button->gameObject());
  auto* label = caption->AddComponent<engine::RichLabel>();
  label->SetColor({0.1f, 0.2f, 0.3f, 1});
  button->text = label;
  // With no sprite the alpha still reaches the caption, whose red, green and blue are kept.
  // Color() falls back to opaque white while ColorA() answers the 0 just set, so the two disagree
  // in this state.
  button->SetColorA(0.0f);
  EXPECT_EQ(label->color(), (engine::Color{0.1f, 0.2f, 0.3f, 0}));
  EXPECT_EQ(button->ColorA(), 0.0f);
  EXPECT_EQ(button->Color(), engine::Color::white());
  EXPECT_EQ(button->TextureName(), "");
}

}  // namespace
