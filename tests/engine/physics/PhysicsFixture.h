/*
 * Gives physics tests a fresh engine with a physics world, short builders for boxes and balls, and
 * a recorder that turns callbacks into strings. A test builds its objects, calls Steps to advance
 * time, then reads transforms, bodies or the recorded strings. Recorders write through a plain
 * pointer into a list owned by the test, so that list has to live longer than the objects they sit
 * on.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/CollisionListener.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace engine::testing {

// Writes every contact and trigger callback as "<phase> <other object's name>".
class ContactRecorder : public Component, public CollisionListener {
 public:
  explicit ContactRecorder(std::vector<std::string>* out) : out_(out) {}
  void OnCollisionEnter(const Collision& c) override {
    Write("CollisionEnter", c.gameObject());
    // Kept by assignment so a test can inspect the contact after the step; a later Enter replaces
    // it, while Stay and Exit leave it alone.
    lastEnter = c;
  }
  void OnCollisionStay(const Collision& c) override { Write("CollisionStay", c.gameObject()); }
  void OnCollisionExit(const Collision& c) override { Write("CollisionExit", c.gameObject()); }
  void OnTriggerEnter(Collider& o) override { Write("TriggerEnter", o.gameObject()); }
  void OnTriggerStay(Collider& o) override { Write("TriggerStay", o.gameObject()); }
  void OnTriggerExit(Collider& o) override { Write("TriggerExit", o.gameObject()); }

  Collision lastEnter;

 private:
  void Write(const char* phase, GameObject& other) { out_->push_back(std::string(phase) + " " + other.name()); }
  std::vector<std::string>* out_;
};

// A headless engine with a physics world, stepped one fixed step (0.02 s) per frame.
class PhysicsFixture : public ::testing::Test {
 protected:
  static constexpr float kStep = 0.02f;

  // Members are destroyed in reverse order, so this stays ahead of the engine.
  std::vector<std::string> events;  // outlives the engine
  Engine engine;
  // Its initialiser calls into the engine, so it has to be declared after it.
  PhysicsWorld* world = engine.AddSystem(std::make_unique<PhysicsWorld>());

  void Steps(int n) { engine.StepFrames(n, kStep); }

  // Adds no Rigidbody, so the box stands still until a test gives it one.
  GameObject* Box(const std::string& name, Vector3 position, Vector3 size, int layer = 0) {
    GameObject* o = GameObject::Create(name);
    o->SetLayer(layer);
    o->transform().SetPosition(position);
    o->AddComponent<BoxCollider>()->SetSize(size);
    return o;
  }

  GameObject* Ball(const std::string& name, Vector3 position, float radius = 0.25f, float mass = 1.0f) {
    GameObject* o = GameObject::Create(name);
    o->transform().SetPosition(position);
    o->AddComponent<SphereCollider>()->SetRadius(radius);
    o->AddComponent<Rigidbody>()->SetMass(mass);
    return o;
  }

  // Dereferences without a check: the object needs a Rigidbody, which Ball adds and Box does not.
  static Rigidbody& Body(GameObject* o) { return *o->GetComponent<Rigidbody>(); }
};

}  // namespace engine::testing
