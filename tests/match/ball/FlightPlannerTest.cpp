/*
 * Checks planned ball flights in two ways: by launching them in a small physics world and
 * measuring where and when the ball comes down, and by comparing times, gravities, aims and spins
 * with numbers worked out by hand. A flight carries its own gravity, which has to be set together
 * with its velocity or the ball misses the target. Random draws are queued in the order the
 * planner takes them, and since the queue is global, tests that fill it empty it again at the end.
 */
#include "match/ball/FlightPlanner.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "data/tables/GameDataParams.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace {

using engine::Vector3;

// Shared by the planner and the sphere collider, so the plan and the simulated ball have the same
// size.
constexpr float kRadius = 0.25f;
constexpr float kMillimetre = 0.001f;

// The default speed factor of 1 keeps the hand-worked numbers free of it; tests of the factor pass
// their own.
FlightPlanner Planner(float speedMag = 1.0f) { return FlightPlanner(GameDataParams::DEF_GRAVITY, speedMag, kRadius); }

// A free ball in an engine physics world with nothing else in it, stepped at the fixed step.
class FreeFlight {
 public:
  // Runs after the members below are initialised, so the object is created while this flight's own
  // engine and physics world exist.
  FreeFlight() {
    engine::GameObject* o = engine::GameObject::Create("Ball");
    o->AddComponent<engine::SphereCollider>()->SetRadius(kRadius);
    body_ = o->AddComponent<engine::Rigidbody>();
    body_->SetMass(0.1f);
    // Drag would bend the path away from the parabola that the planner and CrossDown both assume.
    body_->SetDrag(0.0f);
  }

  // Gravity is set for the whole physics engine, not for this body, so it holds until the next
  // launch.
  void Launch(Vector3 start, Vector3 velocity, Vector3 gravity) {
    engine::Physics::SetGravity(gravity);
    body_->SetPosition(start);
    body_->SetVelocity(velocity);
  }
  // One engine frame of exactly one fixed step, so counting calls counts physics steps.
  void Step() { engine_.Step(engine::Time::FixedDeltaTime()); }
  engine::Rigidbody& body() { return *body_; }

  // Steps until the ball passes down through `height`; the crossing point, or none within
  // `maxTime`. Between steps the body follows a parabola, so the crossing is solved on the
  // parabola through the last three samples (exact for a free flight), not on a chord.
  std::optional<Vector3> CrossDown(float height, float maxTime = 10.0f, float* time = nullptr) {
    const float dt = engine::Time::FixedDeltaTime();
    // The three samples slide along the path: a is the oldest, b the middle one, c the newest. At
    // the start a and b are the same point.
    Vector3 a = body_->position(), b = a;
    for (int n = 0; n * dt < maxTime; ++n) {
      Step();
      Vector3 c = body_->position();
      // Needs three different samples, so a crossing within the very first step is not reported.
      // Asking for b above and c at or below the height leaves out crossings on the way up.
      if (n >= 1 && b.y > height && c.y <= height) {
        // y(s) through s = -1, 0, 1 (a, b, c); s = 0 at the middle sample.
        float qa = 0.5f * (a.y + c.y) - b.y, qb = 0.5f * (c.y - a.y), qc = b.y - height;
        // With gravity downwards qa is negative, and this root is the later, falling one. Heights
        // 0.5, 0.3 and -0.1 over a height of 0 give qa = -0.1, qb = -0.3, qc = 0.3 and s = 0.79,
        // where a chord would say 0.75. Without curvature the division by qa would fail, so the
        // straight line is used.
        float s = std::fabs(qa) < 1e-9f ? -qc / qb : (-qb - std::sqrt(qb * qb - 4 * qa * qc)) / (2 * qa);
        if (s < 0.0f || s > 1.0f) s = (-qb + std::sqrt(qb * qb - 4 * qa * qc)) / (2 * qa);
        // The middle sample was taken after n steps, so the crossing lies a fraction s of a step
        // after n.
        if (time) *time = (static_cast<float>(n) + s) * dt;
        // Sideways motion is even in time, so the fraction gives x and z directly; y lies on the
        // chord between the two samples.
        return Vector3::LerpUnclamped(b, c, s);
      }
      a = b;
      b = c;
    }
    return std::nullopt;
  }

