#include "match/team/MainCharacterManager.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "data/save/GameSaveData.h"
#include "engine/device/DeviceServices.h"
#include "match/character/CharacterScript.h"
#include "support/MatchFixture.h"

namespace {

using match_testing::MatchFixture;
using Mode = GameSaveData::MainGameMode;
using PositionType = GameDataParams::PositionType;
using Zone = CharaPositionState;

// The match screen as the program builds it, at its first serve: both line-ups set by the
// referee's serve set-up (each libero in at the back centre), nobody moving.
class MainCharacterManagerTest : public MatchFixture {
 protected:
  MainCharacterManager& Team() { return *MainCharacterManager::Instance(); }
  CharacterScript& At(int teamNo, int slot) { return *Team().GetChara(teamNo, slot); }
  // The slot each player was built for, read slot by slot.
  std::array<int, 7> Order(int teamNo) {
    std::array<int, 7> order{};
    for (int s = 0; s < 7; ++s) order[s] = At(teamNo, s).FormationNo();
    return order;
  }
  // Every slot's player carries the slot's anchor and zone, and the slot's type unless libero.
  void ExpectSlotsOwnTheirPlaces(int teamNo) {
    for (int s = 0; s < 7; ++s) {
      CharacterScript& c = At(teamNo, s);
      bool bench = s == 6;
      EXPECT_EQ(c.GetFormationAnchor(), bench ? Field().GetBenchAnchor(teamNo) : Field().GetFormationAnchor(teamNo, s)) << s;
      EXPECT_EQ(c.GetPositionState(), bench ? Zone::BENCH : MainCharacterManager::positionTypeTable[s]) << s;
      if (c.FormationNo() == 6) {
        EXPECT_TRUE(c.IsLibero()) << "the libero stays the libero in slot " << s;
        EXPECT_TRUE(s == 5 || s == 6) << "libero in slot " << s;
      } else if (!bench) {
        EXPECT_EQ(c.GetPositionType(), static_cast<PositionType>(s)) << s;
      }
    }
  }
};

TEST_F(MainCharacterManagerTest, TheServeSetUpBringsEachLiberoInAtTheBackCentre) {
  StartMatchToServe();
  for (int t = 0; t < 2; ++t) {
    EXPECT_EQ(Order(t), (std::array<int, 7>{0, 1, 2, 3, 4, 6, 5})) << "team " << t;
    ExpectSlotsOwnTheirPlaces(t);
    // The back-centre player sent to the bench keeps its own position type.
    EXPECT_EQ(At(t, 6).GetPositionType(), PositionType::BC);
  }
  EXPECT_EQ(Team().GetControlChara(0), &At(0, 0)) << "the server is team 0's player in charge";
}

// A side-out: the libero goes to the bench first, then FR moves to BR, FC to FR, FL to FC, BL to
// FL, BC to BL and BR to BC; a second rotation with no libero on court starts from slot 0.
TEST_F(MainCharacterManagerTest, ARotationMovesEverySlotOnePlaceAndSendsTheLiberoToTheBench) {
  StartMatchToServe();
  struct Step {
    const char* what;
    std::array<int, 7> order;
  };
  const Step steps[] = {
      {"rotation with the libero in", {1, 2, 3, 4, 5, 0, 6}},
      {"libero in at BC", {1, 2, 3, 4, 5, 6, 0}},
      {"second rotation", {2, 3, 4, 5, 0, 1, 6}},
      // With the libero on the bench, BR changes with it first, so the libero comes round to BC.
      {"rotation with the libero on the bench", {3, 4, 5, 0, 1, 6, 2}},
  };
  Team().TeamRotation(0);
  EXPECT_EQ(Order(0), steps[0].order) << steps[0].what;
  ExpectSlotsOwnTheirPlaces(0);
  Team().ChangeLibero(0, 5);
  EXPECT_EQ(Order(0), steps[1].order) << steps[1].what;
  ExpectSlotsOwnTheirPlaces(0);
  Team().TeamRotation(0);
  EXPECT_EQ(Order(0), steps[2].order) << steps[2].what;
  ExpectSlotsOwnTheirPlaces(0);
  Team().TeamRotation(0);
  EXPECT_EQ(Order(0), steps[3].order) << steps[3].what;
  ExpectSlotsOwnTheirPlaces(0);
  EXPECT_EQ(Order(1), (std::array<int, 7>{0, 1, 2, 3, 4, 6, 5})) << "the other team is untouched";
}

TEST_F(MainCharacterManagerTest, ResetRotationPutsTheStartingOrderBackWithTheLiberoOnTheBench) {
  StartMatchToServe();
  for (int i = 0; i < 4; ++i) {
    Team().TeamRotation(1);
    if (i % 2 == 0) Team().ChangeLibero(1, 5);
  }
  ASSERT_NE(Order(1), (std::array<int, 7>{0, 1, 2, 3, 4, 5, 6}));
  Team().ResetRotation(1);
  EXPECT_EQ(Order(1), (std::array<int, 7>{0, 1, 2, 3, 4, 5, 6}));
  ExpectSlotsOwnTheirPlaces(1);
  EXPECT_EQ(At(1, 6).GetPositionType(), PositionType::LIBERO);
}

TEST_F(MainCharacterManagerTest, ZoneQueriesFillTheSharedBufferInSlotOrderLeavingOneOut) {
  StartMatchToServe();
  int count = 0;
  const auto& front = Team().GetFrontZoneChara(0, &At(0, 2), &count);
  ASSERT_EQ(count, 2);
  EXPECT_EQ(front[0], &At(0, 1));
  EXPECT_EQ(front[1], &At(0, 3));
  const auto& back = Team().GetBackZoneChara(0, nullptr, &count);
  ASSERT_EQ(count, 3);
  EXPECT_EQ(back[0], &At(0, 0));
  EXPECT_EQ(back[2], &At(0, 5));
}

TEST_F(MainCharacterManagerTest, TheLandingSideChoosesByFormationSpotAlongX) {
  StartMatchToServe();
  auto spot = [&](int slot) { return Field().GetFormationAnchor(0, slot)->transform().position(); };
  // A point on FC's spot: FC, unless it made the last touch.
  EXPECT_EQ(Team().SearchCharaHandleBall(0, spot(2), nullptr), &At(0, 2));
  CharacterScript* other = Team().SearchCharaHandleBall(0, spot(2), &At(0, 2));
  ASSERT_NE(other, nullptr);
  EXPECT_NE(other, &At(0, 2));
  // In the front zone after the team's own touch, back-zone players are left out: the nearest
  // along x to BC's spot near the net is then a front-zone player.
  engine::Vector3 nearNet = spot(5);
  nearNet.z = spot(2).z;
  CharacterScript* front = Team().SearchCharaHandleBall(0, nearNet, &At(0, 1));
  ASSERT_NE(front, nullptr);
  EXPECT_EQ(front->GetPositionState(), Zone::FRONT_ZONE);
  // The other side's block candidate is never a back-zone player.
  CharacterScript* blocker = Team().SearchBlockChara(1);
  ASSERT_NE(blocker, nullptr);
  EXPECT_NE(blocker->GetPositionState(), Zone::BACK_ZONE);
}

TEST_F(MainCharacterManagerTest, ModeRulesDecideWhichSidesAreHuman) {
  struct Case {
    Mode mode;
    bool watching;
    bool human0, human1, neverSleep;
  };
  const Case cases[] = {
      {Mode::SINGLE, false, true, false, false},
      {Mode::SINGLE, true, false, false, true},  // a CPU against a CPU: the screen stays on
      {Mode::MULTI, true, true, true, false},    // watching is ignored where a person plays
      {Mode::TOURNAMENT, true, true, false, false},
  };
  for (const Case& c : cases) {
    GameSaveData::SetSelectMainGameMode(c.mode);
    MainCharacterManager::SetGameWatchingMode(c.watching);
    engine::DeviceServices::Current().screenSleep().Set(engine::ScreenSleepSetting::SystemSetting);
    StartMatch();
    std::string label = std::to_string(static_cast<int>(c.mode)) + (c.watching ? " watching" : "");
    EXPECT_EQ(Team().IsPlayer(0), c.human0) << label;
    EXPECT_EQ(Team().IsPlayer(1), c.human1) << label;
    EXPECT_EQ(engine::DeviceServices::Current().screenSleep().current() == engine::ScreenSleepSetting::NeverSleep,
              c.neverSleep) << label;
    Manager().NextScene(SceneManager::SceneType::TITLE);
    StepFramesUntil([this] { return !Manager().GetFadeFlg(); }, 600);
  }
  MainCharacterManager::SetGameWatchingMode(false);
}

}  // namespace

