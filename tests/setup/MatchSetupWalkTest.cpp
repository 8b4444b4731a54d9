#include <gtest/gtest.h>

#include <cmath>

#include "SetupFixture.h"
#include "data/save/GameSaveData.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "framework/widgets/ButtonController.h"
#include "framework/input/ScrollManager.h"
#include "setup/area/Scene_AreaSelect.h"
#include "setup/area/TurnOrderRouletteManager.h"
#include "setup/select/Scene_SchoolEditSelect.h"
#include "setup/settings/Scene_GameSetting.h"
#include "title/ads/AdManager.h"
#include "title/ads/NativeAdManager.h"

namespace setup_testing {
namespace {

class MatchSetupWalkTest : public SetupFixture {
 protected:
  // The advert manager's slot 0: the pre-match loading panel, and the roulette it carries.
  static NativeAdManager& Panel() { return *AdManager::instance->imNativeAdParam[0].adObj; }
  static TurnOrderRouletteManager& Roulette() {
    return *Panel().rouletteManager->GetComponent<TurnOrderRouletteManager>();
  }
  static float BottomItemY() {
    const auto& items = Roulette().RouletteObj();
    return items[static_cast<std::size_t>(Roulette().BottomRouletteNo())]->transform().localPosition().y;
  }

  // Decides the court and plays the loading panel out: its roulette, its start button, the match.
  // The start button does nothing until the load has ended.
  void StartMatchFromCourt() {
    TapPath("Content/DecisionBtn");
    ASSERT_TRUE(Panel().IsShow());
    ASSERT_TRUE(Panel().rouletteManager);
    EXPECT_TRUE(Roulette().IsRoulette());
    std::string shot = std::string("roulette_") + (GameSaveData::CheckSelectMainGameMode(Mode::MULTI) ? "multi" : "single");
    Step(150);
    // Pictured while one item passes through the window, not between two.
    ASSERT_TRUE(StepUntil([&] { return std::fabs(BottomItemY()) < 8.0f; }, 60));
    Shot(shot);
    TapObject(Panel().startButton->gameObject());
    Step(30);
    EXPECT_EQ(Manager().GetNowScene(), Scene::AREA_SELECT);
    ASSERT_TRUE(StepUntil([&] { return Panel().IsLoadEnd() && !Roulette().IsRoulette(); }, 600));
    Shot(shot + "_ready");
    TapObject(Panel().startButton->gameObject());
    ASSERT_TRUE(WaitFor(Scene::MAIN_GAME));
    EXPECT_FALSE(Panel().IsShow());
  }

