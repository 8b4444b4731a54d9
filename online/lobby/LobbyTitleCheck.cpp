/*
 * Turns play counts into opened titles and status points. CheckAchieve settles the win points
 * before looking at the visit flag, so they are checked on each call. The title part then runs
 * between LoadNewAchieve and SaveNewAchieve, which bracket everything it opens. The ladders share
 * one rule: a level is an index into a table of thresholds.
 */
#include "online/lobby/LobbyTitleCheck.h"

#include <array>

#include "data/save/GameSaveData.h"
#include "engine/prefs/PreferenceStore.h"

namespace {

using Tournament = GameSaveData::TournamentType;

// The position in a table is the title's level, so values must stay ascending, and inserting one
// shifts the levels after it.
constexpr std::array kOpenItem{5, 10, 15, 20};
constexpr std::array kOpenUniform{5, 10, 20, 30};
constexpr std::array kBattleWin{10, 30, 60, 100, 300, 600, 777, 1000, 1500, 3000, 5000};
constexpr std::array kBattleLose{10, 30, 60, 100, 300, 600, 1000};
constexpr std::array kBattleNum{10, 20, 50, 100, 200, 500, 1000, 3000, 5000};
constexpr std::array kPrefecturesChampion{1};
constexpr std::array kNationalChampion{1, 5, 10, 15, 20, 50};
constexpr std::array kNationalContinuity{2, 3, 4};

engine::PreferenceStore& Prefs() { return engine::PreferenceStore::Current(); }

}  // namespace

void LobbyTitleCheck::CheckAchieve(const OnlineUserData& myData, bool& checkAchieveFlg, bool firstFlg) {
  CheckEvery20Win(myData.totalWin);
  if (checkAchieveFlg) return;
  // A call with firstFlg leaves the flag clear, so a later call in the same visit still runs in
  // full and can open the prefecture title.
  if (!firstFlg) checkAchieveFlg = true;
  OnlineUserData::LoadNewAchieve();
  OpenLadders(myData);
  // A record with a prefecture outside the table would open some other title.
  if (!firstFlg && myData.address >= 0 && myData.address < OnlineUserData::PREFECTURE_NUM) {
    OnlineUserData::OpenAchieve(ADDRESS_ACHIEVE_START + myData.address, false);
  }
  OnlineUserData::SaveNewAchieve();
}

void LobbyTitleCheck::OpenLadders(const OnlineUserData& myData) {
  OpenLadder(ACHIEVE_TYPE::OPEN_ITEM, GameSaveData::GetNumUnlockItem(), kOpenItem);
  OpenLadder(ACHIEVE_TYPE::OPEN_UNIFORM, GameSaveData::GetNumUnlockUniform(), kOpenUniform);
  OpenLadder(ACHIEVE_TYPE::ONLINE_BATTLE_WIN, myData.totalWin, kBattleWin);
  OpenLadder(ACHIEVE_TYPE::ONLINE_BATTLE_LOSE, myData.totalLose, kBattleLose);
  OpenLadder(ACHIEVE_TYPE::ONLINE_BATTLE_NUM, myData.totalWin + myData.totalLose + myData.totalDraw, kBattleNum);
  OpenLadder(ACHIEVE_TYPE::TOURNAMENT_PREFECTURES_CHAMPION,
             GameSaveData::GetTournamentVictoryNum(Tournament::PREFECTURAL_COMPE), kPrefecturesChampion);
  OpenLadder(ACHIEVE_TYPE::TOURNAMENT_NATIONAL_CHAMPION,
             GameSaveData::GetTournamentVictoryNum(Tournament::NATIONAL_COMPE), kNationalChampion);
  OpenLadder(ACHIEVE_TYPE::TOURNAMENT_NATIONAL_CHAMPION_CONTINUITY,
             GameSaveData::GetTournamentContinuityVictoryBestNum(Tournament::NATIONAL_COMPE), kNationalContinuity);
}

void LobbyTitleCheck::OpenLadder(ACHIEVE_TYPE type, int count, std::span<const int> thresholds) {
  int reached = -1;
  // With 65 wins the thresholds 10, 30 and 60 are reached, so levels 2, 1 and 0 open in that
  // order. Below 10, reached stays -1 and nothing opens.
  for (int level = 0; level < static_cast<int>(thresholds.size()); ++level) {
    if (count >= thresholds[level]) reached = level;
  }
  for (int level = reached; level >= 0; --level) OnlineUserData::OpenAchieveType(type, level);
}

void LobbyTitleCheck::CheckEvery20Win(int totalWin) {
  for (;;) {
    const int due = Prefs().GetInt(PREF_CHECK_EVERY_20_WIN, EVERY_WIN);
    // Each pass pays one point and moves the mark by 20: 45 wins with nothing stored pay at 20 and
    // 40 and leave 60. At the balance limit the mark stays put, so those wins remain owed until
    // the balance drops.
    if (GameSaveData::GetTeamStatusPoint() >= TEAM_STATUS_POINT_MAX || totalWin < due) return;
    Prefs().SetInt(PREF_CHECK_EVERY_20_WIN, due + EVERY_WIN);
    GameSaveData::AddTeamStatusPoint(1);
    Prefs().Save();
  }
}
