#include "app/AdvertTapRouter.h"

#include <vector>

#include "engine/core/Engine.h"
#include "engine/device/AdvertPlaceholderView.h"
#include "engine/input/Input.h"

namespace quorvel {

void AdvertTapRouter::SampleInput() {
  const std::vector<engine::Touch> touches = input_.touches();
  engine::AdvertPlaceholderView* view = nullptr;
  for (const engine::Touch& touch : touches) {
    if (touch.phase != engine::TouchPhase::Began) continue;
    // Looked up only when a finger lands: the search walks the whole scene.
    if (!view) view = engine_.FindObjectOfType<engine::AdvertPlaceholderView>();
    if (!view) return;
    if (view->HandleTap(touch.position)) input_.TakeFinger(touch.fingerId);
  }
}

}  // namespace quorvel
