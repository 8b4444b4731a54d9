/*
 * Runs the title picker from opening to its own destruction. Show disables the form, works out the
 * tab and scroll offset from the current word and lets ChangeTag fill that tab's rows; a tapped
 * row comes back through ClickList, which writes the word into the form and closes. Titles are
 * matched between the full table and the tabs by their text, not by number. Closing is one-way:
 * Hide starts the shrink, and a delayed HideInvoke enables the form again and destroys the object.
 */
#include "online/profile/lists/OnlineAchieveList.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/sprite/ScrollView.h"
#include "engine/sprite/TextRenderer.h"
#include "engine/tween/Tween.h"
#include "online/profile/OnlineProfile.h"
#include "online/profile/OnlineProfileUser.h"
#include "online/profile/lists/OnlineProfileList.h"
#include "online/profile/lists/OnlineSetAchieveList.h"
#include "framework/widgets/TitleWidgets.h"

namespace {

using Row = OnlineUserData::AchiveRow;

// Compares text, so a row sharing its word with a nonUseAchive row counts as hidden, whatever its
// own number.
bool IsHiddenWord(std::string_view word) {
  for (int hidden : OnlineUserData::nonUseAchive) {
    if (OnlineUserData::AchiveList[hidden][0] == word) return true;
  }
  return false;
}

int FindInTable(std::span<const Row> table, std::string_view word) {
  for (int r = 0; r < static_cast<int>(table.size()); ++r) {
    if (table[r][0] == word) return r;
  }
  return -1;
}

int HiddenRowsBelow(std::span<const Row> table, int limit) {
  int count = 0;
  for (int r = 0; r < std::min(limit, static_cast<int>(table.size())); ++r) count += IsHiddenWord(table[r][0]);
  return count;
}

void ScaleXTo(engine::GameObject& window, float to) {
  engine::Vector3 scale = window.transform().localScale();
  engine::Tween::ScaleTo(window, {to, scale.y, scale.z}, engine::Axes::X)
      .Local()
      .Time(OnlineProfileList::POP_TIME)
      .Ease(engine::EaseType::easeOutQuad);
}

}  // namespace

std::span<const Row> OnlineAchieveList::TagTable(int tag) {
  switch (tag) {
    case 0:
      return OnlineUserData::AchiveTag0;
    case 1:
      return OnlineUserData::AchiveTag1;
    case 2:
      return OnlineUserData::AchiveTag2;
    case 3:
      return OnlineUserData::AchiveTag3;
    case 4:
      return OnlineUserData::AchiveTag4;
    default:
      return OnlineUserData::AchiveTag5;
  }
}

std::vector<Row> OnlineAchieveList::OfferedRows(int tag) {
  std::span<const Row> table = TagTable(tag);
  std::vector<Row> rows(table.begin(), table.end());
  // Only tabs 3 and 4 are filtered, so in them a row's position here can be lower than its
  // position in TagTable; in the other tabs the two are equal.
  if (tag == 3 || tag == 4) std::erase_if(rows, [](const Row& row) { return IsHiddenWord(row[0]); });
  return rows;
}

int OnlineAchieveList::TitleRowOf(std::string_view word) {
  for (int i = 0; i < OnlineUserData::ACHIEVE_NUM; ++i) {
    if (OnlineUserData::AchiveList[i][0] == word) return i;
  }
  return 0;
}

OnlineAchieveList::Opening OnlineAchieveList::OpeningFor(int titleRow) {
  const int safeRow = titleRow >= 0 && titleRow < OnlineUserData::ACHIEVE_NUM ? titleRow : 0;
  std::string_view word = OnlineUserData::AchiveList[safeRow][0];
  int tag = 0, r = 0, n = static_cast<int>(TagTable(0).size());
  // The first tab holding the word wins; a word found in no tab keeps the starting values, tab 0
  // at row 0.
  for (int t = 0; t < TAG_NUM; ++t) {
    const int found = FindInTable(TagTable(t), word);
    if (found < 0) continue;
    tag = t;
    r = found;
    n = static_cast<int>(TagTable(t).size());
    break;
  }
  if (tag == 4) {
    const int h = HiddenRowsBelow(TagTable(3), static_cast<int>(TagTable(3).size())) +
                  HiddenRowsBelow(TagTable(4), static_cast<int>(TagTable(4).size()));
    r -= HiddenRowsBelow(TagTable(3), r) + HiddenRowsBelow(TagTable(4), r);
    n = (2 * n - h) / 2;
  }
  // The target is one row past the word, held back so that the view doesn't run beyond the last
  // row. In a tab of 20 rows other than tab 4, r = 9 gives min(950, 1900 - 400) = 950 and a
  // scrollY of 1025, while r = 18 gives min(1805, 1500) = 1500 and a scrollY of 1575.
  const float y = std::min(static_cast<float>(r + 1) * ROW_SIZE, static_cast<float>(n) * ROW_SIZE - VIEW_HEIGHT);
  return {tag, y + SCROLL_TOP};
}

