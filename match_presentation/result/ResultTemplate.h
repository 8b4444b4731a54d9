#pragma once

namespace engine {
class GameObject;
}

// The result screen's template "ResultManager": a dimmed cover, the panel with the production
// anchor, the school names, the score table, the scorer list and the rows of buttons.
class ResultTemplate {
 public:
  static void Build(engine::GameObject& root);
};
