#pragma once
#include <array>

// The one writer of the engine's time scale. Each reason that changes it (the pause mask, the
// access-failure freeze, the gacha's slow motion) holds its own factor; the scale is their
// product, so ending one reason gives back exactly what the others still ask for.
class TimeScaleOwner {
 public:
  enum class Reason { PAUSE = 0, FREEZE = 1, SLOW_MOTION = 2, MAX = 3 };

  static void Hold(Reason reason, float scale);
  static void Release(Reason reason);
  static bool IsHeld(Reason reason);
  static float Scale();

 private:
  struct Entry {
    bool held = false;
    float scale = 1.0f;
  };
  static std::array<Entry, static_cast<int>(Reason::MAX)>& Entries();
  static void Apply();
};
