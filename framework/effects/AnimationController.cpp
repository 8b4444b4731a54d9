#include "framework/effects/AnimationController.h"

#include "engine/core/GameObject.h"

void AnimationController::Awake() { mAnimator = gameObject().GetComponent<engine::Animator>(); }

void AnimationController::Start() {
  if (m_PlayOnStart) Play(m_DefaultAnimation);
}

void AnimationController::Play(const std::string& _motion) {
  // An animator added after this component is picked up on first use.
  if (!mAnimator) mAnimator = gameObject().GetComponent<engine::Animator>();
  if (mAnimator) mAnimator->Play(_motion);
}
