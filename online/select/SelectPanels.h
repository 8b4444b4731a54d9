#pragma once
#include <array>

#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

// The four panels of the racket browse layer (and of the edit layer laid out like it): text,
// list, preview and buttons. They wait off screen at their start places, slide home to local
// (0, 0) and slide back out, each along y.
class SelectPanels {
 public:
  static constexpr float SLIDE_TIME = 0.4f;
  // Local y of the start places: text, list, preview, buttons.
  static constexpr std::array<float, 4> START_Y = {400.0f, 640.0f, -800.0f, -300.0f};

  using Panels = std::array<engine::Ref<engine::GameObject>, 4>;

  // At local x 0 and the start y, keeping z, with any slide still running stopped.
  static void PlaceAtStart(const Panels& panels);
  static void SlideIn(const Panels& panels);
  static void SlideOut(const Panels& panels);

  SelectPanels() = delete;
};