int OnlineAchieveList::CurrentWord() const {
  if (!onlineProfileUser) return 0;
  return StateType == ACHIEVE_TYPE::ACHIEVE1 ? onlineProfileUser->achieve1 : onlineProfileUser->achieve2;
}

void OnlineAchieveList::Show(ACHIEVE_TYPE index) {
  PlayButtonSound();
  if (onlineProfile) onlineProfile->Interactable(false);
  if (Frame) Frame->SetActive(true);
  if (titleText) titleText->SetText(titleList[static_cast<int>(index)]);
  // Must be set before CurrentWord and ChangeTag run below, since both use it to tell word 1 from
  // word 2.
  StateType = index;
  if (dialog) {
    dialog->SetActive(true);
    engine::Vector3 scale = dialog->transform().localScale();
    dialog->transform().SetLocalScale({0, scale.y, scale.z});
    ScaleXTo(*dialog, OnlineProfileList::OPEN_SCALE_X);
  }
  const Opening opening = OpeningFor(CurrentWord());
  MarkNewTags();
  // Comes before the content is moved: it stops scrolling in the tabs and refills the rows, so the
  // offset set next is applied last.
  ChangeTag(opening.tag);
  if (scroll[opening.tag] && scroll[opening.tag]->content) {
    engine::GameObject& content = *scroll[opening.tag]->content;
    engine::Vector3 at = content.transform().localPosition();
    content.transform().SetLocalPosition({at.x, opening.scrollY, at.z});
  }
}

void OnlineAchieveList::MarkNewTags() {
  for (auto& label : tagNewList) {
    if (label) label->SetText("");
  }
  for (int title : OnlineUserData::newAchieveList()) {
    if (title < 0 || title >= OnlineUserData::ACHIEVE_NUM) continue;
    std::string_view word = OnlineUserData::AchiveList[title][0];
    for (int t = 0; t < TAG_NUM; ++t) {
      // Only the first tab holding the word is marked, the same one OpeningFor would choose for
      // it.
      if (FindInTable(TagTable(t), word) < 0) continue;
      if (tagNewList[t]) tagNewList[t]->SetText("New");
      break;
    }
  }
}

void OnlineAchieveList::ChangeTag(int index) {
  // An out-of-range tab goes to the nearest end, so 7 shows tab 5 and -1 shows tab 0.
  index = std::clamp(index, 0, TAG_NUM - 1);
  for (int i = 0; i < TAG_NUM; ++i) {
    if (scroll[i]) scroll[i]->StopMovement();
    if (tagList[i]) tagList[i]->SetActive(i == index);
    if (tagObject[i]) {
      engine::Vector3 at = tagObject[i]->transform().localPosition();
      tagObject[i]->transform().SetLocalPosition({at.x, i == index ? TAG_RAISE : 0.0f, at.z});
    }
  }
  TagType = static_cast<TAG_TYPE>(index);
  if (achieveList[index] && onlineProfileUser) {
    achieveList[index]->SetListType(StateType, TagType, *onlineProfileUser);
  }
}

void OnlineAchieveList::ClickList(int index) {
  if (onlineProfileUser) {
    if (StateType == ACHIEVE_TYPE::ACHIEVE1) {
      onlineProfileUser->SetAchieve1(index);
    } else {
      onlineProfileUser->SetAchieve2(index);
    }
  }
  Hide();
}

void OnlineAchieveList::Hide() {
  if (hiding_) return;
  // Never cleared, because HideInvoke destroys the object; it keeps a second close from replaying
  // the sound and queueing another HideInvoke.
  hiding_ = true;
  if (onlineProfileUser) onlineProfileUser->PlayListCloseSound();
  if (dialog) ScaleXTo(*dialog, 0.0f);
  if (Frame) Frame->SetActive(false);
  // Dropped only on closing, because MarkNewTags reads this list while the picker opens.
  OnlineUserData::DeleteNewAchieve();
  Invoke("HideInvoke", OnlineProfileList::HIDE_DELAY, [this] { HideInvoke(); });
}

void OnlineAchieveList::HideInvoke() {
  if (dialog) dialog->SetActive(false);
  // Undoes the Interactable(false) from Show, once the closing delay has passed.
  if (onlineProfile) onlineProfile->Interactable(true);
  gameObject().engine().Destroy(&gameObject());
}

void OnlineAchieveList::ShowInvoke() {
  if (!dialog) return;
  engine::Vector3 scale = dialog->transform().localScale();
  dialog->transform().SetLocalScale({0, scale.y, scale.z});
  ScaleXTo(*dialog, 1.0f);
  dialog->SetActive(true);
}