 private:
  // Declared before the world, whose initialiser adds a system to it; members are built in this
  // order.
  engine::Engine engine_;
  engine::PhysicsWorld* world_ = engine_.AddSystem(std::make_unique<engine::PhysicsWorld>());
  engine::Rigidbody* body_ = nullptr;
};

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
  EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
  EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

// Court points of the 9 × 18 court around the centre (0, 0, 0); team 0 at negative z.
TEST(FlightPlannerTest, EveryAimedShotLandsOnItsTargetOnThePhysicsWorld) {
  // A factor other than 1, so that a speed factor applied to the time but not to the matching
  // velocity or gravity would show as a miss.
  FlightPlanner planner = Planner(1.15f);
  const Vector3 spin{0, 0, 12};
  struct Case {
    std::string name;
    Flight flight;
    Vector3 start;
  };
  // The serve starts behind the end line at 9. The two spikes start above and below the net border
  // of 2.95, which the planner treats differently.
  Vector3 serveStart{3.0f, 2.6f, -10.4f};
  Vector3 spikeStart{-1.0f, 3.4f, -1.2f};
  Vector3 lowSpikeStart{2.0f, 2.3f, -2.5f};
  Vector3 passStart{1.5f, 0.9f, -6.0f};
  Case cases[] = {
      {"stand serve", planner.StandServe(serveStart, {-2.0f, 0.0f, 5.0f}, 0.2f, spin), serveStart},
      {"jump serve", planner.JumpServe(serveStart, {2.5f, 0.0f, 7.5f}, 0.9f, 0.2f, 6.0f, spin), serveStart},
      {"pass", planner.Toss({1.5f, 0.0f, -6.0f}, passStart, {0.0f, 0.0f, -2.5f}, 0.4f, false, GameDataParams::DEF_GRAVITY,
                            spin),
       passStart},
      {"spike", planner.Spike(spikeStart, {3.0f, 0.0f, 6.0f}, 0.5f, 0.1f, 9.0f, 7.8f, 2.95f, false, 4.0f), spikeStart},
      {"back-zone spike from below the net border",
       planner.Spike(lowSpikeStart, {-3.0f, 0.0f, 8.0f}, 1.0f, 0.1f, 9.0f, 6.5f, 2.95f, true, 8.0f), lowSpikeStart},
      {"soft attack", planner.Attack(spikeStart, {0.5f, 0.0f, 3.0f}, GameDataParams::DEF_GRAVITY), spikeStart},
      {"miss touch", planner.MissTouch(passStart, {4.0f, 0.0f, -3.5f}, GameDataParams::DEF_GRAVITY), passStart},
  };
  for (const Case& c : cases) {
    // A fresh engine and body for each shot, so nothing carries over from the one before.
    FreeFlight ball;
    ball.Launch(c.start, c.flight.velocity, c.flight.gravity);
    float time = 0.0f;
    std::optional<Vector3> landing = ball.CrossDown(c.flight.target.y, 10.0f, &time);
    ASSERT_TRUE(landing) << c.name;
    // Measured against the target stored in the flight and at that target's own height, not
    // against the point passed to the planner.
    ExpectNear(*landing, c.flight.target, 3 * kMillimetre, c.name);
    EXPECT_NEAR(time, c.flight.time, 1e-3f) << c.name;
  }
}

