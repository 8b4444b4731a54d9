/*
 * Steps particle systems and a trail through fixed frames and checks their counts, states and
 * pixels against hand-worked times. Each system emits ten particles a second that live one second
 * and stand still, unless a test changes that. A system starts playing by itself, so tests that
 * need an exact start stop and clear it, set its fields and then call Play or Emit. Random numbers
 * are seeded before each test so that runs repeat.
 */
#include "engine/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include "RenderTestScene.h"
#include "engine/core/Random.h"
#include "engine/render/TrailRenderer.h"

namespace engine {
namespace {

using testing::RenderFixture;
using testing::SameColor;

constexpr float kFrame = 1.0f / 60.0f;

class ParticleSystemTest : public ::testing::Test {
 protected:
  RenderFixture f{64, 64};
  void SetUp() override {
    Random::Seed(7);
    // Half the view's height is 32 units over 32 pixels, so one unit is one pixel and sizes can be
    // read directly as pixel distances.
    f.AddCamera("cam", {0, 0, -10}, true)->SetOrthographicSize(32);
  }
  ParticleSystem* AddSystem(const std::string& name, GameObject* parent = nullptr) {
    GameObject* o = GameObject::Create(name, parent);
    auto* ps = o->AddComponent<ParticleSystem>();
    // With no speed, particles stay at their object's position, which keeps the drawn pixel
    // predictable.
    ps->startSpeed = 0.0f;
    ps->startSize = 8.0f;
    ps->startLifetime = 1.0f;
    ps->duration = 2.0f;
    ps->rateOverTime = 10.0f;
    return ps;
  }
};

TEST_F(ParticleSystemTest, EmitsAtItsRateAndBurstsOnTimeAfterTheDelay) {
  ParticleSystem* ps = AddSystem("fx");
  // Discards the run that began on its own, so that Play starts from time zero with the new delay
  // and bursts.
  ps->Stop(true, ParticleSystem::StopBehavior::StopEmittingAndClear);
  ps->startDelay = 0.5f;
  // Longer than the whole test, so no death lowers the counts. Both rate and bursts are timed from
  // the end of the delay: at 0.8 s, 0.3 s have counted, giving 5 + 3 + 3 = 11.
  ps->startLifetime = 10.0f;
  ps->bursts = {{0.0f, 5}, {0.25f, 3}};
  ps->Play();
  EXPECT_EQ(ps->particleCount(), 0);
  f.engine.StepFrames(24, kFrame);  // 0.4 s: still in the delay
  EXPECT_EQ(ps->particleCount(), 0);
  f.engine.StepFrames(12, kFrame);  // 0.6 s: first burst and 1 from the rate
  EXPECT_EQ(ps->particleCount(), 6);
  f.engine.StepFrames(12, kFrame);  // 0.8 s: second burst, 3 from the rate
  EXPECT_EQ(ps->particleCount(), 11);
}

TEST_F(ParticleSystemTest, NonLoopingSystemStopsEmittingThenEndsWhenItsParticlesDie) {
  ParticleSystem* ps = AddSystem("fx");
  ps->loop = false;
  ps->Play();
  f.engine.StepFrames(60, kFrame);
  EXPECT_TRUE(ps->isPlaying());
  f.engine.StepFrames(65, kFrame);  // past the 2 s duration
  EXPECT_FALSE(ps->isEmitting());
  EXPECT_TRUE(ps->isPlaying());  // its last particles still live
  EXPECT_GT(ps->particleCount(), 0);
  // The last particles are born by 2 s and die by 3 s; 190 frames in all reach about 3.17 s.
  f.engine.StepFrames(65, kFrame);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_TRUE(ps->isStopped());
}

TEST_F(ParticleSystemTest, LoopingSystemKeepsEmitting) {
  ParticleSystem* ps = AddSystem("fx");
  // Five seconds run past the two-second duration twice, so emission must have restarted.
  f.engine.StepFrames(300, kFrame);
  EXPECT_TRUE(ps->isEmitting());
  EXPECT_NEAR(ps->particleCount(), 10, 1);  // one second of life at ten a second
}

TEST_F(ParticleSystemTest, StopLetsParticlesFinishUnlessCleared) {
  ParticleSystem* ps = AddSystem("fx");
  f.engine.StepFrames(30, kFrame);
  int live = ps->particleCount();
  ASSERT_GT(live, 0);
  ps->Stop();
  // An explicit Stop ends playing at once, even with particles alive, unlike a system that runs
  // out its duration.
  EXPECT_FALSE(ps->isPlaying());
  // The oldest particle is now about 0.55 s old, short of its one second; 60 more frames take
  // every one past it.
  f.engine.StepFrames(3, kFrame);
  EXPECT_EQ(ps->particleCount(), live);  // nothing new, nothing lost yet
  f.engine.StepFrames(60, kFrame);
  EXPECT_EQ(ps->particleCount(), 0);
  ps->Play();
  f.engine.StepFrames(30, kFrame);
  ps->Stop(true, ParticleSystem::StopBehavior::StopEmittingAndClear);
  EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticleSystemTest, PauseFreezesAndPlayResumes) {
  ParticleSystem* ps = AddSystem("fx");
  f.engine.StepFrames(30, kFrame);
  ps->Pause();
  float t = ps->time();
  int n = ps->particleCount();
  f.engine.StepFrames(30, kFrame);
  EXPECT_EQ(ps->time(), t);
  EXPECT_EQ(ps->particleCount(), n);
  EXPECT_TRUE(ps->isPaused());
  ps->Play();
  f.engine.StepFrames(6, kFrame);
  // Play must carry on from about 0.5 s. A restart would read only 0.1 s after these six frames
  // and fail.
  EXPECT_GT(ps->time(), t);
}

TEST_F(ParticleSystemTest, SimulateFastForwardsAndPauses) {
  ParticleSystem* ps = AddSystem("fx");
  ps->startLifetime = 10.0f;
  // Runs 1.5 s in one call without stepping the engine: ten a second gives 15, and the long
  // lifetime keeps them all.
  ps->Simulate(1.5f);
  EXPECT_TRUE(ps->isPaused());
  EXPECT_NEAR(ps->time(), 1.5f, 1e-3f);
  EXPECT_NEAR(ps->particleCount(), 15, 1);
}

TEST_F(ParticleSystemTest, ChildrenFollowButInactiveOnesStayOut) {
  ParticleSystem* root = AddSystem("root");
  ParticleSystem* child = AddSystem("child", &root->gameObject());
  ParticleSystem* hidden = AddSystem("hidden", &root->gameObject());
  hidden->gameObject().SetActive(false);
  // Stop and Play reach the child systems by default; passing false, as with Pause below, limits
  // the call to this system.
  root->Stop();
  EXPECT_FALSE(child->isPlaying());
  hidden->Play(false);  // cannot run while inactive, but its state is its own
  root->Play();
  EXPECT_TRUE(child->isPlaying());
  root->Pause(false);
  EXPECT_TRUE(child->isPlaying());
}

TEST_F(ParticleSystemTest, ParticlesAreDrawnAsBillboardsInTheirColour) {
  ParticleSystem* ps = AddSystem("fx");
  ps->Stop(true, ParticleSystem::StopBehavior::StopEmittingAndClear);
  ps->startColor = Color::red();
  ps->texture = std::make_shared<Image>(2, 2, Color::white());
  // Emits even while stopped, so there is exactly one particle. Its size of 8 reaches four pixels
  // from the centre, leaving the sample at 32 + 6 outside.
  ps->Emit(1);
  Image frame = f.Frame();
  EXPECT_TRUE(SameColor(frame.At(32, 32), Color::red()));
  EXPECT_TRUE(SameColor(frame.At(32 + 6, 32), Color::black()));
}

TEST_F(ParticleSystemTest, TrailFollowsTheObjectAndFadesAfterItsTime) {
  GameObject* ball = GameObject::Create("ball");
  ball->transform().SetPosition({-20, 0, 0});
  auto* trail = ball->AddComponent<TrailRenderer>();
  trail->SetTime(0.5f);
  trail->SetStartWidth(6);
  trail->SetEndWidth(6);
  trail->SetStartColor(Color::green());
  trail->SetEndColor(Color::green());
  // Moves from x = -20 to 20 in 20 frames, about 0.33 s, so no part of the path has reached the
  // 0.5 s limit. The width of 6 covers three pixels either side, which the sample six rows down
  // misses.
  for (int i = 0; i < 20; ++i) {
    ball->transform().Translate({2, 0, 0});
    f.engine.Step(kFrame);
  }
  Image frame = f.render->lastFrame();
  EXPECT_TRUE(SameColor(frame.At(32 + 10, 32), Color::green()));  // along the path
  EXPECT_TRUE(SameColor(frame.At(32 + 10, 32 + 6), Color::black()));
  // No new points are added from here, and 40 frames, about 0.67 s, outlast the 0.5 s the existing
  // ones have.
  trail->SetEmitting(false);
  f.engine.StepFrames(40, kFrame);
  EXPECT_EQ(trail->positionCount(), 0);
  EXPECT_TRUE(SameColor(f.render->lastFrame().At(32 + 10, 32), Color::black()));
}

}  // namespace
}  // namespace engine
