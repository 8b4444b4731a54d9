/*
 * Assembles the ball's objects and connects them to its script and manager. The mesh sits on a
 * child of the physical ball, while the shadow and landing mark hang on the court anchor beside
 * it, so they do not roll with the ball. Build fills the script's references, and Register
 * supplies the wave that BallScript creates by name at a landing.
 */
#include "match/ball/BallTemplate.h"

#include "data/tables/GameDataParams.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/render/MeshFilter.h"
#include "data/tables/ResourceName.h"
#include "match/ball/BallArt.h"
#include "match/ball/BallManager.h"
#include "match/ball/BallScript.h"
#include "match/ball/WaveEffect.h"

using engine::GameObject;
using engine::Vector3;

namespace {
// BallScript::Init sets its own MAX_ANGULAR_SPEED over this one, so a change has to be made in
// both places.
constexpr float kMaxAngularSpeed = 20.0f;
constexpr float kTrailTime = 0.3f;

// The match camera draws the game layers only; everything of the ball is on its own.
int BallLayer() { return GameDataParams::ConvertLayerNo(GameDataParams::LAYER_BALL); }
}  // namespace

// The script's context and manager are not set here and must be in place before its Init. Without
// a manager the parts are only returned.
BallTemplate::Parts BallTemplate::Build(GameObject& objAnchor, const MaterialData& look, BallManager* manager,
                                       AddScript addScript) {
  Parts parts;
  GameObject* ball = GameObject::Create("Ball", &objAnchor);
  ball->SetTag("Ball");
  ball->SetLayer(BallLayer());
  parts.ball = ball;
  engine::PhysicMaterial surface;
  surface.bounciness = BOUNCINESS;
  surface.friction = 0.4f;
  auto* collider = ball->AddComponent<engine::SphereCollider>();
  collider->SetRadius(RADIUS);
  collider->SetMaterial(surface);
  parts.collider = collider;
  auto* rigid = ball->AddComponent<engine::Rigidbody>();
  rigid->SetMass(MASS);
  rigid->SetDrag(0.0f);
  rigid->SetMaxAngularVelocity(kMaxAngularSpeed);
  parts.rigid = rigid;

  GameObject* obj = GameObject::Create("BallObj", ball);
  obj->SetLayer(ball->layer());
  obj->AddComponent<engine::MeshFilter>(BallArt::BallMesh(RADIUS));
  auto* renderer = obj->AddComponent<engine::MeshRenderer>();
  renderer->SetSharedMaterials(BallArt::BallMaterials(look, OUTLINE_WIDTH));
  parts.obj = obj;
  parts.ballRenderer = renderer;

  auto* trail = ball->AddComponent<engine::TrailRenderer>();
  trail->SetTime(kTrailTime);
  // 0.3 * 1.6 = 0.48, a little narrower than the ball's 0.6, tapering to nothing.
  trail->SetStartWidth(RADIUS * 1.6f);
  trail->SetEndWidth(0.0f);
  trail->SetStartColor({1, 1, 1, 0.01f});
  trail->SetEndColor({1, 1, 1, 0});
  // Stays off until BallScript::UpdateMethod finds the ball free.
  trail->SetEmitting(false);
  parts.afterEffect = trail;

  // Orders 1 for the shadow, 2 for the mark, 3 for the ring and 4 for the wave settle which flat
  // sprite covers which.
  parts.ballShadow = FlatSprite("BallShadow", objAnchor, SHADOW_SIZE, 1);
  parts.ballShadow->SetImage(BallArt::ShadowImage());
  parts.dropPrediPosMark = FlatSprite("DropPrediPosMark", objAnchor, DROP_MARK_SIZE, 2);
  parts.dropPrediPosMark->SetImage(BallArt::DropMarkImage());
  // The ring lies in the mark's own plane, a hair towards its face, and turns about the mark's z.
  GameObject* ring = GameObject::Create("Ring", &parts.dropPrediPosMark->gameObject());
  ring->SetLayer(BallLayer());
  // The mark's scale of 1.2 / 0.64 = 1.875 applies to this offset too, so the ring ends up about
  // 0.009 above the mark.
  ring->transform().SetLocalPosition({0, 0, -0.005f});
  parts.dropPrediPosRing = ring->AddComponent<engine::SpriteRenderer>(BallArt::DropMarkRingImage());
  parts.dropPrediPosRing->SetSortingOrder(3);

  // With no addScript the plain BallScript is attached.
  BallScript* script = addScript ? addScript(*ball) : ball->AddComponent<BallScript>();
  script->obj = obj;
  script->ballShadow = parts.ballShadow;
  script->ballRenderer = renderer;
  script->afterEffect = trail;
  parts.script = script;
  if (manager) {
    manager->ball = script;
    // The order matters: the manager expects the mark at 0 and the turning ring at 1.
    manager->dropPrediPosMark = {parts.dropPrediPosMark, parts.dropPrediPosRing};
  }
  return parts;
}

void BallTemplate::Register(engine::TemplateRegistry& templates) {
  // This body runs for each wave created, not at registration.
  templates.Register(std::string(ResourceName::EFFECT_WAVE), [](GameObject& o) {
    o.SetLayer(BallLayer());
    GameObject* ring = GameObject::Create("Wave", &o);
    ring->SetLayer(BallLayer());
    // The effect is created at the ball's centre, about one radius above the court on landing.
    // Going down 0.3 less 0.02 leaves the ring just above the surface.
    ring->transform().SetLocalPosition({0, 0.02f - RADIUS, 0});
    ring->transform().SetLocalEulerAngles({90, 0, 0});
    // Painted once: every bounce's ring shows the same picture.
    static const std::shared_ptr<const engine::Image> wave = BallArt::WaveImage();
    auto* sprite = ring->AddComponent<engine::SpriteRenderer>(wave);
    sprite->SetSortingOrder(4);
    // 0.6 / 0.64 = 0.9375 is the scale at which the art is exactly as wide as the ball.
    o.AddComponent<WaveEffect>(sprite, RADIUS * 2.0f / ART_UNITS, WAVE_TIME);
  });
}

// `order` sets both the drawing order and the lift, 0.01 a step, so two sprites with different
// orders never share a plane. The caller still has to give the sprite its image.
engine::SpriteRenderer* BallTemplate::FlatSprite(const char* name, GameObject& parent, float size, int order) {
  GameObject* o = GameObject::Create(name, &parent);
  o->SetLayer(BallLayer());
  // A sprite faces -z in its own frame: turned a quarter about x it lies face up on the court,
  // lifted a hair above it so the court does not hide it.
  o->transform().SetLocalPosition({0, 0.01f * static_cast<float>(order), 0});
  o->transform().SetLocalEulerAngles({90, 0, 0});
  // The art is 0.64 units wide at scale 1, so dividing by that makes `size` the width on the
  // court: 0.72 for the shadow gives a scale of 1.125.
  o->transform().SetLocalScale(Vector3::one() * (size / ART_UNITS));
  auto* sprite = o->AddComponent<engine::SpriteRenderer>();
  sprite->SetSortingOrder(order);
  return sprite;
}
