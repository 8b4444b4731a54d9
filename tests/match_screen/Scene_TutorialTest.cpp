#include "match_screen/Scene_Tutorial.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "data/save/GameSaveData.h"
#include "data/school/SchoolData.h"
#include "engine/core/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "framework/audio/AudioManager.h"
#include "framework/character/CharacterManager.h"
#include "match/ball/BallManager.h"
#include "match/character/CharacterScript.h"
#include "match/controller/ControllerManager.h"
#include "match/field/FieldManager.h"
#include "match/team/MainCharacterManager.h"
#include "match_presentation/display/GameUiManager.h"
#include "match_presentation/tutorial/TutorialAnimation.h"
#include "match_presentation/tutorial/TutorialLesson.h"
#include "match_presentation/tutorial/TutorialManager.h"
#include "match_presentation/tutorial/TutorialTextData.h"
#include "support/MatchFixture.h"

namespace {

using match_testing::MatchFixture;
using Scene = SceneManager::SceneType;
using Type = TutorialAnimation::Type;
using GameState = MainGameManager::GameState;
using CharaState = CharaActionState;
using Method = TutorialManager::TutorialMethod;
constexpr const char* kStick = ControllerManager::PREF_IS_SHOW_VIRTUAL_STICK;

// The guide marks one text leaves showing: each mark's anchor (or variant, or colour), -1 when
// the mark is hidden.
struct Marks {
  int arrow = -1;
  int finger = -1;
  Type fingerType = Type::MAX;
  int gauge = -1;
  int ball = -1;
};

// The program on its title; Enter goes to the tutorial as the title's button does. The
// scripted player taps the explanation panel in the left half (the stick's half, where a tap
// moves nothing) and plays each practice through the touch controller's button.
// A design point as a screen point: the design frame stands on the banner's strip.
engine::Vector2 DesignPoint(float x, float y) {
  return {x + 375.0f, y + 667.0f + static_cast<float>(quorvel::Program::BannerStrip())};
}

class Scene_TutorialTest : public MatchFixture {
 protected:
  Scene_Tutorial& Enter() {
    Manager().NextScene(Scene::TUTORIAL);
    StepFramesUntil([this] { return !Manager().GetFadeFlg(); }, 600);
    engine::GameObject* screen = Manager().GetSceneObject(Scene::TUTORIAL);
    EXPECT_NE(screen, nullptr);
    return *screen->GetComponent<Scene_Tutorial>();
  }

  TutorialManager& Tutorial() { return *TutorialManager::Instance(); }
  TutorialAnimation& Animation() { return *Tutorial().animation; }
  MainCharacterManager& Team() { return *MainCharacterManager::Instance(); }
  BallManager& Balls() { return *BallManager::Instance(); }
  engine::PreferenceStore& Prefs() { return engine::PreferenceStore::Current(); }
  std::string Bubble() { return CharacterManager::Instance()->WordText()->text(); }
  std::string Theme() { return Tutorial().themeDescText->text(); }

  // A button tells of its click once it has scaled back, and waits 0.3 s before the next.
  void TapAt(engine::Vector2 at) {
    input_->FingerDown(0, at);
    StepFrames(2);
    input_->FingerUp(0, at);
    StepSeconds(0.4);
  }
  void TapPanel() { TapAt(DesignPoint(-195.0f, 233.0f)); }
  // The touch controller's button: a press held for `holdSteps` match steps.
  void PressAction(int holdSteps = 1) {
    input_->FingerDown(1, {560.0f, 300.0f});
    StepMatchFrames(holdSteps);
    input_->FingerUp(1, {560.0f, 300.0f});
  }

  Marks Shown() {
    TutorialAnimation& a = Animation();
    Marks m;
    if (a.isShowArrow) m.arrow = a.arrowAnchorNo;
    if (a.isShowFinger) {
      m.finger = a.fingerAnchorNo;
      m.fingerType = a.type;
    }
    if (a.isShowGauge) m.gauge = a.gaugeShowDataType;
    if (a.isShowBall) m.ball = a.changeColor == a.changeColorList[0] ? 0 : 1;
    return m;
  }

