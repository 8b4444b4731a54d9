#include <gtest/gtest.h>

#include "online/profile/lists/OnlineAchieveList.h"
#include "online/profile/lists/OnlineProfileList.h"
#include "tests/online/ProfileFixture.h"

namespace online_testing {
namespace {

// Through the registration layer as a player would: the team choice, each pick list, both title
// pickers, the entry confirmation and, once registered, the edit-lock notice, with a picture of
// every step.
class OnlineProfileWalkTest : public ProfileFixture {
 protected:
  void OpenList(int type, const char* shot) {
    Form().ShowList(type);
    Seconds(0.5f);
    ASSERT_TRUE(Form().profileList) << shot;
    SaveShot(shot);
    Form().profileList->Hide();
    Seconds(0.5f);
  }
  void OpenPicker(int type, const char* shot) {
    Form().ShowAchieveList(type);
    Seconds(0.5f);
    ASSERT_TRUE(Form().achieveList) << shot;
    SaveShot(shot);
    Form().achieveList->Hide();
    Seconds(0.5f);
  }
};

TEST_F(OnlineProfileWalkTest, RegistrationLayerWalk) {
  EnterUnregistered();
  SaveShot("online_profile_form.png");
  Press("OnlineProfile/Frame/EraserFrame/SelectSchoolBtn");
  ASSERT_TRUE(StepUntil([this] { return Manager().GetNowScene() == Scene::SCHOOL_EDIT_SELECT && !Manager().GetFadeFlg(); }));
  // The team screen records the choice for player 2 and comes back.
  SchoolData::SetSelectSchoolNo(1, 2, true);
  Enter();
  Settle();
  EXPECT_EQ(Profile().selectSchoolNo, 1);
  SaveShot("online_profile_team.png");
  OpenList(0, "online_profile_list_address.png");
  OpenList(1, "online_profile_list_tactics.png");
  OpenList(2, "online_profile_list_link.png");
  OpenPicker(0, "online_profile_picker_word1.png");
  OpenPicker(1, "online_profile_picker_word2.png");
  Press("OnlineProfile/Frame/ButtonFrame/EntryBtn");
  Seconds(0.5f);
  EXPECT_TRUE(DialogShows(DIALOG::EDITABLE_EDIT_FIRST_CHECK));
  SaveShot("online_profile_entry_confirm.png");
  Press("OnlineEditableDialog/Page5/NoBtn");
  Seconds(0.5f);
  Reopen(1, 1, Scene_Online::STATE_TYPE::MAIN);
  SaveShot("online_profile_registered.png");
  Press("OnlineProfile/Frame/EraserFrame/ChangeButtonFrame/ChangeBtn");
  Seconds(0.5f);
  EXPECT_TRUE(DialogShows(DIALOG::EDITABLE_EDIT_NO));
  SaveShot("online_profile_edit_lock.png");
}

}  // namespace
}  // namespace online_testing
