/*
 * Plays real rallies and then fills a score table from the match, once as the pause panel would
 * and once as the result panel would. SettingScoreData reads the match through the context handed
 * over by Table(), so it has to be called again after the score changes. The rows not belonging to
 * the match's length are shaded by one sprite whose height follows their number.
 */
#include "match_presentation/display/ScoreTable.h"

#include <gtest/gtest.h>

#include "../PresentationFixture.h"
#include "framework/widgets/ColorPalet.h"
#include "match_presentation/display/ScoreTableTemplate.h"

namespace {

using presentation_testing::PresentationFixture;

class ScoreTableTest : public PresentationFixture {
 protected:
  // The table is built once, but the context is set on every call, because a test may start
  // another match and the table must then read the new one.
  ScoreTable& Table() {
    if (!table_) table_ = ScoreTableTemplate::Build(*engine::GameObject::Create("Panel"), {}, 0);
    // The match screen's own match, as the pause and result panels hand it to their table.
    engine::GameObject* screen = Manager().GetSceneObject(SceneManager::SceneType::MAIN_GAME);
    table_->context = &screen->GetComponent<Scene_MainGame>()->Context();
    return *table_;
  }
  bool Shown(int s) { return Table().scorePlayerTM0[s]->gameObject().activeSelf(); }
  bool Orange(const engine::Ref<engine::RichLabel>& label) { return label->color() == ColorPalet::orange; }
  void WinRallies(int winner, int count) {
    for (int i = 0; i < count; ++i) WinRally(winner);
  }

 private:
  ScoreTable* table_ = nullptr;
};

// A three-set match to 5: team 0 takes the first set 5-0, then leads the second 2-1.
TEST_F(ScoreTableTest, PauseShowsSetsSoFarAndResultMarksTheSetsNotNeeded) {
  StartPresented(1, 0);
  WinRallies(0, 5);
  // The next set has to be under way before more rallies are won, or they would not count for it.
  StepUntilState(State::SERVE);
  WinRallies(0, 2);
  WinRally(1);
  StepFrames(5);
  // True asks for the table of a match still in play, false for that of a finished one.
  Table().SettingScoreData(true);
  EXPECT_TRUE(Shown(0) && Shown(1));
  EXPECT_FALSE(Shown(2));
  EXPECT_EQ(Table().scorePlayerTM0[0]->text(), "5");
  EXPECT_TRUE(Orange(Table().scorePlayerTM0[0])) << "the first set's winner";
  EXPECT_EQ(Table().scorePlayerTM0[1]->text(), "2");
  EXPECT_EQ(Table().scorePlayerTM1[1]->text(), "1");
  EXPECT_FALSE(Orange(Table().scorePlayerTM0[1])) << "the set in play is not coloured";
  EXPECT_TRUE(Table().setFadeSprite->gameObject().activeSelf());
  // A three-set match leaves two of the five rows unused: 2 × 91 = 182. One set leaves four, 4 ×
  // 91 = 364, and five sets leave none.
  EXPECT_EQ(Table().setFadeSprite->dimensions(), (engine::Vector2{244.0f, 182.0f}));

  // Three more points take team 0 from 2-1 to 5-1, which gives it the second set and the match.
  WinRallies(0, 3);
  StepUntilState(State::GAME_END);
  Table().SettingScoreData(false);
  EXPECT_TRUE(Orange(Table().scorePlayerTM0[1]));
  EXPECT_FALSE(Shown(2)) << "a third set was not needed";
  // The slash marks a set that belongs to the match but was not played; the second set was played
  // and gets none.
  EXPECT_TRUE(Table().slashAnchorList[2]->activeSelf());
  EXPECT_FALSE(Table().slashAnchorList[1]->activeSelf());
}

TEST_F(ScoreTableTest, AOneSetMatchShadesFourRowsAndAFiveSetMatchNone) {
  StartPresented(0, 0);
  Table().SettingScoreData(false);
  EXPECT_EQ(Table().setFadeSprite->dimensions(), (engine::Vector2{244.0f, 364.0f}));
  EXPECT_TRUE(Shown(0));
  EXPECT_FALSE(Shown(1));
  // The first argument chooses the length: 0, 1 and 2 stand for one, three and five sets.
  StartPresented(2, 0);
  Table().SettingScoreData(false);
  EXPECT_FALSE(Table().setFadeSprite->gameObject().activeSelf());
  for (int s = 0; s < 5; ++s) EXPECT_TRUE(Shown(s)) << s;
}

}  // namespace
