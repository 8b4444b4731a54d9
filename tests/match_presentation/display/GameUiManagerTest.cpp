/*
 * Checks the match display and the name plates in a running match: the score row, the serve
 * countdown, the touch count, the pause button and the flash. Game modes are selected before
 * StartPresented, and a test that changes mode starts the match again. A plate depends on the
 * player put in team.control, so tests that need one place a NamedHitter there and step frames
 * until the plate has caught up. Layout in the two-player match is judged in world coordinates,
 * because the header is turned there.
 */
#include "match_presentation/display/GameUiManager.h"

#include <gtest/gtest.h>

#include <cmath>

#include "../PresentationFixture.h"
#include "data/school/SchoolData.h"
#include "engine/render/Camera.h"
#include "engine/sprite/Sprite.h"
#include "match/controller/ControllerManager.h"
#include "match/field/FieldManager.h"

namespace {

using presentation_testing::NamedHitter;
using presentation_testing::PresentationFixture;
using Mode = GameSaveData::MainGameMode;

class GameUiManagerTest : public PresentationFixture {
 protected:
  CharacterName& Plate(int team) { return *Names().GetCharacterName(team); }
  static std::string Text(const engine::Ref<engine::RichLabel>& label) { return label->text(); }
  // The screen-aligned box around a sprite's drawn rectangle, wherever it is turned.
  static engine::Rect WorldBox(const engine::GameObject& object) {
    // Takes the sprite for granted, so the object passed in must carry one itself and not just on
    // a child.
    const auto* sprite = object.GetComponent<engine::Sprite>();
    engine::Rect local = sprite->localRect();
    // The limits start inverted, so the first corner replaces all four.
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (engine::Vector2 c : {engine::Vector2{local.x, local.y}, engine::Vector2{local.xMax(), local.y},
                              engine::Vector2{local.x, local.yMax()}, engine::Vector2{local.xMax(), local.yMax()}}) {
      // All four corners are needed because a turn changes which of them is outermost: a box of
      // 100 by 20 turned by 90 degrees gives one of 20 by 100.
      engine::Vector3 w = object.transform().TransformPoint({c.x, c.y, 0.0f});
      x0 = std::min(x0, w.x), y0 = std::min(y0, w.y), x1 = std::max(x1, w.x), y1 = std::max(y1, w.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
  }
  // Strict comparisons let boxes that merely share an edge count as clear of each other.
  static bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
  }
};

TEST_F(GameUiManagerTest, ScoreRowShowsShortNamesScoresAndTheSet) {
  StartPresented();
  std::string full = SchoolData::GetCommonSchoolName(0, false);
  EXPECT_EQ(Display().schoolName[0], full);
  // The display keeps the full name in schoolName, while the label shows the shortened form.
  EXPECT_EQ(Text(Display().schoolNameText[0]), SchoolData::ApplyNameType(full, SchoolData::SchoolNameType::INPUT_NAME));
  Display().UpdateScoreDisplay(1, 12);
  Display().SetSetNo(2);
  EXPECT_EQ(Text(Display().playerScore[1]), "12");
  // The set number counts from 0 and the label from 1, so 2 reads as set 3.
  EXPECT_EQ(Text(Display().quarterNo), "セット3");
  EXPECT_EQ(Display().gameType->currentName(), "text_first_half");
  EXPECT_EQ(Display().GetTotalScore(0), 0);
}

// The serve countdown: 8.0 counting down on the plate; at 0 it hides, the counter slides to
// x 0 and the limit reads as run out; a finished limit does not.
TEST_F(GameUiManagerTest, ServeCountdownRunsOutOnThePlate) {
  StartPresented();
  NamedHitter server(0, Field().GetServeAnchor(0)->transform().position(), "山田");
  // The plate is driven by whoever is in charge, so the server is put there and a frame is run
  // before the plate is read. The hitter's address is stored, so it must outlive the steps that
  // follow.
  team.control[0] = &server;
  StepFrames(1);
  CharacterName& plate = Plate(0);
  ASSERT_TRUE(plate.gameObject().activeSelf());
  EXPECT_TRUE(Display().IsTimeLimitFinish(0)) << "a new plate reads as run out";
  // The text is written by the call itself, before a frame has passed.
  Display().StartTimeLimit(0, 8.0f);
  EXPECT_EQ(Text(plate.timeText), "8.0");
  EXPECT_FALSE(Display().IsTimeLimitFinish(0));
  Names().SetCnt(0, 3);
  // While the countdown is visible the touch counter keeps its default place beside it.
  EXPECT_FLOAT_EQ(plate.cntAnchor->transform().localPosition().x, plate.cntAnchorLocalPosXDef);
  StepSeconds(1.0);
  EXPECT_EQ(Text(plate.timeText), "7.0");
  // 1.0 + 7.1 = 8.1 s, just past the limit of 8.0.
  StepSeconds(7.1);
  EXPECT_TRUE(Display().IsTimeLimitFinish(0));
  EXPECT_FALSE(plate.timeAnchor->activeSelf());
  EXPECT_FLOAT_EQ(plate.cntAnchor->transform().localPosition().x, 0.0f);
  Display().StartTimeLimit(0, 8.0f);
  // Finishing early also shows 0.0, so the text cannot tell the two endings apart. Code that needs
  // to know whether the time ran out must ask IsTimeLimitFinish.
  Display().FinishTimeLimit(0);
  EXPECT_FALSE(Display().IsTimeLimitFinish(0));
  EXPECT_EQ(Text(plate.timeText), "0.0");
}

TEST_F(GameUiManagerTest, OneDeviceShowsTheLatestTouchCountTwoPlayersShowItOnThePlates) {
  StartPresented();
  Display().SetLimitPassCnt(0, 3);
  // One display serves both teams, so team 1's count of 2 replaces team 0's 3, and hiding team 1's
  // count leaves nothing shown.
  Display().SetLimitPassCnt(1, 2);
  EXPECT_TRUE(Display().limitPassCntAnchor->activeSelf());
  EXPECT_EQ(Display().limitPassCntTex->currentName(), "text_five_pass_2");
  Display().HideLimitPassCnt(1);
  EXPECT_FALSE(Display().limitPassCntAnchor->activeSelf());

  GameSaveData::SetSelectMainGameMode(Mode::MULTI);
  // The match is started again so that the new mode takes effect; the display and plates are
  // fetched afresh through their accessors.
  StartPresented();
  Display().SetLimitPassCnt(1, 3);
  EXPECT_FALSE(Display().limitPassCntAnchor->activeSelf()) << "never on the display in a two-player match";
  EXPECT_TRUE(Plate(1).cntAnchor->activeSelf());
  EXPECT_EQ(Text(Plate(1).cntText), "3");
  EXPECT_FALSE(Plate(0).cntAnchor->activeSelf());
  EXPECT_FLOAT_EQ(Names().showPosOffset[0], 85.0f);
  EXPECT_EQ(Names().opponentObjNo, 1);
}

// In a two-player match the header turns to the screen's side: both scores, both names and
// the set stay inside the design frame, readable from the side, and the score of a point shows.
TEST_F(GameUiManagerTest, TwoPlayersSeeTheScoreRowOnTheScreensSide) {
  GameSaveData::SetSelectMainGameMode(Mode::MULTI);
  StartPresented();
  WinRally(1);
  // Leaves time for the point to be presented before the row is read.
  StepSeconds(4.0);
  EXPECT_EQ(Text(Display().playerScore[1]), "1");
  // The bounds are half of a frame 750 wide and 1334 high, centred on 0. Only the object's own
  // position is tested, not the extent of its text.
  auto inFrame = [](const engine::GameObject& object) {
    engine::Vector3 p = object.transform().position();
    return std::abs(p.x) <= 375.0f && std::abs(p.y) <= 667.0f;
  };
  for (int team = 0; team < 2; ++team) {
    SCOPED_TRACE(team);
    EXPECT_TRUE(inFrame(Display().playerScore[team]->gameObject()));
    EXPECT_TRUE(inFrame(Display().schoolNameText[team]->gameObject()));
    EXPECT_TRUE(Display().playerScore[team]->gameObject().activeInHierarchy());
  }
  EXPECT_TRUE(inFrame(Display().quarterNo->gameObject()));
  EXPECT_NEAR(Display().playerScore[0]->transform().eulerAngles().z, 90.0f, 0.01f) << "turned to the side";
  // The row keeps clear of both players' pads and of the pause button beside it.
  engine::Rect row = WorldBox(*Display().uiObject->FindChild("ScoreBack"));
  // Both the stick's backing and the button are compared, since the two lie in different places on
  // each pad.
  auto& pads = ControllerManager::Instance()->stickObj;
  for (int p = 0; p < 2; ++p) {
    SCOPED_TRACE(p);
    EXPECT_FALSE(Overlap(row, WorldBox(*pads[p].back)));
    EXPECT_FALSE(Overlap(row, WorldBox(*pads[p].button)));
  }
  EXPECT_FALSE(Overlap(row, WorldBox(*Display().pauseBtn)));
  SaveScreenshot("two-player-score.png");
}

TEST_F(GameUiManagerTest, AnOnlineBattleHasNoPauseButton) {
  GameSaveData::SetSelectMainGameMode(Mode::NETWORK);
  StartPresented();
  EXPECT_FALSE(Display().pauseBtn->activeSelf());
}

// The plate follows the player in charge below it on screen, shows its name, and hides while
// the body is hidden; with no player in charge nothing shows.
TEST_F(GameUiManagerTest, NamePlateFollowsTheVisiblePlayerInCharge) {
  StartPresented();
  StepFrames(2);
  EXPECT_FALSE(Plate(0).gameObject().activeSelf()) << "no player yet";
  NamedHitter hitter(0, Field().GetServeAnchor(0)->transform().position(), "山田");
  team.control[0] = &hitter;
  StepFrames(2);
  ASSERT_TRUE(Plate(0).gameObject().activeSelf());
  EXPECT_EQ(Text(Plate(0).charaName), "山田");
  // The expected place is worked out from the hitter's position by the manager's own conversion,
  // with the plate then 60 units lower.
  engine::Vector3 at = CharacterNameManager::WorldToInterface(&Field(), hitter.GetPos(), 0.0f);
  EXPECT_NEAR(Plate(0).transform().position().x, at.x, 0.5f);
  EXPECT_NEAR(Plate(0).transform().position().y, at.y - 60.0f, 0.5f);
  EXPECT_FALSE(Plate(1).gameObject().activeSelf()) << "team 1 is the CPU";
  // Only the body is hidden while the hitter stays in charge, so the plate's hiding must come from
  // visibility. GetBody gives read-only access, hence the cast.
  const_cast<engine::GameObject&>(hitter.GetBody()).SetActive(false);
  StepFrames(2);
  EXPECT_FALSE(Plate(0).gameObject().activeSelf());
}

TEST_F(GameUiManagerTest, TheFlashPeaksMidwayAndEndsClear) {
  StartPresented();
  Display().Fade(1.75f, 0.075f);
  EXPECT_TRUE(Display().fade->gameObject().activeSelf());
  // 0.95 s is 0.075 plus half of 1.75, near the peak. The further second makes 1.95 s, beyond
  // 0.075 + 1.75 = 1.825.
  StepSeconds(0.95);
  EXPECT_GT(Display().fade->color().a, 0.95f);
  StepSeconds(1.0);
  EXPECT_FLOAT_EQ(Display().fade->color().a, 0.0f);
}

}  // namespace