  // Reads the store file the program saved at quit, as the next run would.
  static engine::SqlitePreferenceStore Reopen(const std::filesystem::path& dir) {
    return engine::SqlitePreferenceStore((dir / "preferences.sqlite").string());
  }
};

TEST_F(MatchSetupWalkTest, SingleMatchFromTheSettingsThroughBothSidesAndTheCourtToTheMatch) {
  Launch();
  Enter(Mode::SINGLE, Scene::GAME_SETTING);
  TapPath("Content/TimsSetting/Btn1");
  TapPath("Content/SetSetting/Btn1");
  TapPath("Content/CpuStrengthSetting/EnemyPowerBtn");
  TapPath("Content/EnemyPowerDialog/PowerButton2");
  Shot("game_setting_strength_dialog");
  TapPath("Content/EnemyPowerDialog/DecideButton");
  Shot("game_setting_single");
  TapPath("Content/TeamSelectBtn");
  ASSERT_TRUE(WaitFor(Scene::SCHOOL_EDIT_SELECT));

  TapPath("Content/GameWatchingAnchor/GameWatchingBtn");
  EXPECT_TRUE(DialogShows("観戦モードをONに\n設定しました"));
  CloseDialog();
  EXPECT_TRUE(GameWatchingMode::Get());
  TapPath("Content/LayoutAnchor/SchoolSelectBtn0/SelectBtn");
  Shot("school_edit_select_side0");
  TapPath("Content/DecisionBtn");
  auto* slots = CurrentScreen().GetComponent<Scene_SchoolEditSelect>();
  EXPECT_EQ(slots->NowPlayerNo(), 1);
  EXPECT_EQ(slots->GetSelectSchoolNo(1), 4);
  TapPath("Content/DecisionBtn");
  Shot("school_edit_select_both");
  TapPath("Content/AreaSelectBtn");
  ASSERT_TRUE(WaitFor(Scene::AREA_SELECT));

  TapPath("Content/RowParent/Row/AreaSelectButton2");
  Shot("area_select");
  StartMatchFromCourt();
  EXPECT_TRUE(GameSaveData::IsFirstPlayerFirstAttack());  // the installation's first roulette

  ASSERT_TRUE(program->Quit());
  program.reset();
  auto store = Reopen(dir);
  EXPECT_EQ(store.GetInt("PREF_POINT_SETTING0", -1), 1);
  EXPECT_EQ(store.GetInt("PREF_SET_SETTING0", -1), 1);
  EXPECT_EQ(store.GetInt(Scene_GameSetting::PREF_SINGLE_ENEMY_STRENGTH, -1), 2);
  EXPECT_EQ(store.GetInt("PREF_SELECT_SCHOOL_NO_0", -1), 0);
  EXPECT_EQ(store.GetInt("PREF_SELECT_SCHOOL_NO_1", -1), 4);
  EXPECT_EQ(store.GetInt("PREF_SELECT_SCHOOL_NO_2", -1), 0);
  EXPECT_EQ(store.GetInt("PREF_SELECT_AREA0", -9), 2);
  EXPECT_EQ(store.GetInt(TurnOrderRouletteManager::FIRST_PLAY, -1), 1);
  EXPECT_EQ(GameSaveData::GetCpuStrength(), 2);
}

TEST_F(MatchSetupWalkTest, TwoPlayerMatchKeepsItsOwnRulesAndTakesTheGeneratedTeamAndARandomCourt) {
  Launch();
  Enter(Mode::MULTI, Scene::GAME_SETTING);
  EXPECT_FALSE(Find("Content/CpuStrengthSetting").activeSelf());
  TapPath("Content/TimsSetting/Btn2");
  TapPath("Content/SetSetting/Btn2");
  Shot("game_setting_multi");
  TapPath("Content/TeamSelectBtn");
  ASSERT_TRUE(WaitFor(Scene::SCHOOL_EDIT_SELECT));
  EXPECT_FALSE(Find("Content/GameWatchingAnchor").activeSelf());
  TapPath("Content/LayoutAnchor/SchoolSelectBtn1/SelectBtn");
  TapPath("Content/DecisionBtn");
  TapPath("Content/LayoutAnchor/LeaveBtn");
  TapPath("Content/DecisionBtn");
  EXPECT_EQ(SchoolData::leaveSchoolTeamData.size(), 2u);
  TapPath("Content/AreaSelectBtn");
  ASSERT_TRUE(WaitFor(Scene::AREA_SELECT));
  // The random button ends the row: the player drags the row along until it shows.
  engine::GameObject& random =
      Find("Content/RowParent/Row/AreaSelectButton" +
           std::to_string(CurrentScreen().GetComponent<Scene_AreaSelect>()->selectBtnList.size() - 1));
  for (int i = 0; i < 12 && !OnScreen(random); ++i) Drag({600, 817}, {150, 817});
  ASSERT_TRUE(OnScreen(random));
  TapObject(random);
  StartMatchFromCourt();
  EXPECT_TRUE(Roulette().battleAttackAnchor->Child(0)->activeSelf());
  EXPECT_FALSE(Roulette().singleAttackAnchor->Child(0)->activeSelf());

  ASSERT_TRUE(program->Quit());
  program.reset();
  auto store = Reopen(dir);
  EXPECT_EQ(store.GetInt("PREF_POINT_SETTING1", -1), 2);
  EXPECT_EQ(store.GetInt("PREF_SET_SETTING1", -1), 2);
  EXPECT_FALSE(store.HasKey("PREF_POINT_SETTING0"));
  EXPECT_FALSE(store.HasKey(Scene_GameSetting::PREF_SINGLE_ENEMY_STRENGTH));
  EXPECT_EQ(store.GetInt("PREF_SELECT_SCHOOL_NO_0", -1), 1);
  EXPECT_EQ(store.GetInt("PREF_SELECT_SCHOOL_NO_1", -1), 4);
  EXPECT_EQ(store.GetInt("PREF_SELECT_SCHOOL_NO_2", -1), 1);
  EXPECT_EQ(store.GetInt("PREF_SELECT_AREA1", -9), -1);
}

}  // namespace
}  // namespace setup_testing
