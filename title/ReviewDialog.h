#pragma once
#include <string>
#include "framework/store/PreferenceKeys.h"

// Asks the player, now and then after a good moment, to rate the game on the store, in the
// message dialog. Each request first gives the messenger-friend prompt its turn; the prompt
// opens at the 2nd, 4th, 8th, 12th, ... counted request until the player went to the store.
// The keys carry the review version, so a new version asks afresh.
class ReviewDialog {
 public:
  static constexpr const char* SAVE_REVIEW_FLG = PreferenceKeys::SAVE_REVIEW_FLG;
  static constexpr const char* SAVE_REVIEW_COUNT = PreferenceKeys::SAVE_REVIEW_COUNT;
  static constexpr int FIRST_INTERVAL = 2;
  static constexpr int SECOND_INTERVAL = 4;

  static void Show();
  // The prompt is open, or the messenger-friend panel shows in its place.
  static bool IsOpen();
  static void ShowDialog();
  static void OpenStore();
  static void ReviewLater();

  static std::string FlagKey();
  static std::string CountKey();
  static std::string DialogText();
  // Forgets the open flag (the run ends; tests start afresh).
  static void Reset() { isOpen = false; }

 private:
  static inline bool isOpen = false;
};
