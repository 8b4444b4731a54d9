#pragma once
#include <array>

#include "engine/math/Vector2.h"

// A range of a CPU row; a value drawn from it is uniform between the two ends, both included.
template <typename T>
struct RandomSeed {
  T minValue{};
  T maxValue{};
  bool mirror = false;
};

// Bounds of a value; no row uses it.
template <typename T>
struct ValueLimit {
  T min{};
  T max{};
};

struct ServeData {
  int jumpPer = 0;
  RandomSeed<float> targetRangeSide, targetRangeDepth, power;
  int changePosPer = 0;
};

// The three percentages of a list are indexed by where the ball comes from.
struct RecieveData {
  static constexpr int FROM_OPPONENT = 0, FROM_TEAM_MATE = 1, FROM_SERVE = 2;
  std::array<int, 3> delayPer{}, missPer{}, divingPer{};
  RandomSeed<float> delayTime, missDelayTime, tossPower;
  int twoAttackPer = 0;
  float backAttackPer = 0.0f;
};

struct AttackData {
  engine::Vector2 attackTargetRange;
  RandomSeed<float> spikeTargetRangeSide, spikeTargetRangeDepth;
  int delayPer = 0, missPer = 0, overPer = 0;
  RandomSeed<float> delayTime, spikePower;
};

struct BlockData {
  int delayPer = 0, missPer = 0;
  RandomSeed<float> delayTime;
  engine::Vector2 targetRange;
  RandomSeed<float> power;
};

// One CPU strength: every range and chance of an automatic player's decisions.
struct StrengthParams {
  RandomSeed<float> ballSearchInterval;
  ServeData serveData;
  RecieveData recieveData;
  AttackData attackData;
  BlockData blockData;
};
