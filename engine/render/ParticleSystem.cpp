/*
 * Simulates particles in memory and draws each one as a textured quad turned to the camera. Update
 * and Simulate both feed Advance, which ages, moves and expires the live particles, then has
 * EmitDue work out what the elapsed cycle time owes; Emit and Spawn append those to particles_.
 * Pausing clears playing_ but leaves emitting_ and cycleTime_ alone, so Play can resume mid-cycle,
 * while stopping resets the cycle and lets live particles run out unless they are cleared.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"

namespace engine {
namespace {

constexpr Vector3 kGravity{0.0f, -9.81f, 0.0f};
// Long simulations advance in steps of this size, so gravity and emission stay smooth.
constexpr float kSimulateStep = 1.0f / 30.0f;

const Image& SoftDot() {
  static const Image dot = [] {
    constexpr int kSize = 32;
    Image image(kSize, kSize, Color::white());
    for (int y = 0; y < kSize; ++y) {
      for (int x = 0; x < kSize; ++x) {
        float dx = (x + 0.5f) / kSize * 2.0f - 1.0f, dy = (y + 0.5f) / kSize * 2.0f - 1.0f;
        // Alpha is full out to two thirds of the radius, then falls to 0 at the rim: distance 0.8
        // gives 0.6, stored as 153.
        float edge = Mathf::Clamp01((1.0f - std::sqrt(dx * dx + dy * dy)) * 3.0f);
        image.Pixel(x, y)[3] = static_cast<uint8_t>(edge * 255.0f + 0.5f);
      }
    }
    return image;
  }();
  return dot;
}

Vector3 RandomUnitVector() {
  // Uniform height and uniform angle spread directions evenly over the sphere; drawing two angles
  // would crowd the poles.
  float z = Random::Range(-1.0f, 1.0f), a = Random::Range(0.0f, 2.0f * Mathf::PI);
  float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
  return {r * std::cos(a), r * std::sin(a), z};
}

}  // namespace

template <class F>
void ParticleSystem::ForEach(bool withChildren, F&& action) {
  if (!withChildren) {
    action(*this);
    return;
  }
  for (ParticleSystem* p : gameObject().GetComponentsInChildren<ParticleSystem>(false)) action(*p);
}

void ParticleSystem::OnEnable() {
  DrawableComponent::OnEnable();
  if (playOnAwake) Play(false);
}

void ParticleSystem::Restart() {
  cycleTime_ = 0.0;
  emissionCarry_ = 0.0;
  playing_ = true;
  paused_ = false;
  emitting_ = true;
  // The range excludes its start, so it begins below zero to let a burst at exactly 0 through.
  EmitDue(-1.0, 0.0);  // bursts at time zero go out at once
}

void ParticleSystem::Play(bool withChildren) {
  ForEach(withChildren, [](ParticleSystem& p) {
    if (p.paused_) {
      p.paused_ = false;
      p.playing_ = true;
    } else if (!p.isEmitting()) {
      p.Restart();
    }
  });
}

void ParticleSystem::Pause(bool withChildren) {
  ForEach(withChildren, [](ParticleSystem& p) {
    p.paused_ = true;
    p.playing_ = false;
  });
}

void ParticleSystem::Stop(bool withChildren, StopBehavior behavior) {
  ForEach(withChildren, [behavior](ParticleSystem& p) {
    p.playing_ = false;
    p.paused_ = false;
    p.emitting_ = false;
    p.cycleTime_ = 0.0;
    if (behavior == StopBehavior::StopEmittingAndClear) p.particles_.clear();
  });
}

void ParticleSystem::Clear(bool withChildren) {
  ForEach(withChildren, [](ParticleSystem& p) { p.particles_.clear(); });
}

void ParticleSystem::Simulate(float seconds, bool withChildren, bool restart) {
  ForEach(withChildren, [seconds, restart](ParticleSystem& p) {
    if (restart) {
      p.particles_.clear();
      p.Restart();
    } else if (!p.playing_ && !p.paused_) {
      p.Restart();
    }
    p.playing_ = true;
    p.paused_ = false;
    // The last step takes the remainder: 0.05 s runs as 1/30 and then about 0.0167.
    for (float left = std::max(0.0f, seconds); left > 0.0f; left -= kSimulateStep) {
      p.Advance(std::min(left, kSimulateStep));
    }
    p.paused_ = true;
    p.playing_ = false;
  });
}

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count; ++i) Spawn();
}

void ParticleSystem::Update() {
  // A stopped system with nothing alive has nothing to advance; most effects wait like this.
  if (paused_ || (!playing_ && !emitting_ && particles_.empty())) return;
  Advance(useUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

std::vector<float> ParticleSystem::RemainingLifetimes() const {
  std::vector<float> remaining;
  remaining.reserve(particles_.size());
  for (const Particle& p : particles_) remaining.push_back(p.lifetime - p.age);
  return remaining;
}

void ParticleSystem::SetRemainingLifetimes(const std::vector<float>& remaining) {
  std::size_t count = std::min(remaining.size(), particles_.size());
  // Moving the lifetime also shifts the fade: age 2 with 1 left becomes lifetime 3, drawn at two
  // thirds of its life.
  for (std::size_t i = 0; i < count; ++i) particles_[i].lifetime = particles_[i].age + remaining[i];
}

void ParticleSystem::Advance(float dt) {
  if (dt <= 0.0f) return;
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity += kGravity * (gravityModifier * dt);
    p.position += p.velocity * dt;
  }
  // Removal keeps the order oldest first, which RemainingLifetimes promises, and frees room under
  // maxParticles before new particles spawn.
  particles_.erase(std::remove_if(particles_.begin(), particles_.end(), [](const Particle& p) { return p.age >= p.lifetime; }),
                   particles_.end());
  if (!playing_ || !emitting_) {
    // A system that has finished emitting counts as playing until its last particle dies.
    if (!emitting_ && particles_.empty()) playing_ = false;
    return;
  }
  double before = cycleTime_;
  cycleTime_ += dt;
  double end = startDelay + std::max(duration, 0.0001f);
  if (cycleTime_ < end) {
    EmitDue(before, cycleTime_);
    return;
  }
  EmitDue(before, end);
  if (loop) {
    // The next cycle starts without the delay again, as a looping effect runs on seamlessly.
    cycleTime_ = startDelay + (cycleTime_ - end);
    // Starting a hair before the delay's end lets bursts at time 0 fire again each cycle. With
    // delay 1 and duration 5, time 6.02 wraps to 1.02, and the rate is still owed for just 0.02 s.
    EmitDue(startDelay - 1e-9, cycleTime_);
  } else {
    emitting_ = false;
    if (particles_.empty()) playing_ = false;
  }
}

// Emits what falls due in the cycle time (from, to].
void ParticleSystem::EmitDue(double from, double to) {
  double a = std::max(from, static_cast<double>(startDelay)), b = to;
  if (b > a) {
    // The fraction is carried between calls: at rate 10 and steps of 0.04 s it reads 0.4, 0.8,
    // 1.2, so the third step emits one and keeps 0.2.
    emissionCarry_ += (b - a) * rateOverTime;
    int n = static_cast<int>(emissionCarry_);
    emissionCarry_ -= n;
    Emit(n);
  }
  for (const Burst& burst : bursts) {
    double at = startDelay + burst.time;
    if (at > from && at <= to) Emit(burst.count);
  }
}

void ParticleSystem::Spawn() {
  // At the cap new particles are dropped, not queued: EmitDue has already taken them off the
  // carry.
  if (static_cast<int>(particles_.size()) >= maxParticles) return;
  Vector3 direction, offset;
  if (shape == Shape::Sphere) {
    direction = RandomUnitVector();
    offset = direction * (shapeRadius * Random::Range(0.0f, 1.0f));
  } else {
    float theta = Random::Range(0.0f, shapeAngle) * Mathf::Deg2Rad, phi = Random::Range(0.0f, 2.0f * Mathf::PI);
    direction = {std::sin(theta) * std::cos(phi), std::sin(theta) * std::sin(phi), std::cos(theta)};
    // The square root spreads starts evenly over the disc: a draw of 0.25 lands at half the
    // radius, which encloses a quarter of the area.
    float r = shapeRadius * std::sqrt(Random::Range(0.0f, 1.0f));
    offset = {r * std::cos(phi), r * std::sin(phi), 0.0f};
  }
  // The floor on lifetime keeps Draw's age / lifetime from dividing by zero.
  Particle p{offset, direction * startSpeed, 0.0f, std::max(startLifetime, 0.0001f)};
  if (simulationSpace == SimulationSpace::World) {
    // World particles are placed once, at birth, so they stay behind when the emitter moves; local
    // ones go through the transform at every draw.
    p.position = transform().TransformPoint(offset);
    p.velocity = transform().TransformDirection(p.velocity);
  }
  particles_.push_back(p);
}

void ParticleSystem::Draw(Canvas& canvas) {
  if (particles_.empty()) return;
  const Camera* camera = canvas.camera();
  Vector3 right = camera ? camera->transform().right() : Vector3::right();
  Vector3 up = camera ? camera->transform().up() : Vector3::up();
  const Image& picture = texture && !texture->empty() ? *texture : SoftDot();
  Rect all(0, 0, static_cast<float>(picture.width), static_cast<float>(picture.height));
  const Transform& t = transform();
  bool local = simulationSpace == SimulationSpace::Local;
  for (const Particle& p : particles_) {
    float life = p.age / p.lifetime;
    // Half the quad's side: size 2 with end multiplier 0.5 gives 0.75 at mid-life, a quad 1.5
    // across.
    float half = startSize * Mathf::Lerp(1.0f, endSizeMultiplier, life) * 0.5f;
    Color c = startColor * Color::Lerp(Color::white(), endColorMultiplier, life);
    Vector3 at = local ? t.TransformPoint(p.position) : p.position;
    Vector3 r = right * half, u = up * half;
    canvas.DrawImage(picture, all, {at - r + u, at + r + u, at + r - u, at - r - u}, c);
  }
}

}  // namespace engine
