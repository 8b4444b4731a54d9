#pragma once

class ControllerManager;

// The touch controller's on-screen pad, as scene data: for each player a stick base with its
// knob at the lower left of the player's half and the action button with its text at the lower
// right; the second player's pad is turned half round at the top of the screen.
class ControllerPad {
 public:
  static void Build(ControllerManager& controller);
};
