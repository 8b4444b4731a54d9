#pragma once
#include <string>

#include "backend/dialogs/OnlineAccessFailedDialog.h"
#include "data/school/SchoolData.h"
#include "engine/datastore/DataObject.h"
#include "engine/sprite/TextMesh.h"
#include "online/cards/OnlineUser.h"
#include "online/lobby/OnlineMain.h"
#include "tests/online/OnlineFixture.h"

namespace online_testing {

// The online screen of a player whose team 0 is registered for this week on the program's own
// store, with other schools put into the store as their owners' clients would have left them.
class LobbyFixture : public OnlineFixture {
 protected:
  using LOBBY = OnlineMain::STATE_TYPE;
  using DataType = SchoolData::DataType;

  void SetUp() override {
    SchoolData::Unload();
    OnlineFixture::SetUp();
    SetPref(Scene_Online::DEFINE_FIRST_HELP_MAIN, 1);
    if (!keepGeneratedRivals) RemoveGeneratedRivals();
  }

  // The lobby tests put in every other school themselves; those of the new store's population
  // stay only where a test asks for them.
  bool keepGeneratedRivals = false;

  OnlineMain& Lobby() { return *Online().onlineMain; }
  OnlineAccessFailedDialog& Failure() { return *Online().accessFailedDialog; }
  std::string Remaining() { return Lobby().remainingText ? Lobby().remainingText->text() : "<none>"; }

  // Signs team 0 up and flags it for the expedition, as the registration layer's entry does.
  void Register(int noBattle = 1) {
    SchoolData::SetIsUseNationalExpedition(0, true, DataType::OWN, true);
    SignUp(noBattle);
  }
  // Enters the lobby straight from the screen's routing and waits for its login.
  void EnterLobby() {
    Enter();
    Settle();
    ASSERT_TRUE(Lobby().IsActive());
  }
  // Another school's live record of this week; its team is own team 1's.
  void SeedRival(const std::string& id, const std::function<void(engine::DataObject&)>& change = {}) {
    auto* local = dynamic_cast<engine::LocalDataStore*>(&program->dataStore());
    ASSERT_NE(local, nullptr);
    engine::DataObject record("WeeklyData");
    record.Set("schoolId", id);
    record.Set("schoolName", "ライバル高校");
    record.Set("address", 26);
    record.Set("foundationDay", 1975);
    record.Set("teamData", SchoolData::ConvertServerHumanDatas(1));
    record.Set("tactics", 2);
    record.Set("achieve1", 3);
    record.Set("achieve2", 5);
    record.Set("achieveLink", 1);
    record.Set("genderNo", 0);
    record.Set("uniformNo", 4);
    record.Set("formationNo", 0);
    record.Set("totalWin", 6);
    record.Set("totalLose", 2);
    record.Set("totalDraw", 0);
    record.Set("battleChallenged", 0);
    record.Set("oldData", 0);
    record.Set("noBattle", 0);
    record.Set("ban", 0);
    record.Set("weeklyNum", Client().CheckWeeklyNum());
    record.Set("loginTime", local->Now());
    if (change) change(record);
    ASSERT_FALSE(local->backend().Save(record, local->Now()));
  }
  // Takes a seeded school out of the searches, as a ban does.
  void BanRival(const std::string& id) {
    auto* local = dynamic_cast<engine::LocalDataStore*>(&program->dataStore());
    ASSERT_NE(local, nullptr);
    for (engine::DataObject& record : local->backend().Find(engine::DataQuery("WeeklyData").EqualTo("schoolId", id))) {
      record.Set("ban", 1);
      ASSERT_FALSE(local->backend().Save(record, local->Now()));
    }
  }
};

}  // namespace online_testing
