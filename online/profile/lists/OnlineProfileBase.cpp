/*
 * Shows one pick list row and hands its stored index to the owning list when tapped; there is no
 * locked state, so a row with a list attached passes on each tap.
 */
#include "online/profile/lists/OnlineProfileBase.h"

#include "engine/sprite/TextRenderer.h"
#include "framework/widgets/SlicedSpriteController.h"
#include "online/profile/lists/OnlineProfileList.h"

void OnlineProfileBase::SetData(int ind, const std::string& name, bool selectFlg) {
  index = ind;
  if (nameText) nameText->SetText(name.empty() ? EMPTY_TEXT : name);
  if (!imageFrame || !onlineProfileList) return;
  const auto& colors = onlineProfileList->ProfileColor;
  const std::size_t slot = selectFlg ? 0 : 1;
  if (slot < colors.size()) imageFrame->SetColor(colors[slot]);
}

void OnlineProfileBase::Click() {
  if (onlineProfileList) onlineProfileList->ClickList(index);
}
