#pragma once

namespace engine {

// The size of the rendered screen in pixels. The render backend sets it; tests may set it
// directly. Until then it is the portrait design size.
class Screen {
 public:
  static int width();
  static int height();
  static void SetSize(int width, int height);
};

}  // namespace engine
