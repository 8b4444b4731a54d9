/*
 * Opens, fills and closes the reward list. Opening resets the page and goes through ShowPage,
 * which writes the title and rows before the dialog grows from almost nothing; closing shrinks it
 * and leaves the deactivation to a delayed HideInvoke.
 */
#include "online/ranking/OnlineRankingRewardListManager.h"

#include "engine/core/GameObject.h"
#include "engine/sprite/RichLabel.h"
#include "engine/tween/Tween.h"
#include "online/OnlineHelpDialog.h"
#include "online/Scene_Online.h"
#include "online/profile/OnlineUserData.h"
#include "framework/widgets/TitleWidgets.h"

void OnlineRankingRewardListManager::ClickRankingRewardList() {
  // An open help dialog keeps the list from opening over it.
  if (sceneOnline && sceneOnline->helpDialog && sceneOnline->helpDialog->showFlg) return;
  nowPageNo = 0;
  ShowPage();
  if (mBackBlock) mBackBlock->SetActive(true);
}

std::string OnlineRankingRewardListManager::RowText(int row) const {
  // Title words lie three to a page: row 2 of page 0 reads entry 2, row 0 of page 1 would read
  // entry 3. Past the end of the table the word is left empty.
  const std::size_t index = static_cast<std::size_t>(row + 3 * nowPageNo);
  const std::string word = index < OnlineUserData::AchiveTag4.size() ? std::string(OnlineUserData::AchiveTag4[index][0]) : "";
  return std::string("称号：         <color=#") + (row == 0 ? "71FF33FF" : "F6FF00FF") + ">" + word + "</color>";
}

void OnlineRankingRewardListManager::ShowPage() {
  PlayButtonSound();
  if (!mRewardDialog) return;
  // A close pressed just before leaves a HideInvoke pending, which would switch the reopened
  // dialog off again.
  CancelInvoke("HideInvoke");
  mRewardDialog->SetActive(true);
  if (pageTitle && nowPageNo >= 0 && nowPageNo < static_cast<int>(titleName.size())) {
    pageTitle->SetText(titleName[static_cast<std::size_t>(nowPageNo)]);
  }
  if (pageNo) pageNo->SetText(PAGE_NUM > 1 ? std::to_string(nowPageNo + 1) + " / 2" : "");
  for (int i = 0; i < ROW_NUM; ++i) {
    if (auto& row = achieveName[static_cast<std::size_t>(i)]) row->SetText(RowText(i));
  }
  mRewardDialog->transform().SetLocalScale({0.01f, 0.01f, 1});
  engine::Tween::ScaleTo(*mRewardDialog, {1, 1, 1}).Local().Time(DIALOG_SCALE_TIME).Ease(engine::EaseType::easeOutQuad);
}

void OnlineRankingRewardListManager::ClickNextPage() {
  // With PAGE_NUM at 1 the first press makes this 1, which is not below 1, so the button closes
  // the list; the next opening sets it back to 0.
  ++nowPageNo;
  if (nowPageNo < PAGE_NUM) {
    ShowPage();
  } else {
    CloseDialog();
  }
}

void OnlineRankingRewardListManager::CloseDialog() {
  PlayButtonSound();
  if (!mRewardDialog) return;
  engine::Tween::ScaleTo(*mRewardDialog, {0, 0, 1}, engine::Axes::XY)
      .Local()
      .Time(DIALOG_SCALE_TIME)
      .Ease(engine::EaseType::easeOutQuad);
  if (mBackBlock) mBackBlock->SetActive(false);
  Invoke("HideInvoke", DIALOG_SCALE_TIME, [this] { HideInvoke(); });
}

void OnlineRankingRewardListManager::HideInvoke() {
  if (mRewardDialog) mRewardDialog->SetActive(false);
}

bool OnlineRankingRewardListManager::IsShowDialog() const { return mRewardDialog && mRewardDialog->activeSelf(); }

void OnlineRankingRewardListManager::OnDestroy() {
  if (!mRewardDialog) return;
  mRewardDialog->transform().SetLocalScale({0.01f, 0.01f, 1});
  mRewardDialog->SetActive(false);
}
