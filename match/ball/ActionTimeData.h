#pragma once

// Flight times of the ball manager's shots, in seconds, and their corrections.
struct ActionTimeData {
  float standServeTime = 1.0f;
  float JumpServeTime = 0.275f;
  float tossTime = 1.4f;
  float spikeTime = 0.3f;
  // Extra spike time per unit the ball is hit below the upper net border.
  float spikeHeightCorr = 0.75f;
  float attackTime = 2.25f;
  // Largest random part of a miss-touch flight.
  float missTouchTime = 0.5f;
  // Per point of the hitter's offense: faster flights and stronger gravity.
  float timeParamCorr = 0.025f;
  // Extra time per unit of horizontal distance.
  float timeDistanceCorr = 0.01f;
  // Extra time per unit the target lies beyond the half-court depth.
  float timeDistanceCorrBack = 0.0175f;
  // Extra time per unit the hitter stands in front of the half-court depth; also the pass
  // distance factor.
  float timeDistanceCorrFront = 0.055f;
};
