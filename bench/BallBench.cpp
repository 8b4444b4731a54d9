/*
 * Measures how much time the ball and team logic adds to a physics step of a full court. BallCourt
 * builds the scene, lets the players settle and serves; after that BareStep moves the players and
 * steps the physics, while BallStep also runs the team and ball updates in between. Two benchmarks
 * time one kind of step each, and the third alternates both on one court to compare them.
 */
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "data/tables/GameDataParams.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "match/ball/BallManager.h"
#include "match/ball/BallTemplate.h"
#include "match/context/MatchContext.h"
#include "match/context/MatchHitter.h"
#include "match/field/CourtBuilder.h"
#include "match/field/CourtLayout.h"
#include "match/field/FieldManager.h"
#include "match/referee/MainGameManager.h"
#include "match/team/MainCharacterManager.h"
#include "support/MatchDoubleDefaults.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// Seconds per physics step, so 50 steps make one simulated second.
constexpr float kStep = 0.02f;

// The server the bench serves with: a root on the court, no body of its own.
class BenchServer : public match_testing::PlainHitter {
 public:
  // The root is borrowed, not owned, and has to outlive this object.
  explicit BenchServer(GameObject& root) : root_(root) {}
  int GetTeamNo() const override { return 0; }
  std::string GetCharaName() const override { return "server"; }
  bool IsServeWait() const override { return false; }
  bool IsMovePos() const override { return false; }
  GameObject& GetRoot() const override { return root_; }
  const GameObject& GetBody() const override { return root_; }
  float GetCharaHeight() const override { return 1.6f; }
  float GetJumpHeight() const override { return 3.2f; }
  int GetOffense() const override { return 5; }
  int GetJumpParam() const override { return 5; }
  float GetJumpServeShufflePer() const override { return 15.0f; }
  bool IsLibero() const override { return false; }
  bool IsBackZone() const override { return false; }
  bool IsCatchSuccess() const override { return false; }

 private:
  GameObject& root_;
};

// The match's court as the screen builds it, 14 players as capsules on moving bodies, and the
// ball with its manager, the referee in play and the team control's landing prediction.
struct BallCourt {
  // Declared first because the next member's initialiser already calls it; being first, it is also
  // destroyed last, after the server that refers to one of its objects.
  engine::Engine engine;
  engine::PhysicsWorld* world = engine.AddSystem(std::make_unique<engine::PhysicsWorld>());
  MatchContext context;
  FieldManager* field = nullptr;
  BallManager* balls = nullptr;
  MainCharacterManager* team = nullptr;
  std::unique_ptr<BenchServer> server;
  std::vector<engine::Rigidbody*> players;
  int frame = 0;

  BallCourt() {
    GameObject* screen = GameObject::Create("Scene_MainGame");
    field = GameObject::Create("FieldManager", screen)->AddComponent<FieldManager>();
    CourtBuilder::Build(field->gameObject(), *field, CourtLayout::Default());
    field->fieldData.SetHalfCourtSize(CourtLayout::Default().courtWidth, CourtLayout::Default().halfCourtDepth);
    balls = GameObject::Create("BallManager", screen)->AddComponent<BallManager>();
    BallTemplate::Build(*field->objAnchor, BallTemplate::DEFAULT_LOOK, balls);
    team = GameObject::Create("MainCharacterManager", screen)->AddComponent<MainCharacterManager>();
    auto* referee = GameObject::Create("MainGameManager", screen)->AddComponent<MainGameManager>();
    context.field = field;
    context.ball = balls;
    context.team = team;
    context.referee = referee;
    field->context = &context;
    balls->context = &context;
    team->context = &context;
    referee->context = &context;
    // The context is completely wired before this call and the state change below, so whatever
    // they look up through it is already set.
    balls->Init();
    referee->ChangeStateInPlay();
    AddPlayers();
    GameObject* root = GameObject::Create("Server", field->objAnchor.get());
    root->transform().SetPosition(field->GetServeAnchor(0)->transform().position());
    server = std::make_unique<BenchServer>(*root);
    // Must stay last: it reads the server's position, which is taken from the serve anchor just
    // above.
    Serve();
  }

