/*
 * Hands the engine a delayed destroy on start, so no per-frame check is needed; without a particle
 * system nothing is scheduled.
 */
#include "framework/effects/AutoDestroyParticleSystem.h"

#include "engine/core/Engine.h"
#include "engine/render/ParticleSystem.h"

void AutoDestroyParticleSystem::Start() {
  if (auto* system = gameObject().GetComponent<engine::ParticleSystem>()) {
    gameObject().engine().Destroy(&gameObject(), system->duration);
  }
}
