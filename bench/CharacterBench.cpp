#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "match/ball/BallManager.h"
#include "match/ball/BallTemplate.h"
#include "match/character/CharacterScript.h"
#include "match/character/CharacterTemplate.h"
#include "match/context/MatchContext.h"
#include "match/field/CourtBuilder.h"
#include "match/field/CourtLayout.h"
#include "match/field/FieldManager.h"
#include "match/referee/MainGameManager.h"
#include "match/referee/TemplateBanners.h"
#include "match/team/MainCharacterManager.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using Clock = std::chrono::steady_clock;

struct PlayerCourt;

// Runs the match's logic on the engine's fixed step, as the match screen does, and times it.
class BenchDriver : public engine::Component {
 public:
  PlayerCourt* court = nullptr;
  double logicMicros = 0.0;
  void FixedUpdate() override;
};

// The match's court as the screen builds it, the team control's fourteen players from the
// "Character" template, each running to a target of its half and taking a new one on arrival
// (round one another where they meet), and the ball served again and again so it is always in
// flight. One iteration is one match step: the team control, the ball, the referee and the
// court, then the physics step.
struct PlayerCourt {
  engine::MemoryPreferenceStore prefs;
  engine::PreferenceStore::Scoped installedPrefs{prefs};
  engine::Engine engine;
  engine::PhysicsWorld* world = engine.AddSystem(std::make_unique<engine::PhysicsWorld>());
  MatchContext context;
  FieldManager* field = nullptr;
  BallManager* balls = nullptr;
  MainCharacterManager* team = nullptr;
  MainGameManager* referee = nullptr;
  std::unique_ptr<TemplateBanners> banners;
  BenchDriver* driver = nullptr;
  int frame = 0;

  PlayerCourt() {
    engine::Random::Seed(7);
    // As in the program, which switches the log off at start-up.
    engine::Log::SetEnabled(false);
    CharacterTemplate::Register(engine.templates());
    GameObject* screen = GameObject::Create("Scene_MainGame");
    field = GameObject::Create("FieldManager", screen)->AddComponent<FieldManager>();
    CourtBuilder::Build(field->gameObject(), *field, CourtLayout::Default());
    field->fieldData.SetHalfCourtSize(CourtLayout::Default().courtWidth, CourtLayout::Default().halfCourtDepth);
    balls = GameObject::Create("BallManager", screen)->AddComponent<BallManager>();
    BallTemplate::Build(*field->objAnchor, BallTemplate::DEFAULT_LOOK, balls);
    team = GameObject::Create("MainCharacterManager", screen)->AddComponent<MainCharacterManager>();
    referee = GameObject::Create("MainGameManager", screen)->AddComponent<MainGameManager>();
    context.field = field;
    context.ball = balls;
    context.team = team;
    context.referee = referee;
    banners = std::make_unique<TemplateBanners>(GameObject::Create("EffectAnchor", screen));
    context.banners = banners.get();
    field->context = &context;
    balls->context = &context;
    team->context = &context;
    referee->context = &context;
    balls->Init();
    team->Init();
    driver = screen->AddComponent<BenchDriver>();
    driver->court = this;
    for (int i = 0; i < 30; ++i) Step();
    referee->ChangeStateInPlay();
    Serve();
  }

  CharacterScript& Server() { return *team->charaList[0][0]; }

  void Serve() {
    balls->Release(nullptr);
    balls->ResetGravity();
    balls->PlaceAt(Server().GetPos() + Vector3{0.0f, 2.4f, 0.6f});
    balls->StandServe(Server(), {0.3f * std::sin(static_cast<float>(frame)), 0.0f, 0.6f});
    // No rally is ever decided: the players keep reading a rally in play.
    referee->ChangeStateInPlay();
  }

  // A new target for every player that has arrived, somewhere in its own half.
  void GiveTargets() {
    Vector3 centre = field->fieldData.GetCenterPos();
    for (int t = 0; t < 2; ++t) {
      for (int s = 0; s < 6; ++s) {
        CharacterScript& c = *team->charaList[t][s];
        if (c.isMovePos) continue;
        float side = t == 0 ? -1.0f : 1.0f;
        Vector3 to = centre + Vector3{engine::Random::Range(-4.0f, 4.0f), 0.0f, side * engine::Random::Range(1.0f, 8.0f)};
        c.StartMovePos(to, 0.0f, 0.5f, false);
        c.SetActionState(CharacterScript::ActionState::STANDARD);
      }
    }
  }

  void Logic() {
    ++frame;
    GiveTargets();
    team->UpdateMethod();
    balls->UpdateMethod();
    referee->UpdateMethod();
    field->UpdateMethod();
    if (balls->GetBallPos().y < field->fieldData.GetCenterPos().y + 1.0f) Serve();
  }

  // One frame of exactly one fixed step; no renderer is installed.
  void Step() { engine.Step(engine::Time::FixedDeltaTime()); }
};

void BenchDriver::FixedUpdate() {
  auto t0 = Clock::now();
  court->Logic();
  logicMicros += std::chrono::duration<double, std::micro>(Clock::now() - t0).count();
}

// Everything the match does in one step, logic and physics.
void BM_MatchStepWith14Players(benchmark::State& state) {
  PlayerCourt court;
  for (auto _ : state) court.Step();
}
BENCHMARK(BM_MatchStepWith14Players);

// The logic's share of the same step (the rest is the physics step and the engine's frame), in
// wall time.
void BM_MatchStepShares(benchmark::State& state) {
  PlayerCourt court;
  court.driver->logicMicros = 0.0;
  auto start = Clock::now();
  for (auto _ : state) court.Step();
  double total = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
  double n = static_cast<double>(state.iterations());
  state.counters["step_wall_us"] = total / n;
  state.counters["logic_wall_us"] = court.driver->logicMicros / n;
  state.counters["physics_and_frame_wall_us"] = (total - court.driver->logicMicros) / n;
}
BENCHMARK(BM_MatchStepShares);

}  // namespace
