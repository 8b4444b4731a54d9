#pragma once
#include <bit>
#include <cstdint>

// The run cycle of a player's legs and arms: a phase from 0 to 1 that grows with the distance
// the player covered in the last frame, two footsteps a cycle, and a glide back to the nearest
// rest phase (0, 0.5 or 1, where the limbs hang straight) once the player stands.
class CharaRunCycle {
 public:
  static constexpr float SWING_ANGLE = 30.0f;
  // Movements up to this length per frame count as standing.
  static constexpr float MOVE_THRESHOLD = 0.01f;

  float runAnimationTime = 0.0f;
  int playSeRunCnt = 0;
  bool isChangeAnimationNeutral = false;
  float runAnimationSpeed = 20.0f;

  // The swing of the left leg and left shoulder for the current phase, in degrees about x; the
  // right limbs swing the other way. A standing player asks for the same phase step after step:
  // the sine of the phase asked for last is kept (the phase compared bit for bit, so that -0 and
  // +0 keep their own sines).
  float SwingAngle() const {
    bool kept = swingKnown_ && std::bit_cast<std::uint32_t>(runAnimationTime) == swingPhaseBits_;
    return kept ? swingAngle_ : NewSwingAngle();
  }
  // Advances the phase by one frame; true when a footstep falls in it.
  bool Step(float moveLength, float dt);

 private:
  void EaseToRest(float dt);
  float NewSwingAngle() const;

  mutable bool swingKnown_ = false;
  mutable std::uint32_t swingPhaseBits_ = 0;
  mutable float swingAngle_ = 0.0f;
};
