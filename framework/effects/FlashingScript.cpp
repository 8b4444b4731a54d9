/*
 * Drives visibility from a ping-pong tween that starts on enable and stops on disable. Values
 * between the two ends change nothing, so each state lasts until the tween reaches the other end.
 */
#include "framework/effects/FlashingScript.h"

#include "engine/core/GameObject.h"
#include "engine/render/Drawable.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/TweenSystem.h"

void FlashingScript::OnEnable() {
  engine::TweenSystem::Of(gameObject().engine())
      .ValueTo(&gameObject(), 0.0f, 1.0f, [this](float value) { UpdateHandler(value); })
      .Time(INTERVAL_FLASHING_TIME)
      .Loop(engine::LoopType::PingPong);
}

// The tween's callback holds `this`, so it must not go on running once the component is off.
void FlashingScript::OnDisable() { engine::TweenSystem::Of(gameObject().engine()).Stop(gameObject()); }

void FlashingScript::UpdateHandler(float value) {
  if (value == 1.0f) SetRendererVisible(false);
  if (value == 0.0f) SetRendererVisible(true);
}

// The object's renderer: its mesh renderer, or else whatever draws it (sprite, label...).
void FlashingScript::SetRendererVisible(bool visible) {
  // Switches the component rather than the object, so this script stays enabled and its tween goes
  // on.
  if (auto* mesh = gameObject().GetComponent<engine::MeshRenderer>()) {
    mesh->SetEnabled(visible);
    return;
  }
  for (const auto& c : gameObject().components()) {
    // The first drawable in component order is switched; later ones stay as they are.
    if (dynamic_cast<engine::Drawable*>(c.get())) {
      c->SetEnabled(visible);
      return;
    }
  }
}
