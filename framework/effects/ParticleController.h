#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"

// Up to three timed one-shot actions on a particle system (pause, fast-forward, play), armed by
// the productions; each fires once, on the first frame at which the game time counted since
// arming reaches its time, until Reset re-opens it.
class ParticleController : public engine::Component {
 public:
  struct ActionData {
    float TIME = 0.0f;          // seconds after arming; off unless above 0
    float SETTING_TIME = 0.0f;  // for the fast-forward: seconds to simulate
    float time = 0.0f;
    bool isAction = false;
    bool isActive = false;

    ActionData() = default;
    explicit ActionData(float value) : TIME(value) {}
    float Time() const { return time; }
    void SetTime(float value) { time = value; }
    bool IsAction() const { return isAction; }
    void SetIsAction(bool value) { isAction = value; }
  };

  engine::ParticleSystem* Particle() const { return particle.get(); }
  // The system's main settings live on the system itself.
  engine::ParticleSystem* Main() const { return particle.get(); }

  void Reset();
  bool IsPauseActive() const { return pauseAction.isActive; }
  void SetIsPauseActive(bool value) { pauseAction.isActive = value; }
  bool IsSimulateActive() const { return simulateAction.isActive; }
  void SetIsSimulateActive(bool value) { simulateAction.isActive = value; }
  bool IsPlayActive() const { return playAction.isActive; }
  void SetIsPlayActive(bool value) { playAction.isActive = value; }

  void Update() override;

  engine::Ref<engine::ParticleSystem> particle;
  ActionData pauseAction{-1.0f};
  ActionData simulateAction{-1.0f};
  ActionData playAction{-1.0f};

 private:
  static bool Action(ActionData& action);
};
