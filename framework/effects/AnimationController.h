#pragma once

#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// Plays a named state of its object's animator: the default one at start, others on request.
class AnimationController : public engine::Component {
 public:
  void Awake() override;
  void Start() override;
  // Starts the named state at once; without an animator on the object nothing happens.
  void Play(const std::string& _motion);

  bool m_PlayOnStart = false;
  std::string m_DefaultAnimation;

 private:
  engine::Ref<engine::Animator> mAnimator;
};
