#pragma once
#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"
#include "match/character/CharacterScript.h"

// The mini-game's setter and spiker: the match's player body, motions and per-frame movement
// (its jump ceiling and extra gravity), stepped by the screen rather than by the team control.
// The spiker jumps with the match's attack command, turns with the pad (sideways input × 45°)
// and, once allowed, spikes the first ball it touches with the match's spike hit.
class MiniGameCharacter : public CharacterScript {
 public:
  static constexpr float STOP_RUN_TIME = 0.6f;
  static constexpr float TURN_PER_INPUT = 45.0f;

  bool isThrowStart = false;
  engine::Vector3 input;
  engine::Vector3 addVelocity{0.0f, 0.0f, 10.0f};

  static CharacterScript* AddTo(engine::GameObject& root) { return root.AddComponent<MiniGameCharacter>(); }

  // Places the player at `anchor` as team 0's player `charaNo`, dressed in its school's uniform.
  void Init(engine::GameObject* anchor, int charaNo);
  void MoveToPos(engine::Vector3 pos, float moveTime);
  void RotateModelByInput();
  engine::Vector3 GetStickInput() const;

  bool IsThrowStart() const { return isThrowStart; }
  bool HasSpiked() const { return hasSpiked_; }
  bool CanAttack() const { return canAttack_; }
  void SetCanAttack(bool can) { canAttack_ = can; }
  bool IsRunning() const { return runTime_ > 0.0f; }

  void Update() override;
  void OnCollisionEnter(const engine::Collision& collision) override;

 private:
  void StepRun(float dt);
  void StepSpikeJump();
  // The match's spike hit with the mini-game's push towards the board; its own name, as the
  // spiker overrides none of the player's hits.
  void SpikeBall();

  bool hasSpiked_ = false;
  bool canAttack_ = false;
  engine::Vector3 runVelocity_;
  float runTime_ = 0.0f;
  float runLeft_ = 0.0f;
  float groundY_ = 0.0f;
  bool leftGround_ = false;
};
