#pragma once
#include <gtest/gtest.h>
#include "engine/core/BuildPaths.h"

#include <cmath>
#include <filesystem>
#include <string>

#include "engine/device/AdvertPlaceholderView.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "engine/sprite/ArtLibrary.h"
#include "match/context/MatchChara.h"
#include "match/referee/MainGameManager.h"
#include "match_screen/Scene_MainGame.h"
#include "match/team/MainCharacterManager.h"
#include "match_presentation/result/ResultManager.h"
#include "setup/area/TurnOrderRouletteManager.h"
#include "tests/setup/SchoolEditFixture.h"
#include "services/ads/AdManager.h"
#include "services/ads/NativeAdManager.h"
#include "title/screen/Scene_Title.h"
#include "title/screen/TutorialStartManager.h"

namespace setup_testing {

// Whole walks from the title's menu through the setup screens into a match and out of its
// result, by taps where the buttons are drawn.
class MatchWalkFixture : public SchoolEditFixture {
 protected:
  using GameState = MainGameManager::GameState;

  Scene_Title& Title() { return *Manager().GetSceneObject(Scene::TITLE)->GetComponent<Scene_Title>(); }
  engine::GameObject* TitleChild(const std::string& path) {
    if (engine::GameObject* found = Title().gameObject().FindChild(path)) return found;
    std::size_t slash = path.find('/');
    return Title().gameObject().FindChild(path.substr(0, slash) + "(Clone)" + path.substr(slash));
  }
  // Drawn at full size: a closed dialog keeps its objects, shrunk to nothing.
  static bool Shown(engine::GameObject* object) {
    return object && object->activeInHierarchy() && object->transform().lossyScale().x > 0.5f;
  }

  // Plays the title's openings out as a player does (the login calendar's two close buttons,
  // the back key on the tutorial prompt and on each announcement, the close button of a start
  // advert) until its menu has answered for two seconds on end.
  void ToTheTitleMenu() {
    ASSERT_TRUE(WaitFor(Scene::TITLE));
    int answered = 0;
    for (int i = 0; i < 80 && answered < 4; ++i) {
      Step(30);
      auto* advert = program->engine().FindObjectOfType<engine::AdvertPlaceholderView>();
      if (advert && advert->IsBlocking()) {
        // A start advert over the menu: its close button, as a player would.
        engine::Rect close = advert->closeArea();
        Tap({close.x + close.width / 2, close.y + close.height / 2});
        answered = 0;
        continue;
      }
      if (Title().IsButtonActive()) {
        ++answered;
        continue;
      }
      answered = 0;
      bool prompt = Title().tutorialStartManager && Title().tutorialStartManager->gameObject().activeSelf();
      if (Title().IsFinishLoginBonusDialog()) {
        // Only over another layer: on the title itself the back key asks to quit.
        if (prompt || !Title().IsActive()) BackKey();
      } else if (engine::GameObject* close = TitleChild("LoginBonusDialog/GetPointDialog/CloseButton"); Shown(close)) {
        TapObject(*close);
      } else if (engine::GameObject* list = TitleChild("LoginBonusDialog/ListDialog/CloseButton"); Shown(list)) {
        TapObject(*list);
      }
    }
    ASSERT_GE(answered, 4) << "the title's menu never answered";
  }
  // A menu button of the title, then its first-time help read to its end by taps.
  void TapTitleMenu(const std::string& button) {
    engine::GameObject* found = Title().gameObject().FindChild(button);
    ASSERT_NE(found, nullptr) << button;
    TapObject(*found);
    for (int i = 0; i < 12 && Scene_Help::Instance() && Scene_Help::Instance()->IsOpen(); ++i) {
      Step(40);
      Tap(program_testing::ScreenPoint(0, 0));
    }
  }

  // The advert manager's slot 0: the pre-match loading panel, and the roulette it carries.
  static NativeAdManager& Panel() { return *AdManager::instance->imNativeAdParam[0].adObj; }
  static TurnOrderRouletteManager& Roulette() {
    return *Panel().rouletteManager->GetComponent<TurnOrderRouletteManager>();
  }
  static float BottomItemY() {
    const auto& items = Roulette().RouletteObj();
    return items[static_cast<std::size_t>(Roulette().BottomRouletteNo())]->transform().localPosition().y;
  }