// The prediction is worked out from one position and velocity alone, so it must hold at launch and
// equally after nine steps of the same flight.
TEST(FlightPlannerTest, PredictionMatchesWhereThePhysicsBallCrossesHeadAndGroundHeight) {
  FlightPlanner planner = Planner();
  Vector3 start{3.0f, 2.6f, -10.4f};
  Flight flight = planner.JumpServe(start, {2.0f, 0.0f, 6.0f}, 0.6f, 0.2f, 5.0f, {});
  const float head = 1.6f;
  // Predicted at launch and again part-way, as the players read it every frame.
  for (int stepsBefore : {0, 9}) {
    FreeFlight ball;
    ball.Launch(start, flight.velocity, flight.gravity);
    for (int i = 0; i < stepsBefore; ++i) ball.Step();
    // Taken before CrossDown is called, because that moves the body on.
    DropPrediction p = FlightPlanner::PredictDrop(ball.body().position(), ball.body().velocity(), flight.gravity,
                                                  0.0f, head);
    // The head height must be asked for first: both calls continue the same flight, and a ball
    // already at the ground would not come down through 1.6 again.
    std::optional<Vector3> atHead = ball.CrossDown(head);
    std::optional<Vector3> atGround = ball.CrossDown(0.0f);
    ASSERT_TRUE(atHead && atGround);
    // Within a millimetre of the body's own crossings.
    ExpectNear(p.air, {atHead->x, 0.0f, atHead->z}, kMillimetre, "air " + std::to_string(stepsBefore));
    // The air point has its y set to the ground height, so only its x and z carry the head-height
    // crossing.
    ExpectNear(p.ground, *atGround, kMillimetre, "ground " + std::to_string(stepsBefore));
    EXPECT_EQ(p.inUse.x, p.air.x);
  }
}

// Half a step of gravity is 9.81 * 0.01 = 0.098. In the first row 3.16 becomes 3.062, the fall
// from 1.2 to the ground takes 0.897 s, and at a sideways speed of 1 that is also the x reached.
// On the court or without gravity there is nothing to solve, so the points are the ball's own x
// and z.
TEST(FlightPlannerTest, PredictionStaysFiniteAndPicksTheGroundBelowHeadHeight) {
  struct Case {
    std::string name;
    Vector3 pos, velocity, gravity;
    Vector3 air, ground, inUse;
  } cases[] = {
      // Rising to an apex of 1.71, never reaching the head height of 2: the head-height point is
      // the ball's own, never NaN. The ground points are solved with the body velocity's half
      // step of gravity added back (0.02 s step).
      {"apex below head", {0, 1.2f, 0}, {1, 3.16f, 0}, {0, -9.81f, 0}, {0, 0, 0}, {0.897f, 0, 0}, {0.897f, 0, 0}},
      {"below head height", {1, 0.5f, 2}, {0, -1, 1}, {0, -9.81f, 0}, {1, 0, 2}, {1, 0, 2.2264f}, {1, 0, 2.2264f}},
      {"on the court", {1, 0, 2}, {3, 0, 0}, {0, -9.81f, 0}, {1, 0, 2}, {1, 0, 2}, {1, 0, 2}},
      {"no gravity", {1, 3, 2}, {3, 1, 0}, {0, 0, 0}, {1, 0, 2}, {1, 0, 2}, {1, 0, 2}},
  };
  for (const Case& c : cases) {
    DropPrediction p = FlightPlanner::PredictDrop(c.pos, c.velocity, c.gravity, 0.0f, 2.0f);
    ExpectNear(p.air, c.air, 0.01f, c.name);
    ExpectNear(p.ground, c.ground, 0.01f, c.name);
    ExpectNear(p.inUse, c.inUse, 0.01f, c.name);
  }
}

