/*
 * Checks the profile form itself: how typed years and names are cleaned, how values outside their
 * tables are stored, how the no-battle switch looks, and how the dialogs around the form behave.
 * The fixture opens the layer for an unregistered player, so each test starts with a form showing
 * temporary values. Setters write to the form's fields and their preference keys at once, whereas
 * a typed year is held in workFoundationDay and reaches its key when the form is disabled. Typed
 * text needs a frame before it is read.
 */
#include "online/profile/OnlineProfileUser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "data/dressing/CharaUniform.h"
#include "engine/render/Image.h"
#include "engine/render/RenderSystem.h"
#include "engine/sprite/FontMaterialRenderer.h"
#include "engine/sprite/SlicedSprite.h"
#include "engine/sprite/TextMesh.h"
#include "framework/widgets/SlicedSpriteController.h"
#include "online/OnlineHelpDialog.h"
#include "online/profile/InputCheck.h"
#include "tests/online/ProfileFixture.h"

namespace online_testing {
namespace {

using User = OnlineProfileUser;

class OnlineProfileUserTest : public ProfileFixture {
 protected:
  void SetUp() override {
    ProfileFixture::SetUp();
    EnterUnregistered();
  }
  // The step is part of typing: the field's text is cleaned and read into the form on the
  // following frame.
  void Type(const std::string& text) {
    Form().textfoundationDay->SetText(text);
    Step();
  }
};

TEST_F(OnlineProfileUserTest, TheFoundingYearReadsAsTheDigitsTypedAndTheLastWholeNumberStays) {
  Form().SetFoundationDay(1987);
  Step();
  EXPECT_EQ(Form().textfoundationDay->text(), "1987") << "the appended 年 is not kept";
  EXPECT_EQ(Form().workFoundationDay, 1987);
  Type("-1990");
  EXPECT_EQ(Form().textfoundationDay->text(), "1990");
  EXPECT_EQ(Form().workFoundationDay, 1990);
  // Neither an empty field nor a lone minus sign holds a number, so workFoundationDay keeps 1990,
  // and SetMyData sends that instead of the field's text.
  Type("");
  Type("-");
  Form().SetMyData();
  EXPECT_EQ(My().foundationDay, 1990) << "an emptied field sends the last number";
}

TEST_F(OnlineProfileUserTest, TheHelpPanelIsNotOverdrawnByTheFormsTeamModel) {
  ASSERT_TRUE(Form().charaObj) << "the form dresses its preview player";
  OnlineHelpDialog& help = *Online().helpDialog;
  help.Show(OnlineHelpDialog::DIALOG_TYPE::HELP_PROFILE);
  Seconds(0.5f);
  auto* render = program->engine().GetSystem<engine::RenderSystem>();
  // The screen is captured with and without the model, and no frame is stepped in between, so
  // animations cannot account for a difference. A differing pixel inside the panel means the model
  // was drawn over it.
  const engine::Image with = render->CaptureFrame();
  Form().charaObj->gameObject().SetActive(false);
  const engine::Image without = render->CaptureFrame();
  // The model is shown again before the checks, so the form is left as it was found.
  Form().charaObj->gameObject().SetActive(true);
  auto* panel = help.dialog[0]->GetComponent<engine::SlicedSprite>();
  ASSERT_TRUE(panel);
  // Design units are screen pixels here, the origin at the screen's centre.
  const engine::Vector3 centre = help.dialog[0]->transform().position();
  const engine::Vector2 size = panel->dimensions();
  const engine::Vector3 model = Form().charaObj->transform().position();
  // Were the model to stand elsewhere, the pixel count would be 0 whatever the drawing order.
  // These two checks keep the test from passing for that reason.
  ASSERT_LT(std::abs(model.x - centre.x), size.x / 2) << "the model stands behind the panel";
  ASSERT_LT(std::abs(model.y - centre.y), size.y / 2);
  // World positions start at the centre with y upward, while the image starts at its top left with
  // y downward. A panel of 400 by 300 centred in an image of 1000 by 600 begins at x 300 and y
  // 150.
  const int left = static_cast<int>(centre.x - size.x / 2) + with.width / 2;
  const int top = with.height / 2 - static_cast<int>(centre.y + size.y / 2);
  int overdrawn = 0;
  // The bounds are clamped to the image so that a panel reaching past the screen never asks for a
  // pixel outside it.
  for (int y = std::max(0, top); y < std::min(with.height, top + static_cast<int>(size.y)); ++y) {
    for (int x = std::max(0, left); x < std::min(with.width, left + static_cast<int>(size.x)); ++x) {
      const uint8_t* a = with.Pixel(x, y);
      const uint8_t* b = without.Pixel(x, y);
      // The first three bytes of the pixel are compared, and a fourth would be ignored.
      if (a[0] != b[0] || a[1] != b[1] || a[2] != b[2]) ++overdrawn;
    }
  }
  EXPECT_EQ(overdrawn, 0) << "pixels of the help panel changed by the model beneath it";
}

TEST_F(OnlineProfileUserTest, TheWordFilterSitsBesideTheYearFieldAndRunsOnItsEdits) {
  auto* filter = Form().textfoundationDay->gameObject().GetComponent<InputCheck>();
  ASSERT_TRUE(filter);
  // The filter has to point at the very field it shares the object with, or edits would be
  // filtered somewhere else.
  EXPECT_EQ(filter->text.get(), Form().textfoundationDay.get());
  Type("-2001");
  EXPECT_EQ(Form().textfoundationDay->text(), "2001") << "an edit through the filter keeps the digits";
  EXPECT_EQ(Form().workFoundationDay, 2001);
}

TEST_F(OnlineProfileUserTest, TheTypedYearReachesItsKeyWhenTheFormIsDisabled) {
  Type("1801");
  // The key does not follow the typing. Reading it before and after the form is disabled pins the
  // moment of the write.
  EXPECT_NE(Pref(User::PREF_TEMP_FOUNDATION_DAY), 1801);
  Form().gameObject().SetActive(false);
  EXPECT_EQ(Pref(User::PREF_TEMP_FOUNDATION_DAY), 1801);
}

TEST_F(OnlineProfileUserTest, NameCheck) {
  struct Case {
    const char* name;
    bool fails;
    const char* shownAfter;
  };
  // Seven characters are the most a name may have, counted as characters and not as bytes: the
  // accepted seven take 21 bytes in UTF-8. A name made of ideographic spaces fails and is emptied,
  // while the overlong one fails but stays for the player to shorten. A leading plain space beside
  // other text is accepted.
  for (const Case& c : {Case{"八文字の学校名前", true, "八文字の学校名前"}, Case{"", true, ""},
                        Case{"\u3000\u3000", true, ""}, Case{"七文字の学校名", false, "七文字の学校名"},
                        Case{" 高校", false, " 高校"}}) {
    Form().textName->SetText(c.name);
    Form().NameCheck();
    EXPECT_EQ(Form().textErrorFlg, c.fails) << c.name;
    EXPECT_EQ(Form().textName->text(), c.shownAfter) << c.name;
  }
}

TEST_F(OnlineProfileUserTest, OutOfRangeValuesShowAndStoreTheFirstRow) {
  struct Case {
    void (User::*set)(int);
    int User::*field;
    const char* key;
  };
  // One table covers four setters through member pointers, pairing each with the field and the key
  // it has to write.
  for (const Case& c : {Case{&User::SetAddrress, &User::address, User::PREF_TEMP_ADRESS},
                        Case{&User::SetTactics, &User::tactics, User::PREF_TEMP_TACTICS},
                        Case{&User::SetAchieve1, &User::achieve1, User::PREF_TEMP_ACHIEVE_1},
                        Case{&User::SetAchieveLink, &User::achievelink, User::PREF_TEMP_ACHIEVE_LINK}}) {
    // The 5 stored first and the -9 used as default make a 0 proof that the setter wrote the key,
    // not that it was missing or left alone.
    SetPref(c.key, 5);
    (Form().*c.set)(-1);
    EXPECT_EQ(Form().*c.field, 0) << c.key;
    EXPECT_EQ(Pref(c.key, -9), 0) << c.key;
  }
  // 47 is one past the last prefecture, so the upper end falls back to row 0 just as -1 does.
  Form().SetAddrress(47);
  EXPECT_EQ(Shown(Form().textAddress), "北海道");
  EXPECT_EQ(Pref(User::PREF_TEMP_ADRESS, -9), 0);
}

TEST_F(OnlineProfileUserTest, TheNoBattleSwitchTwiceReturnsToOn) {
  // The stored value runs against the caption: OFF goes with noBattle 1 and ON with 0. Text,
  // texture, material, working profile and key have to change together.
  Form().ClickNoBattleButton();
  EXPECT_EQ(Form().noBattleTextOnOff->text(), "OFF");
  EXPECT_EQ(Form().noBattleButton->TextureName(), "underlay66");
  EXPECT_EQ(Form().noBattleTextSentence->gameObject().GetComponent<engine::FontMaterialRenderer>()->sharedMaterial(),
            Form().noBattleOffMat);
  EXPECT_EQ(My().noBattle, 1);
  Form().ClickNoBattleButton();
  EXPECT_EQ(Form().noBattleTextOnOff->text(), "ON");
  EXPECT_EQ(Form().noBattleButton->TextureName(), "underlay65");
  EXPECT_EQ(Form().noBattleTextOnOff->gameObject().GetComponent<engine::FontMaterialRenderer>()->sharedMaterial(),
            Form().noBattleOnMat);
  EXPECT_EQ(Pref(User::PREF_TEMP_NO_BATTLE, -1), 0);
  EXPECT_EQ(My().noBattle, 0);
}

TEST_F(OnlineProfileUserTest, ThePrefectureButtonDoesNothingWhileTheEditDialogIsOpen) {
  // The dialog is opened first; ShowList must then return without creating a list.
  Dialog().Show(DIALOG::EDITABLE_TEXT);
  Form().ShowList(0);
  EXPECT_FALSE(Form().profileList);
}

TEST_F(OnlineProfileUserTest, TheDeleteQuestionsChainWithTheBackgroundKeptAndDeleteNothing) {
  Profile().ClickDelete();
  Seconds(0.2f);
  ASSERT_TRUE(DialogShows(DIALOG::EDITABLE_DELETE));
  Press("OnlineEditableDialog/Page3/OkBtn");
  // The dialog's frame is looked at straight after the first answer, while the pages change. It
  // must stay up so that the background does not flicker between the two questions.
  EXPECT_TRUE(Dialog().Frame->activeSelf());
  Seconds(0.5f);
  EXPECT_TRUE(DialogShows(DIALOG::EDITABLE_DELETE_CHECK));
  Press("OnlineEditableDialog/Page4/OkBtn");
  Seconds(0.5f);
  EXPECT_FALSE(Dialog().IsShow());
  // After the second confirmation the dialog is closed, the form can be used again and the profile
  // layer is still the active one.
  EXPECT_TRUE(Profile().IsInteractable());
  EXPECT_EQ(ActiveLayers(), "P");
}

TEST_F(OnlineProfileUserTest, TheWeekEndTextsNameTheSeventhDayOfTheWeek) {
  struct Case {
    engine::DateTime start;
    const char* day;
  };
  // The seventh day is the start plus six. The last case crosses both month and year: 31 December
  // leads to 6 January, with neither number padded by a zero.
  for (const Case& c : {Case{engine::DateTime(2024, 5, 28), "6月3日"}, Case{engine::DateTime(2017, 6, 6), "6月12日"},
                        Case{engine::DateTime(2024, 12, 31), "1月6日"}}) {
    EXPECT_EQ(OnlineEditableDialog::WeekEndText(c.start, "<c>", "。"), std::string("<c>") + c.day + "</color>。");
  }
}

}  // namespace
}  // namespace online_testing
