/*
 * Derives a sprite's place, scale and alpha each frame from the target's height, using the
 * renderer OnEnable looked up.
 */
#include "gacha/capsule/CapsuleShadow.h"

#include <algorithm>

void CapsuleShadow::OnEnable() { shadowSprite = gameObject().GetComponent<engine::SpriteRenderer>(); }

void CapsuleShadow::Update() {
  if (!targetObj) return;
  engine::Vector3 target = targetObj->transform().localPosition();
  gameObject().SetActive(target.y >= 0.0f);
  if (!gameObject().activeSelf()) return;
  engine::Vector3 world = targetObj->transform().position();
  transform().SetPosition({world.x, transform().position().y, world.z});
  // With this object at local y 0 and the target at 2, h is 0.5, so the scale is 0.5 and alpha
  // 0.375; from a sum of 4 both rest at their minimums.
  float h = std::min((transform().localPosition().y + target.y) * HEIGHT_FACTOR, 1.0f);
  float k = 1.0f - h;
  float size = std::max(k, SHADOW_SIZE_MIN.x);
  transform().SetLocalScale({size, size, 1.0f});
  if (!shadowSprite) return;
  engine::Color color = shadowSprite->color();
  color.a = std::max(k * SHADOW_ALPHA_DEF, SHADOW_ALPHA_MIN);
  shadowSprite->SetColor(color);
}
