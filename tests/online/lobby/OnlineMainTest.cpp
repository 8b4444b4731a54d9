/*
 * Drives the lobby from the search button to the match request, with a seeded rival and a server
 * clock the tests can set. A search moves the state from FIND_RIVAL to APPEAR_RIVAL, the
 * production plays, and its end writes the battle keys, counts the battle and requests the match.
 * The tests also cover the ways off that road: a used-up day, a rival record that is refused, a
 * resume during the production and a start that meets a running request. In these cases the day's
 * count and the battle key must not change too early.
 */
#include "online/lobby/OnlineMain.h"

#include <gtest/gtest.h>

#include "data/save/GameSaveData.h"
#include "online/lobby/OnlineBattleHandOff.h"
#include "online/lobby/OnlinePointDialog.h"
#include "online/map/OnlineJapan.h"
#include "online/profile/OnlineUserData.h"
#include "tests/online/lobby/LobbyFixture.h"

namespace online_testing {
namespace {

using engine::DateTime;

class OnlineMainTest : public LobbyFixture {
 protected:
  // Puts the server clock at a Japan time.
  void ServerTimeIs(int y, int mo, int d, int h, int mi, int s) {
    // Japan is nine hours ahead of UTC, so 00:00:01 on 2 May there is 15:00:01 UTC on 1 May. A day
    // key built from the UTC date would miss the change at Japan's midnight.
    Client().StartClock(DateTime(y, mo, d, h, mi, s, 0, engine::DateTimeKind::Utc).AddHours(-9));
  }
  void Find() { Press("OnlineMain/Frame/ButtonFrame/FindBtn"); }
  // A running fade counts as a request because the scene changes only later. Any other scene
  // change would also satisfy this, so use it once the lobby has settled.
  bool MatchRequested() { return Manager().GetNowScene() == Scene::MAIN_GAME || Manager().GetFadeFlg(); }
};

TEST_F(OnlineMainTest, TheDayCountGoesByTheServerDateAndAnEmptyDayOpensThePointDialog) {
  Register();
  EnterLobby();
  ServerTimeIs(2024, 5, 1, 23, 59, 58);
  EXPECT_EQ(OnlineMain::DayBattleKey(), "DEFINE_BATTLE_NUM_2024/05/01");
  OnlineMain& lobby = Lobby();
  EXPECT_EQ(lobby.GetDayBattleNum(), 0) << "the first search of a server day finds no battle counted";
  // Five battles use up the day. Taking one off again leaves 4 counted, and the text then offers 5
  // - 4 = 1 battle.
  for (int i = 0; i < 5; ++i) lobby.PlusDayBattleNum();
  EXPECT_FALSE(lobby.CheckDayBattle());
  lobby.SetBattleNum();
  EXPECT_EQ(Remaining(), "<color=#FFFF00FF>日付が変わる</color>か、<color=#FFFF00FF>100P</color>を使うと対戦出来ます。");
  EXPECT_FLOAT_EQ(lobby.remainingText->transform().localScale().x, 22.0f);
  lobby.MinusDayBattleNum();
  EXPECT_EQ(lobby.GetDayBattleNum(), 4) << "a bought battle";
  lobby.SetBattleNum();
  EXPECT_EQ(Remaining(), "今日は、あと<color=#FFFF00FF>1回</color>対戦できます。");
  lobby.PlusDayBattleNum();
  EXPECT_EQ(lobby.GetDayBattleNum(), 5);
  Find();
  EXPECT_EQ(lobby.stateType, LOBBY::POINT_DIALOG);
  EXPECT_FALSE(Accessing()) << "no rival is searched";
  EXPECT_TRUE(Online().pointDialog->IsShowDialog());
  Online().pointDialog->ClickHide();
  EXPECT_EQ(lobby.stateType, LOBBY::NONE);
  // The new day has its own key with nothing counted under it, so the lobby is open again without
  // any reset of the old key.
  ServerTimeIs(2024, 5, 2, 0, 0, 1);
  EXPECT_EQ(OnlineMain::DayBattleKey(), "DEFINE_BATTLE_NUM_2024/05/02");
  EXPECT_TRUE(lobby.CheckDayBattle()) << "midnight starts a new key";
  EXPECT_EQ(Pref("DEFINE_BATTLE_NUM_2024/05/01"), 5) << "past days stay";
}

// The whole road from the search button to the match request, with the keys the match and
// the lobby's return read.
TEST_F(OnlineMainTest, AFoundRivalIsPresentedAndTheBattleIsHandedToTheMatchAfterTheProduction) {
  Register();
  SeedRival("Rival000000000000001");
  EnterLobby();
  // With no battle counted so far the strength is held at NOOB whatever the draw, which makes the
  // check of the CPU strength below repeatable.
  SetPref(Scene_Online::PREF_BATTLE_CNT, 0);
  Find();
  EXPECT_EQ(Lobby().stateType, LOBBY::FIND_RIVAL);
  ASSERT_TRUE(StepUntil([this] { return Lobby().stateType == LOBBY::APPEAR_RIVAL; }, 1800));
  EXPECT_TRUE(Lobby().IsEndFindRival());
  EXPECT_EQ(Lobby().rivalUser->name, "ライバル高校");
  EXPECT_EQ(SchoolData::GetSchoolName(0, SchoolData::SchoolNameType::NORMAL, DataType::BATTLE_OPPONENT),
            "ライバル高校");
  EXPECT_EQ(GameSaveData::cpuTacticsType, GameDataParams::AiTacticsType::PRUDENCE);
  ASSERT_TRUE(StepUntil([this] { return Lobby().japan->productionEnd; }, 1800)) << "the crosshair reaches the rival";
  // The two waits straddle the end of the production: 10.6 s after the crosshair's arrival nothing
  // is requested, and at 11.0 s the match is.
  Seconds(OnlineMain::FASE1_TIME - 0.2f);
  EXPECT_FALSE(MatchRequested()) << "the production takes 10.8 s after the crosshair's arrival";
  EXPECT_EQ(Pref("DEFINE_BATTLE"), 0);
  Seconds(0.4f);
  EXPECT_TRUE(MatchRequested());
  EXPECT_EQ(Pref("DEFINE_BATTLE"), 1);
  // 99 is the answer for a key that was not written, so this tells a stored NO_RESULT from a
  // missing entry.
  EXPECT_EQ(Pref("DEFINE_BATTLE_RESULT", 99), OnlineMain::NO_RESULT) << "nothing is paid until the result screen";
  EXPECT_EQ(Pref("DEFINE_BATTLE_AI"), 2);
  EXPECT_EQ(Pref(Scene_Online::PREF_BATTLE_CNT), 1);
  EXPECT_EQ(Pref(OnlineMain::DayBattleKey().c_str()), 1);
  EXPECT_EQ(GameSaveData::GetCpuStrength(), static_cast<int>(GameDataParams::AiStrength::NOOB));
  EXPECT_TRUE(GameSaveData::IsVsCpu());
  EXPECT_EQ(GameSaveData::GetSelectSetNum(), 1) << "one set";
  EXPECT_EQ(GameSaveData::GetSelectPointNum(), 5) << "of five points";
  auto& prefs = engine::PreferenceStore::Current();
  EXPECT_EQ(prefs.GetString("PREF_RIVAL_NAME"), "ライバル高校");
  EXPECT_EQ(prefs.GetString("PREF_RIVAL_ACHIEVE"), OnlineBattleHandOff::TitleText(3, 1, 5));
  EXPECT_EQ(prefs.GetString("PREF_MY_ACHIEVE"), std::string(OnlineUserData::AchiveList[1][0]))
      << "the lobby's default title is the word of row 1 alone";
}

// A rival's values outside the game's tables are brought in; only a team string that cannot be
// played refuses the record, and then the lobby stays usable with the day's count unchanged.
TEST_F(OnlineMainTest, ARivalsRecordIsCheckedBeforeItIsStoredOrShown) {
  Register();
  // The change edits the seeded record before the search reads it. The uniform is the number
  // expected after the check and is not looked at when the record is refused.
  struct Case {
    const char* label;
    std::function<void(engine::DataObject&)> change;
    bool accepted;
    int uniform;
  };
  const Case cases[] = {
      {"uniform beyond the catalogue", [](engine::DataObject& r) { r.Set("uniformNo", 9999); }, true, 0},
      {"negative formation and tactics", [](engine::DataObject& r) {
         // The formation must come out as 0 and the tactics within 0 to 3. The uniform is left
         // alone here, so the seeded 4 is expected.
         r.Set("formationNo", -3);
         r.Set("tactics", 7);
       }, true, 4},
      {"unreadable team", [](engine::DataObject& r) { r.Set("teamData", "x,y"); }, false, 0},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Counting from 10 keeps the suffix at two digits, so the ids differ but have the same length.
    const std::string id = "Checked00000000000" + std::to_string(10 + n++);
    SeedRival(id, c.change);
    EnterLobby();
    const int counted = Lobby().GetDayBattleNum();
    Find();
    ASSERT_TRUE(StepUntil([this] { return Lobby().stateType != LOBBY::FIND_RIVAL; }, 1800));
    if (c.accepted) {
      EXPECT_EQ(Lobby().stateType, LOBBY::APPEAR_RIVAL);
      EXPECT_EQ(Lobby().rivalUser->uniformNo, c.uniform);
      EXPECT_EQ(Lobby().rivalUser->formationNo, 0);
      EXPECT_GE(static_cast<int>(GameSaveData::cpuTacticsType), 0);
      EXPECT_LE(static_cast<int>(GameSaveData::cpuTacticsType), 3);
      EXPECT_EQ(SchoolData::GetUniformNo(0, DataType::BATTLE_OPPONENT), c.uniform);
    } else {
      EXPECT_EQ(Lobby().stateType, LOBBY::NONE);
      EXPECT_TRUE(Failure().IsOpen());
      EXPECT_EQ(Failure().FailedType, OnlineAccessFailedDialog::FAILED_TYPE::NONE);
      EXPECT_EQ(Lobby().GetDayBattleNum(), counted);
    }
    ChangeTo(Scene::TITLE);
    // Without the ban this rival could be found again by the next case's search, which would then
    // check the wrong record.
    BanRival(id);
  }
}

TEST_F(OnlineMainTest, AResumeDuringTheProductionDisconnectsAndElsewhereDoesNothing) {
  Register();
  SeedRival("Rival000000000000002");
  EnterLobby();
  program->engine().SendApplicationPause(false);
  Step();
  EXPECT_FALSE(Failure().IsOpen()) << "a resume while idle";
  Find();
  ASSERT_TRUE(StepUntil([this] { return Lobby().stateType == LOBBY::APPEAR_RIVAL; }, 1800));
  Seconds(2.0f);
  program->engine().SendApplicationPause(true);
  Step();
  EXPECT_FALSE(Failure().IsOpen()) << "pausing does nothing";
  program->engine().SendApplicationPause(false);
  Step();
  EXPECT_TRUE(Failure().IsOpen());
  EXPECT_EQ(Failure().FailedType, OnlineAccessFailedDialog::FAILED_TYPE::DISCONNECT);
  // Longer than the 10.8 s the production takes, so a production that was still running would have
  // handed the battle off by now.
  Seconds(12.0f);
  EXPECT_EQ(Pref("DEFINE_BATTLE"), 0) << "the frozen production never hands the battle off";
}

// A start refused by a running request writes nothing and goes through once it is free.
TEST_F(OnlineMainTest, ARefusedStartWritesNothingAndIsTriedAgain) {
  Register();
  SeedRival("Rival000000000000003");
  EnterLobby();
  Find();
  ASSERT_TRUE(StepUntil([this] { return Lobby().stateType == LOBBY::APPEAR_RIVAL; }, 1800));
  Seconds(10.5f);
  // The time request keeps the connection busy just before the production ends, so the start of
  // the battle is refused.
  Client().CallTime([](ReturnData) {});
  Seconds(1.0f);
  // The request must still be running here; otherwise the unchanged key and count below would not
  // show a refused start.
  ASSERT_TRUE(Accessing());
  EXPECT_EQ(Pref("DEFINE_BATTLE"), 0);
  EXPECT_EQ(Lobby().GetDayBattleNum(), 0);
  // Once the time request is answered the lobby tries again by itself, with no further press.
  ASSERT_TRUE(StepUntil([this] { return MatchRequested(); }, 1800));
  EXPECT_EQ(Pref("DEFINE_BATTLE"), 1);
  EXPECT_EQ(Lobby().GetDayBattleNum(), 1) << "counted once";
}

}  // namespace
}  // namespace online_testing
