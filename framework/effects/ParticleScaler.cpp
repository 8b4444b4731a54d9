/*
 * Multiplies start sizes in place, so calls compound: 2 and then 3 leaves them six times as large.
 */
#include "framework/effects/ParticleScaler.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"

void ParticleScaler::SetStartSize(float _scale) {
  for (auto* system : gameObject().GetComponentsInChildren<engine::ParticleSystem>()) system->startSize *= _scale;
}
