#include <gtest/gtest.h>
#include "engine/core/BuildPaths.h"

#include <functional>
#include <filesystem>
#include <string>

#include "match_screen/Scene_MainGame.h"
#include "match_presentation/result/ResultManager.h"
#include "setup/select/GameWatchingMode.h"
#include "tests/tournament/screen/TournamentScreenFixture.h"
#include "services/ads/AdManager.h"
#include "services/ads/NativeAdManager.h"
#include "tournament/productions/OpenProduction.h"

namespace {

using tournament_testing::Data;
using tournament_testing::Scene;
using tournament_testing::TournamentScreenFixture;
using tournament_testing::Type;

// The player's road through one cycle: the event menu, the opening, the team slots, the
// seeded bracket, a real CPU-against-CPU match and its result, then the following days'
// levels up to the national championship. Pictures go to build/test-artifacts/.
class TournamentWalkTest : public TournamentScreenFixture {
 protected:
  void TearDown() override {
    GameWatchingMode::Set(false);
    TournamentScreenFixture::TearDown();
  }
  void Picture(const std::string& name) {
    std::filesystem::path out = std::filesystem::path(engine::BuildPaths::BinaryDir()) / "test-artifacts";
    std::filesystem::create_directories(out);
    ASSERT_TRUE(program->SaveScreenshot((out / ("tournament_" + name + ".png")).string()));
  }
  // Taps the screen's middle until `done`, a tap every half second.
  bool TapUntil(const std::function<bool()>& done, int limit = 2400) {
    for (int i = 0; i < limit; i += 30) {
      if (done()) return true;
      Tap(program_testing::ScreenPoint(300, -300));  // clear of the plates and buttons
      Step(28);
    }
    return done();
  }
  static NativeAdManager& Panel() { return *AdManager::instance->imNativeAdParam[0].adObj; }
  // The result screen's hook: the player's current match stored as the result screen does.
  void StoreOwnWin() { GameSaveData::SetTournamentBattleResult(2, 1, -1, -1, Type::MAX, true, true); }
  void Reload() {
    Manager().NextScene(Scene::TOURNAMENT);
    ASSERT_TRUE(WaitFor(Scene::TOURNAMENT));
    Step(2);
    DeliverAll();
  }
  // From the opening production through the team-slot choice to the seeded bracket.
  void EnterThroughTheTeamSlots(bool pictures) {
    if (pictures) Picture("opening");
    ASSERT_TRUE(TapUntil([&] { return Manager().GetNextScene() == Scene::SCHOOL_EDIT_SELECT; }));
    ASSERT_TRUE(WaitFor(Scene::SCHOOL_EDIT_SELECT));
    TapPath("Content/LayoutAnchor/SchoolSelectBtn0/SelectBtn");
    if (pictures) Picture("team_slot");
    TapPath("Content/DecisionBtn");
    ASSERT_TRUE(WaitFor(Scene::TOURNAMENT));
    Step(2);
    DeliverAll();
    ASSERT_TRUE(GameSaveData::IsTournamentPt());
    ASSERT_TRUE(GameSaveData::IsLoadTournamentOpponent(Type::PREFECTURAL_COMPE));
    Step(240);
    if (pictures) Picture("navigator");
    ASSERT_TRUE(TapUntil([&] { return !Screen().navigatorBack->gameObject().activeSelf(); }));
    Step(60);
    if (pictures) Picture("bracket_roulette");
    Step(900);
    if (pictures) Picture("bracket");
  }
  // Wins the level's remaining matches through the result hook, a reload after each.
  void WinRestOfLevel() {
    while (!GameSaveData::IsTournamentBattled(2, 0, GameSaveData::GetNowTournamentType())) {
      StoreOwnWin();
      Reload();
      ASSERT_FALSE(GameSaveData::IsTournamentLose());
    }
  }
};

TEST_F(TournamentWalkTest, FromTheEventMenuThroughAMatchToTheNationalChampionship) {
  ServerDay(3);
  ChangeTo(Scene::EVENT_SELECT);
  Picture("event_menu");
  TapPath("Content/EventBtn1");
  ASSERT_TRUE(WaitFor(Scene::TOURNAMENT));
  Step(2);
  Deliver();
  Step(120);
  EnterThroughTheTeamSlots(true);
  ASSERT_EQ(Screen().startBtnCaption, "font_start");

  // The first match, CPU against CPU.
  GameWatchingMode::Set(true);
  Screen().ClickStartBtn();
  Step(60);
  Picture("battle_start");
  ASSERT_TRUE(TapUntil([&] { return AdManager::instance->IsShowNativeAd(0); }));
  ASSERT_TRUE(StepUntil([&] { return Panel().IsLoadEnd(); }, 900));
  Picture("native_panel");
  TapObject(Panel().startButton->gameObject());
  ASSERT_TRUE(WaitFor(Scene::MAIN_GAME));
  auto& match = *CurrentScreen().GetComponent<Scene_MainGame>();
  ASSERT_TRUE(StepUntil([&] { return match.GetResultManager() != nullptr; }, 60 * 900));
  Step(120);
  Picture("match_result");
  const int own = GameSaveData::GetTournamentPtNo(Type::PREFECTURAL_COMPE);
  EXPECT_NE(GameSaveData::GetTournamentBattleResult(0, own / 2, Type::PREFECTURAL_COMPE), -1);
  match.GetResultManager()->ClickRtnButton();
  ASSERT_TRUE(WaitFor(Scene::TOURNAMENT));
  EXPECT_EQ(fetches, 2);  // back from the match: no fetch, only the resume
  EXPECT_TRUE(GameSaveData::IsTournamentBattled(0, own / 2, Type::PREFECTURAL_COMPE));
  Step(300);
  Picture("after_match");

  int openDay = 3;
  if (GameSaveData::IsTournamentLose()) {
    // Out for this cycle: the lose production, then the cycle after it.
    TapUntil([] { return false; }, 600);
    Picture("lost");
    openDay = 6;
    ServerDay(openDay);
    Reload();
    EnterThroughTheTeamSlots(false);
  } else {
    TapUntil([&] { return !Screen().navigatorBack->gameObject().activeSelf(); }, 600);
  }
  WinRestOfLevel();
  Step(400);
  Picture("prefectural_victory");
  TapUntil([] { return false; }, 300);  // through the victory production and its messages

  // The next server days: the regional level, then the national one.
  for (Type level : {Type::REGIONAL_COMPE, Type::NATIONAL_COMPE}) {
    ServerDay(openDay + static_cast<int>(level));
    Reload();
    ASSERT_EQ(GameSaveData::GetNowTournamentType(), level);
    ASSERT_TRUE(GameSaveData::IsLoadTournamentOpponent(level));
    Step(400);
    Picture(level == Type::REGIONAL_COMPE ? "regional" : "national");
    TapUntil([&] { return !Screen().navigatorBack->gameObject().activeSelf(); }, 900);
    WinRestOfLevel();
  }
  EXPECT_EQ(GameSaveData::GetTournamentVictoryNum(Type::NATIONAL_COMPE), 1);
  EXPECT_FALSE(GameSaveData::IsTournamentPt());
  EXPECT_EQ(GameSaveData::GetItemHaveNum(21), 1);
  Step(420);
  Picture("national_victory");
}

}  // namespace
