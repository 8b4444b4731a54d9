/*
 * Creates the user team card from its template, opens it on a stored team, and compares the name,
 * uniform and player plates with SchoolData before closing it.
 */
#include "setup/details/UserSchoolDetailsDialog.h"

#include <gtest/gtest.h>

#include "../SetupFixture.h"
#include "engine/render/Material.h"
#include "framework/input/InputFieldCustom.h"
#include "setup/edit/CharacterDataPlate.h"

namespace setup_testing {
namespace {

class UserSchoolDetailsDialogTest : public SetupFixture {};

TEST_F(UserSchoolDetailsDialogTest, TheDormantCardShowsTheTeamsNameUniformAndPlayersAndCloses) {
  Launch();
  // The test makes the card itself by template name and then takes the component from the new
  // object; both results are checked because either lookup may give null.
  engine::GameObject* object = program->engine().templates().Instantiate(UserSchoolDetailsDialog::TEMPLATE_NAME);
  ASSERT_TRUE(object);
  auto* card = object->GetComponent<UserSchoolDetailsDialog>();
  ASSERT_TRUE(card);
  card->OpenDialog(1);
  Step(40);
  EXPECT_TRUE(card->IsOpen());
  EXPECT_EQ(card->schoolName->text(), SchoolData::GetSchoolName(1));
  ASSERT_FALSE(card->uniformImage->sharedMaterials().empty()) << "the uniform is shown";
  for (int i = 0; i < UserSchoolDetailsDialog::PLAYER_NUM; ++i) {
    SCOPED_TRACE(i);
    // Each plate is checked before its name field is read, so an unfilled slot ends the test with
    // its player index in the trace.
    CharacterDataPlate* plate = card->characterDataPlate[static_cast<std::size_t>(i)].get();
    ASSERT_TRUE(plate);
    EXPECT_EQ(plate->characterName->Text(), SchoolData::GetCharacterName(1, i));
  }
  card->ClickCloseBtn();
  Step(40);
  EXPECT_FALSE(card->IsOpen());
}

}  // namespace
}  // namespace setup_testing
