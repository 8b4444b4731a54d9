#pragma once
#include <gtest/gtest.h>
#include "engine/core/BuildPaths.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/datetime/DeviceClock.h"
#include "engine/datetime/ManualClock.h"
#include "engine/device/DeviceServices.h"
#include "engine/device/FilePicturesFolder.h"
#include "engine/device/RecordingShareSheet.h"
#include "engine/device/RecordingUrlOpener.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/RenderSystem.h"
#include "support/ButtonPress.h"
#include "tests/app/ProgramFixture.h"
#include "title/bonus/LoginBonus.h"
#include "title/screen/Scene_Title.h"
#include "title/screen/TitleHooks.h"
#include "title/screen/TitleServer.h"

namespace title_testing {

namespace fs = std::filesystem;

// The in-memory stand-in of the backend client's clock request: it answers with the result,
// clock and release switches a test sets, at once or when told.
class ScriptedTitleServer : public TitleServer {
 public:
  void CallTime(CallBackData callBack) override {
    ++calls;
    if (hold) {
      pending = std::move(callBack);
      return;
    }
    callBack(Reply());
  }
  engine::DateTime GetClock() override { return clock; }
  bool isShowReleaseDialog(int index) override { return flags.contains(index); }
  ReturnData Reply() const {
    ReturnData data;
    data.result = result;
    data.serverData.message = message;
    data.serverData.appNum = 7;
    return data;
  }
  void Answer() {
    if (auto callBack = std::move(pending)) callBack(Reply());
  }

  RESULT result = RESULT::SUCCESS;
  engine::DateTime clock{2024, 5, 10, 12, 0, 0};
  std::set<int> flags;
  std::string message;
  bool hold = false;
  int calls = 0;
  CallBackData pending;
};

// The program as main() builds it, on the scripted server and a device clock that moves only
// when told, with the pictures folder and the share sheet kept inside the test's folder.
class TitleFixture : public program_testing::ProgramFixture {
 protected:
  void SetUp() override {
    ProgramFixture::SetUp();
    TitleServer::Install(&server);
    deviceClock = std::make_unique<engine::ManualClock>(engine::DateTime(2024, 5, 10, 12, 0, 0));
    clockScope = std::make_unique<engine::DeviceClock::Scoped>(*deviceClock);
  }
  void TearDown() override {
    ProgramFixture::TearDown();
    TitleServer::Install(nullptr);
    TitleHooks::Reset();
    clockScope.reset();
  }

  // One start of the game, up to the title shown after the splash.
  void Start() {
    program.reset();
    Launch();
    auto& devices = engine::DeviceServices::Current();
    shares = devices.Install(std::make_unique<engine::RecordingShareSheet>());
    pictures = devices.Install(std::make_unique<engine::FilePicturesFolder>((dir / "pictures").string()));
  }
  void Seconds(float seconds) { Step(static_cast<int>(seconds * 60.0f + 0.5f)); }

  Scene_Title& Title() { return *Manager().GetSceneObject(program_testing::Scene::TITLE)->GetComponent<Scene_Title>(); }
  LoginBonus* Bonus() {
    auto all = Title().gameObject().GetComponentsInChildren<LoginBonus>(true);
    return all.empty() ? nullptr : all.front();
  }
  // A path under the title; a built template's object carries the "(Clone)" suffix.
  engine::GameObject* Find(const std::string& path) {
    if (engine::GameObject* found = Title().gameObject().FindChild(path)) return found;
    std::size_t slash = path.find('/');
    std::string head = path.substr(0, slash);
    std::string rest = slash == std::string::npos ? "" : path.substr(slash);
    return Title().gameObject().FindChild(head + "(Clone)" + rest);
  }
  void Press(engine::GameObject* object) {
    ASSERT_NE(object, nullptr);
    ASSERT_TRUE(testing_support::ClickButton(object)) << object->name() << " has no button";
    Step();
  }
  void Press(const std::string& path) { Press(Find(path)); }
  int Int(const char* key) { return engine::PreferenceStore::Current().GetInt(key, 0); }
  // Waits for the stamp, the reward pop-up and its close delay, then closes both.
  void FinishCalendar() {
    Seconds(4.5f);
    LoginBonus* bonus = Bonus();
    ASSERT_NE(bonus, nullptr);
    bonus->ClickCloseGetPointDialog();
    Seconds(0.5f);
    bonus->CloseListDialog();
    Seconds(0.5f);
  }
  bool TopIsTitle() { return Title().IsActive(); }
  void SaveShot(const std::string& name) {
    fs::path shots = fs::path(engine::BuildPaths::BinaryDir()) / "test-artifacts";
    fs::create_directories(shots);
    program->engine().GetSystem<engine::RenderSystem>()->SaveScreenshot((shots / name).string());
  }

  ScriptedTitleServer server;
  std::unique_ptr<engine::ManualClock> deviceClock;
  std::unique_ptr<engine::DeviceClock::Scoped> clockScope;
  engine::RecordingShareSheet* shares = nullptr;
  engine::FilePicturesFolder* pictures = nullptr;
};

}  // namespace title_testing
