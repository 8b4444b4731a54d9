#include "app/AdvertTapRouter.h"

#include <vector>

#include "engine/core/Engine.h"
#include "engine/device/AdvertPlaceholderView.h"
#include "engine/input/Input.h"

namespace quorvel {

void AdvertTapRouter::SampleInput() {
  auto* view = engine_.FindObjectOfType<engine::AdvertPlaceholderView>();
  if (!view) return;
  const std::vector<engine::Touch> touches = input_.touches();
  for (const engine::Touch& touch : touches) {
    if (touch.phase == engine::TouchPhase::Began && view->HandleTap(touch.position)) input_.TakeFinger(touch.fingerId);
  }
}

}  // namespace quorvel