TEST(FlightPlannerTest, TimeCorrectionGrowsWithDepthAheadBehindAndDistance) {
  FlightPlanner planner = Planner();
  // Hitter 2 in front of the half-court depth, target 3 beyond it, 12 apart.
  EXPECT_FLOAT_EQ(planner.CalcTimeDistanceCorr(9, 7, 12, 12), 0.055f * 2 + 0.0175f * 3 + 0.01f * 12);
  // A hitter and a target both exactly at the half depth, with no distance between them, need no
  // correction.
  EXPECT_FLOAT_EQ(planner.CalcTimeDistanceCorr(9, 9, 9, 0), 0.0f);
}

// The draw succeeds below the chance of 30, so 29 wobbles and 30 does not. The shift on x and z
// grows from nothing at gauge 0.7 to 0.5 at full gauge: at 0.85 it is half of that, 0.25.
TEST(FlightPlannerTest, JumpServeWobblesOnlyWhenHardOutsideTheTutorialAndTheDrawSucceeds) {
  FlightPlanner planner = Planner();
  const Vector3 target{1, 0, 6};
  struct Case {
    std::string name;
    float gauge;
    bool tutorial;
    int draw;  // the percentage draw queued; -1: none must be taken
    bool wobbles;
    Vector3 expected;
  } cases[] = {
      {"full gauge, draw succeeds", 1.0f, false, 29, true, {1.5f, 0, 6.5f}},
      {"at the border shifts nothing yet", 0.7f, false, 0, true, target},
      {"part way", 0.85f, false, 0, true, {1.25f, 0, 6.25f}},
      {"draw fails", 1.0f, false, 30, false, target},
      {"below the border", 0.69f, false, -1, false, target},
      {"tutorial", 1.0f, true, -1, false, target},
  };
  for (const Case& c : cases) {
    // Removes what an earlier row may have left, so the draws are taken in this row's order.
    engine::Random::ClearQueued();
    if (c.draw >= 0) engine::Random::QueueInt(c.draw);
    engine::Random::QueueInt(77);  // a sentinel: left untouched when no draw is taken
    engine::Log::Capture log;
    ExpectNear(planner.JumpServeWobble(target, c.gauge, c.tutorial, 30.0f), c.expected, 1e-5f, c.name);
    // Getting the sentinel back shows that the planner took exactly the draws the row expects: one
    // too many would have eaten it, one too few would leave the row's own draw in front.
    EXPECT_EQ(engine::Random::Range(0, 100), 77) << c.name;
    // The row at the border moves the target by nothing, so only the log tells its successful draw
    // from a failed one.
    EXPECT_EQ(log.Contains("ブレる"), c.wobbles) << c.name;
  }
  engine::Random::ClearQueued();
}

// For both serves the time is divided by the speed factor and the gravity multiplied by it, so the
// two ratios are the same 1.15 / 0.8. For spikes only the order of the times is checked.
TEST(FlightPlannerTest, FasterBallsReachTheTargetSoonerUnderStrongerGravity) {
  const Vector3 start{3, 2.6f, -10.4f}, target{0, 0, 5};
  for (bool jump : {false, true}) {
    Flight slow = jump ? Planner(0.8f).JumpServe(start, target, 0.5f, 0.2f, 4, {}) : Planner(0.8f).StandServe(start, target, 0.2f, {});
    Flight fast = jump ? Planner(1.15f).JumpServe(start, target, 0.5f, 0.2f, 4, {}) : Planner(1.15f).StandServe(start, target, 0.2f, {});
    EXPECT_NEAR(slow.time / fast.time, 1.15f / 0.8f, 1e-4f) << jump;
    EXPECT_NEAR(fast.gravity.y / slow.gravity.y, 1.15f / 0.8f, 1e-4f) << jump;
  }
  Flight stand = Planner().StandServe(start, target, 0.2f, {});
  EXPECT_FLOAT_EQ(stand.time, 1.2f);
  EXPECT_FLOAT_EQ(stand.gravity.y, -9.81f);
  // Jump serve, gauge 0.5, offense 4: p = 1.1, o = 1.1.
  Flight jumpServe = Planner().JumpServe(start, target, 0.5f, 0.2f, 4, {});
  // 0.475 / 1.21 is about 0.393 s; the line after it gives a gravity of about -32.6, more than
  // three times the default.
  EXPECT_FLOAT_EQ(jumpServe.time, 0.475f / 1.1f / 1.1f);
  EXPECT_FLOAT_EQ(jumpServe.gravity.y, -9.81f * 1.1f * 1.1f * 2.75f);
  Flight slowSpike = Planner(0.8f).Spike({0, 3.2f, -1}, target, 0.5f, 0.1f, 9, 8, 2.95f, false, 4);
  Flight fastSpike = Planner(1.15f).Spike({0, 3.2f, -1}, target, 0.5f, 0.1f, 9, 8, 2.95f, false, 4);
  EXPECT_LT(fastSpike.time, slowSpike.time);
}

