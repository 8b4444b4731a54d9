/*
 * Builds the launcher's object tree in code: each kind becomes an inactive object with one rocket
 * and its bursts, an effect and a destroy script. The shared constants tie the parts together, so
 * that a rocket's climb ends where and when its bursts begin. The manager then clones these
 * templates when it launches.
 */
#include "tournament/fireworks/FireWorksTemplate.h"

#include <array>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "tournament/TemplateParts.h"
#include "tournament/fireworks/FireWorksDestroyScript.h"
#include "tournament/fireworks/FireWorksEffect.h"
#include "tournament/fireworks/FireWorksList.h"
#include "tournament/fireworks/FireWorksManager.h"

namespace {

// The rocket covers kRise in kRocketLife, 300 units in 1 s, and the bursts sit at that height with
// that delay.
constexpr float kRise = 300.0f;
constexpr float kRocketLife = 1.0f;
// Must outlast the slowest kind: a delay of 1 s plus the longest burst life of 2 s makes 3 s,
// leaving 0.5 s to spare.
constexpr float kLife = 3.5f;

// One burst of a kind; a white burst takes the colour of the system before it.
struct BurstKind {
  int count;
  float speed;
  float lifetime;
  float gravity;
  engine::Color color;
};

const engine::Color kWhite = engine::Color::white();
// The exact tint is replaced at launch; what counts is that it isn't white, which makes the
// launcher draw a new colour.
const engine::Color kTinted{1.0f, 0.8f, 0.4f, 1.0f};

const std::array<std::vector<BurstKind>, 5> kKinds = {{
    {{60, 220.0f, 1.2f, 12.0f, kWhite}},
    {{50, 240.0f, 1.2f, 12.0f, kTinted}, {24, 110.0f, 1.0f, 8.0f, kWhite}},
    {{70, 300.0f, 0.9f, 6.0f, kWhite}, {30, 60.0f, 1.4f, 4.0f, kTinted}},
    {{50, 200.0f, 1.3f, 10.0f, kTinted}, {40, 280.0f, 1.1f, 10.0f, kTinted}},
    {{80, 160.0f, 2.0f, 30.0f, kWhite}},
}};

engine::ParticleSystem* Rocket(engine::GameObject& firework, int order) {
  auto* system = tournament_parts::Burst(firework, "Rocket", {0, 0, 0}, order, 1, kRise / kRocketLife, kRocketLife,
                                         kWhite);
  // Cone emission leaves along local +z; turned, the rocket rises.
  system->transform().SetLocalEulerAngles({-90, 0, 0});
  system->shape = engine::ParticleSystem::Shape::Cone;
  // A zero angle closes the cone to a line, so the rocket climbs straight.
  system->shapeAngle = 0.0f;
  system->startSize = 12.0f;
  system->endColorMultiplier = {1, 1, 1, 1};
  system->playOnAwake = true;
  return system;
}

FireWorksEffect* Firework(engine::GameObject& list, int kind, int order) {
  auto* firework = engine::GameObject::Create("FireWorks" + std::to_string(kind), &list);
  // The rocket is created before the bursts so that it comes first in tree order and becomes
  // system 0.
  Rocket(*firework, order);
  int index = 0;
  for (const BurstKind& burst : kKinds[static_cast<std::size_t>(kind)]) {
    auto* system = tournament_parts::Burst(*firework, "Burst" + std::to_string(index++), {0, kRise, 0}, order + 1,
                                           burst.count, burst.speed, burst.lifetime, burst.color);
    system->startDelay = kRocketLife;
    system->gravityModifier = burst.gravity;
    system->playOnAwake = true;
  }
  auto* effect = firework->AddComponent<FireWorksEffect>();
  firework->AddComponent<FireWorksDestroyScript>()->DestroyTime = kLife;
  // The template stays inactive, since an active one would play and its destroy script would
  // remove it.
  firework->SetActive(false);
  return effect;
}

}  // namespace

FireWorksManager* BuildFireWorks(engine::GameObject& parent, int order) {
  auto* launcher = engine::GameObject::Create("FireWorks", &parent);
  // With an area 450 high, copies start between -200 and 250 in the parent's space, and at unit
  // scale their bursts open 300 higher, between 100 and 550.
  launcher->transform().SetLocalPosition({0, -200, 0});
  auto* listObject = engine::GameObject::Create("FireWorksList", launcher);
  auto* list = listObject->AddComponent<FireWorksList>();
  for (int kind = 0; kind < static_cast<int>(kKinds.size()); ++kind) list->fireWorksList.emplace_back(*Firework(*listObject, kind, order));
  auto* manager = launcher->AddComponent<FireWorksManager>();
  manager->fireWorksList = list;
  manager->fireWorksCreate = engine::GameObject::Create("FireWorksCreate", launcher);
  manager->areaSize = {600.0f, 450.0f};
  // Looping removes the time limit, but nothing launches until SetIsPlay(true).
  manager->isLoop = true;
  return manager;
}
