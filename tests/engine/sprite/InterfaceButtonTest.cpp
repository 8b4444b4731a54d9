/*
 * Checks a listener-style button layered on a plain button and a sprite of the same object. A tap
 * or direct click reaches the plain button first, and the upper layer passes it on to its
 * listeners only while interactable. Switching it off also darkens the sprite, and switching it on
 * must bring back the colour it had.
 */
#include "engine/sprite/InterfaceButton.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/sprite/Button.h"
#include "engine/sprite/PointerMapping.h"
#include "engine/sprite/Sprite.h"

namespace engine {
namespace {

constexpr Vector2 kOver{375, 667};

struct InterfaceButtonFixture : ::testing::Test {
  InterfaceButtonFixture() : input(engine.AddSystem(std::make_unique<Input>())) {
    PointerMapping::Reset();
    object = GameObject::Create("Address");
    sprite = object->AddComponent<Sprite>();
    // The channels differ and none is 1, so restoring plain white would not pass.
    sprite->SetColor({0.8f, 0.6f, 0.4f, 1});
    object->AddComponent<Button>()->SetHitRect(Rect(-100, -50, 200, 100));
    button = object->AddComponent<InterfaceButton>();
    button->AddListener([this] { ++clicks; });
  }
  void Tap() {
    input->FingerDown(0, kOver);
    engine.Step(1.0f / 60.0f);
    input->FingerUp(0, kOver);
    for (int i = 0; i < 5; ++i) engine.Step(1.0f / 60.0f);
  }

  Engine engine;
  Input* input;
  GameObject* object;
  Sprite* sprite;
  InterfaceButton* button;
  int clicks = 0;
};

TEST_F(InterfaceButtonFixture, ClicksOnlyWhileInteractable) {
  Tap();
  EXPECT_EQ(clicks, 1);
  button->SetInteractable(false);
  Tap();
  object->GetComponent<Button>()->Click();  // a click told while switched off is swallowed
  EXPECT_EQ(clicks, 1);
  button->SetInteractable(true);
  // Half a second lets any wait left by the earlier clicks run out, so the next tap is not
  // ignored.
  for (int i = 0; i < 30; ++i) engine.Step(1.0f / 60.0f);
  Tap();
  EXPECT_EQ(clicks, 2);
}

TEST_F(InterfaceButtonFixture, DisabledTintIsUndoneExactly) {
  button->SetInteractable(false);
  // The tint multiplies the current colour: 0.8 × 0.6 is 0.48, and a second tint would give 0.288.
  EXPECT_FLOAT_EQ(sprite->color().r, 0.8f * 0.6f);
  button->SetInteractable(false);
  EXPECT_FLOAT_EQ(sprite->color().r, 0.8f * 0.6f) << "a repeated switch does not tint twice";
  button->SetInteractable(true);
  EXPECT_FLOAT_EQ(sprite->color().r, 0.8f);
  EXPECT_FLOAT_EQ(sprite->color().b, 0.4f);
}

}  // namespace
}  // namespace engine