// The height term is how far the hitter is below the border of 2.95, but at least 0.2. From 3.2 it
// is the floor of 0.2, and the gravity factor is 1.36; from 2.45 it is 0.5, and the factor is
// 1.525, with 0.375 added to the time before the division by 1.1.
TEST(FlightPlannerTest, SpikeFromBelowTheNetBorderFliesLongerAndFallsHarder) {
  FlightPlanner planner = Planner();
  const Vector3 target{0, 0, 5};
  // Hitter 1 in front of the half depth: h = max(0.2, b).
  Flight above = planner.Spike({0, 3.2f, -1}, target, 0.5f, 0.1f, 9, 8, 2.95f, false, 0);
  Flight below = planner.Spike({0, 2.45f, -1}, target, 0.5f, 0.1f, 9, 8, 2.95f, false, 0);
  Flight back = planner.Spike({0, 3.2f, -1}, target, 0.5f, 0.1f, 9, 8, 2.95f, true, 0);
  EXPECT_FLOAT_EQ(above.time, (0.1f + 0.3f) / 1.1f);
  EXPECT_FLOAT_EQ(below.time, (0.1f + 0.5f * 0.75f + 0.3f) / 1.1f);
  EXPECT_FLOAT_EQ(above.gravity.y, -9.81f * (1.25f + 1.1f * 0.2f * 0.5f));
  EXPECT_FLOAT_EQ(below.gravity.y, -9.81f * (1.25f + 1.1f * 0.5f * 0.5f));
  EXPECT_FLOAT_EQ(back.gravity.y, above.gravity.y * 1.25f);
  // The cap holds before the back-zone factor.
  Flight capped = planner.Spike({0, 0.5f, -1}, target, 1.0f, 0.1f, 9, 0, 2.95f, true, 0);
  // Starting 2.45 below the border would take the factor past 2, so it is held there and then
  // raised to 2.5 for the back zone. Capping after the back-zone factor would give 2.
  EXPECT_FLOAT_EQ(capped.gravity.y, -9.81f * 2.0f * 1.25f);
}

// On a scale from -1 at the net to 1 at the end line, the aim is held away from the net at -0.8,
// or for a back-zone spiker behind the attack line: 9 - 6 = 3 from the net is -1/3. Side 1 has the
// same limits with the sign of z turned.
TEST(FlightPlannerTest, SpikeAimFloorsHoldTheSameForBothSides) {
  FlightPlanner planner = Planner();
  // Half depth 9, attack line at 6: a back-zone spiker's floor is -1/3.
  struct Case {
    std::string name;
    int team;
    Vector3 vec;
    bool backZone;
    Vector3 aim;
  } cases[] = {
      {"team 0 at the net", 0, {0.3f, 0, -1}, false, {0.3f, 0, -0.8f}},
      {"team 1 at the net", 1, {0.3f, 0, 1}, false, {0.3f, 0, 0.8f}},
      {"team 1 deep reaches the end", 1, {0, 0, -1}, false, {0, 0, -1}},
      {"team 0 deep reaches the end", 0, {0, 0, 1}, false, {0, 0, 1}},
      {"team 0 back zone", 0, {0, 0, -0.5f}, true, {0, 0, -1.0f / 3.0f}},
      {"team 1 back zone", 1, {0, 0, 0.5f}, true, {0, 0, 1.0f / 3.0f}},
  };
  for (const Case& c : cases) {
    ExpectNear(planner.CalcSpikeAim(c.team, c.vec, 0.5f, c.backZone, 9, 6, c.team == 0 ? 1.0f : -1.0f), c.aim, 1e-5f,
               c.name);
  }
}

