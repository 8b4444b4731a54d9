#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/TouchScreenKeyboard.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "framework/input/TouchManager.h"

namespace touch_testing {

inline constexpr float kFrame = 1.0f / 60.0f;

// An engine with input and physics, an orthographic touch camera that maps one screen pixel to
// one world unit with the screen centre at the world origin (a 1024 x 1024 screen, so that the
// conversions are exact), and the touch manager (created
// first, so it samples before the components under test).
class TouchFixture : public ::testing::Test {
 protected:
  TouchFixture() {
    engine::Screen::SetSize(1024, 1024);
    engine::TouchScreenKeyboard::Reset();
    input = engine_.AddSystem(std::make_unique<engine::Input>());
    physics = engine_.AddSystem(std::make_unique<engine::PhysicsWorld>());
    engine::GameObject* cameraObject = engine::GameObject::Create("TouchCamera");
    cameraObject->transform().SetPosition({0, 0, -100});
    camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(512);
    engine::GameObject* managerObject = engine::GameObject::Create("TouchManager");
    touch = managerObject->AddComponent<TouchManager>();
    touch->myCamera.Reset(camera);
  }
  ~TouchFixture() override {
    engine::TouchScreenKeyboard::Reset();
    engine::Screen::SetSize(750, 1334);
  }

  static engine::Vector2 Screen(float worldX, float worldY) { return {worldX + 512.0f, worldY + 512.0f}; }
  void Down(float x, float y, int finger = 0) { input->FingerDown(finger, Screen(x, y)); }
  void Move(float x, float y, int finger = 0) { input->FingerMove(finger, Screen(x, y)); }
  void Up(float x, float y, int finger = 0) { input->FingerUp(finger, Screen(x, y)); }
  void Step(int frames = 1) { engine_.StepFrames(frames, kFrame); }

  engine::GameObject* AddBox(const char* name, engine::Vector3 position, engine::Vector3 size) {
    engine::GameObject* o = engine::GameObject::Create(name);
    o->transform().SetPosition(position);
    o->AddComponent<engine::BoxCollider>()->SetSize(size);
    return o;
  }

  engine::Engine engine_;
  engine::Input* input = nullptr;
  engine::PhysicsWorld* physics = nullptr;
  engine::Camera* camera = nullptr;
  TouchManager* touch = nullptr;
};

}  // namespace touch_testing
