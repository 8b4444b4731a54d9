#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace {

using namespace engine;

// A court on a desk: the desk, net, walls and props as 20 static boxes, 14 players as upright
// capsules on bodies that run about, and one bouncing ball.
struct Court {
  Engine engine;
  PhysicsWorld* world = engine.AddSystem(std::make_unique<PhysicsWorld>());
  std::vector<Rigidbody*> players;
  Rigidbody* ball = nullptr;

  Court() {
    for (int i = 0; i < 20; ++i) {
      GameObject* o = GameObject::Create("static");
      auto* box = o->AddComponent<BoxCollider>();
      if (i == 0) {
        box->SetSize({9, 1, 18});
        o->transform().SetPosition({0, -0.5f, 0});
      } else {
        box->SetSize({0.5f, 1.5f, 0.5f + 0.1f * i});
        float a = static_cast<float>(i) * 0.33f;
        o->transform().SetPosition({6.0f * std::cos(a), 0.75f, 10.0f * std::sin(a)});
      }
    }
    for (int i = 0; i < 14; ++i) {
      GameObject* o = GameObject::Create("player");
      o->transform().SetPosition({-3.0f + 1.0f * (i % 7), 0.0f, i < 7 ? -4.0f : 4.0f});
      auto* rb = o->AddComponent<Rigidbody>();
      rb->SetMass(60);
      rb->SetConstraints(RigidbodyConstraints::FreezeRotationX | RigidbodyConstraints::FreezeRotationZ);
      GameObject* model = GameObject::Create("model", o);
      model->transform().SetLocalPosition({0, 0.8f, 0});
      auto* capsule = model->AddComponent<CapsuleCollider>();
      capsule->SetRadius(0.3f);
      capsule->SetHeight(1.6f);
      players.push_back(rb);
    }
    GameObject* b = GameObject::Create("ball");
    b->transform().SetPosition({0, 3, 0});
    PhysicMaterial bouncy;
    bouncy.bounciness = 0.7f;
    auto* sphere = b->AddComponent<SphereCollider>();
    sphere->SetRadius(0.2f);
    sphere->SetMaterial(bouncy);
    ball = b->AddComponent<Rigidbody>();
    ball->SetMaxAngularVelocity(20);
    for (int i = 0; i < 50; ++i) world->FixedStep(0.02f);  // settle onto the desk
  }
};

void BM_PhysicsFixedStepCourt(benchmark::State& state) {
  Court court;
  int frame = 0;
  for (auto _ : state) {
    ++frame;
    for (std::size_t i = 0; i < court.players.size(); ++i) {
      float a = 0.05f * static_cast<float>(frame) + static_cast<float>(i);
      Vector3 v = court.players[i]->velocity();
      court.players[i]->SetVelocity({2.0f * std::cos(a), v.y, 2.0f * std::sin(a)});
    }
    if (court.ball->position().y < 0.3f) court.ball->SetVelocity({1.5f, 6.0f, -1.0f});
    court.world->FixedStep(0.02f);
  }
}
BENCHMARK(BM_PhysicsFixedStepCourt);

void BM_PhysicsRaycastCourt(benchmark::State& state) {
  Court court;
  RaycastHit hit;
  for (auto _ : state) {
    benchmark::DoNotOptimize(court.world->Raycast({0, 10, -8}, {0, -1, 0.8f}, &hit));
  }
}
BENCHMARK(BM_PhysicsRaycastCourt);

void BM_PhysicsCapsuleCastCourt(benchmark::State& state) {
  Court court;
  RaycastHit hit;
  for (auto _ : state) {
    benchmark::DoNotOptimize(court.world->CapsuleCast({-3, 0.3f, -4}, {-3, 1.6f, -4}, 0.22f, {1, 0, 0}, &hit, 3));
  }
}
BENCHMARK(BM_PhysicsCapsuleCastCourt);

}  // namespace
