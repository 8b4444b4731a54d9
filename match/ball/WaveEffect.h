#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"

// The ripple of the ball's first landing: a ring on the court that widens to four times its
// size and fades out, then removes its object.
class WaveEffect : public engine::Component {
 public:
  WaveEffect(engine::SpriteRenderer* ring, float startScale, float lifeTime);

  void Update() override;

 private:
  engine::Ref<engine::SpriteRenderer> ring_;
  float startScale_;
  float lifeTime_;
  float time_ = 0.0f;
};
