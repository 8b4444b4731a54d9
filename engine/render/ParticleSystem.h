#pragma once
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/DrawableComponent.h"

namespace engine {

struct Image;

// Billboard particles. A cycle lasts `duration` seconds after `startDelay`; it repeats while
// `loop` is set. Each cycle emits `rateOverTime` particles a second plus its bursts. Particles
// leave the emitter's shape (a cone about local +z, or a sphere) at `startSpeed`, live
// `startLifetime` seconds, fall by gravity × `gravityModifier`, and shade from `startColor` and
// `startSize` towards those times the end multipliers. Game time drives them unless
// `useUnscaledTime`. Random draws go through engine::Random, so seeded runs repeat.
// The operations with `withChildren` reach every active particle system below as well.
class ParticleSystem : public DrawableComponent {
 public:
  enum class StopBehavior { StopEmitting, StopEmittingAndClear };
  enum class Shape { Cone, Sphere };
  enum class SimulationSpace { Local, World };
  struct Burst {
    float time = 0.0f;
    int count = 0;
  };

  // Main settings.
  float duration = 5.0f;
  bool loop = true;
  float startDelay = 0.0f;
  float startLifetime = 5.0f;
  float startSpeed = 5.0f;
  float startSize = 1.0f;
  Color startColor = Color::white();
  float gravityModifier = 0.0f;
  int maxParticles = 1000;
  bool playOnAwake = true;
  bool useUnscaledTime = false;
  SimulationSpace simulationSpace = SimulationSpace::Local;
  // Emission and shape.
  float rateOverTime = 10.0f;
  std::vector<Burst> bursts;
  Shape shape = Shape::Cone;
  float shapeAngle = 25.0f;
  float shapeRadius = 0.0f;
  // Over each particle's life, colour and size go from start × 1 to start × these.
  Color endColorMultiplier = Color::white();
  float endSizeMultiplier = 1.0f;
  // The particle picture; a soft round dot when unset.
  std::shared_ptr<const Image> texture;

  void Play(bool withChildren = true);
  void Pause(bool withChildren = true);
  void Stop(bool withChildren = true, StopBehavior behavior = StopBehavior::StopEmitting);
  void Clear(bool withChildren = true);
  // Runs the system forward by `seconds` at once (from the start when `restart`), then pauses.
  void Simulate(float seconds, bool withChildren = true, bool restart = true);
  void Emit(int count);

  bool isPlaying() const { return playing_ && !paused_; }
  bool isPaused() const { return paused_; }
  bool isStopped() const { return !playing_ && !paused_ && particles_.empty(); }
  bool isEmitting() const { return playing_ && emitting_; }
  // Alive: particles left, or more to come.
  bool IsAlive() const { return !particles_.empty() || isEmitting(); }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  // Seconds into the current cycle, the start delay included.
  float time() const { return static_cast<float>(cycleTime_); }
  // The live particles' remaining lifetimes, oldest first. Writing them back (same order, extra
  // values ignored) gives each particle that much life left; one at 0 or below dies at the
  // next update.
  std::vector<float> RemainingLifetimes() const;
  void SetRemainingLifetimes(const std::vector<float>& remaining);

  void OnEnable() override;
  void Update() override;
  void Draw(Canvas& canvas) override;

 private:
  struct Particle {
    Vector3 position;
    Vector3 velocity;
    float age;
    float lifetime;
  };
  template <class F>
  void ForEach(bool withChildren, F&& action);
  void Restart();
  void Advance(float dt);
  void EmitDue(double from, double to);
  void Spawn();

  std::vector<Particle> particles_;
  double cycleTime_ = 0.0;
  double emissionCarry_ = 0.0;
  bool playing_ = false;
  bool paused_ = false;
  bool emitting_ = false;
};

}  // namespace engine
