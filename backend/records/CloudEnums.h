#pragma once

// The enumerations the backend records and their callers share. Requests (`NETWORK_KIND`) and
// steps (`ACCESS_KIND`) carry the same names under two numberings: never convert one into the
// other by value.
enum class NETWORK_KIND {
  NONE = 0, TIME = 1, SIGN_UP = 2, LOGIN = 3, TAKE_OVER = 4, UPDATE_USER_DATA = 5, FIND_RIVAL = 6,
  FIND_RIVAL_COMPETITION = 7, BATTLE_RESULT = 8, GET_PROFILE_RANKING = 9, GET_WEEKLY_RANKING = 10,
  REWARD_CHECK = 11, NEW_USER_DATA = 12
};
enum class ACCESS_KIND {
  TIME = 0, SIGN_UP = 1, LOGIN = 2, TAKE_OVER = 3, UPDATE_USER_DATA = 4, FIND_RIVAL = 5,
  FIND_RIVAL_COMPETITION = 6, BATTLE_WIN = 7, BATTLE_LOSE = 8, BATTLE_MY_RESULT = 9,
  BATTLE_RIVAL_RESULT = 10, SEND_PROFILE_RANKING = 11, GET_PROFILE_RANKING = 12,
  SEND_MY_WEEKLY_RANKING = 13, SEND_RIVAL_WEEKLY_RANKING = 14, GET_WEEKLY_RANKING = 15,
  REWARD_CHECK = 16, NEW_USER_DATA = 17
};
// How a request ended; ACCESS while one of its steps runs.
enum class RESULT { ACCESS = 0, FALSE = 1, SUCCESS = 2, OLD_VERSION = 3, SERVER_INFO = 4, SERVER_STOP = 5, NOT_FOUND = 6 };

enum class PLATFORM { ANDROID = 0, iOS = 1, OTHER = 2 };
// OLD is set by the client, never read from the server.
enum class SERVER_STATUS { NORMAL = 0, INFO = 1, STOP = 2, OLD = 3 };
enum class RANKING_KIND { WIN = 0, SCORE_RATE = 1, MAX = 2 };
// Seen from the sender.
enum class BATTLE_RESULT { WIN = 0, LOSE = 1, DRAW = 2 };
enum class COMPETITION { PREFECTURAL = 0, AREA = 1, NATIONAL = 2 };
enum class AREA { TOUHOKU = 0, KANTOU = 1, HOKUSINETU = 2, TOUKAI = 3, KINKI = 4, TYUGOKU = 5, SIKOKU = 6, KYUSYU = 7 };

const char* ToString(ACCESS_KIND kind);
