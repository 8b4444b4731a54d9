/*
 * Checks the title picker of the profile form, first through its static rules and then on a
 * running screen. The rule tests cover which rows a tab offers, where the list opens for a given
 * title and which row stands for a word that occurs twice. The screen tests enter unregistered,
 * open the picker through the form, then read or tap the rows in view. A form title that decides
 * the opening tab or the chosen row has to be set before Open.
 */
#include "online/profile/lists/OnlineAchieveList.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/sprite/ScrollView.h"
#include "framework/widgets/SlicedSpriteController.h"
#include "online/profile/lists/OnlineAchieveBase.h"
#include "online/profile/lists/OnlineSetAchieveList.h"
#include "tests/online/ProfileFixture.h"

namespace online_testing {
namespace {

using ACHIEVE = OnlineAchieveList::ACHIEVE_TYPE;

TEST(OnlineAchieveListRules, TheHiddenTitlesAppearInNoTab) {
  // The comparison is by word and not by row number, so a hidden title may not slip in through
  // another row that carries the same word.
  for (int t = 0; t < OnlineAchieveList::TAG_NUM; ++t) {
    for (const auto& row : OnlineAchieveList::OfferedRows(t)) {
      for (int hidden : OnlineUserData::nonUseAchive) {
        EXPECT_NE(row[0], OnlineUserData::AchiveList[hidden][0]) << "tab " << t;
      }
    }
  }
  EXPECT_EQ(OnlineAchieveList::OfferedRows(3).size(), 71u);
  EXPECT_EQ(OnlineAchieveList::OfferedRows(4).size(), 13u);
}

TEST(OnlineAchieveListRules, TheOpeningScrollStopsAtTheTabsEnd) {
  struct Case {
    int title, tag;
    float y;
  };
  // Tab 0 has 46 rows: row 44 would scroll to 45 × 95 but stops at 46 × 95 − 400.
  for (const Case& c : {Case{1, 0, 2 * 95.0f + 75}, Case{44, 0, 46 * 95.0f - 400 + 75},
                        Case{75, 2, std::min(3 * 95.0f, 19 * 95.0f - 400) + 75},
                        Case{178, 4, std::min(12 * 95.0f, 14 * 95.0f - 400) + 75}}) {
    OnlineAchieveList::Opening opening = OnlineAchieveList::OpeningFor(c.title);
    EXPECT_EQ(opening.tag, c.tag) << c.title;
    EXPECT_FLOAT_EQ(opening.scrollY, c.y) << c.title;
  }
}

// Rows 179 and 176 share a word, as do 172 and 56, and the lower number wins. Opening for 172
// therefore lands on the tab of row 56.
TEST(OnlineAchieveListRules, ARepeatedWordStandsForItsFirstRow) {
  EXPECT_EQ(OnlineAchieveList::TitleRowOf(OnlineUserData::AchiveList[179][0]), 176);
  EXPECT_EQ(OnlineAchieveList::TitleRowOf(OnlineUserData::AchiveList[172][0]), 56);
  EXPECT_EQ(OnlineAchieveList::OpeningFor(172).tag, 1) << "the first tab that holds the word";
}

class OnlineAchieveListTest : public ProfileFixture {
 protected:
  void SetUp() override {
    ProfileFixture::SetUp();
    EnterUnregistered();
  }
  // Gives the form two frames to build the picker before handing out a pointer that the form still
  // owns. Take the pointer again after a close and a new opening.
  OnlineAchieveList* Open(ACHIEVE type) {
    Form().ShowAchieveList(static_cast<int>(type));
    Step(2);
    return Form().achieveList.get();
  }
  std::vector<OnlineAchieveBase*> ShownRows(OnlineAchieveList& picker) {
    std::vector<OnlineAchieveBase*> rows;
    for (auto* row : picker.gameObject().GetComponentsInChildren<OnlineAchieveBase>(false)) rows.push_back(row);
    return rows;
  }
  // Finds only rows that are active now, so a title scrolled out of view gives null. Tests choose
  // the tab, scroll and step before calling this. When two rows carry the same index, the first
  // one found is returned.
  OnlineAchieveBase* RowFor(OnlineAchieveList& picker, int title) {
    for (auto* row : ShownRows(picker)) {
      if (row->index == title) return row;
    }
    return nullptr;
  }
};

TEST_F(OnlineAchieveListTest, ItOpensOnTheTabOfTheCurrentWordWithThatRowChosen) {
  Form().SetAchieve1(75);
  OnlineAchieveList* picker = Open(ACHIEVE::ACHIEVE1);
  ASSERT_NE(picker, nullptr);
  EXPECT_EQ(picker->TagType, OnlineAchieveList::TAG_TYPE::TAG2);
  EXPECT_TRUE(picker->tagList[2]->activeSelf());
  EXPECT_FALSE(picker->tagList[0]->activeSelf());
  EXPECT_FLOAT_EQ(picker->tagObject[2]->transform().localPosition().y, 10.0f);
  OnlineAchieveBase* chosen = RowFor(*picker, 75);
  ASSERT_NE(chosen, nullptr) << "the row is scrolled into view";
  // Only the green channel is compared with the colour of a chosen row, ProfileColor[0].
  EXPECT_FLOAT_EQ(chosen->imageFrame->Color().g, picker->ProfileColor[0].g);
  EXPECT_EQ(picker->titleText->text(), "称号を選んでください");
}

TEST_F(OnlineAchieveListTest, TheEmptyWordIsLockedWhileTheOtherWordIsEmpty) {
  Form().SetAchieve1(1);
  Form().SetAchieve2(0);
  OnlineAchieveList* picker = Open(ACHIEVE::ACHIEVE1);
  ASSERT_NE(picker, nullptr);
  // The picker opens on the current word's position, so the tab and offset are set by hand to
  // bring row 0 into view.
  picker->ChangeTag(0);
  picker->scroll[0]->SetScrollOffset(0);
  Step(2);
  OnlineAchieveBase* empty = RowFor(*picker, 0);
  ASSERT_NE(empty, nullptr);
  EXPECT_FALSE(empty->open);
  EXPECT_EQ(empty->nameText->text(), "なし");
  empty->Click();
  EXPECT_EQ(Form().achieve1, 1) << "a locked row ignores taps";
  picker->Hide();
  Seconds(0.5f);
  // Filling the second title is the one change that matters here: the empty row of the first title
  // is then open, and its tap is accepted.
  Form().SetAchieve2(5);
  picker = Open(ACHIEVE::ACHIEVE1);
  picker->ChangeTag(0);
  picker->scroll[0]->SetScrollOffset(0);
  Step(2);
  empty = RowFor(*picker, 0);
  ASSERT_NE(empty, nullptr);
  EXPECT_TRUE(empty->open);
  empty->Click();
  EXPECT_EQ(Form().achieve1, 0);
}

TEST_F(OnlineAchieveListTest, AClosedTitleShowsItsRequirementLockedAndIgnoresTaps) {
  // Guards the premise: if title 165 were already open, the checks below would say nothing about
  // locked rows.
  ASSERT_FALSE(OnlineUserData::CheckOpenAchieve(165));
  Form().SetAchieve2(1);
  OnlineAchieveList* picker = Open(ACHIEVE::ACHIEVE2);
  picker->ChangeTag(4);
  Step(2);
  OnlineAchieveBase* locked = RowFor(*picker, 165);
  ASSERT_NE(locked, nullptr);
  EXPECT_EQ(locked->requireText->text(), OnlineUserData::AchiveList[165][1]);
  EXPECT_FLOAT_EQ(locked->imageFrame->Color().r, picker->ProfileColor[2].r);
  locked->Click();
  EXPECT_EQ(Form().achieve2, 1);
}

TEST_F(OnlineAchieveListTest, NewMarksShowUntilThePickerHasClosedOnce) {
  // Drops marks left by earlier openings, so that title 100 is the only new one and tab 3 the tab
  // to be marked.
  OnlineUserData::DeleteNewAchieve();
  OnlineUserData::OpenAchieve(100);
  OnlineAchieveList* picker = Open(ACHIEVE::ACHIEVE2);
  EXPECT_EQ(picker->tagNewList[3]->text(), "New");
  EXPECT_EQ(picker->tagNewList[0]->text(), "");
  picker->ChangeTag(3);
  picker->scroll[3]->SetScrollOffset(6 * 95.0f);
  Step(2);
  OnlineAchieveBase* fresh = RowFor(*picker, 100);
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(fresh->newText->text(), "New");
  picker->Hide();
  // Read straight after Hide, before any time passes, so the change to the stored marks belongs to
  // Hide itself and not to the end of closing.
  EXPECT_EQ(engine::PreferenceStore::Current().GetString(OnlineUserData::NEW_ACHIEVE_FLG, "x"), "");
  Seconds(0.5f);
  picker = Open(ACHIEVE::ACHIEVE2);
  EXPECT_EQ(picker->tagNewList[3]->text(), "");
}

TEST_F(OnlineAchieveListTest, BothRowsOfARepeatedWordAreChosenTogether) {
  // Opening 176 is enough to open both rows, because row 179 resolves to 176 for its index and its
  // open state.
  OnlineUserData::OpenAchieve(176);
  Form().SetAchieve2(179);
  OnlineAchieveList* picker = Open(ACHIEVE::ACHIEVE2);
  ASSERT_EQ(picker->TagType, OnlineAchieveList::TAG_TYPE::TAG4);
  picker->scroll[4]->SetScrollOffset(13 * 95.0f - 400);
  Step(2);
  int chosen = 0;
  // RowFor would stop at the first match, so the rows are walked here by word and the coloured
  // ones counted; both must carry the chosen colour.
  for (auto* row : ShownRows(*picker)) {
    if (row->nameText->text() != OnlineUserData::AchiveList[176][0]) continue;
    EXPECT_EQ(row->index, 176);
    EXPECT_TRUE(row->open);
    chosen += row->imageFrame->Color().g == picker->ProfileColor[0].g;
  }
  EXPECT_EQ(chosen, 2);
}

}  // namespace
}  // namespace online_testing
