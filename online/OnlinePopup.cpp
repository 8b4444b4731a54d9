/*
 * Starts the grow and shrink tweens of a panel; switching the object on or off is left to the
 * caller.
 */
#include "online/OnlinePopup.h"

#include "engine/tween/Tween.h"

namespace online_popup {

void PopIn(engine::GameObject& panel) {
  // The z scale is kept, since a closed panel's x and y are already zero.
  engine::Vector3 scale = panel.transform().localScale();
  panel.transform().SetLocalScale({0, 0, scale.z});
  engine::Tween::ScaleTo(panel, {1, 1, scale.z}, engine::Axes::XY).Local().Time(POP_TIME).Ease(engine::EaseType::easeOutQuad);
}

void PopOut(engine::GameObject& panel) {
  engine::Tween::ScaleTo(panel, {0, 0, panel.transform().localScale().z}, engine::Axes::XY)
      .Local()
      .Time(POP_TIME)
      .Ease(engine::EaseType::easeOutQuad);
}

}  // namespace online_popup