// Past a certain gauge the depth no longer comes from the stick but from a random draw above 1,
// which lies beyond the end line; the side only gives its sign. The soft attack at the end queues
// nothing.
TEST(FlightPlannerTest, OverPoweredSpikesAndAttacksAimPastTheFarEnd) {
  FlightPlanner planner = Planner();
  engine::Log::Capture log;
  engine::Random::QueueFloat(1.15f);
  EXPECT_FLOAT_EQ(planner.CalcSpikeAim(1, {0.2f, 0, -0.3f}, 0.7f, false, 9, 6, -1).z, -1.15f);
  EXPECT_TRUE(log.Contains("オーバー"));
  engine::Random::QueueFloat(1.2f);
  Vector3 attack = planner.CalcAttackAim({0, 0, 2}, 0.9f, 1);
  EXPECT_FLOAT_EQ(attack.z, 1.2f);
  // A softer attack is scaled down by the gauge.
  ExpectNear(planner.CalcAttackAim({0, 0, 2}, 0.6f, 1), {0, 0, 0.5f}, 1e-5f, "soft");
  engine::Random::ClearQueued();
}

// A push back still passes ahead, but only by 0.2. A clear sideways push becomes (0.5, 1) brought
// to length 1, which is (0.4472, 0.8944), however little it points ahead, while a slight one of
// 0.2 is dropped. For side 1 the z signs turn.
TEST(FlightPlannerTest, PassAimsAheadOrBackOnTheOwnHalf) {
  struct Case {
    int team;
    Vector3 vec, direction;
  } cases[] = {
      {0, {0, 0, -2}, {0, 0, 0.2f}},       {0, {0.2f, 0, 1}, {0, 0, 1}},
      {0, {1, 0, 0.5f}, {0.4472f, 0, 0.8944f}}, {0, {-1, 0, 0}, {-0.4472f, 0, 0.8944f}},
      {1, {0, 0, 2}, {0, 0, -0.2f}},       {1, {0.2f, 0, -1}, {0, 0, -1}},
      {1, {1, 0, -0.5f}, {0.4472f, 0, -0.8944f}},
  };
  for (const Case& c : cases) {
    ExpectNear(FlightPlanner::GetTossDirection(c.team, c.vec), c.direction, 1e-4f, std::to_string(c.team));
  }
}

TEST(FlightPlannerTest, PassTimeAndSpinFollowGaugeDistanceAndSpeed) {
  FlightPlanner planner = Planner();
  Vector3 start{0, 1, -6};
  Flight pass = planner.Toss({0, 0, -6}, start, {0, 0, -2}, 0.4f, false, GameDataParams::DEF_GRAVITY, {0, 0, 2});
  // The pass covers 4 along z, which makes 0.2 + 0.165 + 1.4 = 1.765 s.
  EXPECT_FLOAT_EQ(pass.time, 0.2f + 4.0f * 0.055f * 0.75f + 1.4f);
  EXPECT_EQ(pass.gravity, GameDataParams::DEF_GRAVITY);
  ASSERT_TRUE(pass.hasSpin);
  // Turned a quarter about the vertical from the flight direction (+z): along x.
  EXPECT_NEAR(pass.spin.z, 0.0f, 1e-4f);
  EXPECT_GT(std::fabs(pass.spin.x), 4.0f * 0.2f);
  EXPECT_FALSE(planner.Toss({0, 0, -6}, start, {0, 0, -2}, 0.4f, true, GameDataParams::DEF_GRAVITY, {}).hasSpin);
}

