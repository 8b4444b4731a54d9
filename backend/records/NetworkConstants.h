/*
 * Collects limits, times and preference keys as compile-time constants, with no state of its own.
 * Some keys are taken from PreferenceKeys and StaminaClock instead of being spelled again, so both
 * sides keep naming the same stored entry. Changing a key's string leaves the value saved under
 * the old one unread.
 */
#pragma once
#include "backend/clock/StaminaClock.h"
#include "framework/store/PreferenceKeys.h"

// The backend client's settings and its preference keys, shared by the client and its steps;
// the client carries them as its own constants.
struct NetworkConstants {
  static constexpr int NETWORK_VERSION = 25;
  static constexpr int CHALLENGED_MAX = 20;
  static constexpr int RANKING_DISP_MAX = 300;
  static constexpr int RELEASE_DIALOG_NUM = 20;
  static constexpr int RIVAL_DATA_NUM = 8;
  // Added by RecordFields::Read to dates marked as universal time: 20:00 becomes 05:00 on the next
  // day. Japan keeps no summer time, so a fixed offset is enough.
  static constexpr double SERVER_TIME_OFFSET_HOURS = 9.0;
  static constexpr float ACCESS_TIME_LIMIT = 15.0f;
  static constexpr float ACCESS_MINIMUM_TIME = 0.4f;
  static constexpr float DIALOG_MINIMUM_TIME = 3.0f;
  static constexpr float DEBUG_ERROR_TIME = 1.0f;
  static constexpr const char* SERVER_TIME_FUNCTION = "serverTime";

  static constexpr const char* DEFINE_SIGN_UP = PreferenceKeys::DEFINE_SIGN_UP;
  static constexpr const char* DEFINE_SCHOOL_ID = "DEFINE_SCHOOL_ID";
  static constexpr const char* DEFINE_TAKEOVER_ID = "DEFINE_TAKEOVER_ID";
  static constexpr const char* DEFINE_SCHOOL_NAME = "DEFINE_SCHOOL_NAME";
  static constexpr const char* DEFINE_SCHOOL_ADDRESS = "DEFINE_SCHOOL_ADDRESS";
  // This key, DEFINE_WEEK_NUM and DEFINE_WEEKLY_NUM_BEFORE are three separate entries with easily
  // confused names.
  static constexpr const char* DEFINE_WEEKLY_NUM = "DEFINE_WEEKLY_NUM";
  static constexpr const char* DEFINE_WEEK_NUM = "DEFINE_WEEK_NUM";
  static constexpr const char* DEFINE_CHANGE_WEEK_SIGN_UP = PreferenceKeys::DEFINE_CHANGE_WEEK_SIGN_UP;
  static constexpr const char* DEFINE_DIFFICULTY_DATA = "DEFINE_DIFFICULTY_DATA";
  // A value and not a key: two groups parted by a colon, each of five comma-separated numbers that
  // add up to 100.
  static constexpr const char* DEFINE_DIFFICULTY_DATA_DEFAULT = "0,0,20,50,30:0,0,0,30,70";
  static constexpr const char* DEFINE_START_HEAL_TIME = StaminaClock::DEFINE_START_HEAL_TIME;
  static constexpr const char* DEFINE_BATTLE_ID_LIST = "DEFINE_BATTLE_ID_LIST";
  static constexpr const char* DEFINE_BATTLE_TIME_LIST = "DEFINE_BATTLE_TIME_LIST";
  static constexpr const char* DEFINE_TOURNAMENT_ID_LIST = "DEFINE_TOURNAMENT_ID_LIST";
  static constexpr const char* DEFINE_WEEKLY_NUM_BEFORE = "DEFINE_WEEKLY_NUM_BEFORE";
  static constexpr const char* DEFINE_MY_RANK_DATA = "DEFINE_MY_RANK_DATA";
  static constexpr const char* DEFINE_BEFORE_LOSE = PreferenceKeys::DEFINE_BEFORE_LOSE;
  static constexpr const char* DEFINE_OPEN_RANKING = PreferenceKeys::DEFINE_OPEN_RANKING;
  // The installation's credential from the server, sent with every request.
  static constexpr const char* DEFINE_SESSION_TOKEN = "DEFINE_SESSION_TOKEN";
  static constexpr int SCHOOL_ID_LENGTH = 20;
  static constexpr int TAKEOVER_ID_LENGTH = 10;
};
