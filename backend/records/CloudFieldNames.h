/*
 * Holds the record field names as compile-time strings, so that code reading and writing a field
 * can share one spelling. The strings are what identify the stored data: a constant may be renamed
 * freely, but a changed string no longer finds the values saved under the old one.
 */
#pragma once

// The field names of the store's classes "ServerData", "WeeklyData" and "UserData"; the backend
// client carries them as its FIELD_ constants.
struct CloudFieldNames {
  static constexpr const char* FIELD_SCHOOL_ID = "schoolId";
  // From here to genderNo the strings are spelled like the members of ArgData::SignUp; its last
  // member, noBattle, follows further down.
  static constexpr const char* FIELD_SCHOOL_NAME = "schoolName";
  static constexpr const char* FIELD_ADDRESS = "address";
  static constexpr const char* FIELD_FOUNDATION_DAY = "foundationDay";
  static constexpr const char* FIELD_TEAM_DATA = "teamData";
  static constexpr const char* FIELD_TACTICS = "tactics";
  static constexpr const char* FIELD_ACHIEVE1 = "achieve1";
  static constexpr const char* FIELD_ACHIEVE2 = "achieve2";
  static constexpr const char* FIELD_ACHIEVE_LINK = "achieveLink";
  static constexpr const char* FIELD_UNIFORM_NO = "uniformNo";
  static constexpr const char* FIELD_FORMATION_NO = "formationNo";
  static constexpr const char* FIELD_GENDER_NO = "genderNo";
  static constexpr const char* FIELD_TOTAL_BATTLE = "totalBattle";
  static constexpr const char* FIELD_TOTAL_WIN = "totalWin";
  static constexpr const char* FIELD_TOTAL_LOSE = "totalLose";
  static constexpr const char* FIELD_TOTAL_DRAW = "totalDraw";
  static constexpr const char* FIELD_TOTAL_SCORE = "totalScore";
  static constexpr const char* FIELD_BATTLE_CHALLENGED = "battleChallenged";
  static constexpr const char* FIELD_EDITABLE_TIME = "editableTime";
  static constexpr const char* FIELD_LOGIN_TIME = "loginTime";
  static constexpr const char* FIELD_PLATFORM = "platform";
  static constexpr const char* FIELD_NO_BATTLE = "noBattle";
  static constexpr const char* FIELD_BAN = "ban";
  static constexpr const char* FIELD_GEO_POINT = "geoPoint";
  // Written with a small o, unlike the member takeOverId in ArgData.
  static constexpr const char* FIELD_TAKEOVER_ID = "takeoverId";
  static constexpr const char* FIELD_WEEKLY_NUM = "weeklyNum";
  // The weekly battle, win, lose, draw and score fields mirror the total ones above; the score
  // rate has no total counterpart.
  static constexpr const char* FIELD_WEEKLY_BATTLE = "weeklyBattle";
  static constexpr const char* FIELD_WEEKLY_WIN = "weeklyWin";
  static constexpr const char* FIELD_WEEKLY_LOSE = "weeklyLose";
  static constexpr const char* FIELD_WEEKLY_DRAW = "weeklyDraw";
  static constexpr const char* FIELD_WEEKLY_SCORE = "weeklyScore";
  static constexpr const char* FIELD_WEEKLY_SCORE_RATE = "weeklyScoreRate";
  static constexpr const char* FIELD_OLD_DATA = "oldData";
  // The three time fields go by name with weeklyWin, weeklyScore and weeklyScoreRate; lose and
  // draw have none.
  static constexpr const char* FIELD_WEEKLY_WIN_TIME = "weeklyWinTime";
  static constexpr const char* FIELD_WEEKLY_SCORE_TIME = "weeklyScoreTime";
  static constexpr const char* FIELD_WEEKLY_SCORE_RATE_TIME = "weeklyScoreRateTime";
  static constexpr const char* FIELD_DIFFICULTY_DATA = "difficultyData";
  // Declared by the original and used nowhere.
  static constexpr const char* FIELD_OBJECT_ID = "objectId";
  static constexpr const char* FIELD_BATTER_DATA = "batterData";
  static constexpr const char* FIELD_BATTING_NUM = "battingNum";
  // The capitals in the string are part of the field name and differ from the constant's pattern
  // elsewhere.
  static constexpr const char* FIELD_BATTING_AVG = "battingAVG";
  static constexpr const char* FIELD_DAY = "day";
  static constexpr const char* FIELD_MONTH = "month";
  static constexpr const char* FIELD_COUNTRY = "country";
  // A default value and not a field name, hence no FIELD_ prefix.
  static constexpr const char* DEFAULT_USER_ID = "none";
};
