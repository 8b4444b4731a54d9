/*
 * Scores one panel at most once until ResetScene. A contact from a valid ball marks the panel hit,
 * frees its body to fly off and reports the contact point to the callback.
 */
#include "match_presentation/minigame/MiniGamePanel.h"

#include "data/tables/GameDataParams.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collision.h"
#include "match_presentation/minigame/MiniGameBall.h"

void MiniGamePanel::Awake() {
  isHit_ = false;
  rigidBody = gameObject().GetComponent<engine::Rigidbody>();
}

// A sleeping body would miss the ball's contact.
void MiniGamePanel::Update() {
  if (rigidBody && rigidBody->IsSleeping()) rigidBody->WakeUp();
}

void MiniGamePanel::OnCollisionEnter(const engine::Collision& collision) {
  engine::GameObject& other = collision.gameObject();
  // The flag stops repeated contacts from reporting the same panel twice.
  if (isHit_ || !other.CompareTag(GameDataParams::TAG_BALL)) return;
  auto* ball = other.GetComponent<MiniGameBall>();
  if (!ball || !ball->IsValid()) return;
  Hit();
  if (onHitCallback) onHitCallback(collision.GetContact(0).point);
}

void MiniGamePanel::Hit() {
  engine::Log::Write("MiniGamePanel", "hit" + gameObject().name());
  // The hit is recorded before the body check, so a panel without a body still counts.
  isHit_ = true;
  if (!rigidBody) return;
  // The body must stop being kinematic before it can fly with the given velocity.
  rigidBody->SetIsKinematic(false);
  rigidBody->SetVelocity({0.0f, 0.0f, KNOCK_SPEED});
}

void MiniGamePanel::ResetScene() {
  isHit_ = false;
  if (!rigidBody) return;
  // This holds the body still again but does not move it back to its place.
  rigidBody->SetIsKinematic(true);
  rigidBody->SetVelocity({});
  rigidBody->SetAngularVelocity({});
}
