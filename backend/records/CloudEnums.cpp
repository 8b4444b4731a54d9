/*
 * Turns a step value into its name.
 */
#include "backend/records/CloudEnums.h"

#include <iterator>


const char* ToString(ACCESS_KIND kind) {
  // The value is the index, so the order must follow ACCESS_KIND from 0 to 17.
  static constexpr const char* kNames[] = {
      "TIME", "SIGN_UP", "LOGIN", "TAKE_OVER", "UPDATE_USER_DATA", "FIND_RIVAL", "FIND_RIVAL_COMPETITION",
      "BATTLE_WIN", "BATTLE_LOSE", "BATTLE_MY_RESULT", "BATTLE_RIVAL_RESULT", "SEND_PROFILE_RANKING",
      "GET_PROFILE_RANKING", "SEND_MY_WEEKLY_RANKING", "SEND_RIVAL_WEEKLY_RANKING", "GET_WEEKLY_RANKING",
      "REWARD_CHECK", "NEW_USER_DATA"};
  // A negative value becomes a huge unsigned index and gives "?" too.
  auto index = static_cast<unsigned>(kind);
  return index < std::size(kNames) ? kNames[index] : "?";
}
