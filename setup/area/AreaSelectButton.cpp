/*
 * Links a court number to a button's click and picture; the click reads the number when pressed.
 */
#include "setup/area/AreaSelectButton.h"

#include "data/catalogue/StageListManager.h"
#include "framework/widgets/ButtonController.h"

void AreaSelectButton::SetData(int _no, ButtonCallBack _buttonCallBack, bool) {
  buttonNo = _no;
  if (!frame) return;
  // Removes earlier handlers, so calling SetData again does not make one press run two callbacks.
  frame->RemoveClickEvent();
  engine::Ref<AreaSelectButton> self(this);
  frame->AddClickEvent([self, callBack = std::move(_buttonCallBack)] {
    if (self && callBack) callBack(self->buttonNo, false);
  });
}

void AreaSelectButton::ChangeButtonSprite(int _no) {
  auto stages = StageListManager::Instance();
  const std::string* thumbnail = stages ? stages->GetThumbnailSprite(_no) : nullptr;
  if (thumbnail && frame) frame->SetTextureName(*thumbnail);
}
