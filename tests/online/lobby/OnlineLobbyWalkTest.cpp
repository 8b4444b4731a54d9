#include <gtest/gtest.h>

#include "engine/datastore/LocalDataStore.h"
#include "match_screen/Scene_MainGame.h"
#include "match_presentation/result/ResultManager.h"
#include "setup/select/GameWatchingMode.h"
#include "tests/online/lobby/LobbyFixture.h"

namespace online_testing {
namespace {

class OnlineLobbyWalkTest : public LobbyFixture {
 protected:
  void Shot(const std::string& name) { SaveShot("online_lobby_" + name + ".png"); }
};

// The lobby's road of one battle, CPU against CPU, and the search button once the day's
// battles are used up.
TEST_F(OnlineLobbyWalkTest, ABattleFromTheSearchToTheReturnAndTheEmptyDay) {
  Register(0);
  SeedRival("Walk0000000000000001");
  EnterLobby();
  Seconds(0.5f);
  Shot("idle");
  Press("OnlineMain/Frame/ButtonFrame/FindBtn");
  Step(10);
  Shot("search");
  ASSERT_TRUE(StepUntil([this] { return Lobby().stateType == LOBBY::APPEAR_RIVAL; }, 1800));
  Seconds(1.0f);
  Shot("rival_card");
  Seconds(7.0f);
  Shot("fase1_faceoff");
  Seconds(2.0f);
  Shot("fase1_vs");

  GameWatchingMode::Set(true);
  ASSERT_TRUE(StepUntil([this] { return Manager().GetNowScene() == Scene::MAIN_GAME && !Manager().GetFadeFlg(); }, 600));
  auto& match = *CurrentScreen().GetComponent<Scene_MainGame>();
  Seconds(3.0f);
  Shot("match");
  // The embedded store's clock runs on wall time, which a headless match outpaces: the match's
  // game time moves it on, so the result comes as long after the hand-off as the match lasted.
  auto* local = dynamic_cast<engine::LocalDataStore*>(&program->dataStore());
  ASSERT_NE(local, nullptr);
  ASSERT_TRUE(StepUntil([&] {
    local->SetClockOffset(local->ClockOffset() + engine::TimeSpan(engine::TimeSpan::TicksPerSecond / 60));
    return match.GetResultManager() != nullptr;
  }, 60 * 900));
  Seconds(2.0f);
  Shot("result");
  const int result = Pref(OnlineMain::DEFINE_BATTLE_RESULT, -9);
  EXPECT_GE(result, 0) << "the result screen wrote the match's result";
  ASSERT_TRUE(StepUntil([] { return !Scene_Online::IsAccessing(); }, 1800));
  Seconds(5.0f);
  match.GetResultManager()->ClickRtnButton();
  ASSERT_TRUE(StepUntil([this] { return Manager().GetNowScene() == Scene::ONLINE_BATTLE && !Manager().GetFadeFlg(); }, 600));
  GameWatchingMode::Set(false);
  Settle();
  EXPECT_EQ(Lobby().stateType, LOBBY::NONE);
  EXPECT_TRUE(Online().battleDialog->IsShowDialog());
  Shot("battle_dialog");
  Online().battleDialog->Hide();
  Seconds(0.5f);

  for (int i = Lobby().GetDayBattleNum(); i < OnlineMain::DailyBattleNum; ++i) Lobby().PlusDayBattleNum();
  Lobby().SetBattleNum();
  Press("OnlineMain/Frame/ButtonFrame/FindBtn");
  Seconds(0.5f);
  EXPECT_EQ(Lobby().stateType, LOBBY::POINT_DIALOG);
  Shot("point_dialog");
}

}  // namespace
}  // namespace online_testing
