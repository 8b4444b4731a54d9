/*
 * Walks the event menu by tapping its buttons and reads back the scene reached, the stored game
 * mode and the preferences touched on the way. The tests launch first, put the sign-up preference
 * or tournament flag in place, and then enter the menu, so the screen meets that state on arrival.
 * Because scene changes take time, a wait for the expected scene comes before the checks that
 * depend on it.
 */
#include "setup/event/Scene_EventSelect.h"
#include "setup/event/Scene_RandomMatch.h"

#include <gtest/gtest.h>

#include "../SetupFixture.h"

namespace setup_testing {
namespace {

class Scene_EventSelectTest : public SetupFixture {
 protected:
  Scene_EventSelect& Screen() { return *CurrentScreen().GetComponent<Scene_EventSelect>(); }
};

TEST_F(Scene_EventSelectTest, WithoutASignUpOnlyTheExpeditionOpensAndWithOneTheTournamentDoes) {
  Launch();
  Enter(Mode::SINGLE, Scene::EVENT_SELECT);
  // Both buttons must leave mode and scene as they were. The fade flag is read as well, so a
  // change already under way fails the test too.
  for (int event : {1, 2}) {
    SCOPED_TRACE(event);
    TapPath("Content/EventBtn" + std::to_string(event));
    EXPECT_TRUE(DialogShows(Scene_EventSelect::SIGN_UP_MESSAGE));
    CloseDialog();
    EXPECT_EQ(GameSaveData::GetSelectMainGameMode(), Mode::SINGLE);
    EXPECT_EQ(Manager().GetNowScene(), Scene::EVENT_SELECT);
    EXPECT_FALSE(Manager().GetFadeFlg());
  }
  Shot("event_select");
  // Stored as 1 so that the 0 expected after the change can only come from the menu resetting it,
  // not from a key that was never set.
  engine::PreferenceStore::Current().SetInt(Scene_EventSelect::DEFINE_OPEN_RANKING, 1);
  TapPath("Content/EventBtn0");
  ASSERT_TRUE(WaitFor(Scene::ONLINE_BATTLE));
  EXPECT_EQ(GameSaveData::GetSelectMainGameMode(), Mode::NETWORK);
  EXPECT_EQ(Pref(Scene_EventSelect::DEFINE_OPEN_RANKING), 0);

  // Button 1 was refused above; with the sign-up stored and the menu entered anew, the same tap
  // has to open TOURNAMENT.
  engine::PreferenceStore::Current().SetInt(Scene_EventSelect::DEFINE_SIGN_UP, 1);
  ChangeTo(Scene::EVENT_SELECT);
  TapPath("Content/EventBtn1");
  ASSERT_TRUE(WaitFor(Scene::TOURNAMENT));
  EXPECT_EQ(GameSaveData::GetSelectMainGameMode(), Mode::TOURNAMENT);
}

TEST_F(Scene_EventSelectTest, TakingPartShowsTheStatusWordWhateverTheTournamentDays) {
  Launch();
  GameSaveData::SetTournamentPt(true);
  Enter(Mode::SINGLE, Scene::EVENT_SELECT);
  EXPECT_EQ(Screen().jointText[0]->text(), "参加中");
  EXPECT_TRUE(Screen().tournamentDataObj[0]->activeSelf());
  EXPECT_FALSE(Screen().tournamentDataObj[1]->activeSelf());
  BackKey();
  EXPECT_TRUE(WaitFor(Scene::TITLE));
}

// The random match is not held: its screen says so, and both its button and the back key lead
// back to the event menu instead of leaving the player on a screen nothing leaves.
TEST_F(Scene_EventSelectTest, TheRandomMatchSaysItIsNotHeldAndReturnsToTheEventMenu) {
  Launch();
  // Needed because button 2 answers with the sign-up message otherwise, as the first test shows,
  // and RANDOM_MATCH would not open.
  engine::PreferenceStore::Current().SetInt(Scene_EventSelect::DEFINE_SIGN_UP, 1);
  Enter(Mode::SINGLE, Scene::EVENT_SELECT);
  // The second pass starts from the menu the first one returned to, which is why a failed return
  // stops the test.
  for (bool byBackKey : {false, true}) {
    SCOPED_TRACE(byBackKey);
    TapPath("Content/EventBtn2");
    ASSERT_TRUE(WaitFor(Scene::RANDOM_MATCH));
    EXPECT_EQ(GameSaveData::GetSelectMainGameMode(), Mode::RANDOM_MATCH);
    EXPECT_EQ(Find("Content/Notice").GetComponent<engine::RichLabel>()->text(), Scene_RandomMatch::NOT_HELD_MESSAGE);
    if (!byBackKey) Shot("random_match");
    if (byBackKey) {
      BackKey();
    } else {
      TapPath("Content/ReturnBtn");
    }
    ASSERT_TRUE(WaitFor(Scene::EVENT_SELECT));
  }
}

}  // namespace
}  // namespace setup_testing
