#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

// Shows the court's forward wall while the main camera looks along +z and its back wall while
// it looks the other way; checked every 0.1 s from its first start until it is disabled.
class WallSwitcher : public engine::Component {
 public:
  static constexpr float WAIT_TIME = 0.1f;

  engine::Ref<engine::GameObject> forwardWall;
  engine::Ref<engine::GameObject> backWall;

  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

 private:
  void Switch();

  engine::Ref<engine::Camera> camera_;
};
