/*
 * Checks the circle, arrow and power gauge shown for a player. The first tests call the static
 * gauge rules alone; the fixture then builds a cursor under a player object to check what reaches
 * the material and the transforms. As a child the cursor would inherit the player's tilt, so the
 * test calls UpdateMethod after each engine step before looking at its up direction.
 */
#include "match/character/CharacterCursor.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace {

using engine::GameObject;
using engine::Vector3;

TEST(CharacterCursorTest, GaugesJustPastHalfAreDrawnAtLeastAsFullAsFiftyFivePercent) {
  struct Case {
    float per, cutoff;
  };
  // The cutoff is 1 - power, except that power above 0.5 and below 0.55 is drawn as 0.55: 0.52
  // gives 0.45, not 0.48.
  for (Case c : {Case{0.0f, 1.0f}, Case{0.3f, 0.7f}, Case{0.5f, 0.5f}, Case{0.5001f, 0.45f}, Case{0.52f, 0.45f},
                 Case{0.55f, 0.45f}, Case{0.56f, 0.44f}, Case{1.0f, 0.0f}}) {
    EXPECT_NEAR(CharacterCursor::GaugeCutoff(c.per), c.cutoff, 1e-5f) << c.per;
  }
}

TEST(CharacterCursorTest, AQuarterGaugeOrLessIsAStandingServe) {
  EXPECT_TRUE(CharacterCursor::CheckToss(0.0f));
  EXPECT_TRUE(CharacterCursor::CheckToss(0.25f));
  EXPECT_FALSE(CharacterCursor::CheckToss(0.2501f));
}

class CharacterCursorObjectTest : public ::testing::Test {
 protected:
  // Members are initialised in this order, so the engine exists before the objects, and the player
  // before the cursor that hangs from it.
  engine::Engine engine_;
  GameObject* player_ = GameObject::Create("Player");
  CharacterCursor* cursor_ = CharacterCursor::Build(*GameObject::Create("Cursor", player_));
};

TEST_F(CharacterCursorObjectTest, GaugeMaterialFollowsThePowerAndResetsToNothingDrawn) {
  cursor_->SetGauge(0.52f);
  EXPECT_FLOAT_EQ(cursor_->GetGaugeValue(), 0.52f);
  EXPECT_NEAR(cursor_->shootGauge->material()->GetFloat(CharacterCursor::CUTOFF), 0.45f, 1e-5f);
  cursor_->Show(true);
  EXPECT_EQ(cursor_->GetGaugeValue(), 0.0f);
  EXPECT_FLOAT_EQ(cursor_->shootGauge->material()->GetFloat(CharacterCursor::CUTOFF), 1.0f);
}

TEST_F(CharacterCursorObjectTest, StaysLevelWhenItsPlayerTiltsAndPulsesBetweenItsBounds) {
  player_->transform().SetEulerAngles({-45.0f, 30.0f, 20.0f});  // a knock-back
  // Both start outside the pulse range, so the first sample replaces them.
  float smallest = 10.0f, largest = 0.0f;
  for (int i = 0; i < 120; ++i) {
    engine_.Step(1.0f / 60.0f);
    cursor_->UpdateMethod();
    Vector3 up = cursor_->transform().up();
    ASSERT_NEAR(up.y, 1.0f, 1e-4f);
    float s = cursor_->cursorCircle->transform().localScale().x;
    smallest = std::min(smallest, s);
    largest = std::max(largest, s);
  }
  EXPECT_NEAR(smallest, 1.0f, 0.02f);
  EXPECT_NEAR(largest, 1.24f, 0.02f);
}

TEST_F(CharacterCursorObjectTest, ArrowTurnsOnlyByTheHorizontalPartOfTheAim) {
  // x and z are equal, so with y left out the arrow must point level along the diagonal.
  cursor_->SetCursorDir({1.0f, 5.0f, 1.0f});
  Vector3 forward = cursor_->arrowAnchor->transform().forward();
  EXPECT_NEAR(forward.y, 0.0f, 1e-5f);
  EXPECT_NEAR(forward.x, forward.z, 1e-5f);
  cursor_->SetArrowPos(true);
  EXPECT_FLOAT_EQ(cursor_->arrow->transform().localPosition().z, 1.5f);
  cursor_->SetArrowPos(false);
  EXPECT_FLOAT_EQ(cursor_->arrow->transform().localPosition().z, 1.3f);
}

}  // namespace
