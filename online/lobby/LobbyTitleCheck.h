#pragma once
#include <span>

#include "online/profile/OnlineUserData.h"

// The lobby's title checks. `CheckAchieve` opens the titles the player's counts have reached
// (items and uniforms owned, online battles from the screen's `myData`, tournament victories)
// and the title of the registered prefecture, through the title store and its pending
// new-title list; first it pays one team status point for every 20 online wins
// (`CheckEvery20Win`). The lobby keeps the once-a-visit flag and passes it in.
class LobbyTitleCheck {
 public:
  // The total-win count at which the next team status point is due.
  static constexpr const char* PREF_CHECK_EVERY_20_WIN = "PREF_CHECK_EVERY_20_WIN";
  static constexpr int EVERY_WIN = 20;
  // No point is paid while the balance is at this.
  static constexpr int TEAM_STATUS_POINT_MAX = 40;
  // Title rows from here on follow the prefecture order.
  static constexpr int ADDRESS_ACHIEVE_START = 92;

  // `checkAchieveFlg` is the lobby's: set by the first check of a visit made without
  // `firstFlg`; while it is set only the win points are checked.
  static void CheckAchieve(const OnlineUserData& myData, bool& checkAchieveFlg, bool firstFlg = false);
  static void CheckEvery20Win(int totalWin);

  LobbyTitleCheck() = delete;

 private:
  using ACHIEVE_TYPE = OnlineUserData::ACHIEVE_TYPE;
  static void OpenLadders(const OnlineUserData& myData);
  // Opens the highest level whose threshold `count` reaches, then every level below it.
  static void OpenLadder(ACHIEVE_TYPE type, int count, std::span<const int> thresholds);
};
