/*
 * Checks the match rules screen: its defaults, when the CPU strength is written, and how the
 * layout changes for two players. The tests tap the buttons and compare what is shown with what
 * GameSaveData and the preference store hold, because a picked strength counts only once it is
 * decided. Values are put in place before the screen is entered, so it lays itself out from them.
 */
#include "setup/settings/Scene_GameSetting.h"

#include <gtest/gtest.h>

#include "../SetupFixture.h"
#include "framework/widgets/ButtonController.h"

namespace setup_testing {
namespace {

class Scene_GameSettingTest : public SetupFixture {
 protected:
  Scene_GameSetting& Screen() { return *CurrentScreen().GetComponent<Scene_GameSetting>(); }
  // The selection frame hangs under the button it marks, so comparing its parent with the button's
  // object tells which one is selected.
  bool FrameUnder(const engine::Ref<engine::GameObject>& frame, const std::string& button) {
    return frame->parent() == &Find(button);
  }
  // The strength labels are indexed by level, so the index of the first active one is the level
  // shown; -1 means none is active.
  int ShownLevel() {
    for (std::size_t i = 0; i < Screen().enemyPowerBtnTextMeshPro.size(); ++i)
      if (Screen().enemyPowerBtnTextMeshPro[i]->activeSelf()) return static_cast<int>(i);
    return -1;
  }
};

TEST_F(Scene_GameSettingTest, AnEmptyStoreShowsFivePointsOneSetAWeakCpuAndBallTwo) {
  Launch();
  Enter(Mode::SINGLE, Scene::GAME_SETTING);
  EXPECT_TRUE(FrameUnder(Screen().pointBtnFrame, "Content/TimsSetting/Btn0"));
  EXPECT_TRUE(FrameUnder(Screen().setBtnFrame, "Content/SetSetting/Btn0"));
  EXPECT_EQ(ShownLevel(), 1);
  EXPECT_EQ(GameSaveData::GetCpuStrength(), 1);
  EXPECT_EQ(Screen().ballThumbnail->currentName(), "Thumbnail_Ball_2");
  EXPECT_EQ(Screen().ballSpeed->text(), "ふつう");
}

TEST_F(Scene_GameSettingTest, TheStrengthIsStoredOnlyWhenADifferentLevelIsDecided) {
  Launch();
  Enter(Mode::SINGLE, Scene::GAME_SETTING);
  // The tests below ask whether this key exists, not what it holds: level 1 is in force without
  // any key, so a needless write of 1 would go unnoticed by value.
  const std::string key = Scene_GameSetting::PREF_SINGLE_ENEMY_STRENGTH;
  // Picked, then the strength button again: closed, nothing kept.
  TapPath("Content/CpuStrengthSetting/EnemyPowerBtn");
  // Level 4 is only marked here; closing with the strength button has to discard it and leave
  // level 1 shown.
  TapPath("Content/EnemyPowerDialog/PowerButton4");
  TapPath("Content/CpuStrengthSetting/EnemyPowerBtn");
  EXPECT_FALSE(Screen().IsEnemyPowerDialogShown());
  EXPECT_FALSE(engine::PreferenceStore::Current().HasKey(key));
  EXPECT_EQ(ShownLevel(), 1);
  // The level in force decided again: closed, nothing written, the text as it was.
  TapPath("Content/CpuStrengthSetting/EnemyPowerBtn");
  TapPath("Content/EnemyPowerDialog/DecideButton");
  EXPECT_FALSE(Screen().IsEnemyPowerDialogShown());
  EXPECT_FALSE(engine::PreferenceStore::Current().HasKey(key));
  EXPECT_EQ(Screen().settingText->text(), Scene_GameSetting::EnemyPowerText(1));
  // A new level decided.
  TapPath("Content/CpuStrengthSetting/EnemyPowerBtn");
  TapPath("Content/EnemyPowerDialog/PowerButton3");
  TapPath("Content/EnemyPowerDialog/DecideButton");
  // The decision has to reach three places: the store, the value the match reads through
  // GameSaveData, and the label on the screen.
  EXPECT_EQ(Pref(key), 3);
  EXPECT_EQ(GameSaveData::GetCpuStrength(), 3);
  EXPECT_EQ(ShownLevel(), 3);
  // The back key leaves to the title even with the dialog open.
  TapPath("Content/CpuStrengthSetting/EnemyPowerBtn");
  BackKey();
  EXPECT_TRUE(WaitFor(Scene::TITLE));
}

TEST_F(Scene_GameSettingTest, TwoPlayerRulesCloseUpWithoutTheStrengthRowAndLeaveTheCpuAlone) {
  Launch();
  // Strength 4 and point index 2 differ from the defaults, so entering MULTI cannot overwrite
  // either one unnoticed.
  GameSaveData::SetCpuStrength(4, false);
  GameSaveData::SetSelectPointIndex(2, Mode::SINGLE);
  Enter(Mode::MULTI, Scene::GAME_SETTING);
  Scene_GameSetting& screen = Screen();
  EXPECT_FALSE(screen.cpuStrengthSetting->activeSelf());
  // Without the strength row the panel loses the whole offset and the rows share the gap. With an
  // offset of 100 the panel is 100 shorter, the points row sits at -50 and the ball row at 50.
  EXPECT_FLOAT_EQ(screen.backDialog->dimensions().y, screen.backDialogSize - screen.layoutOffset);
  EXPECT_FLOAT_EQ(screen.timsSetting->transform().localPosition().y, -screen.layoutOffset / 2);
  EXPECT_FLOAT_EQ(screen.ballSetting->transform().localPosition().y, screen.layoutOffset / 2);
  EXPECT_EQ(GameSaveData::GetCpuStrength(), 4);
  EXPECT_TRUE(FrameUnder(screen.pointBtnFrame, "Content/TimsSetting/Btn0"));  // MULTI's own points
  TapPath("Content/TimsSetting/Btn1");
  // Points are kept by mode: the tap stores index 1 for MULTI, while SINGLE keeps the 2 set above.
  EXPECT_EQ(GameSaveData::GetSelectPointNum(true, Mode::MULTI), 1);
  EXPECT_EQ(GameSaveData::GetSelectPointNum(true, Mode::SINGLE), 2);
}

}  // namespace
}  // namespace setup_testing
