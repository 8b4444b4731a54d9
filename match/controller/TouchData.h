#pragma once
#include "engine/math/Vector3.h"

// One finger record of a player: where the finger went down and is now, how long it has been
// held, and since when it is free again. Positions are in design units.
struct TouchData {
  int fingerNo = -1;
  engine::Vector3 startPos, nowPos, prevPos;
  float touchTime = 0.0f;
  float touchTimeBk = 0.0f;
  float touchTimeResetTime = 0.0f;
  bool isTouch = false;
  bool isTouchLeft = false;
  engine::Vector3 temp;

  // The drag's length, capped at full deflection.
  float GetLength() const;
  // The drag as a court direction (screen x and y become x and z), normalised; kept in `temp`.
  engine::Vector3 GetDir();
  // Frees the record; the backup hold time only with `bkReset`.
  void Clear(bool bkReset);
  // Takes finger `finger` that went down at `pos`.
  void Start(int finger, engine::Vector3 pos, bool left);
};