  // Taps through a lesson whose text 0 shows, checking each text and the marks it leaves.
  // With `shot`, the text of that index is drawn once its marks have faded in.
  void ReadLesson(std::span<const std::string> texts, const std::vector<Marks>& marks, std::size_t shotText = 0,
                  const std::string& shot = "") {
    ASSERT_EQ(texts.size(), marks.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
      if (i > 0) TapPanel();
      if (!shot.empty() && i == shotText) {
        StepSeconds(1.2);
        SaveScreenshot(shot);
      }
      SCOPED_TRACE("text " + std::to_string(i));
      EXPECT_EQ(Bubble(), texts[i]);
      Marks m = Shown();
      EXPECT_EQ(m.arrow, marks[i].arrow);
      EXPECT_EQ(m.finger, marks[i].finger);
      if (marks[i].finger >= 0) {
        EXPECT_EQ(m.fingerType, marks[i].fingerType);
      }
      EXPECT_EQ(m.gauge, marks[i].gauge);
      EXPECT_EQ(m.ball, marks[i].ball);
    }
  }

  // The tap after the last text sets the practice up; the panel goes.
  void StartPractice() {
    TapPanel();
    EXPECT_FALSE(Tutorial().tutorialFade->activeSelf());
    EXPECT_TRUE(Tutorial().isPractice);
    EXPECT_EQ(Shown().arrow, -1);
  }

  // The serve lesson read and its practice played: a standing serve into the far court.
  int PlayServeLesson() {
    StepSeconds(1.6);
    for (std::size_t i = 1; i < TutorialTextData::arrayText_0.size(); ++i) TapPanel();
    StartPractice();
    CharacterScript* server = Team().GetChara(0, 0);
    return PlayUntil(&TutorialManager::RecieveAndToss, [&] {
      if (server->IsServeWait() && Referee().CheckGameState(GameState::SERVE)) PressAction(5);
    });
  }
  // The reception and the set of the CPU's serve.
  int PlayReceivePractice() {
    return PlayUntil(&TutorialManager::Spike, [&] { PressWhenTheBallComes(false); });
  }
  // Taps through the lesson that shows its text 0 and starts its practice.
  void ReadThrough(std::size_t texts) {
    for (std::size_t i = 1; i < texts; ++i) TapPanel();
    StartPractice();
  }

  // The button as the ball comes down on the player in charge of team 0 (a spike a little
  // earlier, with the ball above the net, on the third touch).
  void PressWhenTheBallComes(bool spike) {
    CharacterScript* chara = Team().controlChara[0];
    if (!Referee().CheckGameState(GameState::IN_PLAY) || Team().BallControllTeam() != 0 || !chara ||
        !chara->CheckActionState(CharaState::STANDARD) || Balls().GetVelocity().y >= 0.0f)
      return;
    engine::Vector3 b = Balls().GetBallPos(), p = chara->transform().position();
    if (std::hypot(b.x - p.x, b.z - p.z) < (spike ? 1.2f : 1.0f) && b.y - p.y < (spike ? 4.0f : 2.5f)) PressAction();
  }

