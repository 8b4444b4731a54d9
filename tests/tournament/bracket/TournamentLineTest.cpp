/*
 * Checks one match line of the bracket: its two scores, the winner it derives from them and the
 * coloured path that grows from the winner's side. SetData decides the result and either shows it
 * finished at once or prepares an animation, which then waits for StartLineAnimation. The timed
 * tests rely on each segment taking one second, so their waits have to change with that length.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/tournament/TournamentFixture.h"
#include "tournament/bracket/TournamentLine.h"

namespace {

using tournament_testing::TournamentFixture;

class TournamentLineTest : public TournamentFixture {
 protected:
  void SetUp() override {
    TournamentFixture::SetUp();
    bracket = program->engine().templates().Instantiate("TournamentBracket", &Screen());
  }
  TournamentLine& Line(int round, int match) {
    // Lines are named by round and match, both from 0, so Line(0, 1) finds "Line0_1".
    return *bracket->FindChild("Line" + std::to_string(round) + "_" + std::to_string(match))
                ->GetComponent<TournamentLine>();
  }
  static bool Shown(const engine::Ref<SlicedSpriteController>& segment) {
    // An unset reference counts as not shown, so the caller needs no check of its own.
    return segment && segment->gameObject().activeSelf();
  }
  engine::GameObject* bracket = nullptr;
};

TEST_F(TournamentLineTest, ScoresShowForfeitsAsDashesAndTheHigherSideWins) {
  struct Case {
    int first, second;
    std::string text0, text1;
    int winner;
  };
  const std::vector<Case> cases = {
      {2, 1, "2", "1", 0}, {0, 2, "0", "2", 1}, {1, 1, "1", "1", 1},       // equal points go to bench 1
      {-2, -1, "-", "-", 1}, {-1, -2, "-", "-", 0},                         // a forfeit: the less negative side
  };
  TournamentLine& line = Line(0, 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.first) + "," + std::to_string(c.second));
    // The same line is refilled for each case, so SetData also has to replace the texts, winner
    // and path start left by the case before.
    line.SetData(c.first, c.second, false, false);
    EXPECT_EQ(line.pointText[0]->text(), c.text0);
    EXPECT_EQ(line.pointText[1]->text(), c.text1);
    EXPECT_EQ(line.winPlayer, c.winner);
    // The path starts on the winner's own first segment.
    const engine::Vector3 start = line.firstLine[static_cast<std::size_t>(c.winner)]->transform().position();
    const engine::Vector3 overlay = line.animationLine[0]->transform().position();
    EXPECT_FLOAT_EQ(overlay.x, start.x);
    EXPECT_FLOAT_EQ(overlay.y, start.y);
  }
}

TEST_F(TournamentLineTest, ThePathIsGreenForThePlayerAndRedOtherwise) {
  TournamentLine& line = Line(0, 0);
  line.SetData(2, 0, false, true);
  for (const auto& segment : line.animationLine) {
    EXPECT_TRUE(Shown(segment));
    EXPECT_EQ(segment->GetColor32(), TournamentLine::ownColor);
  }
  EXPECT_TRUE(line.IsComp()) << "a replayed result is complete at once";
  // Refilling as another school's win must recolour segments that were green a moment ago.
  line.SetData(0, 2, false, false);
  for (const auto& segment : line.animationLine) EXPECT_EQ(segment->GetColor32(), TournamentLine::defColor);
  line.Reset();
  for (const auto& segment : line.animationLine) EXPECT_FALSE(Shown(segment));
  EXPECT_FALSE(line.pointText[0]->gameObject().activeSelf());
}

TEST_F(TournamentLineTest, AnAnimatedPathGrowsSegmentBySegmentAfterItsDelay) {
  TournamentLine& line = Line(0, 2);
  line.SetData(1, 2, true, false, 0.5f);
  // The full length is stored apart from the segment's current width, which starts at zero and
  // grows towards it.
  const float full0 = line.animationLineLength[0];
  ASSERT_GT(full0, 0.0f);
  EXPECT_FALSE(Shown(line.animationLine[0]));
  EXPECT_FLOAT_EQ(line.pointText[0]->color().a, 0.0f);
  line.StartLineAnimation();
  // The times add up from the start call. At 0.4 seconds the delay of 0.5 still runs, and at 1.0
  // the first segment is about half grown. At 1.55 it is full and the second has begun, and at
  // 3.55 all three are done.
  Seconds(0.4f);
  EXPECT_FLOAT_EQ(line.animationLine[0]->DimensionsX(), 0.0f) << "still waiting out the delay";
  Seconds(0.6f);
  EXPECT_EQ(line.animationNo, 0);
  EXPECT_GT(line.animationLine[0]->DimensionsX(), 0.0f);
  EXPECT_LT(line.animationLine[0]->DimensionsX(), full0);
  EXPECT_FLOAT_EQ(line.pointText[1]->color().a, 1.0f) << "the scores fade in over half a second";
  Seconds(0.55f);
  EXPECT_EQ(line.animationNo, 1);
  EXPECT_FLOAT_EQ(line.animationLine[0]->DimensionsX(), full0);
  EXPECT_FALSE(line.IsComp());
  Seconds(2.0f);
  EXPECT_TRUE(line.IsComp());
  EXPECT_FLOAT_EQ(line.animationLine[2]->DimensionsX(), line.animationLineLength[2]);
}

TEST_F(TournamentLineTest, ALineWithoutFirstSegmentsGrowsFromTheSecond) {
  TournamentLine& line = Line(1, 0);
  ASSERT_TRUE(line.firstLine.empty());
  line.SetData(2, 1, true, true);
  // With no first segments to start on, the path begins at index 1 and leaves out segment 0, so it
  // needs two seconds instead of three.
  EXPECT_EQ(line.animationNo, 1);
  line.StartLineAnimation();
  Step(2);
  EXPECT_TRUE(Shown(line.animationLine[1]));
  Seconds(2.1f);
  EXPECT_TRUE(line.IsComp()) << "two segments of one second each";
}

}  // namespace
