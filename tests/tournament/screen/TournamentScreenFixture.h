#pragma once
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>

#include "backend/CloudNetwork.h"
#include "data/save/GameSaveData.h"
#include "data/school/SchoolData.h"
#include "engine/prefs/PreferenceStore.h"
#include "framework/dialogs/DM.h"
#include "tests/setup/SetupFixture.h"
#include "tournament/screen/Scene_Tournament.h"

namespace tournament_testing {

using Type = GameSaveData::TournamentType;
using Data = SchoolData::DataType;
using program_testing::Scene;

// The program as main() builds it, on the tournament screen, with the rival fetch answered by
// the test: each fetch waits until Deliver() hands it a result (the real client's rivals are
// empty, so generated schools fill the bracket). The server clock is set by ServerDay.
class TournamentScreenFixture : public setup_testing::SetupFixture {
 protected:
  static constexpr int kTokyo = 12;

  void SetUp() override {
    SetupFixture::SetUp();
    Launch();
    Scene_Tournament::rivalFetch = [this](std::function<void(ReturnData)> answer) {
      ++fetches;
      pending.push_back(std::move(answer));
    };
    SchoolData::SetPrefectures(0, kTokyo, Data::NETWORK_PROFILE);
    engine::PreferenceStore::Current().SetInt("DEFINE_SIGN_UP", 1);
  }
  void TearDown() override {
    Scene_Tournament::rivalFetch = nullptr;
    SetupFixture::TearDown();
  }

  // Server time 10:00 in Japan on that day of May 2024.
  void ServerDay(int day, int hour = 10) {
    CloudNetwork::Instance()->StartClock(DateTime(2024, 5, day, hour - 9, 0, 0, 0, engine::DateTimeKind::Utc));
  }
  using DateTime = engine::DateTime;

  // Answers the oldest waiting fetch, then lets a few frames pass.
  void Deliver(RESULT result = RESULT::SUCCESS, const std::string& message = "") {
    ASSERT_FALSE(pending.empty());
    auto answer = std::move(pending.front());
    pending.pop_front();
    ReturnData data;
    data.result = result;
    data.serverData.message = message;
    answer(data);
    Step(3);
  }
  void DeliverAll() {
    while (!pending.empty()) Deliver();
  }
  void Visit() {
    ChangeTo(Scene::TOURNAMENT);
    Step(2);
  }

  Scene_Tournament& Screen() { return *CurrentScreen().GetComponent<Scene_Tournament>(); }

  // A cycle opened on 3 May at `level`, the player taking part.
  static void Open(Type level, bool taking = true) {
    GameSaveData::SetTournamentOpenDay(DateTime(2024, 5, 3));
    GameSaveData::SetNowTournamentType(level);
    GameSaveData::SetTournamentPt(taking);
    if (taking) SchoolData::SetIsUseTournament(0, true);
  }
  // A seeded bracket at `level` with generated schools, the player in `ownSlot`.
  static void Seeded(Type level, int ownSlot) {
    SchoolData::SetSchoolData(0, Data::OWN, 0, Data::TOURNAMENT_OWN, false);
    SchoolData::SetPrefectures(0, kTokyo, Data::TOURNAMENT_OWN);
    for (int s = 0; s < 8; ++s) {
      if (s == ownSlot) {
        SchoolData::SetSchoolData(0, Data::TOURNAMENT_OWN, s, Data::TOURNAMENT, true);
        continue;
      }
      SchoolData::CreateTournamentDamySchoolData(-1, 0);
      SchoolData::SetSchoolData(SchoolData::GetTournamentDamySchoolData(), s, Data::TOURNAMENT, true);
    }
    GameSaveData::SetLoadTournamentOpponent(true, level);
    GameSaveData::SetTournamentPtNo(ownSlot, level);
    Scene_Tournament::SetTournamentPtNo(ownSlot);
  }
  // Every match of the level won by bench 0 and processed: slot 0 is the champion.
  static void AllWonByBenchZero(Type level) {
    for (int r = 0; r < 3; ++r)
      for (int m = 0; m < (4 >> r); ++m) {
        GameSaveData::SetTournamentBattleResult(2, 0, r, m, level, false);
        GameSaveData::SetTournamentBattled(true, r, m, level);
      }
    GameSaveData::SetTournamentBattleNum(2, level);
  }

  std::string DialogText() {
    auto dialog = DM::Instance();
    return dialog && dialog->IsOpen() && dialog->GetDialogText() ? dialog->GetDialogText()->text() : "";
  }
  static std::string Result(int r, int m, Type level) {
    return engine::PreferenceStore::Current().GetString(GameSaveData::BattleResultKey(level, r, m), " ");
  }

  int fetches = 0;
  std::deque<std::function<void(ReturnData)>> pending;
};

}  // namespace tournament_testing
