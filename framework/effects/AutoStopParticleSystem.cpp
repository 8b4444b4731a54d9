/*
 * Starts a routine that sleeps until shortly before the end, 1.8 s for a duration of 2, and then
 * pauses the system.
 */
#include "framework/effects/AutoStopParticleSystem.h"

#include "engine/core/GameObject.h"

void AutoStopParticleSystem::Start() {
  particleSystem = gameObject().GetComponent<engine::ParticleSystem>();
  if (particleSystem) StartRoutine(PauseBeforeEnd(particleSystem->duration - kLeadTime));
}

engine::Routine AutoStopParticleSystem::PauseBeforeEnd(float wait) {
  co_await engine::Wait(wait);
  // Tested again, since the system may be gone after the wait.
  if (particleSystem) particleSystem->Pause();
}
