#pragma once

// The action state of a player.
enum class CharaActionState {
  SERVE_STANDBY = 0,
  SERVE_WAIT = 1,
  STAND_SERVE = 2,
  JUMP_SERVE = 3,
  STANDARD = 4,
  TOSS = 5,
  DIVING_TOSS = 6,
  SPIKE = 7,
  SPIKE_AFTER = 8,
  DIVING_ATTACK = 9,
  ATTACK = 10,
  JUMP_BALL_STANDBY = 11,
  JUMP_BALL_JUMPER = 12,
  JUMP_BALL_JUMP = 13,
  JUMP_BALL_END = 14,
  CATCH_SUCCESS = 15,
  MOVE_POS = 16,
  MOVE_FIELD = 17,
  JUMP = 18,
  FREEZE = 19,
  GOAL_PRODUCTION = 20,
  BENCH = 21,
};

// The zone of a player's court slot.
enum class CharaPositionState { FRONT_ZONE = 0, BACK_ZONE = 1, BENCH = 2, MAX = 3 };

// The nine limb meshes of a player, in the order of its renderer list.
enum class CharaBodyPartsList {
  HEAD = 0,
  BODY = 1,
  HIP = 2,
  SHOULDER_L = 3,
  SHOULDER_R = 4,
  ARM_L = 5,
  ARM_R = 6,
  LEG_L = 7,
  LEG_R = 8,
  MAX = 9,
};
