#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"

// The trail of a strong shot on the ball: one colour variant picked at creation; Stop lets the
// emitters run dry, switches the trail lines off 0.2 s later and removes the object 1 s after.
class SuperShootEffect : public engine::Component {
 public:
  static constexpr float TRAIL_OFF_DELAY = 0.2f;
  static constexpr float DESTROY_DELAY = 1.0f;

  // Scene data.
  std::vector<engine::Ref<engine::GameObject>> colorObject;
  std::vector<engine::Ref<engine::ParticleSystem>> loopParticle;
  std::vector<engine::Ref<engine::TrailRenderer>> afterLine;

  bool IsPlay() const { return isPlay; }
  void Stop();
  void Start() override;

 private:
  engine::Routine StopSequence();
  bool isPlay = true;
};
