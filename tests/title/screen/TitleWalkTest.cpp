/*
 * Drives the running program with keys, taps and waiting time, and checks where the title screen
 * ends up. The first test walks through two starts and saves a picture at each stop, so its waits
 * and taps depend on one another and must stay in order. The second checks that the drawn title is
 * not a blank frame, then taps one menu button after another. Taps are aimed at the objects' own
 * positions, so a test fails if a button is drawn but does not answer there.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "data/save/GameSaveData.h"
#include "engine/render/Image.h"
#include "framework/dialogs/DM.h"
#include "framework/dialogs/Scene_Help.h"
#include "tests/title/TitleFixture.h"
#include "title/options/OptionButton.h"
#include "title/options/SoundManager.h"
#include "title/screen/TutorialStartManager.h"

namespace {

using title_testing::TitleFixture;
using Scene = SceneManager::SceneType;

class TitleWalkTest : public TitleFixture {
 protected:
  void BackKey() {
    // The key is held for one whole frame and released for another, so that the next call counts
    // as a new press.
    program->input().PressKey(engine::KeyCode::Escape);
    Step();
    program->input().ReleaseKey(engine::KeyCode::Escape);
    Step();
  }
  engine::Vector2 ScreenOf(const std::string& path) {
    // The position is read at the moment of the call, so a widget that has moved is tapped where
    // it stands now. The path must name an existing object.
    engine::Vector3 at = Find(path)->transform().position();
    return program_testing::ScreenPoint(at.x, at.y);
  }
};

// From the splash through a first start and a later one, with a picture of every step.
TEST_F(TitleWalkTest, FirstStartThenALaterStartWithAnnouncementsOptionsSoundAndQuit) {
  Start();
  Seconds(1.0f);
  SaveShot("title-01-calendar.png");
  Seconds(1.5f);
  SaveShot("title-02-stamp.png");
  Seconds(2.0f);
  SaveShot("title-03-reward.png");
  Tap(ScreenOf("LoginBonusDialog/GetPointDialog/CloseButton"));
  Seconds(0.5f);
  Tap(ScreenOf("LoginBonusDialog/ListDialog/CloseButton"));
  Seconds(1.0f);
  SaveShot("title-04-title-call.png");
  Seconds(2.5f);
  ASSERT_TRUE(Title().tutorialStartManager->gameObject().activeSelf());
  SaveShot("title-05-tutorial-prompt.png");

  // The flags are set before the second start. There are four of them, and the loop below sends
  // four back presses before the menu buttons must be active.
  server.flags = {9, 10, 11, 12};
  Start();
  Seconds(1.0f);
  SaveShot("title-06-announcements.png");
  for (int i = 0; i < 4; ++i) {
    BackKey();
    Seconds(0.6f);
  }
  ASSERT_TRUE(Title().IsButtonActive());
  Seconds(14.0f);
  Tap(ScreenOf("OptionBtn"));
  Seconds(0.6f);
  SaveShot("title-07-options.png");
  Title().option->Dialog()->ClickCloseBtn();
  Seconds(0.6f);
  Tap(ScreenOf("SoundManager/SoundBtn"));
  Seconds(0.8f);
  SaveShot("title-08-sound-panel.png");
  Tap(program_testing::ScreenPoint(0, -600));
  Seconds(0.8f);
  BackKey();
  Seconds(0.6f);
  ASSERT_TRUE(DM::Instance()->IsOpen());
  SaveShot("title-09-quit.png");
}

// What a new player sees: past the splash and, on a second start, past the login bonus, the
// title with its menu; each menu button answers a click where it is drawn.
TEST_F(TitleWalkTest, TheTitleFrameShowsTheMenuAndEachButtonLeadsToItsScreen) {
  Start();
  FinishCalendar();
  Start();
  Seconds(2.0f);
  SaveShot("title-10-second-start.png");
  engine::Image frame = program->engine().GetSystem<engine::RenderSystem>()->CaptureFrame();
  std::set<uint32_t> colours;
  // Samples every 16th pixel both ways and packs red, green and blue into one number, so 255, 128,
  // 0 becomes 0xFF8000. The set then counts the different colours.
  for (int y = 0; y < frame.height; y += 16) {
    for (int x = 0; x < frame.width; x += 16) {
      const uint8_t* p = frame.Pixel(x, y);
      colours.insert((uint32_t{p[0]} << 16) | (uint32_t{p[1]} << 8) | p[2]);
    }
  }
  EXPECT_GT(colours.size(), 20u) << "the title frame is (nearly) one colour";
  engine::PreferenceStore::Current().SetInt(Scene_Help::FirstHelpKey(Scene_Help::HelpType::PLAY_DESC), 1);
  struct Case {
    const char* button;
    Scene scene;
  };
  for (Case c : {Case{"SingleBtn", Scene::GAME_SETTING}, Case{"MultiBtn", Scene::GAME_SETTING},
                 Case{"EventBtn", Scene::EVENT_SELECT}, Case{"SchoolEditBtn", Scene::SCHOOL_EDIT_SELECT},
                 Case{"RankingBtn", Scene::ONLINE_BATTLE}, Case{"GachaBtn", Scene::GACHA},
                 Case{"PleasureBtn", Scene::MINI_GAME}, Case{"TutorialBtn", Scene::TUTORIAL}}) {
    engine::GameObject* button = Find(c.button);
    ASSERT_NE(button, nullptr) << c.button;
    EXPECT_TRUE(button->activeInHierarchy()) << c.button;
    EXPECT_FLOAT_EQ(button->transform().localScale().x, 1.0f) << c.button;
    Tap(ScreenOf(c.button));
    // Waits for the fade to end as well as for the scene to change, so that the return to the
    // title does not begin in the middle of a transition.
    EXPECT_TRUE(StepUntil([&] { return Manager().GetNowScene() == c.scene && !Manager().GetFadeFlg(); })) << c.button;
    ChangeTo(Scene::TITLE);
    Seconds(1.5f);
  }
}

}  // namespace
