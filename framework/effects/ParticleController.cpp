/*
 * Runs three independent timers each frame and calls the particle system when one comes due. Reset
 * clears the arming as well as the counters, so an action must be made active again afterwards.
 */
#include "framework/effects/ParticleController.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace {
constexpr const char* kTag = "ParticleController";
}

void ParticleController::Reset() {
  for (ActionData* action : {&pauseAction, &simulateAction, &playAction}) {
    action->time = 0.0f;
    action->isAction = false;
    action->isActive = false;
  }
}

bool ParticleController::Action(ActionData& action) {
  // The default time of -1 keeps an action off even when it is armed.
  if (action.TIME <= 0.0f || action.isAction || !action.isActive) return false;
  action.time += engine::Time::DeltaTime();
  if (action.time < action.TIME) return false;
  action.isAction = true;
  return true;
}

void ParticleController::Update() {
  // Actions due on the same frame run in this order, so a play comes after a pause.
  if (Action(pauseAction)) {
    engine::Log::Write(kTag, "ポーズ");
    if (particle) particle->Pause();
  }
  if (Action(simulateAction)) {
    engine::Log::Write(kTag, "シミュレート");
    if (particle) particle->Simulate(simulateAction.SETTING_TIME);
  }
  if (Action(playAction)) {
    engine::Log::Write(kTag, "再生");
    if (particle) particle->Play();
  }
}