  // Decides the court and plays the loading panel out: its roulette, its start button, the
  // match. The start button does nothing until the load has ended. `shot` names the pictures
  // of the spinning roulette and of the ready panel (none when empty).
  void StartMatchFromCourt(const std::string& shot = "") {
    TapPath("Content/DecisionBtn");
    ASSERT_TRUE(Panel().IsShow());
    ASSERT_TRUE(Panel().rouletteManager);
    EXPECT_TRUE(Roulette().IsRoulette());
    Step(150);
    // Pictured while one item passes through the window, not between two.
    ASSERT_TRUE(StepUntil([&] { return std::fabs(BottomItemY()) < 8.0f; }, 60));
    if (!shot.empty()) WalkShot(shot);
    TapObject(Panel().startButton->gameObject());
    Step(30);
    EXPECT_EQ(Manager().GetNowScene(), Scene::AREA_SELECT);
    ASSERT_TRUE(StepUntil([&] { return Panel().IsLoadEnd() && !Roulette().IsRoulette(); }, 600));
    if (!shot.empty()) WalkShot(shot + "_ready");
    TapObject(Panel().startButton->gameObject());
    ASSERT_TRUE(WaitFor(Scene::MAIN_GAME));
    EXPECT_FALSE(Panel().IsShow());
    picturesBeforeTheMatch = engine::ArtLibrary::Default().pictureCount();
  }
  // Pictures made (painted or read from the cache) since the last match's screen was in.
  std::size_t PicturesMadeInTheMatch() const { return engine::ArtLibrary::Default().pictureCount() - picturesBeforeTheMatch; }

  Scene_MainGame& Match() { return *Manager().GetSceneObject(Scene::MAIN_GAME)->GetComponent<Scene_MainGame>(); }
  static MainGameManager& Referee() { return *MainGameManager::Instance(); }
  bool AtServe() { return StepUntil([&] { return Referee().CheckGameState(GameState::SERVE); }, 900); }

  // Steps the match to its result screen; a human side's server taps its own right half once
  // it has waited a second (the second player's half is the upper one, its sides mirrored).
  bool PlayToResult(int limitSeconds = 900) {
    float waited = 0.0f;
    for (int frame = 0; frame < limitSeconds * 60; ++frame) {
      if (Match().GetResultManager()) return true;
      const MatchChara* server = Referee().GetServer();
      bool waiting = Referee().CheckGameState(GameState::SERVE) && server && server->IsServeWait() &&
                     MainCharacterManager::Instance()->IsPlayer(server->GetTeamNo());
      waited = waiting ? waited + 1.0f / 60.0f : 0.0f;
      if (waited >= 1.0f) {
        engine::Vector2 right = server->GetTeamNo() == 0 ? engine::Vector2{600, 300} : engine::Vector2{150, 1000};
        program->input().FingerDown(0, right);
        Step();
        program->input().FingerUp(0, right);
        waited = 0.0f;
      }
      Step();
    }
    return false;
  }
  // The result's retry button, tapped again while its production still holds taps back; the
  // match screen is entered anew.
  void Retry() {
    ResultManager& result = *Match().GetResultManager();
    for (int i = 0; i < 30 && !Manager().GetFadeFlg(); ++i) {
      Step(30);
      TapObject(*result.retryButton);
    }
    ASSERT_TRUE(Manager().GetFadeFlg()) << "the retry button never answered";
    ASSERT_TRUE(WaitFor(Scene::MAIN_GAME));
  }

  // A picture of the walk, under the test artifacts as setup_walk_<name>.png.
  void WalkShot(const std::string& name) {
    std::filesystem::path out(engine::BuildPaths::TestOutputDir());
    std::filesystem::create_directories(out);
    ASSERT_TRUE(program->SaveScreenshot((out / ("setup_walk_" + name + ".png")).string()));
  }
  // Reads the store file the program saved at quit, as the next run would.
  engine::SqlitePreferenceStore Reopen() { return engine::SqlitePreferenceStore(program->PrefsFile()); }

  std::size_t picturesBeforeTheMatch = 0;
};

}  // namespace setup_testing
