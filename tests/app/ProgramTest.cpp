#include "app/Program.h"

#include <gtest/gtest.h>

#include "tests/app/ProgramFixture.h"

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "backend/CloudNetwork.h"
#include "data/catalogue/UniformListManager.h"
#include "data/save/GameSaveData.h"
#include "data/school/SchoolData.h"
#include "data/tables/GameDataParams.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/device/AdvertPlaceholderView.h"
#include "engine/device/DeviceServices.h"
#include "engine/device/PlaceholderAdvertSdk.h"
#include "engine/input/Input.h"
#include "engine/input/TouchScreenKeyboard.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Image.h"
#include "engine/render/RenderSystem.h"
#include "engine/sprite/TextMesh.h"
#include "framework/audio/AudioManager.h"
#include "framework/core/CAC.h"
#include "framework/core/FrameworkHooks.h"
#include "framework/core/StateBaseClass.h"
#include "framework/debug/DebugManager.h"
#include "framework/dialogs/DM.h"
#include "framework/input/CutomCharacterList.h"
#include "framework/input/InputFieldCustom.h"
#include "framework/input/TouchManager.h"
#include "framework/screens/SceneManager.h"
#include "services/ads/AdManager.h"

namespace {

namespace fs = std::filesystem;

using program_testing::ProgramFixture;
using program_testing::ScreenPoint;
using Scene = SceneManager::SceneType;
using ProgramTest = ProgramFixture;
using quorvel::CommandLine;

TEST_F(ProgramTest, EveryResidentIsPresentOnceAndTheAllowedSetIsLoaded) {
  Launch();
  engine::Engine& engine = program->engine();
  EXPECT_EQ(engine.FindObjectsOfType<AudioManager>().size(), 1u);
  EXPECT_EQ(engine.FindObjectsOfType<AdManager>().size(), 1u);
  EXPECT_EQ(engine.FindObjectsOfType<CloudNetwork>().size(), 1u);
  EXPECT_EQ(engine.FindObjectsOfType<DebugManager>().size(), 1u);
  EXPECT_EQ(engine.FindObjectsOfType<TouchManager>().size(), 1u);
  EXPECT_EQ(engine.FindObjectsOfType<CutomCharacterList>().size(), 1u);
  EXPECT_EQ(engine.FindObjectsOfType<UniformListManager>().size(), 1u);
  EXPECT_EQ(engine.FindObjectsOfType<engine::AdvertPlaceholderView>().size(), 1u);
  EXPECT_NE(engine.GetSystem<engine::PhysicsWorld>(), nullptr);
  EXPECT_EQ(CutomCharacterList::Instance()->GetCustomFont(), CutomCharacterList::DefaultCustomFont());
  EXPECT_TRUE(CAC::ULM());
  // The splash's residents survived its scene; nothing of the splash itself did.
  EXPECT_EQ(engine::GameObject::Find("Scene_Blank"), nullptr);
  EXPECT_FALSE(DebugManager::IsDebugOn());
}

TEST_F(ProgramTest, TheDebugSwitchTurnsOnOnlyInTheToolsBuild) {
  CommandLine options = CommandLine::Parse({"--debug"});
  if (!DebugManager::kToolsBuilt) {
    EXPECT_NE(options.error.find("developer tools"), std::string::npos);
    return;
  }
  Launch({"--debug"});
  EXPECT_TRUE(DebugManager::IsDebugOn());
  DebugManager::Instance()->ReverseDebugFlg();
  EXPECT_FALSE(DebugManager::IsDebugOn());
}

TEST_F(ProgramTest, ATapsRayHitsTheOpenDialogsCollider) {
  Launch();
  TouchManager& touch = *TouchManager::Instance();
  DM::Instance()->OpenDialog({DM::PARAM_LIST::DIALOG_TEXT, "確認", DM::PARAM_LIST::CALL_BACK, DMValue([] {})});
  Step(40);
  engine::GameObject& collider = DM::Instance()->GetDialogCollider()->gameObject();
  program->input().FingerDown(0, ScreenPoint(100, -200));
  Step();
  EXPECT_TRUE(touch.CheckHitObject(&collider));
  program->input().FingerUp(0, ScreenPoint(100, -200));
  Step(40);
  EXPECT_EQ(DM::Instance()->GetDialogState(), DM::DIALOG_STATE::CLOSE);
}

TEST_F(ProgramTest, ANameFieldOpensItsKeyboardOnATapAndKeepsAllowedCharacters) {
  Launch();
  engine::GameObject* o = engine::GameObject::Create("NameField", &CurrentScreen());
  o->SetActive(false);
  o->transform().SetLocalPosition({0, 200, 0});
  auto* field = o->AddComponent<InputFieldCustom>();
  field->touchArea = {300, 80, 10};
  field->inputText.Reset(engine::GameObject::Create("Label", o)->AddComponent<engine::TextMesh>());
  std::string done;
  field->OnInputDone = [&done](const std::string& text) { done = text; };
  o->SetActive(true);
  Step();

  Tap(ScreenPoint(300, 200));  // beside the field
  EXPECT_FALSE(engine::TouchScreenKeyboard::Visible());
  Tap(ScreenPoint(0, 200));
  auto keyboard = engine::TouchScreenKeyboard::Visible();
  ASSERT_TRUE(keyboard);
  keyboard->Type("はなこ😀");
  keyboard->Confirm();
  Step(2);
  EXPECT_EQ(done, "はなこ");
}

TEST_F(ProgramTest, ATournamentWithBothSidesInOneUniformChangesTheOpponents) {
  Launch();
  using Type = SchoolTeamStore::DataType;
  GameSaveData::selectMainGameMode = GameSaveData::MainGameMode::TOURNAMENT;
  SchoolData::SetGenderNo(0, 0, Type::TOURNAMENT_OWN);
  SchoolData::SetGenderNo(0, 0, Type::BATTLE_OPPONENT);
  SchoolData::SetUniformNo(0, 12, Type::TOURNAMENT_OWN);
  SchoolData::SetUniformNo(0, 22, Type::BATTLE_OPPONENT);  // both red for boys
  UniformListManager& uniforms = *CAC::ULM();
  ASSERT_EQ(uniforms.GetColorTypeNo(12, 0), uniforms.GetColorTypeNo(22, 0));

  uniforms.ChangeEnemyUniformTournament();
  int changed = SchoolData::GetCommonUniformNo(1);
  EXPECT_NE(changed, 22);
  EXPECT_NE(changed, 12);
  EXPECT_NE(uniforms.GetColorTypeNo(changed, 0), uniforms.GetColorTypeNo(12, 0));
  EXPECT_FALSE(UniformListManager::IsRewardOnlyUniform(changed));
}

TEST_F(ProgramTest, EveryScreenBuildRestoresGravityAndScreenSleepWithVsyncOff) {
  Launch();
  auto* physics = program->engine().GetSystem<engine::PhysicsWorld>();
  auto& sleep = program->devices().screenSleep();
  EXPECT_FALSE(program->engine().GetSystem<engine::RenderSystem>()->backend().vsync());
  physics->SetGravity({0, 0, 0});
  sleep.Set(engine::ScreenSleepSetting::NeverSleep);
  ChangeTo(Scene::GAME_SETTING);
  EXPECT_EQ(physics->gravity(), GameDataParams::DEF_GRAVITY);
  EXPECT_EQ(sleep.current(), engine::ScreenSleepSetting::SystemSetting);
}

TEST_F(ProgramTest, AnAdvertIsClosedByATapOnItsCloseButtonAndTheGameDoesNotSeeTheTap) {
  Launch();
  AdManager& ads = *AdManager::instance;
  ASSERT_TRUE(StepUntil([&ads] { return ads.IsCanPlayVideoAds(true); }));
  bool closed = false;
  ads.PlayVideoAds([&closed](bool) { closed = true; }, true);
  auto* view = program->engine().FindObjectOfType<engine::AdvertPlaceholderView>();
  ASSERT_TRUE(StepUntil([view] { return view->IsBlocking(); }));
  Step(30);
  ASSERT_TRUE(program->SaveScreenshot((dir / "advert-open.png").string()));

  engine::Rect close = view->closeArea();
  engine::Vector2 tap{close.x + close.width * 0.5f, close.y + close.height * 0.5f};
  program->input().FingerDown(0, tap);
  Step();
  EXPECT_FALSE(TouchManager::Instance()->TouchFlg());  // the advert took the finger
  program->input().FingerUp(0, tap);
  Step();
  EXPECT_FALSE(TouchManager::Instance()->TouchFlg());
  ASSERT_TRUE(StepUntil([view] { return !view->IsBlocking(); }));
  EXPECT_FALSE(closed) << "a video closed before its reward completes nothing";
  Step();
  ASSERT_TRUE(program->SaveScreenshot((dir / "advert-closed.png").string()));

  auto open = engine::Image::LoadPng((dir / "advert-open.png").string());
  auto after = engine::Image::LoadPng((dir / "advert-closed.png").string());
  ASSERT_TRUE(open && after);
  // The light panel filled the middle of the screen; after the close the title shows there
  // again, so the middle changes.
  EXPECT_GT(open->At(375, 700).r, 0.9f);
  int changed = 0;
  int samples = 0;
  for (int y = 300; y < 1100; y += 20) {
    for (int x = 100; x < 650; x += 20) {
      engine::Color a = open->At(x, y);
      engine::Color b = after->At(x, y);
      changed += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 0.3f;
      ++samples;
    }
  }
  EXPECT_GT(changed, samples / 10);
}

}  // namespace
