/*
 * Carries records across the steps of an online battle: onto a lobby card, into the opponent's
 * team slot, and into the preferences that hold the names and titles. A found rival goes through
 * StoreRival first, and a card for that rival is then filled from the record it wrote. FaceCards
 * works on the card objects alone, and WriteNames needs both records complete when the match is
 * asked for. Nothing is kept here between calls.
 */
#include "online/lobby/OnlineBattleHandOff.h"

#include <algorithm>

#include "backend/records/TeamData.h"
#include "backend/records/WeeklyRankData.h"
#include "data/save/GameSaveData.h"
#include "data/school/SchoolData.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/tween/Tween.h"
#include "online/Scene_Online.h"
#include "online/cards/ProfileCardText.h"
#include "online/cards/OnlineUser.h"
#include "online/lobby/OnlineMain.h"
#include "online/profile/OnlineUserData.h"

namespace {

constexpr int kTacticsNum = 4;

// An index outside the table gives an empty word instead of a read past its end, so a title can be
// built from any pair of numbers.
std::string_view Word(int achieve) {
  return achieve >= 0 && achieve < OnlineUserData::ACHIEVE_NUM ? OnlineUserData::AchiveList[achieve][0] : "";
}

std::string_view LinkWord(int link) {
  return link >= 0 && link < OnlineUserData::ACHIEVE_LINK_NUM ? OnlineUserData::AchiveLinkList[link] : "";
}

void FaceCard(OnlineUser& card, float x) {
  if (card.frame && card.lobbyFrame) {
    card.frame->SetActive(true);
    card.lobbyFrame->SetActive(false);
    // The first child is carried from the lobby frame to the battle frame, and its scale is set
    // afterwards so that whatever the change of parent left there is replaced by 1.
    if (card.lobbyFrame->ChildCount() > 0) {
      engine::GameObject* content = card.lobbyFrame->Child(0);
      content->SetParent(card.frame.get(), true);
      content->transform().SetLocalScale({1, 1, 1});
    }
  }
  engine::GameObject& object = card.gameObject();
  engine::Vector3 p = object.transform().localPosition();
  // Only x is a new target; y and z are the card's present ones. The 0.3 seconds are also what
  // OnlineMain::Fase1 waits before it moves the cards again.
  engine::Tween::MoveTo(object, {x, p.y, p.z}).Local().Time(0.3f).Ease(engine::EaseType::linear);
  card.HideTactics();
  card.SetCharaAnchorPos(-242.0f, 18.0f);
}

}  // namespace

void OnlineBattleHandOff::FillCard(OnlineUser& card, const OnlineUserData& data) {
  card.SetAchieve(data.achieve1, data.achieve2, data.achieveLink);
  card.SetName(data.name);
  card.SetFoundationDay(data.foundationDay);
  card.SetAddrress(data.address);
  card.SetTotalBattle(data.totalWin, data.totalLose, data.totalDraw);
  card.SetWeeklyBattle(data.weeklyWin, data.weeklyLose);
  card.SetTactics(data.tactics);
  card.SetTeamData(data.teamData);
  card.SetUniform(data.uniformNo);
  card.SetFormation(data.formationNo);
  card.SetGender(data.genderNo);
  card.Commit();
}

bool OnlineBattleHandOff::StoreRival(OnlineUserData& rivalData, const TeamData& team, const WeeklyRankData& week) {
  // Another player's numbers are brought within the game's tables; only a team that cannot be
  // played (its team string, its name) refuses the record.
  TeamData safe = team;
  safe.uniformNo = ProfileCardText::Uniform(team.uniformNo);
  safe.formationNo = ProfileCardText::Formation(team.formationNo);
  safe.genderNo = ProfileCardText::Gender(team.genderNo);
  safe.address = ProfileCardText::Clamp(team.address, OnlineUserData::PREFECTURE_NUM);
  safe.tactics = ProfileCardText::Clamp(team.tactics, kTacticsNum);
  // A negative count becomes 0, so -5 wins are stored as 0.
  safe.totalWin = std::max(team.totalWin, 0);
  safe.totalLose = std::max(team.totalLose, 0);
  safe.totalDraw = std::max(team.totalDraw, 0);
  // This restore is the gate: when it returns false, neither `rivalData` nor the CPU tactics has
  // been touched yet.
  if (!SchoolData::RestoreServerDatas(0, safe.schoolName, safe.uniformNo, safe.formationNo, safe.genderNo,
                                      safe.teamData, safe.foundationDay, safe.address, safe.tactics, safe.totalWin,
                                      safe.totalLose, safe.totalDraw, SchoolData::DataType::BATTLE_OPPONENT)) {
    return false;
  }
  // Copied from `safe`, not `team`, so the card shows the same limited values that went into the
  // opponent's slot.
  Scene_Online::CopyRecords(rivalData, safe, week, true);
  GameSaveData::cpuTacticsType = static_cast<GameDataParams::AiTacticsType>(safe.tactics);
  return true;
}

void OnlineBattleHandOff::FaceCards(OnlineUser* myUser, OnlineUser* rivalUser) {
  if (myUser) FaceCard(*myUser, 10.0f);
  if (rivalUser) FaceCard(*rivalUser, -10.0f);
}

// The link comes second here but last in SetAchieve. All three are plain ints, so a swapped
// argument would still compile.
std::string OnlineBattleHandOff::TitleText(int achieve1, int achieveLink, int achieve2) {
  std::string text(Word(achieve1));
  text += LinkWord(achieveLink);
  text += Word(achieve2);
  return text;
}

// Writes without saving; OnlineMain::HandOff saves once after this call.
void OnlineBattleHandOff::WriteNames(const OnlineUserData& my, const OnlineUserData& rival) {
  engine::PreferenceStore& prefs = engine::PreferenceStore::Current();
  prefs.SetString(OnlineMain::PREF_MY_NAME, my.name);
  prefs.SetString(OnlineMain::PREF_RIVAL_NAME, rival.name);
  prefs.SetString(OnlineMain::PREF_MY_ACHIEVE, TitleText(my.achieve1, my.achieveLink, my.achieve2));
  prefs.SetString(OnlineMain::PREF_RIVAL_ACHIEVE, TitleText(rival.achieve1, rival.achieveLink, rival.achieve2));
}
