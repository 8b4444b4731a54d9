/*
 * Turns button presses into requests to the shared CloudNetwork instance, and the answers into log
 * lines. A handler only starts its request; the outcome comes to a callback, which logs a verdict
 * first and, for requests that bring lists or counts, the details after a success. The callbacks
 * capture nothing and log through static methods, so they do not depend on this component still
 * existing. Update works apart from them and rebuilds the label texts from the state the client
 * holds.
 */
#include "backend/debug/NetworkTest.h"

#include "backend/CloudNetwork.h"
#include "backend/debug/NetworkFieldList.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/sprite/RichLabel.h"

namespace {

const char* PlatformName(PLATFORM platform) {
  switch (platform) {
    case PLATFORM::ANDROID: return "ANDROID";
    case PLATFORM::iOS: return "iOS";
    default: return "OTHER";
  }
}

std::string ShortDate(engine::DateTime time) { return time.Format("yyyy/MM/dd"); }

// The texts are rebuilt every frame, so SetText is called only on a change; a label that is not
// set is skipped.
void Show(engine::RichLabel* label, const std::string& text) {
  if (label && label->text() != text) label->SetText(text);
}

}  // namespace

void NetworkTest::Log(const std::string& text) { engine::Log::Write(LOG_TAG, text); }

// Results without a case of their own read as success here, so a new failure value needs its own
// case.
std::string NetworkTest::FiveWayText(RESULT result) {
  switch (result) {
    case RESULT::FALSE: return "通信失敗";
    case RESULT::OLD_VERSION: return "バージョンが古い";
    case RESULT::SERVER_INFO: return "メッセージを表示";
    case RESULT::SERVER_STOP: return "ログインさせたくない";
    default: return "通信成功";
  }
}

// Any result but FALSE reads as success, so OLD_VERSION or SERVER_STOP would too.
std::string NetworkTest::TwoWayText(RESULT result) { return result == RESULT::FALSE ? "通信失敗" : "通信成功"; }

bool NetworkTest::LogTwoWay(const ReturnData& data) {
  Log(TwoWayText(data.result));
  return data.result != RESULT::FALSE;
}

// At most 3 + 3 + 2 = 8 UTF-16 units, as in てすと998学校, which stays within the school name limit of
// 10.
std::string NetworkTest::TestSchoolName() { return "てすと" + std::to_string(engine::Random::Range(0, 999)) + "学校"; }

void NetworkTest::ClickTime() {
  CloudNetwork::Instance()->CallTime([](ReturnData d) { Log(FiveWayText(d.result)); });
}

void NetworkTest::ClickSignUp() {
  CloudNetwork::Instance()->CallSignUp(TestSchoolName(), 0, 0, "", 0, 0, 0, 0, 0, 0, 0, 0,
                                       [](ReturnData d) { Log(FiveWayText(d.result)); });
}

void NetworkTest::ClickLogin() {
  CloudNetwork::Instance()->CallLogin([](ReturnData d) { Log(FiveWayText(d.result)); });
}

void NetworkTest::ClickTakeOver() {
  // takeOverId is read at the press, so a change of the field counts from the next press.
  CloudNetwork::Instance()->CallTakeOver(takeOverId, [](ReturnData d) { Log(FiveWayText(d.result)); });
}

void NetworkTest::ClickUpdate() {
  CloudNetwork::Instance()->CallUpdateUserData(true, [](ReturnData d) { LogTwoWay(d); });
}

void NetworkTest::ClickFindRival() {
  CloudNetwork::Instance()->CallFindRival([](ReturnData d) { LogTwoWay(d); });
}

void NetworkTest::ClickFindRivalCompetition() {
  CloudNetwork::Instance()->CallFindRivalCompetition(COMPETITION::NATIONAL, [](ReturnData d) {
    if (!LogTwoWay(d)) return;
    std::string text = "対戦相手:\n";
    // The rivals are read from the client's tournament state, not from the answer d.
    const auto& rivals = CloudNetwork::Instance()->Tournament().rivalDataList;
    for (std::size_t i = 0; i < rivals.size(); ++i) text += std::to_string(i + 1) + ":" + rivals[i].schoolName + "\n";
    Log(text);
  });
}