// Both tosses push 0.1 forward; the jump serve goes up by 0.9 instead of 0.75. The spin keeps the
// given axis and grows from 5 at an empty gauge to 20 at a full one.
TEST(FlightPlannerTest, ServeTossPushesUpMoreForAJumpServeAndSpinsByTheGauge) {
  FlightPlanner planner = Planner();
  auto stand = planner.ServeToss({0, 0, 1}, 0.0f, true, 8, {1, 0, 0});
  auto jump = planner.ServeToss({0, 0, 1}, 1.0f, false, 8, {1, 0, 0});
  ExpectNear(stand.impulse, {0, 0.75f, 0.1f}, 1e-6f, "stand");
  ExpectNear(jump.impulse, {0, 0.75f * 1.2f, 0.1f}, 1e-6f, "jump");
  ExpectNear(stand.spin, {5, 0, 0}, 1e-6f, "stand spin");
  ExpectNear(jump.spin, {20, 0, 0}, 1e-6f, "jump spin");
}

// A block sends the ball back at 0.3 of its speed: the length of (0, -2, -10) is about 10.2, so
// about 3.06.
TEST(FlightPlannerTest, BlockDeflectsByGaugeAndMissKeepsPartOfTheBallsWay) {
  FlightPlanner planner = Planner();
  const Vector3 forward{0, 0, -1}, ball{0, -2, -10};
  Vector3 plain = planner.Block({0, 0, 1}, forward, ball, 0.5f, false, false);
  EXPECT_NEAR(plain.Magnitude(), ball.Magnitude() * 0.3f, 1e-4f);
  ExpectNear(plain.Normalized(), forward, 1e-4f, "straight back");
  for (float gauge : {0.0f, 1.0f}) {
    Vector3 nice = planner.Block({0, 0, 1}, forward, ball, gauge, true, false);
    // The plain block goes straight back with no height of its own, so the difference is the added
    // downward push: 3 at an empty gauge, 8 at a full one.
    EXPECT_NEAR(nice.y - plain.y, -(3.0f + 5.0f * gauge), 1e-4f) << gauge;
  }
  Vector3 miss = planner.Block({0, 0, 1}, forward, ball, 0.5f, false, true);
  EXPECT_LT(miss.y, 0.0f);  // the ball's downward way shows through
  EXPECT_NEAR(miss.Magnitude(), ball.Magnitude() * 0.3f, 1e-4f);
}

// The draws are taken as sign then share, first for x and then for z, where 1 means minus. With
// ranges of 9 the target is (1 - 2.25, -4 + 6.75) = (-1.25, 2.75), at the height of the point
// passed in.
TEST(FlightPlannerTest, MissTouchFallsAroundThePlayerWithinItsRanges) {
  FlightPlanner planner = Planner();
  engine::Random::QueueInt(1);  // minus
  engine::Random::QueueFloat(0.25f);
  engine::Random::QueueInt(0);  // plus
  engine::Random::QueueFloat(0.75f);
  Vector3 target = planner.MissTouchTarget({1, 0.2f, -4}, {9, 0, 9});
  ExpectNear(target, {1 - 9 * 0.25f, 0.2f, -4 + 9 * 0.75f}, 1e-5f, "target");
  // Fixes the draw that the flight time takes; the distance of about 7.16 then gives about 2.29 s.
  engine::Random::QueueFloat(1.0f);
  Flight flight = planner.MissTouch({1, 1, -4}, target, GameDataParams::DEF_GRAVITY);
  EXPECT_FLOAT_EQ(flight.time, 0.5f + Vector3::Distance({1, 1, -4}, target) * 0.25f);
  engine::Random::ClearQueued();
}

}  // namespace
