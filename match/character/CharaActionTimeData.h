#pragma once

// How long a player's actions last, in seconds. Three freezes are listed but never read: the
// soft-attack and block hits freeze for FREEZE_TIME_HIT instead.
struct CharaActionTimeData {
  float tossTime = 0.75f;
  float attackTime = 2.0f;
  float spikeAfterTime = 0.25f;
  float freezeTimeLanding = 0.5f;
  float freezeTimeToss = 0.25f;
  float freezeTimeAttack = 1.0f;
  float freezeTimeBlock = 0.5f;
  float freezeTimeMiss = 1.0f;
  float freezeTimeKnockBack = 2.0f;

  static constexpr float FREEZE_TIME_HIT = 1.0f;
  static constexpr float FREEZE_TIME_SPIKE_AFTER = 0.75f;
};
