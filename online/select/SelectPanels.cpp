/*
 * Moves four panels between home and their START_Y places by tweens on local x and y.
 */
#include "online/select/SelectPanels.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"

namespace {

void Slide(engine::GameObject& panel, engine::Vector3 to) {
  engine::Tween::MoveTo(panel, to, engine::Axes::XY)
      .Local()
      .Time(SelectPanels::SLIDE_TIME)
      .Ease(engine::EaseType::easeOutQuad);
}

}  // namespace

void SelectPanels::PlaceAtStart(const Panels& panels) {
  for (size_t i = 0; i < panels.size(); ++i) {
    if (!panels[i]) continue;
    // A slide still running would otherwise go on moving the panel away from the place set next.
    engine::Tween::Stop(*panels[i]);
    const float z = panels[i]->transform().localPosition().z;
    panels[i]->transform().SetLocalPosition({0.0f, START_Y[i], z});
  }
}

void SelectPanels::SlideIn(const Panels& panels) {
  for (const auto& panel : panels) {
    // The tween runs on Axes::XY, so the target's z of 0 leaves the panel's depth alone.
    if (panel) Slide(*panel, {0.0f, 0.0f, 0.0f});
  }
}

void SelectPanels::SlideOut(const Panels& panels) {
  for (size_t i = 0; i < panels.size(); ++i) {
    if (panels[i]) Slide(*panels[i], {0.0f, START_Y[i], 0.0f});
  }
}
