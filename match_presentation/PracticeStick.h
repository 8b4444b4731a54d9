#pragma once

class MatchController;

// The on-screen stick as a practice screen wants it for its own life: shown or hidden in the
// touch controller's memory only, so that the player's saved setting is never written and
// survives the application being closed on the practice screen.
class PracticeStick {
 public:
  static void Show(MatchController& controller, bool show);
};
