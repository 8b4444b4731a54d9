/*
 * Starts a match on the shared fixture, steps it for half a second, then writes the screen to
 * court_overview.png.
 */
#include "match/screen/Scene_MainGame.h"

#include <gtest/gtest.h>

#include "support/MatchFixture.h"

namespace {

using match_testing::MatchFixture;

class Scene_MainGameTest : public MatchFixture {};

TEST_F(Scene_MainGameTest, CourtFromTheMatchCamera) {
  Scene_MainGame& screen = StartMatch();
  (void)screen;
  StepSeconds(0.5);
  SaveScreenshot("court_overview.png");
}

}  // namespace
