/*
 * Tests the result screen at the end of a match: its buttons, the scene it leads to, sharing, the
 * review request and the sending of an online result. Some tests build the screen directly on a
 * running match, others play every rally and wait for the match to open it. Two static hooks stand
 * for the review request and the server, so a test can count calls and decide when an answer
 * arrives. Which side won and the game mode decide nearly everything checked here.
 */
#include "match_presentation/result/ResultManager.h"

#include <gtest/gtest.h>

#include "../PresentationFixture.h"
#include "engine/device/DeviceServices.h"
#include "engine/device/RecordingShareSheet.h"
#include "engine/device/RecordingUrlOpener.h"
#include "title/share/PostShare.h"
#include "engine/math/Quaternion.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "engine/sprite/TextMesh.h"
#include "framework/core/Define.h"
#include "framework/dialogs/DM.h"

namespace {

using presentation_testing::PresentationFixture;
using Mode = GameSaveData::MainGameMode;
using Scene = SceneManager::SceneType;

class ResultManagerTest : public PresentationFixture {
 protected:
  // The hooks are static and the tests fill them with lambdas that refer to their locals. They are
  // cleared before the base class tears down, so no call can reach a variable that is gone.
  void TearDown() override {
    ResultManager::callBattleResult = nullptr;
    ResultManager::showReview = nullptr;
    PresentationFixture::TearDown();
  }
  // Built and opened as the match screen does at the match end.
  ResultManager& OpenResult(Scene_MainGame& screen) {
    // The match context is handed over between building and opening, so it is there when Open
    // runs.
    engine::GameObject* object = engine_.templates().Instantiate(
        Scene_MainGame::RESULT_MANAGER, screen.transform().position(), engine::Quaternion::identity(), screen.uiAnchor.get());
    auto* result = object->GetComponent<ResultManager>();
    result->context = &screen.Context();
    result->Open();
    return *result;
  }
  // Plays the whole match for `winner` and waits for the screen's own result.
  ResultManager& PlayMatch(Scene_MainGame& screen, int winner) {
    // One side wins every rally, so the match ends with the full points for it and 0 for the
    // other. The result opens some time after the last rally, hence the wait.
    for (int i = Referee().SelectPointNum(); i > 0; --i) WinRally(winner);
    EXPECT_GT(StepFramesUntil([&] { return screen.GetResultManager() != nullptr; }, 1200), 0);
    return *screen.GetResultManager();
  }
  // The press comes first, then the wait for its fade. A press that starts no fade returns the
  // current scene at once.
  Scene NextSceneAfter(const std::function<void()>& press) {
    press();
    StepFramesUntil([&] { return !Manager().GetFadeFlg(); }, 600);
    return Manager().GetNowScene();
  }
  // A second store on the same file sees only what has been written to disk, not what the current
  // one still holds in memory. The cast to a reference throws if the current store is of another
  // kind.
  int StoredResult() {
    auto& store = dynamic_cast<engine::SqlitePreferenceStore&>(engine::PreferenceStore::Current());
    engine::SqlitePreferenceStore reader(store.File());
    return reader.GetInt(ResultManager::DEFINE_BATTLE_RESULT, -1);
  }
};

// The buttons and the return, by mode: retry and title hidden in a tournament, retry hidden
// online, the row moved to x 113 whenever retry is hidden; return and back key by mode.
TEST_F(ResultManagerTest, ButtonsAndReturnFollowTheMode) {
  struct Case {
    Mode mode;
    bool title;
    bool retry;
    Scene back;
  };
  for (Case c : {Case{Mode::SINGLE, true, true, Scene::TITLE}, Case{Mode::MULTI, true, true, Scene::TITLE},
                 Case{Mode::TOURNAMENT, false, false, Scene::TOURNAMENT},
                 Case{Mode::NETWORK, true, false, Scene::ONLINE_BATTLE}}) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    GameSaveData::SetSelectMainGameMode(c.mode);
    // Answers at once with a value other than RESULT_FALSE, which counts as a success, so the
    // online case is not held up by a failure dialog.
    ResultManager::callBattleResult = [](int, int, int, std::function<void(int)> done) { done(2); };
    ResultManager& result = OpenResult(StartPresented());
    EXPECT_EQ(result.titleButton->activeSelf(), c.title);
    EXPECT_EQ(result.retryButton->activeSelf(), c.retry);
    EXPECT_TRUE(result.rtnButton->activeSelf());
    EXPECT_FLOAT_EQ(result.btnAnchor->transform().localPosition().x, c.retry ? 0.0f : ResultManager::BUTTON_ROW_X);
    PressBackKey();
    StepFramesUntil([&] { return !Manager().GetFadeFlg(); }, 600);
    EXPECT_EQ(Manager().GetNowScene(), c.back);
    // Hook, mode and scene go back to a plain state, so one case cannot colour the next.
    ResultManager::callBattleResult = nullptr;
    GameSaveData::SetSelectMainGameMode(Mode::SINGLE);
    Manager().NextScene(Scene::TITLE);
    StepFramesUntil([&] { return !Manager().GetFadeFlg(); }, 600);
  }
}

