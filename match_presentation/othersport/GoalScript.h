#pragma once
#include <memory>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

// A goal of another ball game: its parts, its net that shakes when the ball goes in, and its
// backboard. No volleyball screen builds one.
class GoalScript : public engine::Component {
 public:
  static constexpr const char* NET_SHAKES = "Net_Shakes";
  static constexpr int FADING_PARTS = 3;

  engine::Ref<engine::GameObject> targetAnchor;
  std::vector<engine::Ref<engine::MeshRenderer>> parts;
  engine::Ref<engine::MeshRenderer> net;
  engine::Ref<engine::Animator> netAnimation;
  engine::Ref<engine::Collider> backboardCollider;

  void Init(const std::shared_ptr<engine::Material>& material);
  // The alpha of the first three parts' colour, their colour kept.
  void SetAlpha(float value);
  engine::Transform* GetParts(int type) const;
  void PlayNetAnimation();
  engine::Collider* GetBackboardCollider() const { return backboardCollider.get(); }
  engine::GameObject* TargetAnchor() const { return targetAnchor.get(); }
};
