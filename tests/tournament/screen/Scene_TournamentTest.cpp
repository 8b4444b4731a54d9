/*
 * Visits the tournament screen with prepared save data and a chosen server day, then checks what
 * the screen decides. A visit starts a fetch, and the decisions wait for its delivered answer:
 * open a cycle, forfeit a missed level, simulate other matches or offer a start button. Most tests
 * follow that order: save data, server day, visit, delivery, checks. Results go into the save
 * data, while the button type, caption and line animations are read from the screen itself.
 */
#include "tournament/screen/Scene_Tournament.h"

#include <gtest/gtest.h>

#include "tests/tournament/screen/TournamentScreenFixture.h"
#include "services/ads/AdManager.h"
#include "tournament/bracket/TournamentLine.h"
#include "tournament/productions/OpenProduction.h"

namespace {

using tournament_testing::TournamentScreenFixture;
using tournament_testing::Type;
using tournament_testing::Data;
using tournament_testing::Scene;
using Btn = Scene_Tournament::StartBtnType;

class Scene_TournamentTest : public TournamentScreenFixture {
 protected:
  // Taps on the opening production until it moves on to the team-slot choice.
  bool TapThroughOpening() {
    // Taps before every step because early taps are lost during the opening; the result is false
    // if the scene change has not been requested within the limit.
    return StepUntil([&] {
      Tap(program_testing::ScreenPoint(0, 0));
      return Manager().GetNextScene() == Scene::SCHOOL_EDIT_SELECT;
    }, 900);
  }
};

TEST_F(Scene_TournamentTest, TheFirstVisitEverOpensACycleAndLeadsToTheTeamSlots) {
  ServerDay(3);
  Visit();
  // Checked before the delivery: the visit itself asks the server, and the cycle is opened from
  // the answer.
  ASSERT_EQ(fetches, 1);
  Deliver();
  EXPECT_EQ(GameSaveData::GetTournamentOpenDay(), DateTime(2024, 5, 3));
  EXPECT_EQ(GameSaveData::GetNowTournamentType(), Type::PREFECTURAL_COMPE);
  EXPECT_TRUE(Screen().isPlayOpenProduction);
  EXPECT_TRUE(Screen().openProduction->IsPlay());
  EXPECT_TRUE(TapThroughOpening());
}

TEST_F(Scene_TournamentTest, OneDayLateWithThePrefecturalBracketOpenForfeits) {
  Open(Type::PREFECTURAL_COMPE);
  Seeded(Type::PREFECTURAL_COMPE, 3);
  // The cycle was opened on day 3, so on day 4 the prefectural bracket is a day late.
  ServerDay(4);
  Visit();
  DeliverAll();
  // Slot 3 sits on bench 1 of round 0, match 1: the rival's -1 beats the player's -2.
  EXPECT_EQ(Result(0, 1, Type::PREFECTURAL_COMPE), "-1,-2");
  EXPECT_TRUE(GameSaveData::IsTournamentLose());
  EXPECT_FALSE(GameSaveData::IsTournamentPt());
  EXPECT_FALSE(SchoolData::IsUseTournament(0));
  EXPECT_EQ(Screen().startBtnType, Btn::LOSE);
  EXPECT_EQ(Screen().startBtnCaption, "font_notice");
  // Once out, every other match of the bracket is simulated in the same pass.
  for (int r = 0; r < 3; ++r)
    for (int m = 0; m < (4 >> r); ++m) EXPECT_TRUE(GameSaveData::IsTournamentBattled(r, m, Type::PREFECTURAL_COMPE));
}

TEST_F(Scene_TournamentTest, DayTwoAfterAPrefecturalWinForfeitsTheRegionalLevel) {
  Open(Type::PREFECTURAL_COMPE);
  Seeded(Type::PREFECTURAL_COMPE, 0);
  AllWonByBenchZero(Type::PREFECTURAL_COMPE);
  // Two days after opening: the prefectural level is won, but the regional day in between was
  // missed.
  ServerDay(5);
  Visit();
  DeliverAll();
  EXPECT_EQ(fetches, 2);  // the day's check, then the regional rivals
  EXPECT_EQ(GameSaveData::GetNowTournamentType(), Type::REGIONAL_COMPE);
  EXPECT_TRUE(GameSaveData::IsLoadTournamentOpponent(Type::REGIONAL_COMPE));
  EXPECT_TRUE(GameSaveData::IsTournamentLose());
  EXPECT_EQ(Screen().startBtnCaption, "font_notice");
  // The player's regional slot is not fixed by the test, so bench and match are derived from it:
  // slot 5 would be bench 1 of match 2.
  const int own = GameSaveData::GetTournamentPtNo(Type::REGIONAL_COMPE);
  EXPECT_EQ(GameSaveData::GetTournamentResultPoint(own % 2, 0, own / 2, Type::REGIONAL_COMPE), -2);
}

TEST_F(Scene_TournamentTest, DayThreeAfterAWinOffersTheNextTournamentWhichOpensANewCycle) {
  Open(Type::PREFECTURAL_COMPE);
  Seeded(Type::PREFECTURAL_COMPE, 0);
  AllWonByBenchZero(Type::PREFECTURAL_COMPE);
  // One day later than in the forfeit case above, the same win leads to an offer of a new
  // tournament.
  ServerDay(6);
  Visit();
  DeliverAll();
  EXPECT_EQ(GameSaveData::GetNowTournamentType(), Type::REGIONAL_COMPE);
  EXPECT_EQ(Screen().startBtnType, Btn::NEW_TOURNAMENT);
  EXPECT_EQ(Screen().startBtnCaption, "font_next_tournament");
  Screen().ClickStartBtn();
  // The button loads this same scene again, and the new visit needs its own answers before it can
  // open the cycle.
  ASSERT_TRUE(WaitFor(Scene::TOURNAMENT));
  Step(2);
  DeliverAll();
  EXPECT_EQ(GameSaveData::GetTournamentOpenDay(), DateTime(2024, 5, 6));
  EXPECT_EQ(GameSaveData::GetNowTournamentType(), Type::PREFECTURAL_COMPE);
  EXPECT_FALSE(GameSaveData::IsTournamentLose());
  EXPECT_TRUE(Screen().openProduction->IsPlay());
}

TEST_F(Scene_TournamentTest, AFailedFetchOffersTitleOrRetryAndARetryFetchesAgain) {
  ServerDay(3);
  Visit();
  Deliver(RESULT::FALSE);
  EXPECT_EQ(DialogText(), Scene_Tournament::FAILED_TEXT);
  // The first day of year 1 is the value of a cycle that was not opened; later tests compare with
  // it too.
  EXPECT_EQ(GameSaveData::GetTournamentOpenDay(), DateTime(1, 1, 1));  // nothing changed
  DM::Instance()->ClickButton(1);  // "リトライ"
  // Leaves time for the dialog to close and the second fetch to go out.
  Step(40);
  ASSERT_EQ(fetches, 2);
  Deliver();
  EXPECT_EQ(GameSaveData::GetTournamentOpenDay(), DateTime(2024, 5, 3));
}

TEST_F(Scene_TournamentTest, TheServersOwnAnswersShowItsMessageAndDecideNothing) {
  for (RESULT result : {RESULT::OLD_VERSION, RESULT::SERVER_STOP}) {
    ServerDay(3);
    Visit();
    Deliver(result, "メンテナンス中です");
    EXPECT_EQ(DialogText(), "メンテナンス中です");
    EXPECT_EQ(GameSaveData::GetTournamentOpenDay(), DateTime(1, 1, 1));
    // The dialog is closed and the screen left so that the second answer meets a fresh visit.
    CloseDialog();
    ChangeTo(Scene::EVENT_SELECT);
  }
}

TEST_F(Scene_TournamentTest, AServerNoticeGoesOnOnlyOnceTheServerClockRuns) {
  ServerDay(3);
  Visit();
  Deliver(RESULT::SERVER_INFO, "お知らせです");
  EXPECT_EQ(DialogText(), "お知らせです");
  // The notice holds the decision back: the cycle opens after the dialog is closed, not on
  // delivery.
  EXPECT_EQ(GameSaveData::GetTournamentOpenDay(), DateTime(1, 1, 1));
  CloseDialog();
  EXPECT_EQ(GameSaveData::GetTournamentOpenDay(), DateTime(2024, 5, 3));

  CloudNetwork::Instance()->ServerClock().startClockFlg = false;
  ChangeTo(Scene::EVENT_SELECT);
  // The first half opened a cycle; without this reset its day would remain and the last check
  // could not show that nothing was decided.
  GameSaveData::ResetTournamentData(Type::MAX);
  Visit();
  Deliver(RESULT::SERVER_INFO, "お知らせです");
  CloseDialog();
  EXPECT_EQ(GameSaveData::GetTournamentOpenDay(), DateTime(1, 1, 1));
}

TEST_F(Scene_TournamentTest, ANeverEnteredSchoolOnTheNextDayStartsANewCycle) {
  // The game was closed on the team-slot screen of 3 May.
  Open(Type::PREFECTURAL_COMPE, false);
  // One day late as in the forfeit test, but no school was entered, so the cycle starts over with
  // the new day and the opening plays.
  ServerDay(4);
  EXPECT_EQ(GameSaveData::CheckNeedTournamentOpponent(CloudNetwork::Instance()->GetClock()), Type::PREFECTURAL_COMPE);
  Visit();
  DeliverAll();
  EXPECT_EQ(GameSaveData::GetNowTournamentType(), Type::PREFECTURAL_COMPE);
  EXPECT_EQ(GameSaveData::GetTournamentOpenDay(), DateTime(2024, 5, 4));
  EXPECT_TRUE(Screen().openProduction->IsPlay());
}

TEST_F(Scene_TournamentTest, ARound0WinSimulatesTheRestOfTheRoundAndWaitsForTheNext) {
  Open(Type::PREFECTURAL_COMPE);
  Seeded(Type::PREFECTURAL_COMPE, 2);
  // Points 2 to 1 in round 0, match 1. Slot 2 is bench 0 of that match (2 % 2 = 0, 2 / 2 = 1), so
  // the player has won.
  GameSaveData::SetTournamentBattleResult(2, 1, 0, 1, Type::PREFECTURAL_COMPE, true);  // as the result screen stores it
  ServerDay(3);
  Visit();
  DeliverAll();
  EXPECT_EQ(GameSaveData::GetTournamentBattleNum(Type::PREFECTURAL_COMPE), 1);
  for (int m = 0; m < 4; ++m) {
    EXPECT_TRUE(GameSaveData::IsTournamentBattled(0, m, Type::PREFECTURAL_COMPE));
    EXPECT_FLOAT_EQ(Screen().tournamentLineList[0].line[static_cast<std::size_t>(m)]->animationDelayTime, 0.0f);
  }
  // The next round must stay open: its match 0 is the player's own, and the other one is simulated
  // later.
  EXPECT_FALSE(GameSaveData::IsTournamentBattled(1, 0, Type::PREFECTURAL_COMPE));
  EXPECT_FALSE(GameSaveData::IsTournamentBattled(1, 1, Type::PREFECTURAL_COMPE));
  // The winner of round 0, match 1 takes place 1 of the next round, and that is school 2.
  EXPECT_EQ(Screen().tournamentSchoolList[1][1], 2);
  EXPECT_EQ(Screen().startBtnCaption, "font_start");
}

TEST_F(Scene_TournamentTest, ARound1LossSimulatesTheRestWithTheFinalDelayed) {
  Open(Type::PREFECTURAL_COMPE);
  Seeded(Type::PREFECTURAL_COMPE, 0);
  for (int m = 0; m < 4; ++m) {
    GameSaveData::SetTournamentBattleResult(2, 0, 0, m, Type::PREFECTURAL_COMPE, false);
    GameSaveData::SetTournamentBattled(true, 0, m, Type::PREFECTURAL_COMPE);
  }
  // One round is finished, so the result stored next belongs to round 1, where slot 0 plays match
  // 0 and loses 0 to 2.
  GameSaveData::SetTournamentBattleNum(1, Type::PREFECTURAL_COMPE);
  GameSaveData::SetTournamentBattleResult(0, 2, 1, 0, Type::PREFECTURAL_COMPE, true);
  ServerDay(3);
  Visit();
  DeliverAll();
  EXPECT_TRUE(GameSaveData::IsTournamentLose());
  EXPECT_TRUE(GameSaveData::IsTournamentBattled(1, 1, Type::PREFECTURAL_COMPE));
  EXPECT_TRUE(GameSaveData::IsTournamentBattled(2, 0, Type::PREFECTURAL_COMPE));
  // The final's line waits 2.2 s so that it is drawn after the lines of the round before; the
  // total of 4.4 s is twice that step.
  EXPECT_FLOAT_EQ(Screen().tournamentLineList[2].line[0]->animationDelayTime, 2.2f);
  EXPECT_FLOAT_EQ(Screen().tournamentLineAnimaDelay, 4.4f);
  EXPECT_EQ(Screen().startBtnCaption, "font_notice");
}

TEST_F(Scene_TournamentTest, TheStartButtonSetsUpTheMatchAndAlternatesCourts) {
  Open(Type::REGIONAL_COMPE);
  Seeded(Type::REGIONAL_COMPE, 0);
  // The rival of slot 0 is school 1. Its 5 wins in 8 matches are a share of 0.625, which makes a
  // regional rival COMMON below.
  SchoolData::SetGameRecord(1, 5, 2, 1, Data::TOURNAMENT);
  SchoolData::SetTacticsType(1, 2, Data::TOURNAMENT);
  // Opened the day before, so day 3 is the regional level's own day and nothing is forfeited.
  GameSaveData::SetTournamentOpenDay(DateTime(2024, 5, 2));
  ServerDay(3);
  Visit();
  DeliverAll();
  ASSERT_EQ(Screen().startBtnType, Btn::START_GAME);
  Step(2);
  Screen().ClickStartBtn();
  EXPECT_EQ(GameSaveData::GetSelectMainGameMode(), GameSaveData::MainGameMode::TOURNAMENT);
  EXPECT_EQ(GameSaveData::cpuStrength, GameDataParams::AiStrength::COMMON);
  EXPECT_EQ(GameSaveData::GetCpuTacticsType(), 2);
  EXPECT_EQ(GameSaveData::GetTournamentBenchNo(), 0);
  EXPECT_EQ(SchoolData::GetSchoolName(0, SchoolData::SchoolNameType::NORMAL, Data::BATTLE_OPPONENT),
            SchoolData::GetSchoolName(1, SchoolData::SchoolNameType::NORMAL, Data::TOURNAMENT));
  const int firstCourt = GameSaveData::GetSelectArea(GameSaveData::MainGameMode::TOURNAMENT);
  EXPECT_TRUE(firstCourt == 1 || firstCourt == 4);
  const int stage = Pref(Scene_Tournament::PREF_TOURNAMENT_SELECT_STAGE);
  // The stored number points to the court for the next match: 0 stands for court 1 and 1 for court
  // 4, so playing on court 1 leaves 1 behind.
  EXPECT_EQ(stage, firstCourt == 1 ? 1 : 0);

  // A drawn match: a rematch on the other court.
  GameSaveData::SetTournamentBattleResult(1, 1, 0, 0, Type::REGIONAL_COMPE, true);
  ChangeTo(Scene::EVENT_SELECT);
  Visit();
  DeliverAll();
  EXPECT_EQ(Screen().startBtnCaption, "font_rematch");
  Step(2);
  Screen().ClickStartBtn();
  // The stored choice survives leaving the screen, so the rematch takes the court not used before.
  EXPECT_EQ(GameSaveData::GetSelectArea(GameSaveData::MainGameMode::TOURNAMENT), firstCourt == 1 ? 4 : 1);
}

TEST_F(Scene_TournamentTest, TheBackKeyDuringTheNativePanelDoesNothing) {
  Open(Type::PREFECTURAL_COMPE);
  Seeded(Type::PREFECTURAL_COMPE, 0);
  ServerDay(3);
  Visit();
  DeliverAll();
  // Ending the match introduction brings up the native panel; the back key is sent while it is
  // showing.
  Screen().FinishBattleStartProduction();
  Step(5);
  ASSERT_TRUE(AdManager::instance->IsShowNativeAd(0));
  Screen().LayerEnd(SceneManager::LayerCloseType::BACK_KEY);
  Step(5);
  // Both checks are needed: no change to the event selection is pending, and the current scene is
  // still this one.
  EXPECT_NE(Manager().GetNextScene(), Scene::EVENT_SELECT);
  EXPECT_EQ(Manager().GetNowScene(), Scene::TOURNAMENT);
}

}  // namespace
