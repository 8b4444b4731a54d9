/*
 * Opens the reward dialog for different levels and win counts and checks which form, texts and
 * further pages it shows. The same dialog serves as a result and, with the help flag, as an
 * explanation. A national result may be followed by uniform announcements, depending on the stored
 * win count and on saved flags that record what was already announced. Win counts and flags
 * therefore have to be set before Open.
 */
#include <gtest/gtest.h>

#include "tests/tournament/TournamentFixture.h"
#include "tournament/rewards/TournamentRewardDialog.h"

namespace {

using tournament_testing::TournamentFixture;
using Type = GameSaveData::TournamentType;

class TournamentRewardDialogTest : public TournamentFixture {
 protected:
  void SetUp() override {
    TournamentFixture::SetUp();
    dialog = &Build<TournamentRewardDialog>("TournamentRewardDialog");
    Step();
  }
  void Wins(int wins) { GameSaveData::SetTournamentVictoryNum(wins, Type::NATIONAL_COMPE); }
  void OpenSettled(Type type, bool help) {
    dialog->Open(type, help);
    // Gives the opening time to finish before a button is pressed or a page is read.
    Seconds(0.6f);
  }
  void CloseSettled() {
    dialog->ClickReturnButton();
    Seconds(0.6f);
  }
  bool PageChangeShown() const { return dialog->pageChange->activeSelf(); }
  engine::GameObject* Announcement(int index) const {
    // Group 1 holds the uniform announcements: page 0 belongs to uniform 38 and page 1 to uniform
    // 39. Group 0 holds the further help page.
    return dialog->pageObjList[1].page[static_cast<std::size_t>(index)].get();
  }

  TournamentRewardDialog* dialog = nullptr;
};

TEST_F(TournamentRewardDialogTest, TheFifthNationalWinAnnouncesBothUniformsPagesInTurn) {
  Wins(5);
  OpenSettled(Type::NATIONAL_COMPE, false);
  EXPECT_EQ(dialog->GetDialog(), dialog->dialogList[3].get());
  EXPECT_TRUE(PageChangeShown());
  // The flag is already set on opening, before the player has turned to the announcement.
  EXPECT_TRUE(TournamentRewardDialog::IsUniformGetDialog(38));
  dialog->ClickPageChange();
  EXPECT_EQ(dialog->GetDialog(), Announcement(0));
  EXPECT_TRUE(PageChangeShown()) << "five wins reach uniform 38's need";
  dialog->ClickPageChange();
  EXPECT_EQ(dialog->GetDialog(), Announcement(1));
  EXPECT_FALSE(PageChangeShown());
  CloseSettled();
  EXPECT_FALSE(dialog->light->activeSelf());

  OpenSettled(Type::NATIONAL_COMPE, false);
  // The win count is still five; the saved flag for uniform 38 alone keeps the announcement away.
  EXPECT_FALSE(PageChangeShown()) << "announced once";
}

TEST_F(TournamentRewardDialogTest, TheTenthWinStartsAtTheSecondUniform) {
  // Stands for the announcement made at five wins. With it set, page 0 is skipped and one page
  // turn leads from the result to uniform 39.
  TournamentRewardDialog::SetUniformGetDialog(38);
  Wins(10);
  OpenSettled(Type::NATIONAL_COMPE, false);
  EXPECT_EQ(dialog->pageNo, 1);
  dialog->ClickPageChange();
  EXPECT_EQ(dialog->GetDialog(), Announcement(1));
  EXPECT_FALSE(PageChangeShown());
  EXPECT_TRUE(TournamentRewardDialog::IsUniformGetDialog(39));
}

TEST_F(TournamentRewardDialogTest, TextsShowTheLevelsPointsAndTheNationalWins) {
  struct Case {
    Type type;
    bool help;
    int page;
    const char* points;
    bool pageChange;
  };
  // Three wins are below the five needed for a uniform, so the page button in the last case comes
  // from the help pages.
  Wins(3);
  for (const Case& c : {Case{Type::PREFECTURAL_COMPE, true, 0, "1000P", false},
                        Case{Type::REGIONAL_COMPE, false, 2, "1500P", false},
                        Case{Type::NATIONAL_COMPE, false, 3, "3000P", false},
                        Case{Type::NATIONAL_COMPE, true, 1, "3000P", true}}) {
    SCOPED_TRACE(c.points);
    OpenSettled(c.type, c.help);
    // The national level has two forms: entry 3 for the result and entry 1 for help.
    EXPECT_EQ(dialog->GetDialog(), dialog->dialogList[static_cast<std::size_t>(c.page)].get());
    EXPECT_EQ(dialog->pointText[0]->text(), c.points);
    EXPECT_EQ(dialog->tournamentVictoryNumText[0]->text(), "3回");
    EXPECT_EQ(PageChangeShown(), c.pageChange);
    CloseSettled();
  }
}

TEST_F(TournamentRewardDialogTest, TheNationalHelpTurnsThroughItsFurtherPages) {
  OpenSettled(Type::NATIONAL_COMPE, true);
  dialog->ClickPageChange();
  EXPECT_EQ(dialog->GetDialog(), dialog->pageObjList[0].page[0].get());
  EXPECT_FALSE(PageChangeShown());
  EXPECT_EQ(dialog->charaUniforms.size(), 2u);
  EXPECT_NE(dialog->charaAnchors[0]->GetComponentInChildren<CharaUniform>(true), nullptr) << "a model is dressed";
}

}  // namespace
