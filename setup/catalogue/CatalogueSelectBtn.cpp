/*
 * Ties a grid button's click to its numbers and shows its lock and stock state through child
 * objects. The active state of the lock cover is what IsUnlock reads, so the lock has to be set
 * before ShowNoUseFade is called.
 */
#include "setup/catalogue/CatalogueSelectBtn.h"

#include "setup/common/SetupUi.h"

void CatalogueSelectBtn::SetButton(int _btnNo, int _no, BtnCallBack _btnCallBack, bool _unlock) {
  btnNo = _btnNo;
  no = _no;
  isUnlock = _unlock;
  if (frame) {
    // The old handler goes first, so setting a button up again doesn't make one click report
    // twice.
    frame->RemoveClickEvent();
    frame->AddClickEvent([callBack = std::move(_btnCallBack), _btnNo, _no] {
      if (callBack) callBack(_btnNo, _no);
    });
  }
  SetUnlockData(_unlock);
}

void CatalogueSelectBtn::SetUnlockData(bool _unlock) {
  isUnlock = _unlock;
  if (lockObjBack) lockObjBack->SetActive(!_unlock);
}

void CatalogueSelectBtn::TintLock(bool _reward) {
  if (lockObj) lockObj->SetColor(_reward ? setup_ui::kLockTint : engine::Color::white());
}

// Owning 2 with 2 in use leaves 0 and shows the fade; a locked entry has its cover instead.
void CatalogueSelectBtn::ShowNoUseFade(int _have, int _use, bool _isBuffer) {
  if (noUseFade) noUseFade->SetActive(IsUnlock() && !_isBuffer && _have - _use <= 0);
}
