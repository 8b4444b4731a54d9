#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// The "nice catch" pop-up of another ball game: it rises into place with a bounce and goes
// away by itself.
class NiceCatchUI : public engine::Component {
 public:
  static constexpr float MOVE_TIME = 0.75f;
  static constexpr float SHOW_TIME = 1.2f;

  float startLocalY = 0.0f;
  float endLocalY = 0.0f;
  // The picture shown: any drawing component.
  engine::Ref<engine::Component> renderer;

  void Awake() override { Hide(); }
  void OnDisable() override { Hide(); }
  void Show();

 private:
  void Hide();
};
