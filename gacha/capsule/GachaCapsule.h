#pragma once
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/physics/CollisionListener.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"

// One capsule on the gacha stage: a falling body with a coloured lower lid and an upper lid. It
// reacts to the served ball, the hoop and the floor, turns yellow when the ball touches it while a
// rare prize hides in it, and at the end is enlarged, flown to where the prize will show and burst
// open. It decides nothing about the prize: the screen says whether it is rare and when to open.
class GachaCapsule : public engine::Component, public engine::CollisionListener {
 public:
  using Hit = std::function<void(engine::GameObject& _obj)>;
  using OpenCallBack = std::function<void()>;

  static constexpr float DEFAULT_EXPAND_SCALE = 250.0f;
  static constexpr float DEFAULT_COLOR_CORR = 0.85f;
  static constexpr float POCKET_IN_TIME = 0.5f;
  static constexpr float FLOOR_VOLUME_DIVISOR = 10.0f;

  // Scene data.
  engine::Ref<engine::Rigidbody> Rigid;
  engine::Ref<engine::GameObject> upperLid;
  engine::Ref<engine::GameObject> lowerLid;
  std::vector<engine::Ref<engine::GameObject>> moveAnchor;
  std::vector<engine::Ref<engine::ParticleSystem>> rareEffect;
  engine::Ref<engine::ParticleSystem> hitEffect;
  float EXPAND_SCALE = DEFAULT_EXPAND_SCALE;
  float COLOR_CORR = DEFAULT_COLOR_CORR;

  Hit hitCallBack;

  void Awake() override;
  void Update() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnTriggerEnter(engine::Collider& other) override;

  void Open(OpenCallBack _OnOpenCapsule, bool _isFive);
  void Freeze();
  void SetKinematic(bool _value);
  engine::GameObject& GetMoveAnchor(int _index) const;
  bool CheckPocketIn() const;
  void SetIsPocketIn(bool _flg) { isPocketIn = _flg; }
  bool IsPocketIn() const { return isPocketIn; }
  void SetIsRare(bool value) { isRare = value; }
  void SetColor(engine::Color _col);
  engine::Color GetColor() const;
  void PlayRareAuraEffect();
  void DelayRareAuraEffect();
  void StopRareAuraEffect();
  void PlayRareShootEffect();
  engine::Routine RareEffectAdjustDirection(bool _isFive);

  // The palette colour with COLOR_CORR of it and the rest white, alpha included.
  static engine::Color BlendColor(engine::Color palette, float colorCorr);

 private:
  engine::Routine _Open(bool _isFive);
  void ReactToBall(engine::GameObject& ball);
  void PlayHitBurst();

  engine::Ref<engine::MeshRenderer> capsuleRenderer;
  bool isRare = false;
  bool isPocketIn = false;
  float pocketInTime = 0.0f;
  OpenCallBack OnOpenCapsule;
};
