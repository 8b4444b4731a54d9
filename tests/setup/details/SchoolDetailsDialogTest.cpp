/*
 * Opens the shared team details dialog on stored and on generated teams and compares its texts,
 * markers and gauges with what SchoolData returns for the same team. The fixture launches the
 * program and takes the dialog from CAC, so both tests work on the instance the program itself
 * uses. One test checks the contents of a single card, the other the life of the dialog through
 * opening, reopening while up, and closing.
 */
#include "setup/details/SchoolDetailsDialog.h"

#include <gtest/gtest.h>

#include "../SetupFixture.h"
#include "data/catalogue/FormationListManager.h"
#include "framework/core/CAC.h"
#include "setup/details/PositionCheckPlayerData.h"
#include "setup/status/TeamStatusParamGauge.h"

namespace setup_testing {
namespace {

class SchoolDetailsDialogTest : public SetupFixture {
 protected:
  // The dialog can be fetched only after the launch. A fatal failure here keeps the test body from
  // running, so the tests may use the pointer without checking it.
  void SetUp() override {
    SetupFixture::SetUp();
    Launch();
    dialog = CAC::SDD();
    ASSERT_TRUE(dialog);
  }
  engine::Ref<SchoolDetailsDialog> dialog;
};

TEST_F(SchoolDetailsDialogTest, TheCardShowsTheTeamsPlayersTheLiberoAtItsAnchorAndItsGauges) {
  // Four different values including both ends, 0 and 10, so two gauges filled in the wrong order
  // would be noticed.
  const int values[] = {0, 10, 3, 7};
  SchoolData::SetTeamStatusParams(1, values);
  dialog->OpenDialog(1, SchoolData::DataType::OWN);
  EXPECT_EQ(dialog->schoolName->text(), SchoolData::GetSchoolName(1));
  const auto& players = FormationListManager::Instance()->GetPlayerData(SchoolData::GetFormationNo(1));
  for (int i = 0; i < SchoolDetailsDialog::PLAYER_NUM; ++i) {
    SCOPED_TRACE(i);
    const PositionCheckPlayerData& marker = *dialog->playerObj[static_cast<std::size_t>(i)];
    EXPECT_EQ(marker.nameText->text(), SchoolData::GetCharacterName(1, i));
    EXPECT_EQ(marker.uniformNumberText->text(), std::to_string(SchoolData::GetCharacterUniformNumber(1, i)));
    // Which marker is the libero's depends on the team's formation, so it is found by position
    // type. Its x must equal that of the anchor.
    if (players[static_cast<std::size_t>(i)].posType == GameDataParams::PositionType::LIBERO) {
      EXPECT_EQ(marker.gameObject().transform().localPosition().x, dialog->liberoAnchor->transform().localPosition().x);
    }
  }
  for (int no = 0; no < 4; ++no) EXPECT_EQ(dialog->teamStatusParamGauge[static_cast<std::size_t>(no)]->GetGaugeScaleValue(), values[no]);
}

TEST_F(SchoolDetailsDialogTest, OpeningFromASideShowsTheGeneratedTeamAndReopeningKeepsTheDialogUp) {
  // The mode, the selection and the generated teams are set up before the dialog opens, because
  // the call without a data type reads them.
  GameSaveData::SetSelectMainGameMode(Mode::SINGLE);
  SchoolData::SetSelectSchoolNo(4, 0);
  SchoolData::CreateLeaveData(2);
  dialog->OpenDialog(0);
  Step(40);
  const auto& team = SchoolData::GetLeaveSchoolData(0);
  EXPECT_EQ(dialog->schoolName->text(), team.schoolName);
  EXPECT_EQ(dialog->playerObj[0]->nameText->text(), team.characters[0]->name);
  // Called while the dialog is still up, with no close between. The scale is read without a step
  // in between, so a restarted opening animation would not have had time to finish.
  dialog->OpenDialog(2, SchoolData::DataType::OWN);
  EXPECT_FLOAT_EQ(dialog->GetDialog()->transform().localScale().x, 1.0f);  // no second scale-in
  EXPECT_EQ(dialog->schoolName->text(), SchoolData::GetSchoolName(2));
  dialog->ClickCloseBtn();
  Step(40);
  EXPECT_FALSE(dialog->IsOpen());
  // Closing hides the dialog but keeps the object: CAC still hands out the same instance
  // afterwards.
  EXPECT_EQ(CAC::SDD().get(), dialog.get());
}

}  // namespace
}  // namespace setup_testing
