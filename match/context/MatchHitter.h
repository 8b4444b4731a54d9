#pragma once
#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"
#include "match/character/CharaEnums.h"
#include "match/character/CharaStatusData.h"
#include "match/context/MatchChara.h"

// What the ball manager, the ball and the other players read of a player who plays the ball:
// where it stands and faces, its body, its strength and its state. The player character
// implements it; tests use small doubles.
class MatchHitter : public MatchChara {
 public:
  engine::Vector3 GetPos() const { return GetRoot().transform().position(); }
  engine::Vector3 GetForward() const { return GetRoot().transform().forward(); }
  engine::Vector3 GetRight() const { return GetRoot().transform().right(); }

  // The player's root object (the ball is held under it) and its model, whose collider is
  // tagged "Character".
  virtual engine::GameObject& GetRoot() const = 0;
  virtual const engine::GameObject& GetBody() const = 0;
  // The capsule's height, and the jump ceiling above its parent (statusData.jumpHeight).
  virtual float GetCharaHeight() const = 0;
  virtual float GetJumpHeight() const = 0;
  // Its status points and its chance in percent that a hard jump serve wobbles.
  virtual int GetOffense() const = 0;
  virtual int GetJumpParam() const = 0;
  virtual float GetJumpServeShufflePer() const = 0;
  virtual bool IsLibero() const = 0;
  virtual bool IsBackZone() const = 0;
  // Its action state is CATCH_SUCCESS.
  virtual bool IsCatchSuccess() const = 0;
  virtual bool CheckActionState(CharaActionState state) const = 0;
  // Its spot of the team's formation, in the world (else in the team's frame).
  virtual engine::Vector3 GetFormationPos(bool world = true) = 0;
  // Its strength as the contact and block draws read it.
  virtual CharaStatusData GetStatusData() const = 0;
};
