#pragma once
#include "engine/core/Component.h"
#include "engine/physics/CollisionListener.h"

// The frame round the mini-game's board: a ball that strikes it scores no more.
class MiniGameFrame : public engine::Component, public engine::CollisionListener {
 public:
  void OnCollisionEnter(const engine::Collision& collision) override;
};