void NetworkTest::ClickBattleResult() {
  CloudNetwork::Instance()->CallBattleResult(battleResult, 1, 10, [](ReturnData d) { LogTwoWay(d); });
}

void NetworkTest::ClickGetProfileRanking() {
  CloudNetwork::Instance()->CallGetProfileRanking([](ReturnData d) {
    if (!LogTwoWay(d)) return;
    std::string text = "全体数:" + std::to_string(d.profileRanking.addressRankAll) + "\n";
    // The rows may be absent even after a success, in which case only the total is logged.
    if (const auto& rows = d.profileRanking.addressRankArray) {
      const NetworkFieldList::Table& names = NetworkFieldList::AddressList();
      // Row i is labelled with prefecture i; the loop stops at the shorter of the two lists, so
      // neither is read past its end.
      for (std::size_t i = 0; i < rows->size() && i < names.size(); ++i) {
        text += std::string(names[i][NetworkFieldList::NAME]) + ":" + std::to_string((*rows)[i].count) + "\n";
      }
    }
    Log(text);
  });
}

void NetworkTest::ClickGetDailyRanking() {
  // Asks for the weekly ranking by wins, whose answer is read from dailyRanking.
  CloudNetwork::Instance()->CallGetWeeklyRanking(RANKING_KIND::WIN, false, [](ReturnData d) {
    if (!LogTwoWay(d)) return;
    std::string text = "順位:\n";
    if (const auto& rows = d.dailyRanking.rankArray) {
      // Positions are the list order counted from 1, so tied schools still get different numbers.
      for (std::size_t i = 0; i < rows->size(); ++i) text += std::to_string(i + 1) + ":" + (*rows)[i].schoolData.schoolName + "\n";
    }
    Log(text);
    Log(d.dailyRanking.startDate.ToGeneralText());
    Log(d.dailyRanking.endDate.ToGeneralText());
  });
}

void NetworkTest::ClickRewardCheck() {
  CloudNetwork::Instance()->CallRewardCheck([](ReturnData d) {
    if (!LogTwoWay(d)) return;
    Log("勝ち" + std::to_string(d.reward.winNum));
    Log("得点率" + std::to_string(d.reward.scoreNum));
  });
}

void NetworkTest::CallNewUserData() {
  CloudNetwork::Instance()->CallNewUserData([](ReturnData d) { LogTwoWay(d); });
}

std::string NetworkTest::TeamText(const TeamData& d) {
  return "名前:" + d.schoolName + "\n県名:" + std::to_string(d.address) + "\n住所:" + std::to_string(d.address) +
         "\n情報:" + d.teamData + "\n作戦:" + std::to_string(d.tactics) + "\n称号1:" + std::to_string(d.achieve1) +
         "\n称号2:" + std::to_string(d.achieve2) + "\n称号繋ぎ:" + std::to_string(d.achieveLink) +
         "\n勝数:" + std::to_string(d.totalWin) + "\n負数:" + std::to_string(d.totalLose) +
         "\n引分:" + std::to_string(d.totalDraw) + "\n試合数（離席）:" + std::to_string(d.battleChallenged) +
         "\n編集時間:" + ShortDate(d.editableTime) + "\nログイン:" + ShortDate(d.loginTime) +
         "\n機種:" + PlatformName(d.platform) + "\n";
}

std::string NetworkTest::RivalListText(const CloudNetwork& network) {
  std::string text = "大会:\n";
  for (const TeamData& rival : network.Tournament().rivalDataList) text += rival.schoolName + "\n";
  return text;
}

std::string NetworkTest::ClockText(const CloudNetwork& network) { return network.ServerClock().clockTime.Format("H:mm:ss"); }

void NetworkTest::Update() {
  engine::Ref<CloudNetwork> network = CloudNetwork::Instance();
  // Without a client the labels keep their last texts.
  if (!network) return;
  network->GetClock();
  Show(myDataText, TeamText(network->Own().myData));
  Show(rivalDataText, TeamText(network->Rival().rivalData));
  Show(rivalDataListText, RivalListText(*network));
  Show(clockText, ClockText(*network));
}
