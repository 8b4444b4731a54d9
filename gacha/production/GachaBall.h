#pragma once
#include <functional>

#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "match/ball/BallScript.h"

class SuperShootEffect;

// The match ball on the gacha stage, which no ball manager drives: it knocks on what it hits
// (not on characters), notices the floor, and leaves the floor's trigger as a solid ball.
class GachaBall : public BallScript {
 public:
  using Hit = std::function<void(engine::GameObject& _obj)>;
  static constexpr float HIT_SOUND_SPEED = 2.0f;
  static constexpr float HIT_SOUND_VOLUME = 0.2f;
  static constexpr float RARE_AURA_DELAY = 0.25f;

  // Scene data.
  engine::Ref<engine::ParticleSystem> rareEffect;
  engine::Ref<SuperShootEffect> superEffect;
  Hit hitCallBack;

  void Awake() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnTriggerEnter(engine::Collider& other) override;

  bool IsDrop() const { return isDrop; }
  void SetKinematic(bool _value);
  void PlayRareAuraEffect();
  void DelayRareAuraEffect();

 private:
  bool isDrop = false;
};
