/*
 * Builds the marker under a player and changes its look on request. Build makes the parts as
 * children of one root, and SetCharacter hangs that root under a player so that it follows.
 * UpdateMethod then keeps it level and pulses the ring, while the remaining calls set the gauge,
 * the arrow and visibility. Most setters skip a part that is gone.
 */
#include "match/character/CharacterCursor.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshPrimitives.h"
#include "match/character/CharaArt.h"
#include "match/character/CharacterScript.h"

namespace {

constexpr float kRingSize = 1.3f;
constexpr float kArrowSize = 0.55f;
constexpr float kGaugeLength = 1.4f;
constexpr float kGaugeWidth = 0.18f;
// Just above the desk, so the ring and gauge are not lost in it.
constexpr float kLift = 0.02f;

engine::SpriteRenderer* FlatSprite(engine::GameObject& parent, const char* name, std::shared_ptr<engine::Image> image,
                                   float size, engine::Vector3 position) {
  engine::GameObject* o = engine::GameObject::Create(name, &parent);
  o->transform().SetLocalPosition(position);
  // Lying on the desk, its picture's top towards the player's front.
  o->transform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
  // Read before the image is moved away below. The picture becomes `size` units wide: 130 pixels
  // at size 1.3 give 100 pixels per unit.
  float pixels = static_cast<float>(image->width);
  auto* sprite = o->AddComponent<engine::SpriteRenderer>(std::move(image));
  sprite->SetPixelsPerUnit(pixels / size);
  return sprite;
}

}  // namespace

CharacterCursor* CharacterCursor::Build(engine::GameObject& root) {
  auto* cursor = root.AddComponent<CharacterCursor>();
  cursor->cursorCircle = FlatSprite(root, "CursorCircle", CharaArt::RingImage(), kRingSize, {0.0f, kLift, 0.0f});
  engine::GameObject* anchor = engine::GameObject::Create("ArrowAnchor", &root);
  anchor->transform().SetLocalPosition({0.0f, kLift, 0.0f});
  cursor->arrowAnchor = anchor;
  // The arrow sits 1.3 in front of its anchor, so turning the anchor swings it around the player.
  cursor->arrow = FlatSprite(*anchor, "Arrow", CharaArt::ArrowImage(), kArrowSize, {0.0f, 0.0f, 1.3f});

  engine::GameObject* gauge = engine::GameObject::Create("ShootGauge", &root);
  gauge->transform().SetLocalPosition({-kRingSize * 0.5f - 0.2f, kLift, 0.0f});
  gauge->transform().SetLocalEulerAngles({0.0f, -90.0f, 0.0f});
  gauge->AddComponent<engine::MeshFilter>(engine::MeshPrimitives::Plane(1.0f, 1));
  gauge->transform().SetLocalScale({kGaugeLength, 1.0f, kGaugeWidth});
  auto material = std::make_shared<engine::Material>();
  material->SetMainTexture(CharaArt::GaugeImage());
  // A threshold of 1 is the empty gauge, the same value GaugeCutoff gives for a power of 0.
  material->SetFloat(CUTOFF, 1.0f);
  cursor->shootGauge = gauge->AddComponent<engine::MeshRenderer>(material);
  return cursor;
}

void CharacterCursor::UpdateMethod() {
  engine::Transform& t = transform();
  // Keeps the yaw alone, so the marker stays flat when the player above it tilts.
  t.SetRotation(engine::Quaternion::Euler(0.0f, t.eulerAngles().y, 0.0f));
  scaleAniTime += engine::Time::DeltaTime() * SCALE_ANI_SPEED;
  if (cursorCircle) {
    // Pulses between 1.0 and 1.24 times baseScale.
    float s = baseScale * (1.12f + 0.12f * std::sin(scaleAniTime));
    cursorCircle->transform().SetLocalScale({s, s, s});
  }
}

float CharacterCursor::GaugeCutoff(float per) {
  // A power of 0.52 is drawn as 0.55, threshold 0.45, while 0.5 itself stays 0.5. SetGauge stores
  // the power as given, so this lift touches the picture alone.
  if (per > GAUGE_DRAW_BORDER) per = std::max(per, GAUGE_DRAW_MIN);
  return 1.0f - per;
}

void CharacterCursor::SetGauge(float per) {
  gaugeValue = per;
  if (shootGauge) shootGauge->material()->SetFloat(CUTOFF, GaugeCutoff(per));
}

void CharacterCursor::ResetGauge() {
  gaugeValue = 0.0f;
  if (shootGauge) shootGauge->material()->SetFloat(CUTOFF, 1.0f);
}

void CharacterCursor::SetCharacter(CharacterScript* _chara) {
  chara = _chara;
  // With null the marker forgets its player but stays where it hangs, gauge included.
  if (!_chara) return;
  transform().SetParent(&_chara->transform(), false);
  transform().SetLocalPosition({});
  transform().SetLocalRotation(engine::Quaternion::identity());
  ResetGauge();
}

void CharacterCursor::Show(bool show) {
  // Emptied on hiding as well as on showing, so no old power reappears.
  ResetGauge();
  gameObject().SetActive(show);
}

void CharacterCursor::ShowCircle(bool show) {
  if (cursorCircle) cursorCircle->gameObject().SetActive(show);
}

void CharacterCursor::ShowCircleAlpha(bool haveBall) {
  if (!cursorCircle) return;
  engine::Color c = cursorCircle->color();
  c.a = haveBall ? 1.0f : 0.5f;
  cursorCircle->SetColor(c);
}

void CharacterCursor::SetArrowPos(bool haveBall) {
  if (!arrow) return;
  engine::Vector3 p = arrow->transform().localPosition();
  p.z = haveBall ? 1.5f : 1.3f;
  arrow->transform().SetLocalPosition(p);
}

void CharacterCursor::SetCursorDir(engine::Vector3 dirVec) {
  if (!arrowAnchor) return;
  engine::Transform& a = arrowAnchor->transform();
  // The height is dropped so the arrow turns about the vertical and stays on the desk.
  a.LookAt(a.position() + engine::Vector3{dirVec.x, 0.0f, dirVec.z});
}
