#pragma once

namespace engine {
class GameObject;
}

// The stored screen template "Scene_Gacha": the 3D stage, the interface over it (logo, balance,
// the draw, return and free-points buttons along the bottom, the fade, the character buttons over
// the name labels, the rare cut-in) and the result layer, all connected to the screen component.
class GachaTemplate {
 public:
  static void Build(engine::GameObject& screen);

  GachaTemplate() = delete;
};
