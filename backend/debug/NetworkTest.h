#pragma once
#include <string>

#include "backend/records/CloudEnums.h"
#include "backend/records/ReturnData.h"
#include "backend/records/TeamData.h"
#include "engine/core/Component.h"

namespace engine {
class RichLabel;
}
class CloudNetwork;

// The developer screen of the backend client: one button per request, each starting it with
// fixed test arguments and writing its outcome to the debug log, and four labels that show,
// every frame, the own and rival records, the tournament's schools and the server clock.
// Like the Part's original, no handler checks for a running request: the client refuses one.
class NetworkTest : public engine::Component {
 public:
  static constexpr const char* LOG_TAG = "NetworkTest";

  // Scene data.
  BATTLE_RESULT battleResult = BATTLE_RESULT::WIN;
  std::string takeOverId;
  engine::RichLabel* myDataText = nullptr;
  engine::RichLabel* rivalDataText = nullptr;
  engine::RichLabel* rivalDataListText = nullptr;
  engine::RichLabel* clockText = nullptr;

  void ClickTime();
  void ClickSignUp();
  void ClickLogin();
  void ClickTakeOver();
  void ClickUpdate();
  void ClickFindRival();
  void ClickFindRivalCompetition();
  void ClickBattleResult();
  void ClickGetProfileRanking();
  void ClickGetDailyRanking();
  void ClickRewardCheck();
  void CallNewUserData();

  // The texts of the labels and the log.
  static std::string TeamText(const TeamData& data);
  static std::string RivalListText(const CloudNetwork& network);
  static std::string ClockText(const CloudNetwork& network);
  static std::string FiveWayText(RESULT result);
  static std::string TwoWayText(RESULT result);
  // "てすと" + a whole number 0..998 + "学校".
  static std::string TestSchoolName();

 protected:
  void Update() override;

 private:
  // Logs the two-way text; true when the request succeeded in that sense.
  static bool LogTwoWay(const ReturnData& data);
  static void Log(const std::string& text);
};
