/*
 * Checks the form's plain selection lists, opened by number: 0 for prefectures, 1 for tactics and
 * 2 for the linking particle. A list opened through the form blocks the form beneath it, writes a
 * tapped row back to the form and its preference, then destroys itself and frees the form. The
 * last test works on the form alone and covers the spacing between close sounds.
 */
#include "online/profile/lists/OnlineProfileList.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/sprite/RecyclingListView.h"
#include "framework/widgets/SlicedSpriteController.h"
#include "online/profile/lists/OnlineProfileBase.h"
#include "online/profile/lists/OnlineSetProfileList.h"
#include "tests/online/ProfileFixture.h"

namespace online_testing {
namespace {

class OnlineProfileListTest : public ProfileFixture {
 protected:
  void SetUp() override {
    ProfileFixture::SetUp();
    EnterUnregistered();
  }
  // Returns null when the form refuses to open the list, as it does for prefectures during the
  // week.
  OnlineProfileList* Open(int type) {
    Form().ShowList(type);
    Step(2);
    return Form().profileList.get();
  }
  // The row object showing a table position, or null.
  OnlineProfileBase* Row(OnlineProfileList& list, int position) {
    for (auto* row : list.gameObject().GetComponentsInChildren<OnlineProfileBase>(true)) {
      if (row->gameObject().activeSelf() && row->nameText &&
          std::abs(row->transform().localPosition().y + (position + 0.5f) * 95.0f) < 0.5f) {
        return row;
      }
    }
    return nullptr;
  }
};

TEST_F(OnlineProfileListTest, TheLinkListShowsNoneFirstAndItsPickSetsZero) {
  Form().SetAchieveLink(3);
  OnlineProfileList* list = Open(2);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->titleText->text(), "助詞を選んでください");
  EXPECT_EQ(list->profileList->max, 16);
  OnlineProfileBase* none = Row(*list, 0);
  ASSERT_NE(none, nullptr);
  EXPECT_EQ(none->nameText->text(), "なし");
  OnlineProfileBase* current = Row(*list, 3);
  ASSERT_NE(current, nullptr);
  EXPECT_EQ(current->imageFrame->Color().g, list->ProfileColor[0].g) << "the current row is coloured";
  EXPECT_EQ(none->imageFrame->Color().b, list->ProfileColor[1].b);
  EXPECT_FALSE(Profile().tactics->interactable()) << "the form waits under the list";
  none->Click();
  EXPECT_EQ(Form().achievelink, 0);
  // The default of −1 tells a stored zero from a preference that was not written.
  EXPECT_EQ(Pref(OnlineProfileUser::PREF_TEMP_ACHIEVE_LINK, -1), 0);
  Seconds(0.5f);
  EXPECT_FALSE(Form().profileList) << "the list destroys itself once closed";
  EXPECT_TRUE(Profile().tactics->interactable());
}

TEST_F(OnlineProfileListTest, RowsOutsideTheTableAreHidden) {
  OnlineProfileList* list = Open(1);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->profileList->max, 4);
  // Inactive objects are included on purpose; the count below then separates the four table rows
  // from spare objects that are switched off.
  auto rows = list->gameObject().GetComponentsInChildren<OnlineProfileBase>(true);
  int shown = 0;
  for (auto* row : rows) shown += row->gameObject().activeSelf();
  EXPECT_EQ(shown, 4) << "the row above the first and those past the fourth are off";
}

TEST_F(OnlineProfileListTest, DuringTheWeekThePrefectureListGivesWayToTheWeekEndNotice) {
  // The reopened screen is in a state where prefectures are closed to editing but tactics are not,
  // so both outcomes can be checked in one visit.
  Reopen(1, 1, Scene_Online::STATE_TYPE::MAIN);
  EXPECT_EQ(Open(0), nullptr);
  Seconds(0.2f);
  EXPECT_TRUE(DialogShows(DIALOG::EDITABLE_EDIT_NO));
  Press("OnlineEditableDialog/Page1/CloseBtn");
  Seconds(0.5f);
  EXPECT_TRUE(Profile().tactics->interactable()) << "closing the notice enables the form";
  OnlineProfileList* tactics = Open(1);
  ASSERT_NE(tactics, nullptr) << "the tactics list still opens";
  EXPECT_EQ(tactics->titleText->text(), "作戦を選んでください");
}

TEST_F(OnlineProfileListTest, TwoClosesWithinTheSpacingMakeOneSound) {
  Form().PlayListCloseSound();
  // The interval counts down after a sound. Three frames later it must be below this value: a
  // second call that played again would have set it back to the full spacing. Once it has run out,
  // the third call does restart it.
  const float first = Form().seInterval;
  Step(3);
  Form().PlayListCloseSound();
  EXPECT_LT(Form().seInterval, first) << "the second close did not restart the spacing";
  Seconds(0.3f);
  Form().PlayListCloseSound();
  EXPECT_FLOAT_EQ(Form().seInterval, OnlineProfileUser::SE_INTERVAL);
}

}  // namespace
}  // namespace online_testing
