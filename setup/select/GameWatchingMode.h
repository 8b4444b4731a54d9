#pragma once
#include <functional>

// Where the team slot screen reads and sets the watching mode (the CPU plays side 0 too). The
// match's character manager owns the mode; the setup screens' registration connects both hooks
// to it. Without them the mode is kept here, so the screen still shows the player's choice.
class GameWatchingMode {
 public:
  static bool Get() { return isGameWatchingModeHook ? isGameWatchingModeHook() : kept; }
  static void Set(bool _flg) {
    kept = _flg;
    if (setGameWatchingModeHook) setGameWatchingModeHook(_flg);
  }
  // Turns the mode off, in the match too, and disconnects the hooks.
  static void Reset() {
    if (setGameWatchingModeHook) setGameWatchingModeHook(false);
    kept = false;
    isGameWatchingModeHook = nullptr;
    setGameWatchingModeHook = nullptr;
  }

  static inline std::function<bool()> isGameWatchingModeHook;
  static inline std::function<void(bool)> setGameWatchingModeHook;

 private:
  static inline bool kept = false;
};
