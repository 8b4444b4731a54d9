#pragma once
#include "data/catalogue/MaterialData.h"
#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"

class BallManager;
class BallScript;

// The match ball as the match screen holds it: the body (rigid body and sphere collider, tag
// and layer "Ball"), the visible volleyball under it, its trail, its shadow on the court, and
// the landing mark with its ring. The shadow and the mark lie flat on the court's object anchor.
class BallTemplate {
 public:
  // The ball's radius in court units, and the body's weight: the serve toss's upward push of
  // 0.75 then lifts the ball about 2.9 units, above a player's reach, before the hit.
  static constexpr float RADIUS = 0.3f;
  static constexpr float MASS = 0.1f;
  static constexpr float BOUNCINESS = 0.6f;
  static constexpr float OUTLINE_WIDTH = 0.025f;
  static constexpr float SHADOW_SIZE = RADIUS * 2.4f;
  static constexpr float DROP_MARK_SIZE = RADIUS * 4.0f;
  // Sprites are drawn at 100 texels a unit; the generated art is 64 texels across.
  static constexpr float ART_UNITS = 0.64f;
  static constexpr float WAVE_TIME = 0.6f;
  // Worn until the court dresses the ball saved for the mode.
  static inline const MaterialData DEFAULT_LOOK{"Ball", engine::Color::white(), engine::Color::FromBytes(47, 95, 208)};

  struct Parts {
    engine::Ref<engine::GameObject> ball;
    engine::Ref<engine::Rigidbody> rigid;
    engine::Ref<engine::SphereCollider> collider;
    engine::Ref<engine::GameObject> obj;
    engine::Ref<engine::MeshRenderer> ballRenderer;
    engine::Ref<engine::TrailRenderer> afterEffect;
    engine::Ref<engine::SpriteRenderer> ballShadow;
    engine::Ref<engine::SpriteRenderer> dropPrediPosMark;
    engine::Ref<engine::SpriteRenderer> dropPrediPosRing;
    engine::Ref<BallScript> script;
  };

  // Adds the behaviour to the ball: the match's or one that extends it.
  using AddScript = BallScript* (*)(engine::GameObject& ball);

  // Builds the ball at the anchor's origin, dressed in `look`, and hands it to `manager`.
  static Parts Build(engine::GameObject& objAnchor, const MaterialData& look, BallManager* manager = nullptr);
  static Parts Build(engine::GameObject& objAnchor, const MaterialData& look, BallManager* manager, AddScript addScript);
  // The effects the ball builds by name: the wave of its first landing.
  static void Register(engine::TemplateRegistry& templates);

 private:
  static engine::SpriteRenderer* FlatSprite(const char* name, engine::GameObject& parent, float size, int order);
};
