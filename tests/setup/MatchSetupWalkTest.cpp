/*
 * Walks the whole game by taps, from the title menu through rules, teams, court and roulette into
 * a match, its result and a retry. Each choice is checked twice: as the running match reads it,
 * and as the reopened preference store holds it after quitting. The two walks cover single and
 * two-player modes, whose rules and courts are stored under separate keys. The steps depend on
 * each other, so a screen must have arrived before its buttons are tapped.
 */
#include <gtest/gtest.h>

#include "data/save/GameSaveData.h"
#include "match/field/FieldManager.h"
#include "match/team/MainCharacterManager.h"
#include "match_presentation/display/GameUiManager.h"
#include "setup/area/Scene_AreaSelect.h"
#include "setup/select/Scene_SchoolEditSelect.h"
#include "setup/settings/Scene_GameSetting.h"
#include "tests/setup/MatchWalkFixture.h"

namespace setup_testing {
namespace {

// Under the sanitizers a whole match takes the better part of a minute: the walks there stop
// at the kick-off, and the match, its result and the retry are left to the other builds.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// The feature is asked for inside its own condition, because a preprocessor without __has_feature
// could not parse the call even behind a defined test on the same line.
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

// What a match was started with, as the match itself reads it.
struct MatchSetup {
  int points, sets, area;
  std::string school0, school1;
  // Compares every member, so a field added here automatically takes part in the retry check.
  bool operator==(const MatchSetup&) const = default;
};

class MatchSetupWalkTest : public MatchWalkFixture {
 protected:
  // Reads the referee, the field and the match display rather than the saved settings, so it
  // proves that the choices arrived. The match must exist, which is why callers first assert that
  // it is at the serve.
  MatchSetup Started() {
    auto ui = GameUiManager::Instance();
    return {Referee().SelectPointNum(), Referee().SelectSetNum(), FieldManager::Instance()->AreaNo(),
            ui->schoolName[0], ui->schoolName[1]};
  }
  // Plays the match to its result, pictures the result, retries, and checks that the second
  // match starts afresh with what the first was started with.
  // A court stored as random is drawn again for each match.
  void PlayResultAndRetry(const std::string& mode, bool randomCourt = false) {
    // A failed ASSERT leaves only this helper; the calling test goes on to its quit and storage
    // checks.
    ASSERT_TRUE(AtServe());
    MatchSetup first = Started();
    Step(30);
    WalkShot(mode + "_match");
    // Everything up to the serve and the first picture has been checked by now, so only the long
    // part is skipped.
    if (kSanitized) return;
    ASSERT_TRUE(PlayToResult()) << "the match never reached its result";
    EXPECT_TRUE(Referee().CheckEndGame());
    Step(120);
    // The process's first match: everything it and its result show was made before its steps.
    EXPECT_EQ(PicturesMadeInTheMatch(), 0u);
    WalkShot(mode + "_result");
    Retry();
    ASSERT_TRUE(AtServe());
    // The retry must leave nothing of the first match: no result display and no points in the
    // current set for either side.
    EXPECT_EQ(Match().GetResultManager(), nullptr);
    EXPECT_EQ(Referee().GetNowSetScore(0) + Referee().GetNowSetScore(1), 0);
    MatchSetup second = Started();
    // Both courts are set to the same dummy value, so the comparison still covers points, sets and
    // schools.
    if (randomCourt) first.area = second.area = -1;
    EXPECT_EQ(second, first);
    Step(30);
    WalkShot(mode + "_retry");
  }
};

TEST_F(MatchSetupWalkTest, SingleMatchFromTheTitleMenuThroughSettingsSlotsCourtAndRouletteToResultAndRetry) {
  Launch();
  ToTheTitleMenu();
  WalkShot("01_title_menu");
  TapTitleMenu("SingleBtn");
  ASSERT_TRUE(WaitFor(Scene::GAME_SETTING));
  EXPECT_EQ(GameSaveData::GetSelectMainGameMode(), Mode::SINGLE);
  // The buttons choose by index, not by value: points button 1 means 15 points and set button 0
  // means 1 set.
  TapPath("Content/TimsSetting/Btn1");
  TapPath("Content/SetSetting/Btn0");
  TapPath("Content/CpuStrengthSetting/EnemyPowerBtn");
  TapPath("Content/EnemyPowerDialog/PowerButton3");
  WalkShot("single_02_strength_dialog");
  TapPath("Content/EnemyPowerDialog/DecideButton");
  WalkShot("single_03_settings");
  TapPath("Content/TeamSelectBtn");
  ASSERT_TRUE(WaitFor(Scene::SCHOOL_EDIT_SELECT));

  TapPath("Content/GameWatchingAnchor/GameWatchingBtn");
  EXPECT_TRUE(DialogShows("観戦モードをONに\n設定しました"));
  // The confirmation has to be closed before the slots beneath it can be tapped.
  CloseDialog();
  EXPECT_TRUE(GameWatchingMode::Get());
  TapPath("Content/LayoutAnchor/SchoolSelectBtn2/SelectBtn");
  WalkShot("single_04_slots_side0");
  // Confirming side 0 hands the slot screen to player 1, so the next school tap is for the other
  // side.
  TapPath("Content/DecisionBtn");
  auto* slots = CurrentScreen().GetComponent<Scene_SchoolEditSelect>();
  EXPECT_EQ(slots->NowPlayerNo(), 1);
  EXPECT_EQ(slots->GetSelectSchoolNo(1), 4) << "the CPU side starts on the generated team";
  TapPath("Content/LayoutAnchor/SchoolSelectBtn0/SelectBtn");
  TapPath("Content/DecisionBtn");
  WalkShot("single_05_slots_both");
  TapPath("Content/AreaSelectBtn");
  ASSERT_TRUE(WaitFor(Scene::AREA_SELECT));

  TapPath("Content/RowParent/Row/AreaSelectButton2");
  WalkShot("single_06_court");
  StartMatchFromCourt("single_07_roulette");
  EXPECT_TRUE(GameSaveData::IsFirstPlayerFirstAttack()) << "the installation's first roulette";
  EXPECT_EQ(MainCharacterManager::Instance()->IsPlayer(0), false) << "watching: the CPU plays side 0";
  ASSERT_TRUE(AtServe());
  // Traces the taps: points button 1, set button 0, court button 2, then school 2 for side 0 and
  // school 0 for side 1.
  EXPECT_EQ(Started(), (MatchSetup{15, 1, 2, SchoolData::GetSchoolName(2), SchoolData::GetSchoolName(0)}));
  EXPECT_EQ(GameSaveData::GetCpuStrength(), 3);
  PlayResultAndRetry("single_08");

  // Quitting first means that the reopened store shows what was really saved, not values still
  // held in memory.
  ASSERT_TRUE(program->Quit());
  auto store = Reopen();
  // The index of the button is stored, so 1 stands for the 15 points seen in the match. The
  // default of -1 would reveal a missing key.
  EXPECT_EQ(store.GetInt("PREF_POINT_SETTING0", -1), 1);
  EXPECT_EQ(store.GetInt("PREF_SET_SETTING0", -1), 0);
  EXPECT_EQ(store.GetInt(Scene_GameSetting::PREF_SINGLE_ENEMY_STRENGTH, -1), 3);
  EXPECT_EQ(store.GetInt("PREF_SELECT_SCHOOL_NO_0", -1), 2);
  EXPECT_EQ(store.GetInt("PREF_SELECT_SCHOOL_NO_1", -1), 0);
  EXPECT_EQ(store.GetInt("PREF_SELECT_SCHOOL_NO_2", -1), 2);
  EXPECT_EQ(store.GetInt("PREF_SELECT_AREA0", -9), 2);
  EXPECT_EQ(store.GetInt(TurnOrderRouletteManager::FIRST_PLAY, -1), 1);
  EXPECT_FALSE(store.HasKey("PREF_POINT_SETTING1")) << "the two-player rules are their own";
}

TEST_F(MatchSetupWalkTest, TwoPlayerMatchFromTheTitleMenuWithTheGeneratedTeamAndARandomCourtToResultAndRetry) {
  Launch();
  ToTheTitleMenu();
  TapTitleMenu("MultiBtn");
  ASSERT_TRUE(WaitFor(Scene::GAME_SETTING));
  EXPECT_EQ(GameSaveData::GetSelectMainGameMode(), Mode::MULTI);
  // There is no CPU opponent in this mode, so its strength setting is hidden, as is the watching
  // switch on the next screen.
  EXPECT_FALSE(Find("Content/CpuStrengthSetting").activeSelf());
  TapPath("Content/TimsSetting/Btn2");
  // The second tap replaces the first, so the match must run to 5 points and index 0 must be
  // stored.
  TapPath("Content/TimsSetting/Btn0");
  TapPath("Content/SetSetting/Btn0");
  WalkShot("multi_02_settings");
  TapPath("Content/TeamSelectBtn");
  ASSERT_TRUE(WaitFor(Scene::SCHOOL_EDIT_SELECT));
  EXPECT_FALSE(Find("Content/GameWatchingAnchor").activeSelf());
  TapPath("Content/LayoutAnchor/SchoolSelectBtn1/SelectBtn");
  TapPath("Content/DecisionBtn");
  // Picks the generated team, which is stored as school number 4.
  TapPath("Content/LayoutAnchor/LeaveBtn");
  TapPath("Content/DecisionBtn");
  EXPECT_EQ(SchoolData::leaveSchoolTeamData.size(), 2u);
  WalkShot("multi_03_slots_both");
  TapPath("Content/AreaSelectBtn");
  ASSERT_TRUE(WaitFor(Scene::AREA_SELECT));
  // The random button ends the row: the player drags the row along until it shows.
  engine::GameObject& random =
      Find("Content/RowParent/Row/AreaSelectButton" +
           std::to_string(CurrentScreen().GetComponent<Scene_AreaSelect>()->selectBtnList.size() - 1));
  // Each drag moves 450 points to the left and the loop stops as soon as the button shows. The
  // limit of 12 keeps a stuck row from looping forever; the assertion below then fails.
  for (int i = 0; i < 12 && !OnScreen(random); ++i) Drag(program_testing::ScreenPoint(225, 150), program_testing::ScreenPoint(-225, 150));
  ASSERT_TRUE(OnScreen(random));
  TapObject(random);
  WalkShot("multi_04_court_random");
  StartMatchFromCourt("multi_05_roulette");
  // The roulette has a separate set of displays for each mode, and only the two-player one may be
  // lit.
  EXPECT_TRUE(Roulette().battleAttackAnchor->Child(0)->activeSelf());
  EXPECT_FALSE(Roulette().singleAttackAnchor->Child(0)->activeSelf());
  EXPECT_TRUE(MainCharacterManager::Instance()->IsPlayer(0) && MainCharacterManager::Instance()->IsPlayer(1));
  ASSERT_TRUE(AtServe());
  MatchSetup setup = Started();
  EXPECT_EQ(setup.points, 5);
  EXPECT_EQ(setup.sets, 1);
  EXPECT_EQ(setup.school0, SchoolData::GetSchoolName(1));
  EXPECT_EQ(setup.school1, SchoolData::leaveSchoolTeamData[1]->schoolName) << "player 2 plays the second generated team";
  // The court is drawn again on a retry, so it is left out of the comparison.
  PlayResultAndRetry("multi_06", true);

  ASSERT_TRUE(program->Quit());
  auto store = Reopen();
  EXPECT_EQ(store.GetInt("PREF_POINT_SETTING1", -1), 0);
  EXPECT_EQ(store.GetInt("PREF_SET_SETTING1", -1), 0);
  // The single-player keys must not exist at all: this walk may write only the rules of its own
  // mode.
  EXPECT_FALSE(store.HasKey("PREF_POINT_SETTING0"));
  EXPECT_FALSE(store.HasKey(Scene_GameSetting::PREF_SINGLE_ENEMY_STRENGTH));
  EXPECT_EQ(store.GetInt("PREF_SELECT_SCHOOL_NO_0", -1), 1);
  EXPECT_EQ(store.GetInt("PREF_SELECT_SCHOOL_NO_1", -1), 4);
  EXPECT_EQ(store.GetInt("PREF_SELECT_SCHOOL_NO_2", -1), 1);
  // Here -1 is a real value, the random court, so the default is -9 to tell it from a missing key.
  EXPECT_EQ(store.GetInt("PREF_SELECT_AREA1", -9), -1);
}

}  // namespace
}  // namespace setup_testing
