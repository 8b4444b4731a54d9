#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/render/SpriteRenderer.h"

// The blob shadow under a capsule: it follows the capsule on the floor and shrinks and fades as
// the capsule rises. It hides itself while the capsule is below the floor, and since hiding stops
// its own per-frame work it stays hidden until it is enabled again from outside.
class CapsuleShadow : public engine::Component {
 public:
  static constexpr float SHADOW_ALPHA_DEF = 0.75f;
  static constexpr float SHADOW_ALPHA_MIN = 0.25f;
  static constexpr float HEIGHT_FACTOR = 0.25f;

  // Scene data.
  engine::Ref<engine::GameObject> targetObj;
  engine::Vector3 SHADOW_SIZE_MIN{0.0f, 0.0f, 0.0f};

  void OnEnable() override;
  void Update() override;

 private:
  engine::Ref<engine::SpriteRenderer> shadowSprite;
};
