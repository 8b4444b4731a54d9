#pragma once
#include <array>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/physics/CollisionListener.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"

class BallManager;
class MatchHitter;
struct MatchContext;

// The ball itself: the body that flies, who touched it last, its outs (below the court, off the
// desk), its contacts turned into the referee's rally decisions, its shadow, trail and outline
// hint. Its ball manager drives it every match frame; the physics world calls its contact and
// trigger handlers between frames.
class BallScript : public engine::Component, public engine::CollisionListener {
 public:
  static constexpr const char* LOG_TAG = "BallScript";
  static constexpr float OVERLAP_CHECK_TIME = 0.05f;
  static constexpr engine::Vector3 SHADOW_SIZE_MIN{0.8f, 1.0f, 0.8f};
  static constexpr float SHADOW_ALPHA_DFE = 0.55f;
  static constexpr float MIN_SPEED = 0.1f;
  static constexpr float MAX_ANGULAR_SPEED = 20.0f;

  // Places relative to a holding player.
  struct CatchPos {
    engine::Vector3 stand{0.0f, 0.75f, 0.8f};
    engine::Vector3 shoot{0.0f, 0.75f, 0.8f};
    engine::Vector3 charge{0.0f, 0.75f, 0.8f};
    engine::Vector3 catchSuccess{0.0f, 0.75f, 0.8f};
  };

  engine::Ref<engine::Rigidbody> rigid;
  engine::Ref<engine::SphereCollider> collider;
  engine::Ref<engine::GameObject> obj;
  engine::Ref<engine::SpriteRenderer> ballShadow;
  engine::Ref<engine::MeshRenderer> ballRenderer;
  engine::Ref<engine::TrailRenderer> afterEffect;
  engine::Vector3 prevPos, nowPos, startPos;
  const MatchHitter* lastHitChara = nullptr;
  const MatchHitter* lastControlChara = nullptr;
  bool isAir = false;
  bool isServeBall = false;
  bool isBound = false;
  bool isPassingOutAntenna = false;
  CatchPos catchPos;
  std::array<engine::Color, 2> outlineChangeColor{};
  float outlineDefSize = 0.0f;
  float outlineChangeSize = 0.0f;
  bool isOverlap = false;
  float overlapCheckTime = 0.0f;

  // Set by the ball manager before Init.
  MatchContext* context = nullptr;
  engine::Ref<BallManager> manager;

  BallScript();

  void Init();
  void UpdateMethod();

  float BallSize() const { return collider ? collider->radius() * 2.0f : 0.0f; }
  float GetBallGravity(bool isMinus) const;
  engine::Vector3 GetMoveVec(bool useRigid) const;
  void SetGhost(bool flag);
  void ResetVelocity();
  void SetIsTrigger(bool flag);
  void Catch(const MatchHitter& chara);
  void SettingThrowPosition();
  void ChangeOutline(engine::Color color, bool thickLine);
  void CheckOverlap();
  void UpdateShadow();
  void Show(bool flag);
  void SetMesh(std::shared_ptr<engine::Mesh> mesh);
  void SetMaterial(std::vector<std::shared_ptr<engine::Material>> materials);
  void SetAfterEffectColor(engine::Color color);
  // No super-shot trail is ever made in a match.
  bool IsSuper() const { return false; }

  virtual void CheckOutOfBounds();
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  bool InPlayAndFree() const;
  bool InPlay() const;
  void CheckFellOff();
  void KeepMinimumSpeed();
  void StartOverlapCheck();
  void UpdateOutline();
  bool IsSpikeHint(const MatchHitter& chara, int team, float y) const;
  bool IsPassHint(const MatchHitter& chara, float y) const;
  void ReportOutOfBoundsByLastHitter();
  void BuildWaveEffect();
  void PlaySe(int seIndex) const;

  engine::Vector3 shadowBaseScale_ = engine::Vector3::one();
  // The outline the materials carry, as last written.
  bool outlineWritten_ = false;
  engine::Color outlineColor_;
  float outlineWidth_ = 0.0f;
};
