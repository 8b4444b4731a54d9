/*
 * Plays the title from the start of the program through login bonus, announcements, tutorial
 * prompt and menu, with a scripted server and device clock. A first start ends on the tutorial
 * prompt, while later starts go on to the announcements, so several tests first run
 * FirstStartToTutorialAndBack. Preferences survive a new Start, which is how grants and prompts
 * are shown to happen once. The menu stays inert during the login bonus and under the prompt, but
 * the back key works in both.
 */
#include "title/screen/Scene_Title.h"

#include <gtest/gtest.h>

#include "data/save/GameSaveData.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "framework/character/CharacterManager.h"
#include "framework/dialogs/DM.h"
#include "framework/dialogs/Scene_Help.h"
#include "tests/title/TitleFixture.h"
#include "services/ads/HouseAdManager.h"
#include "title/options/OptionButton.h"
#include "title/screen/TutorialStartManager.h"

namespace {

using title_testing::TitleFixture;
using Scene = SceneManager::SceneType;
using RESULT = TitleServer::RESULT;

class Scene_TitleTest : public TitleFixture {
 protected:
  // A first start played through its calendar and the prompt's two taps, back to the title.
  void FirstStartToTutorialAndBack() {
    Start();
    FinishCalendar();
    Seconds(3.0f);
    Press("TutorialStartManager/TouchArea");
    // The first tap only turns the prompt to its next text; the second one leaves for the
    // tutorial.
    Press("TutorialStartManager/TouchArea");
    // The scene changes before the fade is over, so both are awaited; otherwise the change back to
    // the title would be asked for in the middle of a fade.
    ASSERT_TRUE(StepUntil([this] { return Manager().GetNowScene() == Scene::TUTORIAL && !Manager().GetFadeFlg(); }));
    ChangeTo(Scene::TITLE);
  }
  int CountDialogs() {
    int built = 0;
    for (const char* name : {"2022SummerDialog", "FizzmotReleaseDialog", "OrbiskReleaseDialog", "TernavelReleaseDialog"}) {
      if (Find(name)) ++built;
    }
    return built;
  }
};

TEST_F(Scene_TitleTest, FirstStartGrantsOnceStampsDayOneAndEndsOnTheTutorialPrompt) {
  int interstitials = 0;
  int startAdverts = 0;
  // With these flags a later start builds four announcements, so finding none below shows that the
  // first start holds them back.
  server.flags = {9, 10, 11, 12};
  Start();
  // The counting hooks replace the program's own after Start, so they see only the calls made from
  // here on.
  TitleHooks::Get().showFullScreen = [&](int) { ++interstitials; };
  TitleHooks::Get().showTextPopUpAd = [&] { ++startAdverts; };
  TitleHooks::Get().showRecommendNative = [&](bool) { ++startAdverts; };
  EXPECT_TRUE(Title().IsFirstStartUp());
  EXPECT_FALSE(Title().option->gameObject().activeSelf());
  // 2000 points come with the first start and 500 from the first stamp. The total is still 2500
  // once the prompt is up, so nothing is granted twice.
  EXPECT_EQ(GameSaveData::GetHavePoint(), 2000 + 500);
  EXPECT_EQ(LoginBonus::GetRoginCount(), 1);
  EXPECT_EQ(LoginBonus::GetLastRoginDay(), 10);
  EXPECT_FALSE(Title().IsButtonActive());

  FinishCalendar();
  EXPECT_TRUE(Title().IsFinishLoginBonusDialog());
  EXPECT_EQ(Title().GuideCharacter(), 0);
  Seconds(3.0f);
  EXPECT_TRUE(Title().tutorialStartManager->gameObject().activeSelf());
  EXPECT_EQ(CountDialogs(), 0);
  EXPECT_EQ(interstitials, 0);
  EXPECT_EQ(startAdverts, 0);
  EXPECT_EQ(GameSaveData::GetHavePoint(), 2500);
  // The menu stays inert under the prompt.
  Press("SingleBtn");
  EXPECT_EQ(Manager().GetNowScene(), Scene::TITLE);

  Press("TutorialStartManager/TouchArea");
  EXPECT_EQ(Title().tutorialStartManager->WordNo(), 1);
  EXPECT_EQ(Manager().GetNextScene(), Scene::TITLE);
  Press("TutorialStartManager/TouchArea");
  EXPECT_TRUE(StepUntil([this] { return Manager().GetNowScene() == Scene::TUTORIAL; }));
}

TEST_F(Scene_TitleTest, AFirstRunEndedOnThePromptShowsNoPromptNextTime) {
  Start();
  FinishCalendar();
  Seconds(3.0f);
  ASSERT_TRUE(Title().tutorialStartManager->gameObject().activeSelf());
  // The program is started again without the tutorial having been played. The prompt still does
  // not return, and the points stay at 2500.
  Start();
  Seconds(4.0f);
  EXPECT_FALSE(Title().IsStartTutorial());
  EXPECT_FALSE(Title().tutorialStartManager->gameObject().activeSelf());
  EXPECT_EQ(GameSaveData::GetHavePoint(), 2500);
}

TEST_F(Scene_TitleTest, TheBackKeyOnThePromptClosesItAndReleasesTheMenu) {
  Start();
  FinishCalendar();
  Seconds(3.0f);
  program->input().PressKey(engine::KeyCode::Escape);
  Step();
  program->input().ReleaseKey(engine::KeyCode::Escape);
  Step();
  EXPECT_FALSE(Title().tutorialStartManager->gameObject().activeSelf());
  EXPECT_FALSE(Title().IsStartTutorial());
  // Closing the prompt must also release the menu; if only the object were hidden, the button
  // press below would do nothing.
  EXPECT_TRUE(Title().IsButtonActive());
  Press("SchoolEditBtn");
  EXPECT_EQ(Manager().GetNextScene(), Scene::SCHOOL_EDIT_SELECT);
}

TEST_F(Scene_TitleTest, ASecondStartOnAStampedDayBuildsTheFourLiveAnnouncementsInOneFrame) {
  FirstStartToTutorialAndBack();
  server.flags = {9, 10, 11, 12};
  // The held reply gives the test time to attach its callback and to read the points before
  // anything is granted.
  server.hold = true;
  int ended = 0;
  Start();
  ASSERT_TRUE(server.pending);
  Bonus()->AddCallBackEndProcess([&] { ++ended; });
  int before = GameSaveData::GetHavePoint();
  int uniform = GameSaveData::GetUniformHaveNum(55);
  server.Answer();
  Step(18);
  EXPECT_EQ(ended, 1);
  EXPECT_TRUE(Title().IsFinishLoginBonusDialog());
  // Today's stamp already exists, so the bonus ends with its list still at scale 0 and the count
  // stays at 1.
  EXPECT_FALSE(Bonus()->listDialog->transform().localScale().x > 0.0f);
  EXPECT_EQ(LoginBonus::GetRoginCount(), 1);
  EXPECT_EQ(CountDialogs(), 0);
  // 18 frames after the answer there is no dialog yet; by frame 26 all four have been built and
  // their gifts, 6000 points and one uniform, have been paid.
  Step(8);
  EXPECT_EQ(CountDialogs(), 4);
  EXPECT_EQ(GameSaveData::GetHavePoint(), before + 6000);
  EXPECT_EQ(GameSaveData::GetUniformHaveNum(55), uniform + 1);
  for (const char* key : {"PREF_2022_SUMMER", "PREF_FIZZMOT", "PREF_ORBISK", "PREF_TERNAVEL"}) EXPECT_EQ(Int(key), 1) << key;
  Start();
  Seconds(2.5f);
  // Each key is now 1, so the same flags build nothing on the next start.
  EXPECT_EQ(CountDialogs(), 0);
}

TEST_F(Scene_TitleTest, TheRecommendedAppShowsTheDrawnAppsIconOnceTheLoginBonusCloses) {
  FirstStartToTutorialAndBack();
  Start();
  Seconds(2.5f);
  ASSERT_TRUE(Title().IsFinishLoginBonusDialog());
  HouseAdManager& house = *HouseAdManager::Instance();
  // The number is used as a row index below, so a negative value has to stop the test here.
  ASSERT_GE(house.showRecommendAppNo, 0);
  engine::Sprite* icon = Title().recommendAppIcon->Sprite()->Sprite();
  ASSERT_NE(icon, nullptr) << "the icon must be a plain sprite the manager can swap";
  EXPECT_TRUE(icon->gameObject().activeInHierarchy());
  EXPECT_EQ(icon->currentName(), house.GetNativeHouseAdData(house.showRecommendAppNo).iconTex);
  EXPECT_GT(icon->color().a, 0.99f);
}

TEST_F(Scene_TitleTest, AFullUniformCountStaysFourAndItsDialogStillShows) {
  FirstStartToTutorialAndBack();
  server.flags = {9, 10, 11, 12};
  // 4 is the full count. The gift would make it 5, so it is dropped, while the dialog still
  // appears and its key is still written.
  GameSaveData::SetUniformHaveNum(55, 4, true);
  Start();
  Seconds(2.0f);
  EXPECT_EQ(CountDialogs(), 4);
  EXPECT_EQ(GameSaveData::GetUniformHaveNum(55), 4) << "a full count stays full";
  EXPECT_EQ(Int("PREF_2022_SUMMER"), 1);
}

TEST_F(Scene_TitleTest, BadgesFollowThePointsAndThePromotionCounter) {
  struct Case {
    int points;
    bool gacha;
  };
  // The two values stand on either side of the limit: the badge is off at 499 and on at 500.
  for (Case c : {Case{499, false}, Case{500, true}}) {
    Start();
    engine::PreferenceStore::Current().SetInt("HAVE_POINT", c.points);
    ChangeTo(Scene::GACHA);
    // The points are written straight into the store, so the title has to be left and entered
    // again before its badge reflects them.
    ChangeTo(Scene::TITLE);
    EXPECT_EQ(Title().gachaIcon->activeSelf(), c.gacha) << c.points;
  }
  engine::PreferenceStore::Current().SetInt(Scene_Title::CORVATH_CHECK_CNT, 0);
  std::vector<bool> shown;
  for (int showing = 1; showing <= 11; ++showing) {
    ChangeTo(showing % 2 ? Scene::GACHA : Scene::MINI_GAME);
    ChangeTo(Scene::TITLE);
    shown.push_back(Title().corvathCheck->gameObject().activeSelf());
  }
  // Counting from 0, the badge shows on visits 1, 6 and 11, that is, on one visit in five.
  std::vector<bool> expected{true, false, false, false, false, true, false, false, false, false, true};
  EXPECT_EQ(shown, expected);
}

TEST_F(Scene_TitleTest, TheMiniGameBadgeWaitsFiveHoursAfterThePlay) {
  Start();
  engine::PreferenceStore::Current().SetString(Scene_Title::PREF_MINIGAME_SAVE_TIME,
                                               deviceClock->Now().AddSeconds(-17999).ToBinaryText());
  EXPECT_FALSE(Title().MiniGameCheckTime());
  deviceClock->Advance(engine::TimeSpan::FromSeconds(1));
  EXPECT_TRUE(Title().MiniGameCheckTime());
  engine::PreferenceStore::Current().DeleteKey(Scene_Title::PREF_MINIGAME_SAVE_TIME);
  EXPECT_TRUE(Title().MiniGameCheckTime()) << "never played: the badge shows";
}

TEST_F(Scene_TitleTest, MenuButtonsSetTheirModesAndTheMKeyWaitsForTheLoginBonus) {
  FirstStartToTutorialAndBack();
  // A new day makes a stamp due, so the calendar plays again and the M key can be tried while it
  // is open.
  server.clock = server.clock.AddDays(1);
  Start();
  program->input().PressKey(engine::KeyCode::M);
  Step();
  program->input().ReleaseKey(engine::KeyCode::M);
  EXPECT_EQ(Manager().GetNextScene(), Scene::TITLE) << "the M key acted during the login bonus";
  FinishCalendar();
  struct Case {
    const char* button;
    Scene scene;
    GameSaveData::MainGameMode mode;
  };
  using Mode = GameSaveData::MainGameMode;
  engine::PreferenceStore::Current().SetInt(Scene_Help::FirstHelpKey(Scene_Help::HelpType::PLAY_DESC), 1);
  for (Case c : {Case{"SingleBtn", Scene::GAME_SETTING, Mode::SINGLE}, Case{"MultiBtn", Scene::GAME_SETTING, Mode::MULTI},
                 Case{"SchoolEditBtn", Scene::SCHOOL_EDIT_SELECT, Mode::SCHOOL_EDIT},
                 Case{"GachaBtn", Scene::GACHA, Mode::GACHA}, Case{"PleasureBtn", Scene::MINI_GAME, Mode::MINI_GAME}}) {
    Press(c.button);
    // The fade has to be finished as well, because the loop goes straight back to the title for
    // the next button.
    EXPECT_TRUE(StepUntil([&] { return Manager().GetNowScene() == c.scene && !Manager().GetFadeFlg(); })) << c.button;
    EXPECT_EQ(GameSaveData::selectMainGameMode, c.mode) << c.button;
    ChangeTo(Scene::TITLE);
  }
  Press("RankingBtn");
  // The press raises this flag before the scene changes, and entering the title again puts it back
  // to 0, so it does not linger after the visit.
  EXPECT_EQ(Int(Scene_Title::DEFINE_OPEN_RANKING), 1);
  EXPECT_TRUE(StepUntil([&] { return Manager().GetNowScene() == Scene::ONLINE_BATTLE && !Manager().GetFadeFlg(); }));
  ChangeTo(Scene::TITLE);
  EXPECT_EQ(Int(Scene_Title::DEFINE_OPEN_RANKING), 0);
  program->input().PressKey(engine::KeyCode::M);
  Step();
  program->input().ReleaseKey(engine::KeyCode::M);
  // The same key that did nothing during the login bonus now selects the multiplayer mode.
  EXPECT_EQ(GameSaveData::selectMainGameMode, Mode::MULTI);
}

TEST_F(Scene_TitleTest, TheBackKeyAsksToQuitEvenDuringTheLoginBonus) {
  Start();
  Step(5);
  // Makes sure the calendar is still running, otherwise the test would not cover the case it is
  // named for.
  ASSERT_TRUE(Bonus() && !Bonus()->IsEnded());
  program->input().PressKey(engine::KeyCode::Escape);
  Step();
  program->input().ReleaseKey(engine::KeyCode::Escape);
  Seconds(0.6f);
  ASSERT_TRUE(DM::Instance()->IsOpen());
  EXPECT_TRUE(DM::Instance()->ClickButton(0));
  // The quit request is checked only after a second, which gives the dialog time to close first.
  Seconds(1.0f);
  EXPECT_TRUE(program->engine().quitRequested());
}

TEST_F(Scene_TitleTest, TheTitleLayerStandsTwiceAfterTheLoginBonus) {
  Start();
  FinishCalendar();
  int entries = 0;
  for (const auto& entry : Manager().GetLayerCloseList()) {
    // An entry is made of a target and a method, and comparing both picks out the title's own
    // entries. The list keeps duplicates, so code that removes one entry must expect the other to
    // remain.
    if (entry == SceneManager::LayerClose(&Title(), &Scene_Title::LayerEnd)) ++entries;
  }
  EXPECT_EQ(entries, 2);
}

}  // namespace
