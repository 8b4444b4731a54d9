#pragma once

// The preference keys that more than one screen reads or writes. Each is spelled here once and
// the classes that own it in the game's own vocabulary name it by an alias, so a key cannot
// drift apart between the screen that writes it and the one that reads it.
struct PreferenceKeys {
  // The hand-over from the match and the title to the online lobby and the event screen.
  static constexpr const char* DEFINE_BATTLE = "DEFINE_BATTLE";
  static constexpr const char* DEFINE_BATTLE_RESULT = "DEFINE_BATTLE_RESULT";
  static constexpr const char* DEFINE_BEFORE_LOSE = "DEFINE_BEFORE_LOSE";
  static constexpr const char* DEFINE_SIGN_UP = "DEFINE_SIGN_UP";
  static constexpr const char* DEFINE_CHANGE_WEEK_SIGN_UP = "DEFINE_CHANGE_WEEK_SIGN_UP";
  static constexpr const char* DEFINE_OPEN_RANKING = "DEFINE_OPEN_RANKING";

  // The online lobby's copies of the last battle and the weekly rewards.
  static constexpr const char* PREF_MY_NAME = "PREF_MY_NAME";
  static constexpr const char* PREF_RIVAL_NAME = "PREF_RIVAL_NAME";
  static constexpr const char* PREF_MY_ACHIEVE = "PREF_MY_ACHIEVE";
  static constexpr const char* PREF_RIVAL_ACHIEVE = "PREF_RIVAL_ACHIEVE";
  static constexpr const char* PREF_TEMP_RANK_WIN = "PREF_TEMP_RANK_WIN";
  static constexpr const char* PREF_TEMP_RANK_SCORE = "PREF_TEMP_RANK_SCORE";
  static constexpr const char* PREF_REWARD_GET = "PREF_REWARD_GET";
  static constexpr const char* PREF_CHANGE_WEEK_FLG = "PREF_CHANGE_WEEK_FLG";

  // Settings shared by the match, its pause panel, the options and the setup screens.
  static constexpr const char* PREF_IS_SHOW_VIRTUAL_STICK = "PREF_IS_SHOW_VIRTUAL_STICK";
  static constexpr const char* PREF_MINIGAME_SAVE_TIME = "PREF_MINIGAME_SAVE_TIME";
  static constexpr const char* PREF_TOURNAMENT_PT_NO = "PREF_TOURNAMENT_PT_NO";

  // The review prompt's state; the messenger-friend prompt counts on the same two keys.
  static constexpr const char* SAVE_REVIEW_FLG = "SAVE_REVIEW_FLG";
  static constexpr const char* SAVE_REVIEW_COUNT = "SAVE_REVIEW_COUNT";
};
