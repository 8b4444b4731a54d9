#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/sprite/Sprite.h"
#include "framework/widgets/ButtonController.h"

// What every catalogue grid button has (items, uniforms, formations, balls): the pressable
// frame that reports its grid index and catalogue number, the lock cover with its icon and the
// fade that tells no copy is left.
class CatalogueSelectBtn : public engine::Component {
 public:
  using BtnCallBack = std::function<void(int _no, int _catalogueNo)>;

  // Scene data.
  engine::Ref<ButtonController> frame;
  engine::Ref<engine::GameObject> lockObjBack;
  engine::Ref<engine::Sprite> lockObj;
  engine::Ref<engine::GameObject> noUseFade;

  // Stores the index and number and makes the frame report them.
  void SetButton(int _btnNo, int _no, BtnCallBack _btnCallBack, bool _unlock);
  void SetUnlockData(bool _unlock);
  void Unlock() { SetUnlockData(true); }
  bool IsUnlock() const { return !lockObjBack || !lockObjBack->activeSelf(); }
  ButtonController* Button() const { return frame.get(); }
  // The lock icon of a reward-only entry is tinted.
  void TintLock(bool _reward);
  // The no-stock fade of an unlocked entry other than the one in the buffer: owned - used <= 0.
  void ShowNoUseFade(int _have, int _use, bool _isBuffer);
  int BtnNo() const { return btnNo; }
  int No() const { return no; }

 protected:
  int btnNo = 0;
  int no = 0;
  bool isUnlock = true;
};
