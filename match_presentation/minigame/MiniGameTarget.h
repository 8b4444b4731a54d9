#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "match_presentation/minigame/MiniGamePanel.h"

// The mini-game's board of scoring panels. Each visit deals the panels to their places anew;
// its score is the sum of the panels hit.
class MiniGameTarget : public engine::Component {
 public:
  std::vector<engine::Ref<MiniGamePanel>> panels;
  engine::Ref<engine::ParticleSystem> hitEffect;
  bool isHit = false;
  int point = 0;
  engine::Ref<engine::Rigidbody> rigidBody;
  engine::Vector3 drawPos;

  bool IsHit() const { return isHit; }
  void OnEnable() override { ShufflePanels(); }
  void ShufflePanels();
  int GetPoint() const;
  void PlayHitEffect(engine::Vector3 pos);
};
