/*
 * Both builders attach a new object under `parent` and return it idle, so the caller decides when
 * to activate the cover or play the burst.
 */
#include "tournament/TemplateParts.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/ParticleSystem.h"
#include "framework/widgets/TitleWidgets.h"

namespace tournament_parts {

engine::GameObject* Dimmer(const TitleWidgets& ui, engine::GameObject& parent, const std::string& name, int order) {
  auto* dimmer = ui.Cover(parent, name, {0, 0, 0, 0}, order);
  // The cover's 16-pixel picture is scaled to the screen; the collider grows with it.
  dimmer->AddComponent<engine::BoxCollider>()->SetSize({16, 16, 1});
  dimmer->SetActive(false);
  return dimmer;
}

engine::ParticleSystem* Burst(engine::GameObject& parent, const std::string& name, engine::Vector3 at, int order,
                              int count, float speed, float lifetime, engine::Color color) {
  auto* object = engine::GameObject::Create(name, &parent);
  object->transform().SetLocalPosition(at);
  auto* system = object->AddComponent<engine::ParticleSystem>();
  system->playOnAwake = false;
  system->loop = false;
  system->duration = 0.1f;
  // With no steady rate, the single entry at time 0 is the sole source of particles, so `count` is
  // the total for one play.
  system->rateOverTime = 0.0f;
  system->bursts = {{0.0f, count}};
  system->shape = engine::ParticleSystem::Shape::Sphere;
  system->startSpeed = speed;
  system->startLifetime = lifetime;
  system->startSize = 20.0f;
  system->startColor = color;
  // The end multipliers act on the start values: alpha falls to 0 while the hue stays, and the
  // size goes from 20 to 20 * 0.6 = 12.
  system->endColorMultiplier = {1, 1, 1, 0};
  system->endSizeMultiplier = 0.6f;
  system->SetSortingOrder(order);
  return system;
}

}  // namespace tournament_parts
