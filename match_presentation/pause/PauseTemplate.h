#pragma once

namespace engine {
class GameObject;
}

// The pause panel's template "PauseManager": a dimmed cover, the panel with the score table, the
// return, sound, help and pad buttons, the details button and the lower group of ways out.
class PauseTemplate {
 public:
  static void Build(engine::GameObject& root);
};
