/*
 * Adds up frame time and drives the ring's scale and alpha from the elapsed share of its life,
 * which is capped at 1 so the last frame does not overshoot.
 */
#include "match/ball/WaveEffect.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace {
constexpr float kGrowth = 3.0f;
}  // namespace

// A lifetime of zero or less becomes 0.01, since Update divides by it.
WaveEffect::WaveEffect(engine::SpriteRenderer* ring, float startScale, float lifeTime)
    : ring_(ring), startScale_(startScale), lifeTime_(lifeTime > 0.0f ? lifeTime : 0.01f) {
  if (ring_) ring_->transform().SetLocalScale(engine::Vector3::one() * startScale_);
}

void WaveEffect::Update() {
  time_ += engine::Time::DeltaTime();
  float t = std::min(time_ / lifeTime_, 1.0f);
  if (ring_) {
    // Halfway through, the ring is 2.5 times its start size and half transparent.
    ring_->transform().SetLocalScale(engine::Vector3::one() * (startScale_ * (1.0f + kGrowth * t)));
    engine::Color c = ring_->color();
    c.a = 1.0f - t;
    ring_->SetColor(c);
  }
  if (t >= 1.0f) gameObject().engine().Destroy(&gameObject());
}
