#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/ParticleSystem.h"

// Pauses the particle system of its object 0.2 s before the end of its duration, so the
// effect holds its last picture.
class AutoStopParticleSystem : public engine::Component {
 public:
  static constexpr float kLeadTime = 0.2f;
  void Start() override;

  engine::Ref<engine::ParticleSystem> particleSystem;

 private:
  engine::Routine PauseBeforeEnd(float wait);
};
