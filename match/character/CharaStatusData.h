#pragma once
#include "data/tables/StatusType.h"

// A player's strength as the match reads it, derived once at set-up from its status points
// (the team's points plus its item's bonus). Fields in the order the game lists them.
struct CharaStatusData {
  float moveSpeed = 0.0f;
  float moveSpeedMax = 0.0f;
  float moveDelay = 0.0f;
  float jumpServeShufflePer = 0.0f;
  float blockMissPer = 0.0f;
  float blockNicePer = 0.0f;
  float blockMissAddPer = 0.0f;
  float blockNiceReducePer = 0.0f;
  float jumpHeight = 0.0f;
};

// The coefficients of the derivation: pairs are {base, per step of ten points}.
struct CharaParamColcData {
  struct Pair {
    float base;
    float step;
  };
  Pair moveSpeed{350.0f, 50.0f};
  float moveSpeedMaxDef = 0.2f;
  Pair moveDelay{0.2f, 0.1f};
  Pair jumpServeShufflePer{20.0f, 10.0f};
  Pair blockMissPerBase{30.0f, 20.0f};
  Pair blockNicePerBase{10.0f, 20.0f};
  Pair blockMissAddPerBase{5.0f, 10.0f};
  Pair blockNiceReducePerBase{5.0f, 10.0f};
  Pair jumpHeightCorr{2.0f, 0.3f};

  // Movement and block values from DEFENSE, the jump-serve wobble from OFFENSE, the jump
  // ceiling from JUMP; SPEED is carried but read by no rule of the match.
  CharaStatusData Calc(const StatusType& param, float charaHeight) const;
};
