#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

// One of the access dialog's two sliding pictures. The pair forms an endless relay: the centred
// picture leaves to the left as soon as the incoming one has passed x 230, and re-enters from
// the right after passing -600. It moves a fixed distance per fixed step.
class OnlineAccessEraser : public engine::Component {
 public:
  enum class STATE_TYPE { RIGHT = 0, CENTER = 1, LEFT = 2 };
  static constexpr float START_X = 600.0f;
  static constexpr float HAND_OVER_X = 230.0f;

  STATE_TYPE StateType = STATE_TYPE::RIGHT;
  // 0 for the picture that starts in the centre.
  float num = 0.0f;
  engine::Ref<OnlineAccessEraser> oppornent;
  engine::Vector3 pos;
  float speed = 5.0f;

 protected:
  void Start() override;
  void FixedUpdate() override;

 private:
  void CheckCenter();
};
