#pragma once
#include <gtest/gtest.h>
#include "engine/core/BuildPaths.h"

#include <filesystem>
#include <string>

#include "backend/CloudNetwork.h"
#include "backend/RivalPopulation.h"
#include "data/school/SchoolData.h"
#include "engine/device/DeviceServices.h"
#include "engine/datastore/DataQuery.h"
#include "engine/datastore/LocalBackend.h"
#include "engine/datastore/LocalDataStore.h"
#include "engine/device/RecordingUrlOpener.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/RenderSystem.h"
#include "online/OnlineHelpDialog.h"
#include "online/OnlineServerDialog.h"
#include "online/Scene_Online.h"
#include "online/lobby/OnlineBattleDialog.h"
#include "online/lobby/OnlineMain.h"
#include "online/profile/OnlineProfile.h"
#include "online/profile/OnlineSelect.h"
#include "online/profile/OnlineUserData.h"
#include "online/ranking/OnlineRanking.h"
#include "support/ButtonPress.h"
#include "tests/app/ProgramFixture.h"

namespace online_testing {

using program_testing::Scene;
using STATE = Scene_Online::STATE_TYPE;

// The program as main() builds it, on its embedded store, entering the online screen through
// the screen manager as the title's buttons do.
class OnlineFixture : public program_testing::ProgramFixture {
 protected:
  void SetUp() override {
    ProgramFixture::SetUp();
    OnlineUserData::ResetStatics();
    Launch();
    // The registration help opens by itself on the first visit; the walk shows it.
    SetPref(Scene_Online::DEFINE_FIRST_HELP_PROFILE, 1);
    urls = engine::DeviceServices::Current().Install(std::make_unique<engine::RecordingUrlOpener>());
  }
  void TearDown() override {
    ProgramFixture::TearDown();
    OnlineUserData::ResetStatics();
  }

  void Seconds(float seconds) { Step(static_cast<int>(seconds * 60.0f + 0.5f)); }
  void SetPref(const char* key, int value) { engine::PreferenceStore::Current().SetInt(key, value); }
  int Pref(const char* key, int absent = 0) { return engine::PreferenceStore::Current().GetInt(key, absent); }
  CloudNetwork& Client() { return *CloudNetwork::Instance(); }
  bool Accessing() { return Scene_Online::IsAccessing(); }

  // Changes to the online screen and waits until it is in place.
  void Enter() { ChangeTo(Scene::ONLINE_BATTLE); }
  // Waits until no request runs and the layer switch or dialog opening has settled.
  void Settle() {
    ASSERT_TRUE(StepUntil([this] { return !Accessing(); }, 1800));
    Seconds(0.8f);
  }
  Scene_Online& Online() { return *Manager().GetSceneObject(Scene::ONLINE_BATTLE)->GetComponent<Scene_Online>(); }
  // The layers shown, in the order profile, lobby, racket browse, ranking.
  std::string ActiveLayers() {
    Scene_Online& online = Online();
    std::string shown;
    if (online.onlineProfile->IsActive()) shown += "P";
    if (online.onlineMain->IsActive()) shown += "M";
    if (online.onlineSelect->IsActive()) shown += "S";
    if (online.onlineRanking->IsActive()) shown += "R";
    return shown;
  }
  void BackKey() {
    program->input().PressKey(engine::KeyCode::Escape);
    Step();
    program->input().ReleaseKey(engine::KeyCode::Escape);
    Step();
  }
  void Press(const std::string& path) {
    engine::GameObject* object = Online().gameObject().FindChild(path);
    ASSERT_NE(object, nullptr) << path;
    ASSERT_TRUE(testing_support::ClickButton(object)) << path << " has no button";
    Step();
  }
  bool LeftForTitle() {
    return StepUntil([this] { return Manager().GetNowScene() == Scene::TITLE && !Manager().GetFadeFlg(); });
  }
  // What the operator sets in the server record: the required version, the status (0 normal,
  // 1 notice, 2 stopped) and the message, for both platforms.
  void SeedServer(int version, int status, const std::string& message) {
    auto* local = dynamic_cast<engine::LocalDataStore*>(&program->dataStore());
    ASSERT_NE(local, nullptr);
    auto found = local->backend().Find(engine::DataQuery("ServerData"));
    ASSERT_FALSE(found.empty());
    engine::DataObject& server = found.front();
    for (std::string prefix : {"android_", "iOS_"}) {
      server.Set(prefix + "version", version);
      server.Set(prefix + "status", status);
      server.Set(prefix + "message", message);
    }
    ASSERT_FALSE(local->backend().Save(server, local->Now()));
  }
  // Signs own team 0 up through the client, as the registration layer's entry does, so the
  // store holds the record the lobby's login reads; no team is flagged for the expedition here.
  void SignUp(int noBattle = 1) {
    bool done = false;
    Client().CallSignUp(SchoolData::GetSchoolName(0), 12, 1990, SchoolData::ConvertServerHumanDatas(0), 1,
                        SchoolData::GetUniformNo(0), SchoolData::GetFormationNo(0), SchoolData::GetGenderNo(0), 1, 0,
                        0, noBattle, [&](ReturnData data) { done = data.result == RESULT::SUCCESS; });
    ASSERT_TRUE(StepUntil([&] { return done; }, 1800));
    ASSERT_EQ(Pref(Scene_Online::DEFINE_SIGN_UP), 1);
  }
  // Takes the generated rival schools a new embedded store holds out of it, for tests that
  // put every other school in themselves, as on a shared server with no other player.
  void RemoveGeneratedRivals() {
    auto* local = dynamic_cast<engine::LocalDataStore*>(&program->dataStore());
    ASSERT_NE(local, nullptr);
    // Made now, or the first request would bring them back.
    local->DoDeferredWork();
    for (const char* className : {"WeeklyData", "UserData"}) {
      for (int no = 0; no < RivalPopulation::kCount; ++no) {
        for (const engine::DataObject& record :
             local->backend().Find(engine::DataQuery(className).EqualTo("schoolId", RivalPopulation::SchoolId(no)))) {
          local->backend().Delete(className, record.objectId());
        }
      }
    }
  }
  void SaveShot(const std::string& name) {
    std::filesystem::path shots = std::filesystem::path(engine::BuildPaths::BinaryDir()) / "test-artifacts";
    std::filesystem::create_directories(shots);
    program->engine().GetSystem<engine::RenderSystem>()->SaveScreenshot((shots / name).string());
  }

  engine::RecordingUrlOpener* urls = nullptr;
};

}  // namespace online_testing
