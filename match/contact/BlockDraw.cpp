/*
 * Turns the status values of a blocker and a hitter into two percent chances, then rolls each
 * against its own random number.
 */
#include "match/contact/BlockDraw.h"

#include "engine/core/Random.h"

namespace {
constexpr float kCpuNiceMag = 0.5f;
constexpr float kCpuMissMag = 1.5f;
}  // namespace

BlockDraw::Chances BlockDraw::Calc(const CharaStatusData& blocker, const CharaStatusData& hitter, bool humanBlocker) {
  Chances c;
  c.nice = blocker.blockMissPer + hitter.blockMissAddPer;
  c.miss = blocker.blockNicePer - hitter.blockNiceReducePer;
  if (!humanBlocker) {
    c.nice *= kCpuNiceMag;
    c.miss *= kCpuMissMag;
  }
  return c;
}

BlockDraw::Result BlockDraw::Draw(const Chances& chances) {
  Result r;
  // A chance of 35 passes on 0 to 34; 0 or less never passes.
  r.isNice = chances.nice > static_cast<float>(engine::Random::Range(0, 100));
  r.isMiss = chances.miss > static_cast<float>(engine::Random::Range(0, 100));
  return r;
}
