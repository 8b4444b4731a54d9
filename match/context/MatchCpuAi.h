#pragma once
#include "engine/math/Vector3.h"

// What a CPU side's players ask of the CPU's strength and tactics when they serve, pass, spike
// and block. The team control's CPU AI answers it; a match without one (a human side's own
// tests) leaves `MatchContext::cpu` empty, and the players then serve a standing serve straight
// ahead, pass to the front zone and hit straight.
class MatchCpuAi {
 public:
  virtual ~MatchCpuAi() = default;
  // A draw: the waiting server makes a jump serve.
  virtual bool CheckJumpServe(int teamNo) = 0;
  // The serve's aim, in team 0's view, and its power (0 to 1).
  virtual engine::Vector3 GetServeVec(int teamNo) = 0;
  virtual float GetServePower(int teamNo) = 0;
  // A draw: the pass goes to a back-zone player for a back attack.
  virtual bool CheckBackAttackPer(int teamNo) = 0;
  // The spike's aim, in team 0's view; the block's sideways push.
  virtual engine::Vector3 GetSpikeVec(int teamNo) = 0;
  virtual engine::Vector3 GetBlockVec(int teamNo) = 0;

  // What a CPU side's players draw while they handle the ball: how often they look at it, the
  // second-touch attack, the delay before they play it (`recieve`: the ball comes from the
  // opponent), the hard spike and the powers of a spike, a pass and a block, and the delay
  // before the blocker jumps.
  virtual float GetBallSearchInterval(int teamNo) const = 0;
  virtual bool CheckTwoAttackPer(int teamNo) const = 0;
  virtual float DrawHandleBallDelay(int teamNo, bool isAttack, bool recieve, bool serve) const = 0;
  virtual bool CheckSpikeOverPer(int teamNo) const = 0;
  virtual float GetSpikePower(int teamNo) const = 0;
  virtual float GetTossPower(int teamNo) const = 0;
  virtual float GetBlockPower(int teamNo) const = 0;
  virtual float DrawBlockDelay(int teamNo) const = 0;
};
