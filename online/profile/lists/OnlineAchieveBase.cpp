/*
 * Paints one title row and decides whether it may be tapped: SetData stores the row number and the
 * lock state, and Click later reads both, so a refill changes what a tap does.
 */
#include "online/profile/lists/OnlineAchieveBase.h"

#include "engine/sprite/TextRenderer.h"
#include "framework/widgets/SlicedSpriteController.h"
#include "online/profile/OnlineProfileUser.h"

void OnlineAchieveBase::SetData(OnlineAchieveList::ACHIEVE_TYPE type, int ind, const std::string& name,
                                const std::string& require, bool selectFlg, bool newFlg) {
  index = ind;
  if (nameText) nameText->SetText(name.empty() ? EMPTY_TEXT : name);
  if (requireText) requireText->SetText(require);
  if (newText) newText->SetText(newFlg ? NEW_TEXT : "");
  int other = 0;
  if (onlineAchieveList && onlineAchieveList->onlineProfileUser) {
    const OnlineProfileUser& form = *onlineAchieveList->onlineProfileUser;
    other = type == OnlineAchieveList::ACHIEVE_TYPE::ACHIEVE1 ? form.achieve2 : form.achieve1;
  }
  // The empty word is refused while the other word is 0 as well: choosing word 1 with achieve2 at
  // 0 locks row 0. With no form attached, other stays 0 and row 0 is locked too.
  const bool locked = (ind == 0 && other == 0) || !OnlineUserData::CheckOpenAchieve(ind);
  open = !locked;
  if (!imageFrame || !onlineAchieveList) return;
  const auto& colors = onlineAchieveList->ProfileColor;
  const std::size_t slot = locked ? 2 : (selectFlg ? 0 : 1);
  if (slot < colors.size()) imageFrame->SetColor(colors[slot]);
}

void OnlineAchieveBase::Click() {
  if (open && onlineAchieveList) onlineAchieveList->ClickList(index);
}