TEST_F(ResultManagerTest, PressesInTheFirstHalfSecondDoNothingThenRetryPlaysAgain) {
  Scene_MainGame& screen = StartPresented();
  engine::Ref<Scene_MainGame> old(screen);
  ResultManager& result = OpenResult(screen);
  StepSeconds(0.4);
  result.ClickRetryButton();
  result.ClickLineButton();
  EXPECT_FALSE(Manager().GetFadeFlg());
  // 0.4 and 0.2 seconds make 0.6, just past the half second in which presses are ignored.
  StepSeconds(0.2);
  // The recorders take the place of the device's services, which own them from here on; the
  // returned pointers serve only for reading.
  auto* share = engine::DeviceServices::Current().Install(std::make_unique<engine::RecordingShareSheet>());
  auto* links = engine::DeviceServices::Current().Install(std::make_unique<engine::RecordingUrlOpener>());
  result.ClickLineButton();
  result.ClickTwitterButton();
  ASSERT_EQ(links->opened().size(), 1u);
  EXPECT_EQ(links->opened()[0], PostShare::LineUrl("")) << "LINE goes through its share-message link";
  ASSERT_EQ(share->posts().size(), 1u);
  EXPECT_TRUE(share->shares().empty());
  EXPECT_EQ(share->posts()[0].text, PostShare::ShareText("")) << "the post carries the store page";
  EXPECT_EQ(NextSceneAfter([&] { result.ClickRetryButton(); }), Scene::MAIN_GAME);
  EXPECT_FALSE(old) << "a new match";
}

TEST_F(ResultManagerTest, OnlyASingleMatchWinAsksForAReviewBeforeItsProduction) {
  // Checked before the hook is replaced below, since the replacement would hide an empty one.
  ASSERT_TRUE(ResultManager::showReview) << "the program fills the review hook";
  int asked = 0;
  // The start value of -1 cannot be a count, so it differs from the 0 expected when the request
  // comes first.
  int winBuiltWhenAsked = -1;
  ResultManager::showReview = [&] {
    ++asked;
    winBuiltWhenAsked = engine_.templates().InstantiateCount("WinEffect");
  };
  GameSaveData::SetSelectMainGameMode(Mode::SINGLE);
  PlayMatch(StartPresented(), 0);
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(winBuiltWhenAsked, 0) << "asked before the production";
  EXPECT_EQ(engine_.templates().InstantiateCount("WinEffect"), 1);
  // The count stays at 1 through this loss and the tournament win below, so neither asked again.
  PlayMatch(StartPresented(), 1);
  EXPECT_EQ(asked, 1) << "not after a loss";
  EXPECT_EQ(engine_.templates().InstantiateCount("LoseEffect"), 1);
  GameSaveData::SetSelectMainGameMode(Mode::TOURNAMENT);
  PlayMatch(StartPresented(), 0);
  EXPECT_EQ(asked, 1) << "not in a tournament";
}

// Online: the result is saved at once, both sides' sets won are sent (never a constant); a
// failure shows its dialog once per send and holds the production back until a send succeeds.
TEST_F(ResultManagerTest, OnlineResultIsSavedSentWithThePointsScoredAndRetriedAfterAFailure) {
  GameSaveData::SetSelectMainGameMode(Mode::NETWORK);
  // The answers are kept and not called, which lets the test look at the state between a send and
  // its reply.
  std::vector<std::array<int, 3>> sent;
  std::vector<std::function<void(int)>> answers;
  ResultManager::callBattleResult = [&](int r, int mine, int rival, std::function<void(int)> done) {
    sent.push_back({r, mine, rival});
    answers.push_back(std::move(done));
  };
  PlayMatch(StartPresented(), 1);
  EXPECT_EQ(StoredResult(), 1) << "a loss, stored and flushed before any answer";
  ASSERT_EQ(sent.size(), 1u);
  // The order is result, own points, rival's points. Side 1 won every rally, so the own side has 0
  // and the rival the full number.
  EXPECT_EQ(sent[0], (std::array<int, 3>{1, 0, Referee().SelectPointNum()})) << "the lost match's points, not its sets";
  // Only the first answer to a send counts. The repeated failure must not open a second dialog,
  // and the late success must not start the production.
  answers[0](ResultManager::RESULT_FALSE);
  answers[0](ResultManager::RESULT_FALSE);
  answers[0](2);
  EXPECT_TRUE(DM::Instance()->IsOpen());
  EXPECT_EQ(engine_.templates().InstantiateCount("LoseEffect"), 0) << "a failed send shows no production";
  StepFrames(40);
  DM::Instance()->ClickButton(1);
  StepFrames(40);
  ASSERT_EQ(sent.size(), 2u) << "リトライ sends again";
  // The second send has its own answer, and its success releases the production held back so far.
  answers[1](2);
  EXPECT_EQ(engine_.templates().InstantiateCount("LoseEffect"), 1);
}

TEST_F(ResultManagerTest, ATwoPlayerWinOfTeamOneShowsItsMark) {
  GameSaveData::SetSelectMainGameMode(Mode::MULTI);
  ResultManager& result = PlayMatch(StartPresented(), 1);
  // The result is seen from side 0, so a win of side 1 is LOSE even with two players; the mark
  // names the winner instead.
  EXPECT_EQ(result.resultData, ResultManager::ResultData::LOSE);
  EXPECT_TRUE(result.playerMarkBig->gameObject().activeSelf());
  EXPECT_EQ(result.playerMarkBig->currentName(), "mark_player_1");
}

}  // namespace