  // Plays practices until the lesson after them starts; the attempts it took, or -1.
  int PlayUntil(Method next, const std::function<void()>& play, int attempts = 6) {
    int resets = 0;
    bool wasResetting = false;
    for (int f = 0; f < 60 * 30 * attempts; ++f) {
      if (Tutorial().IsLesson(next) && Tutorial().tutorialIdx == 1) return resets + 1;
      play();
      StepMatchFrames(1);
      if (Tutorial().IsResetting() && !wasResetting) ++resets;
      wasResetting = Tutorial().IsResetting();
      if (resets >= attempts) break;
    }
    return -1;
  }
};

// A scripted player taps through every lesson, reading each text with its marks in order, and
// plays each practice with the touch controller: a serve into the far court, a reception and a
// set, a spike, a block; after the closing talk the game is back on its title with the tutorial
// done and the player's hidden pad still saved as hidden.
TEST_F(Scene_TutorialTest, AScriptedPlayerCompletesEveryLessonInOrder) {
  Prefs().SetInt(kStick, 0);
  Scene_Tutorial& screen = Enter();
  ASSERT_TRUE(screen.IsMainState());
  EXPECT_EQ(GameSaveData::GetSelectMainGameMode(), GameSaveData::MainGameMode::TUTORIAL);
  EXPECT_TRUE(screen.controllerManager->stickObj[0].back->activeSelf()) << "the pad shows in the tutorial";
  EXPECT_EQ(Prefs().GetInt(kStick, -1), 0) << "without the player's setting being written";
  EXPECT_EQ(screen.fieldManager->fieldData.fieldAnchor->children().size(), 1u) << "one stage";
  StepSeconds(1.6);
  ASSERT_TRUE(Tutorial().tutorialFade->activeSelf());
  EXPECT_EQ(Theme(), TutorialTextData::themeDesc[0]);

  const Marks none;
  const Marks pad{0, 0, Type::MOVE_FINGER};
  const std::vector<Marks> serve{none, none, none, pad, {1, 1, Type::PUSH_FINGER}, {-1, 1, Type::HOLD_FINGER, 2},
                                 {-1, 1, Type::HOLD_FINGER, 2}, {2, -1, Type::MAX, 1}, pad, none};
  ReadLesson(TutorialTextData::arrayText_0, serve, 4, "tutorial-serve-lesson.png");
  StepSeconds(0.7);
  EXPECT_EQ(Theme(), TutorialTextData::themeDesc[1]) << "the lesson's title follows the banner's exit";
  StartPractice();
  EXPECT_TRUE(Tutorial().IsWaitServe());
  CharacterScript* server = Team().GetChara(0, 0);
  ASSERT_GT(StepFramesUntil([&] { return server->IsServeWait(); }, 900), 0) << "team 0's first player serves";
  EXPECT_EQ(Team().controlChara[0], server);
  int serves = PlayUntil(&TutorialManager::RecieveAndToss, [&] {
    if (server->IsServeWait() && Referee().CheckGameState(GameState::SERVE)) PressAction(5);
  });
  ASSERT_EQ(serves, 1) << "a standing serve lands in the far court";

  const Marks yellowBall{1, 1, Type::PUSH_FINGER, -1, 0};
  const std::vector<Marks> receive{none, none, yellowBall, none, none, {-1, 1, Type::HOLD_FINGER, 3}, pad, none};
  ReadLesson(TutorialTextData::arrayText_1, receive, 5, "tutorial-receive-lesson.png");
  StepSeconds(0.7);
  EXPECT_EQ(Theme(), TutorialTextData::themeDesc[2]);
  StartPractice();
  EXPECT_TRUE(Team().GetChara(1, 0)->IsShow());
  EXPECT_FALSE(Team().GetChara(0, 0)->IsShow());
  EXPECT_EQ(Team().controlChara[0], Team().GetChara(0, 5));
  ASSERT_GT(PlayReceivePractice(), 0) << "the reception and the set of the CPU's serve";

  const std::vector<Marks> spike{none, none, {1, 1, Type::PUSH_FINGER, -1, 1}, none, {-1, 1, Type::HOLD_FINGER, 4},
                                 {2, -1, Type::MAX, 1}, pad, none};
  ReadLesson(TutorialTextData::arrayText_2, spike, 2, "tutorial-spike-lesson.png");
  StartPractice();
  ASSERT_GT(PlayUntil(&TutorialManager::Block, [&] { PressWhenTheBallComes(true); }), 0) << "a spike of the set";

  const std::vector<Marks> block{none, none, {1, 1, Type::PUSH_FINGER}, none, pad, none};
  ReadLesson(TutorialTextData::arrayText_3, block);
  StepSeconds(0.7);
  EXPECT_EQ(Theme(), TutorialTextData::themeDesc[4]);
  StartPractice();
  CharacterScript* spiker = Team().GetChara(1, 1);
  ASSERT_GT(PlayUntil(&TutorialManager::Complete,
                      [&] {
                        CharacterScript* blocker = Team().controlChara[0];
                        if (spiker->CheckActionState(CharaState::SPIKE) && blocker &&
                            blocker->CheckActionState(CharaState::STANDARD))
                          PressAction();
                      }),
            0)
      << "a block of the CPU's spike";

  ReadLesson(TutorialTextData::arrayText_4, {none, none, none, none});
  TapPanel();
  ASSERT_GT(StepFramesUntil([this] { return Manager().CheckNowScene(Scene::TITLE) && !Manager().GetFadeFlg(); }, 600), 0);
  EXPECT_EQ(Prefs().GetInt("MAIN_GAME_TUTORIAL", 0), 1);
  EXPECT_FALSE(GameSaveData::GetTutorial());
  EXPECT_EQ(Prefs().GetInt(kStick, -1), 0) << "the player's hidden pad stays hidden";
}

// A practice that fails is set up again: the match stops, the screen flash covers it a second
// later and the same practice starts anew, the lesson unchanged; here the CPU's serve lands in
// team 0's court untouched.
TEST_F(Scene_TutorialTest, AFailedPracticeIsSetUpAgainUnderTheFlash) {
  Enter();
  ASSERT_GT(PlayServeLesson(), 0);
  ReadThrough(TutorialTextData::arrayText_1.size());
  ASSERT_TRUE(Tutorial().IsWaitRecieveAndToss());
  ASSERT_GT(StepFramesUntil([&] { return Tutorial().IsResetting(); }, 60 * 20), 0) << "the serve lands";
  EXPECT_TRUE(Referee().CheckGameState(GameState::GAME_END)) << "the match stops at the report";
  EXPECT_TRUE(Referee().IsStopChara());
  engine::Sprite& flash = *GameUiManager::Instance()->fade;
  int frames = StepFramesUntil([&] { return !Tutorial().IsResetting(); }, 120);
  EXPECT_NEAR(frames, 60, 2) << "set up again a second after the report";
  EXPECT_GT(flash.color().a, 0.9f) << "under the flash's full cover";
  EXPECT_TRUE(Tutorial().isPractice);
  EXPECT_TRUE(Tutorial().IsWaitRecieveAndToss());
  EXPECT_TRUE(Tutorial().IsLesson(&TutorialManager::RecieveAndToss));
  EXPECT_EQ(Team().ballTouchCnt, 0);
  EXPECT_TRUE(Balls().GetBall()->isServeBall);
  ASSERT_GT(StepFramesUntil([&] { return Team().GetChara(1, 0)->IsServeWait(); }, 600), 0) << "the CPU serves again";
  StepSeconds(1.0);
  EXPECT_LT(flash.color().a, 0.1f) << "the flash has gone";
}

// The automatic toss of a practice set-up waits for the ball to come back to its setter. When
// it falls past the setter without a touch the toss still goes up, and the next contact is the
// player's own: the spike counts.
TEST_F(Scene_TutorialTest, ATossThatFallsPastItsSetterLeavesTheSpikeToCount) {
  Enter();
  ASSERT_GT(PlayServeLesson(), 0);
  ReadThrough(TutorialTextData::arrayText_1.size());
  ASSERT_GT(PlayReceivePractice(), 0);
  ReadThrough(TutorialTextData::arrayText_2.size());
  CharacterScript* setter = Team().GetChara(0, 3);
  ASSERT_GT(StepFramesUntil([&] { return Tutorial().IsAutoToss(); }, 120), 0);
  setter->rigid->SetPosition(setter->transform().position() + engine::Vector3{2.0f, 0.0f, 0.0f});
  ASSERT_GT(StepFramesUntil([&] { return Referee().CheckGameState(GameState::IN_PLAY); }, 300), 0) << "the toss";
  EXPECT_FALSE(Tutorial().IsAutoToss());
  ASSERT_GT(PlayUntil(&TutorialManager::Block, [&] { PressWhenTheBallComes(true); }), 0);
}

// Leaving while the automatic toss waits for its ball ends the wait with the screen, and the
// setter's handles are let go exactly once: the last one left is the test's own.
TEST_F(Scene_TutorialTest, LeavingDuringTheAutomaticTossLetsGoOfTheSetterOnce) {
  Enter();
  ASSERT_GT(PlayServeLesson(), 0);
  ReadThrough(TutorialTextData::arrayText_1.size());
  ASSERT_GT(PlayReceivePractice(), 0);
  ReadThrough(TutorialTextData::arrayText_2.size());
  ASSERT_GT(StepFramesUntil([&] { return Tutorial().IsAutoToss(); }, 120), 0);
  std::shared_ptr<engine::detail::Anchor> setter = Team().GetChara(0, 3)->lifetimeAnchor();
  TapAt(DesignPoint(255.0f, 590.0f));
  ASSERT_GT(StepFramesUntil([this] { return Manager().CheckNowScene(Scene::TITLE) && !Manager().GetFadeFlg(); }, 600), 0);
  EXPECT_FALSE(setter->alive);
  EXPECT_EQ(setter.use_count(), 1);
}

// Skip works at any time; the back key does nothing. Both the tutorial-done flag and the
// player's own pad setting are what the title finds. The tutorial plays the match's music.
TEST_F(Scene_TutorialTest, SkipReturnsToTheTitleWithTheTutorialDone) {
  Prefs().SetInt(kStick, 0);
  Enter();
  StepSeconds(1.6);
  EXPECT_TRUE(AudioManager::Instance()->IsBgmPlaying(AudioManager::BGM_INDEX::MAIN_GAME));
  PressBackKey();
  EXPECT_TRUE(Manager().CheckNowScene(Scene::TUTORIAL)) << "the back key has no effect";
  TapAt(DesignPoint(255.0f, 590.0f));
  ASSERT_GT(StepFramesUntil([this] { return Manager().CheckNowScene(Scene::TITLE) && !Manager().GetFadeFlg(); }, 600), 0);
  EXPECT_FALSE(GameSaveData::GetTutorial());
  EXPECT_EQ(Prefs().GetInt(kStick, -1), 0);
  EXPECT_EQ(SchoolData::GetSelectSchoolNo(1), 1) << "the tutorial's sides are saved";
}

// The colour tags stay in the texts, and each lesson has its count of texts.
TEST(TutorialTextDataTest, TextsKeepTheirTagsAndCounts) {
  EXPECT_EQ(TutorialTextData::arrayText_0[3],
            "左下の<color=#ffff00>操作パッド</color>を\nスライドさせると\nその方向にキャラが\n動くよ！");
  EXPECT_EQ(TutorialTextData::arrayText_2[2],
            "ボールが赤く\n光っているときに\n<color=#ffff00>ボタン</color>をタップすると\nスパイクができるよ！");
  EXPECT_EQ(TutorialTextData::arrayText_4[3], "お疲れ様！\n本番も頑張って！");
  EXPECT_EQ(TutorialTextData::themeDesc[5], "お疲れ様でした！");
  EXPECT_EQ(TutorialLesson::TextCount(TutorialLesson::Index::BLOCK), 6);
}

}  // namespace

