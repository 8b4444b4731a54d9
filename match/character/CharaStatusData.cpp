/*
 * Turns status points into match values by straight-line formulas, with a fraction of ten points
 * counting as a fraction of a step.
 */
#include "match/character/CharaStatusData.h"

CharaStatusData CharaParamColcData::Calc(const StatusType& param, float charaHeight) const {
  const float d = static_cast<float>(param.defense) / 10.0f;
  const float o = static_cast<float>(param.offense) / 10.0f;
  const float j = static_cast<float>(param.jump) / 10.0f;
  CharaStatusData s;
  s.moveSpeed = moveSpeed.base + moveSpeed.step * d;
  // Scales with the speed just set, so that line must come first: defense 20 gives moveSpeed 450
  // and a maximum of 0.2 * 450 / 350, about 0.257.
  s.moveSpeedMax = moveSpeedMaxDef * s.moveSpeed / moveSpeed.base;
  s.moveDelay = moveDelay.base - moveDelay.step * d;
  s.jumpServeShufflePer = jumpServeShufflePer.base - jumpServeShufflePer.step * o;
  s.blockMissPer = blockMissPerBase.base - blockMissPerBase.step * d;
  s.blockNicePer = blockNicePerBase.base + blockNicePerBase.step * d;
  s.blockMissAddPer = blockMissAddPerBase.base + blockMissAddPerBase.step * d;
  s.blockNiceReducePer = blockNiceReducePerBase.base + blockNiceReducePerBase.step * d;
  s.jumpHeight = charaHeight * (jumpHeightCorr.base + jumpHeightCorr.step * j);
  return s;
}
