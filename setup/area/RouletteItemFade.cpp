/*
 * Sets the opacity of the roulette's items from their height in the strip, once the roulette has
 * moved them for the frame.
 */
#include "setup/area/RouletteItemFade.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/TextRenderer.h"
#include "setup/area/TurnOrderRouletteManager.h"

namespace {

template <typename Drawn>
void SetAlpha(engine::GameObject& item, float alpha) {
  for (auto* drawn : item.GetComponentsInChildren<Drawn>()) {
    engine::Color c = drawn->color();
    c.a = alpha;
    drawn->SetColor(c);
  }
}

}  // namespace

void RouletteItemFade::LateUpdate() {
  if (!roulette) return;
  for (const auto& item : roulette->RouletteObj()) {
    if (!item) continue;
    // With a spacing of 78, an item at y 0 gets 1, at 39 or -39 gets 0.5, and from 78 outwards 0.
    float alpha = std::clamp(1.0f - std::fabs(item->transform().localPosition().y) / roulette->ITEM_SPACE, 0.0f, 1.0f);
    SetAlpha<engine::Sprite>(*item, alpha);
    SetAlpha<engine::TextRenderer>(*item, alpha);
  }
}