namespace {

// What the tutorial uses of the team control, on the match's own line-ups.
TEST_F(MainCharacterManagerTest, TheTutorialHelpersShowHideResetAndSetStatesByTeam) {
  StartMatchToServe();
  Team().HideChara(0);
  for (int s = 0; s < 7; ++s) EXPECT_EQ(At(0, s).IsShow(), s == 0) << "only the player in charge stays, slot " << s;
  Team().ShowChara(0, 5);
  EXPECT_TRUE(At(0, 5).IsShow());
  Team().HideChara(0, true);
  for (int s = 0; s < 7; ++s) EXPECT_FALSE(At(0, s).IsShow()) << s;

  Team().ChangeActionStateAllChara(CharaActionState::FREEZE);
  for (int t = 0; t < 2; ++t)
    for (int s = 0; s < 7; ++s)
      EXPECT_EQ(At(t, s).CheckActionState(CharaActionState::FREEZE), s < 6) << "court players only: " << t << "," << s;
  Team().ChangeActionStateAllChara(CharaActionState::JUMP, 1);
  for (int s = 0; s < 7; ++s) EXPECT_TRUE(At(1, s).CheckActionState(CharaActionState::JUMP)) << "all of team 1, " << s;
  EXPECT_TRUE(At(0, 1).CheckActionState(CharaActionState::FREEZE));

  At(1, 2).rigid->SetPosition(At(1, 2).transform().position() + engine::Vector3{2.0f, 0.0f, 1.0f});
  Team().TutorialCharaReset();
  for (int t = 0; t < 2; ++t)
    for (int s = 0; s < 6; ++s) {
      EXPECT_TRUE(At(t, s).CheckActionState(CharaActionState::STANDARD)) << t << "," << s;
      EXPECT_TRUE(At(t, s).CheckAiAction(nullptr)) << "no behaviour, " << t << "," << s;
    }
  EXPECT_LT(engine::Vector3::Distance(At(1, 2).transform().position(), Field().GetFormationAnchor(1, 2)->transform().position()),
            1e-4f);
}

}  // namespace