namespace {

// The CPU's serve of the receive practice comes down where the player can see it: its landing
// mark stays inside the game area, above the pad's band and the banner's strip, and the camera
// glides rather than jumps while it follows.
TEST_F(Scene_TutorialTest, TheReceivePracticesServeLandsInSightAboveThePad) {
  Enter();
  ASSERT_GT(PlayServeLesson(), 0);
  ReadThrough(TutorialTextData::arrayText_1.size());
  engine::Camera& camera = *Field().cameradData.camera;
  const float padTop = static_cast<float>(quorvel::Program::BannerStrip()) + 667.0f - 435.0f;
  engine::Vector3 last = camera.transform().position();
  int markFrames = 0;
  float largestStep = 0.0f;
  for (int f = 0; f < 60 * 8; ++f) {
    StepFrames(1);
    engine::Vector3 at = camera.transform().position();
    if (Referee().CheckGameState(GameState::IN_PLAY)) largestStep = std::max(largestStep, (at - last).Magnitude());
    last = at;
    engine::GameObject& mark = Balls().dropPrediPosMark[0]->gameObject();
    if (!mark.activeInHierarchy()) continue;
    ++markFrames;
    engine::Vector3 s = camera.WorldToScreenPoint(mark.transform().position());
    EXPECT_GT(s.y, padTop) << "frame " << f;
    EXPECT_GT(s.x, 0.0f);
    EXPECT_LT(s.x, 750.0f);
    if (markFrames == 30) SaveScreenshot("tutorial-receive-mark.png");
  }
  EXPECT_GT(markFrames, 30) << "the serve's landing was marked";
  EXPECT_LT(largestStep, 0.3f) << "the camera glides";
}

}  // namespace

