#pragma once
#include "online/OnlineLayer.h"

// The lobby. So far it holds the layer protocol and its state, which the screen's back key
// reads; the login, the map and the rival search come with their own screen code.
class OnlineMain : public OnlineLayer {
 public:
  enum class STATE_TYPE { NONE, WIN_CHECK, BATTLE_END, POINT_DIALOG, FIND_RIVAL, APPEAR_RIVAL, TITLE, RANKING, PROFILE };

  // 1 from the start of an online battle until the lobby is shown again.
  static constexpr const char* DEFINE_BATTLE = "DEFINE_BATTLE";
  // The totals at the last login, read by the while-away dialog and the backend client's login.
  static constexpr const char* DEFINE_BEFORE_WIN = "DEFINE_BEFORE_WIN";
  static constexpr const char* DEFINE_BEFORE_LOSE = "DEFINE_BEFORE_LOSE";
  static constexpr const char* DEFINE_BEFORE_DRAW = "DEFINE_BEFORE_DRAW";

  OnlineMain() : OnlineLayer(Scene_Online::STATE_TYPE::MAIN) {}

  STATE_TYPE stateType = STATE_TYPE::NONE;
  // Cleared when a registration changed, so that the lobby checks the titles again.
  bool checkAchieveFlg = false;
  // A found rival is being presented: the back key does nothing then.
  bool IsEndFindRival() const { return stateType == STATE_TYPE::APPEAR_RIVAL; }
};