  void AddPlayers() {
    Vector3 centre = field->fieldData.GetCenterPos();
    for (int i = 0; i < 14; ++i) {
      GameObject* o = GameObject::Create("player", field->objAnchor.get());
      // Two rows of seven, one on each side of the centre: player 9 has 9 % 7 = 2, so x = -3 + 2 =
      // -1 and z = 4.
      o->transform().SetPosition(centre + Vector3{-3.0f + 1.0f * (i % 7), 0.0f, i < 7 ? -4.0f : 4.0f});
      auto* rb = o->AddComponent<engine::Rigidbody>();
      rb->SetMass(60);
      // Keeps the capsules upright when they collide; turning about the vertical axis stays free.
      rb->SetConstraints(engine::RigidbodyConstraints::FreezeRotationX | engine::RigidbodyConstraints::FreezeRotationZ);
      GameObject* model = GameObject::Create("model", o);
      model->SetTag("Character");
      model->SetLayer(GameDataParams::ConvertLayerNo(GameDataParams::LAYER_CHARACTER));
      // Half the capsule's height of 1.6, so its lower end sits at the body's origin, on the
      // floor.
      model->transform().SetLocalPosition({0, 0.8f, 0});
      auto* capsule = model->AddComponent<engine::CapsuleCollider>();
      capsule->SetRadius(0.3f);
      capsule->SetHeight(1.6f);
      players.push_back(rb);
    }
    // One simulated second for the bodies to come to rest before the first serve and before any
    // timing.
    for (int i = 0; i < 50; ++i) world->FixedStep(kStep);
  }

  // A stand serve across the net; served again before it comes down, so the ball is always in
  // flight and no rally is ever decided.
  void Serve() {
    balls->Release(nullptr);
    balls->ResetGravity();
    balls->PlaceAt(server->GetPos() + Vector3{0.0f, 2.4f, 0.6f});
    // The sideways part swings between -0.3 and 0.3 with the frame number, so serves vary yet
    // repeat exactly from run to run.
    balls->StandServe(*server, {0.3f * std::sin(static_cast<float>(frame)), 0.0f, 0.6f});
  }

  void MovePlayers() {
    ++frame;
    for (std::size_t i = 0; i < players.size(); ++i) {
      // The angle grows by 0.05 a frame, so a player closes its circle in about 126 frames; adding
      // the index keeps the players out of phase.
      float a = 0.05f * static_cast<float>(frame) + static_cast<float>(i);
      Vector3 v = players[i]->velocity();
      // The vertical speed is passed through unchanged, so gravity and floor contacts still act on
      // the player.
      players[i]->SetVelocity({2.0f * std::cos(a), v.y, 2.0f * std::sin(a)});
    }
    // Checked in both kinds of step, so the cost of serving again is part of the baseline as well.
    if (balls->GetBallPos().y < field->fieldData.GetCenterPos().y + 1.0f) Serve();
  }

  // The ball is still simulated as a body here; what is left out is the managers' updates.
  void BareStep() {
    MovePlayers();
    world->FixedStep(kStep);
  }

  void BallStep() {
    MovePlayers();
    // The logic runs before the physics, so velocities it sets take effect within the same step.
    team->UpdateMethod();
    balls->UpdateMethod();
    world->FixedStep(kStep);
  }
};

void BM_CourtStepBare(benchmark::State& state) {
  // Built outside the loop, so setting up and settling the scene is not timed.
  BallCourt court;
  for (auto _ : state) court.BareStep();
}
BENCHMARK(BM_CourtStepBare);

void BM_CourtStepWithBallLogic(benchmark::State& state) {
  BallCourt court;
  for (auto _ : state) court.BallStep();
}
BENCHMARK(BM_CourtStepWithBallLogic);

// Both steps of the same scene, timed side by side in each iteration (wall
// time, so a busy machine moves both alike): the ball's own share.
void BM_BallLogicShare(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  // One court for both steps: the frame counter advances by two per iteration, and the bare step
  // always goes first.
  BallCourt court;
  double bare = 0.0, ball = 0.0;
  for (auto _ : state) {
    auto t0 = Clock::now();
    court.BareStep();
    auto t1 = Clock::now();
    court.BallStep();
    auto t2 = Clock::now();
    // t1 closes the first interval and opens the second, so no time falls between them.
    bare += std::chrono::duration<double, std::micro>(t1 - t0).count();
    ball += std::chrono::duration<double, std::micro>(t2 - t1).count();
  }
  double n = static_cast<double>(state.iterations());
  // Own counters are needed because the reported iteration time covers both steps together. With
  // 50 us bare and 60 us with the ball, wall_ratio is 1.2: the logic adds a fifth.
  state.counters["bare_wall_us"] = bare / n;
  state.counters["with_ball_wall_us"] = ball / n;
  state.counters["wall_ratio"] = ball / bare;
}
BENCHMARK(BM_BallLogicShare);

}  // namespace
