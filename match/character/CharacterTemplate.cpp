/*
 * Assembles a player from code under one root object. The physics body and the behaviour go on the
 * root first, then the model with its collider and figure, the ground shadow and two particle
 * effects are added as children. Along the way the behaviour is handed pointers to the parts it
 * drives, so it is usable only after Build has returned. Register ties this assembly to the
 * template name, and the Build overload with a callback lets another character supply its own
 * behaviour on the same body.
 */
#include "match/character/CharacterTemplate.h"

#include <string>

#include "data/dressing/CharaFigure.h"
#include "data/dressing/CharaUniform.h"
#include "data/tables/GameDataParams.h"
#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/sprite/TextMesh.h"
#include "match/ball/BallArt.h"
#include "match/character/CharacterScript.h"

using engine::GameObject;
using engine::Vector3;

namespace {

constexpr float kShadowSize = 1.1f;
constexpr int kNumberFontSize = 48;
// One font pixel in body units: a number about 0.2 tall on the shirt.
constexpr float kNumberCharacterSize = 0.045f;

// Reaches just the children that exist at the time of the call, so it has to run after the whole
// model is built.
void SetLayerRecursively(GameObject& object, int layer) {
  object.SetLayer(layer);
  for (const auto& child : object.children()) SetLayerRecursively(*child, layer);
}

// The shirt number on the body, front and back; the figure faces -z.
void AddShirtNumbers(GameObject& body) {
  // Side -1 is the front and 1 the back; the same factor places the text at z -0.205 or 0.205.
  for (float side : {-1.0f, 1.0f}) {
    GameObject* o = GameObject::Create(side < 0 ? "NumberFront" : "NumberBack", &body);
    o->transform().SetLocalPosition({0.0f, 0.24f, side * 0.205f});
    // Read from outside: the back number is turned to face +z.
    o->transform().SetLocalEulerAngles({0.0f, side < 0 ? 0.0f : 180.0f, 0.0f});
    auto* text = o->AddComponent<engine::TextMesh>();
    text->SetFontSize(kNumberFontSize);
    text->SetCharacterSize(kNumberCharacterSize);
    text->SetAnchor(engine::TextAnchor::MiddleCenter);
    text->SetAlignment(engine::TextAlignment::Center);
    text->SetColor(engine::Color::white());
  }
}

// Makes an effect that stays silent until it is played and then runs for half a second. The rate
// gives a steady trail, the burst a single puff at the start; a burst of 0 adds none.
engine::ParticleSystem* Effect(GameObject& root, const char* name, engine::Color color, float rate, int burst) {
  GameObject* o = GameObject::Create(name, &root);
  o->transform().SetLocalEulerAngles({-90.0f, 0.0f, 0.0f});
  auto* effect = o->AddComponent<engine::ParticleSystem>();
  effect->playOnAwake = false;
  effect->loop = false;
  effect->duration = 0.5f;
  effect->startLifetime = 0.4f;
  effect->startSpeed = 1.2f;
  effect->startSize = 0.25f;
  effect->startColor = color;
  // The colour stays and only the alpha falls to 0, so particles fade out.
  effect->endColorMultiplier = {1, 1, 1, 0};
  effect->rateOverTime = rate;
  // In world space the particles stay where they were emitted while the player moves on.
  effect->simulationSpace = engine::ParticleSystem::SimulationSpace::World;
  if (burst > 0) effect->bursts = {{0.0f, burst}};
  return effect;
}

}  // namespace

void CharacterTemplate::Build(GameObject& root) {
  Build(root, [](GameObject& o) -> CharacterScript* { return o.AddComponent<CharacterScript>(); });
}

void CharacterTemplate::Build(GameObject& root, AddScript addScript) {
  auto* rigid = root.AddComponent<engine::Rigidbody>();
  rigid->SetMass(MASS);
  // Keeps the player from tipping over in a collision; turning about the vertical axis stays free.
  rigid->SetConstraints(engine::RigidbodyConstraints::FreezeRotationX | engine::RigidbodyConstraints::FreezeRotationZ);
  // The callback runs before the model exists and its result is used at once, so it must return a
  // behaviour and must not look for the model.
  CharacterScript* chara = addScript(root);
  chara->rigid = rigid;

  GameObject* model = GameObject::Create("Model", &root);
  model->SetTag(std::string(GameDataParams::TAG_CHARACTER));
  // The scale also shrinks the capsule: height 2.1 becomes about 1.6 and radius 0.4 about 0.3.
  model->transform().SetLocalScale({MODEL_SCALE, MODEL_SCALE, MODEL_SCALE});
  auto* capsule = model->AddComponent<engine::CapsuleCollider>();
  capsule->SetRadius(CAPSULE_RADIUS);
  capsule->SetHeight(CAPSULE_HEIGHT);
  // Half the height up, at 1.05, the capsule's lower end rests at the root's origin instead of
  // reaching below it.
  capsule->SetCenter({0.0f, CAPSULE_HEIGHT * 0.5f, 0.0f});
  engine::PhysicMaterial material;
  material.friction = FRICTION;
  capsule->SetMaterial(material);
  chara->obj = model;
  chara->charaCollider = capsule;

  GameObject* bodyAnchor = GameObject::Create("BodyAnchor", model);
  // The figure is built facing -z, so this half turn makes it face the root's forward.
  bodyAnchor->transform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
  CharaFigure* figure = CharaFigure::Build(*bodyAnchor, {});
  bodyAnchor->AddComponent<CharaUniform>()->rootBone = &bodyAnchor->transform();
  AddShirtNumbers(*figure->body);
  chara->bodyParts.bodyAnchor = bodyAnchor;
  // In the order of the limb list: head, body, hip, shoulders, arms, legs.
  const std::array<GameObject*, 9> limbs = {figure->head.get(),  figure->body.get(),      figure->hips.get(),
                                            figure->shoulderL.get(), figure->shoulderR.get(), figure->armL.get(),
                                            figure->armR.get(),  figure->legL.get(),      figure->legR.get()};
  for (std::size_t i = 0; i < limbs.size(); ++i) chara->bodyParts.rendererList[i] = limbs[i];
  SetLayerRecursively(*model, GameDataParams::ConvertLayerNo(GameDataParams::LAYER_CHARACTER));

  GameObject* shadow = GameObject::Create("Shadow", &root);
  shadow->transform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
  auto shadowImage = BallArt::ShadowImage();
  // Read the width before the image is moved into the sprite on the next line.
  float pixels = static_cast<float>(shadowImage->width);
  auto* sprite = shadow->AddComponent<engine::SpriteRenderer>(std::move(shadowImage));
  // Makes the shadow 1.1 units wide at any image size: 110 pixels would give 100 per unit.
  sprite->SetPixelsPerUnit(pixels / kShadowSize);
  sprite->SetColor({1, 1, 1, 0.55f});
  // The shadow hangs under the root, not the model, so the recursive call above did not reach it.
  shadow->SetLayer(model->layer());
  chara->shadow = sprite;

  // Running emits 18 particles a second, about 9 in one play; the break effect throws 12 at once.
  chara->runEffect = Effect(root, "RunEffect", engine::Color::FromBytes(235, 220, 190), 18.0f, 0);
  chara->breakEffect = Effect(root, "BreakEffect", engine::Color::FromBytes(255, 240, 120), 0.0f, 12);
}

void CharacterTemplate::Register(engine::TemplateRegistry& templates) {
  templates.Register(CharacterScript::TEMPLATE_NAME, [](GameObject& root) { Build(root); });
}
