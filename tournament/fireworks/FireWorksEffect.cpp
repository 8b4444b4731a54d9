/*
 * Collects the particle systems of its own tree and serves them by index to the list and the
 * launcher. Once FadeOut is called, Update shortens every live particle's remaining life each
 * frame.
 */
#include "tournament/fireworks/FireWorksEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

// Clearing first lets Init run repeatedly, from Awake, the list and the launcher, without listing
// a system twice.
void FireWorksEffect::Init() {
  particleList.clear();
  for (engine::ParticleSystem* system : gameObject().GetComponentsInChildren<engine::ParticleSystem>(true))
    particleList.emplace_back(*system);
  data = particleList;
}

void FireWorksEffect::Update() {
  if (!isFadeOut) return;
  // This comes on top of normal ageing: at speed 2, a 0.02 s frame takes 0.04 s more.
  const float lost = fadeOutSpeed * engine::Time::DeltaTime();
  for (const auto& system : particleList) {
    if (!system) continue;
    particles = system->RemainingLifetimes();
    for (float& remaining : particles) remaining -= lost;
    system->SetRemainingLifetimes(particles);
  }
}

engine::ParticleSystem* FireWorksEffect::System(int _index) const {
  if (_index < 0 || _index >= GetParticleNum()) return nullptr;
  return particleList[static_cast<std::size_t>(_index)].get();
}

void FireWorksEffect::SetColor(int _index, engine::Color _startColor) {
  if (auto* system = System(_index)) system->startColor = _startColor;
}

engine::Color FireWorksEffect::GetColor(int _index) const {
  auto* system = System(_index);
  return system ? system->startColor : engine::Color::white();
}

void FireWorksEffect::FadeOut(float _speed) {
  isFadeOut = true;
  fadeOutSpeed = _speed;
}
