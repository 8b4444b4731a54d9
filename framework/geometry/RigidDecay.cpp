/*
 * Start turns the divisor into a factor, and Update applies that factor to the body once per
 * interval.
 */
#include "framework/geometry/RigidDecay.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

void RigidDecay::Start() {
  // A body assigned beforehand is kept.
  if (!rigidbody) rigidbody = gameObject().GetComponent<engine::Rigidbody>();
  mDecayInterval = 0.0f;
  // A divisor of 0 would make the velocity infinite: it damps nothing instead.
  DECAY_VELOCITY = DECAY_VELOCITY != 0.0f ? 1.0f / DECAY_VELOCITY : 1.0f;
}

void RigidDecay::Update() {
  engine::Rigidbody* body = rigidbody.get();
  if (!body || body->IsSleeping()) return;
  // Returns before the countdown, so the timer stands still while the body is too fast.
  if (DECAY_EFFECTIVE_VELOCITY > -1.0f && body->velocity().Magnitude() > DECAY_EFFECTIVE_VELOCITY) return;
  mDecayInterval -= engine::Time::DeltaTime();
  if (mDecayInterval > 0.0f) return;
  if (!IS_DECAY_ROT_ONLY) body->SetVelocity(body->velocity() * DECAY_VELOCITY);
  // Spin gets half the factor: a divisor of 2 halves the velocity but quarters the spin.
  body->SetAngularVelocity(body->angularVelocity() * (DECAY_VELOCITY * 0.5f));
  mDecayInterval = DECAY_INTERVAL;
}
