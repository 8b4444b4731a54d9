/*
 * Shows one colour variant drawn at random and winds the effect down in steps once Stop is called.
 * Nothing here ends it before that; after Stop the object is gone in about 1.2 seconds.
 */
#include "match_presentation/banners/SuperShootEffect.h"

#include "engine/core/Engine.h"
#include "engine/core/Random.h"

void SuperShootEffect::Start() {
  // Without variants there is no index to draw from.
  if (colorObject.empty()) return;
  int chosen = engine::Random::Range(0, static_cast<int>(colorObject.size()));
  for (int i = 0; i < static_cast<int>(colorObject.size()); ++i) {
    if (colorObject[i]) colorObject[i]->SetActive(i == chosen);
  }
}

void SuperShootEffect::Stop() {
  for (auto& particle : loopParticle) {
    // StopEmitting lets particles already in the air live out their time instead of vanishing.
    if (particle) particle->Stop(true, engine::ParticleSystem::StopBehavior::StopEmitting);
  }
  StartRoutine(StopSequence());
}

engine::Routine SuperShootEffect::StopSequence() {
  co_await engine::Wait(TRAIL_OFF_DELAY);
  for (auto& line : afterLine) {
    if (line) line->SetEnabled(false);
  }
  co_await engine::Wait(DESTROY_DELAY);
  gameObject().engine().Destroy(&gameObject());
}