namespace {

struct ReceiveCase {
  const char* name;
  float receiveHeight;
  float setHeight;
  bool passes;
};

void PrintTo(const ReceiveCase& c, std::ostream* os) { *os << c.name; }

class Scene_TutorialReceiveTest : public Scene_TutorialTest, public ::testing::WithParamInterface<ReceiveCase> {
 protected:
  // The button once as the falling ball is `height` above the feet of the player in charge,
  // close over her, on the given touch of team 0 (no tap for a negative height).
  void PressAtHeight(int touch, float height, bool& pressed) {
    CharacterScript* chara = Team().controlChara[0];
    if (pressed || height < 0.0f || Team().ballTouchCnt != touch || !chara || Balls().GetVelocity().y >= 0.0f ||
        !Referee().CheckGameState(GameState::IN_PLAY))
      return;
    engine::Vector3 b = Balls().GetBallPos(), p = chara->transform().position();
    if (std::hypot(b.x - p.x, b.z - p.z) > 2.5f || b.y - p.y > height) return;
    PressAction();
    pressed = true;
  }
};

// The reception is only the first touch: the set must follow, tapped a little before the ball
// reaches the setter, anywhere from the pass's fall below the top of the net's band to just
// before the contact, whether the reception was early or late. A tap while the pass is still
// above that band makes the setter jump for an attack, and a setter left without a tap is
// struck by the ball: either sets the practice up again.
TEST_P(Scene_TutorialReceiveTest, TheReceivePracticeNeedsTheSetAfterTheReception) {
  const ReceiveCase& c = GetParam();
  Enter();
  ASSERT_GT(PlayServeLesson(), 0);
  ReadThrough(TutorialTextData::arrayText_1.size());
  bool received = false, set = false;
  int touches = 0;
  for (int f = 0; f < 60 * 15 && !Tutorial().IsResetting() && !Tutorial().IsLesson(&TutorialManager::Spike); ++f) {
    PressAtHeight(0, c.receiveHeight, received);
    PressAtHeight(1, c.setHeight, set);
    StepMatchFrames(1);
    touches = std::max(touches, Team().ballTouchCnt);
  }
  EXPECT_TRUE(received);
  EXPECT_GE(touches, 1) << "the reception is a touch";
  EXPECT_EQ(Tutorial().IsLesson(&TutorialManager::Spike), c.passes);
  EXPECT_EQ(Tutorial().IsResetting(), !c.passes);
}

INSTANTIATE_TEST_SUITE_P(
    TapTimes, Scene_TutorialReceiveTest,
    ::testing::Values(ReceiveCase{"EarlyReceptionEarlySet", 5.0f, 3.0f, true},
                      ReceiveCase{"LateReceptionLateSet", 2.4f, 2.3f, true},
                      ReceiveCase{"ReceptionAlone", 3.0f, -1.0f, false},
                      ReceiveCase{"SetWhileThePassIsAboveTheBand", 3.0f, 4.0f, false}),
    [](const ::testing::TestParamInfo<ReceiveCase>& info) { return std::string(info.param.name); });

}  // namespace
