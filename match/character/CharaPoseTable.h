#pragma once
#include <span>

#include "engine/math/Vector3.h"
#include "match/character/CharaEnums.h"

// The player's code-driven poses: each sets the local rotation (Euler degrees) and sometimes the
// local position of some limbs; limbs not named keep what they had. Angles are in the player's
// own frame (facing +z): x turns a hanging arm forward when negative (270 holds it level in
// front), an arm (the forearm) at 0 is straight and at 270 bent forward at the elbow.
class CharaPoseTable {
 public:
  struct LimbPose {
    enum class Kind { ROTATION, ROTATION_X, POSITION };
    CharaBodyPartsList part;
    Kind kind;
    engine::Vector3 value;
  };
  enum class Pose {
    RESET,
    SERVE_STANDBY,
    SPIKE_CHARGE,
    SPIKE_SHOT,
    BLOCK,
    TOSS_AFTER,
    TOSS_STANDBY,
    UNDER_TOSS,
    UNDER_TOSS_AFTER,
  };

  // How long a spike hit pose is held, in seconds.
  static constexpr float SPIKE_SHOT_HOLD_TIME = 0.25f;

  // The limbs a pose sets, in the order they are set. SERVE_STANDBY lists only what it sets
  // after the neutral pose.
  static std::span<const LimbPose> Get(Pose pose);
  // The diving pass pose's shoulders (the whole model is turned by the player).
  static std::span<const LimbPose> DivingToss(bool isRightDiving);
  // The positions of the neutral pose, from which the other positions are offsets.
  static engine::Vector3 RestPosition(CharaBodyPartsList part);
};
