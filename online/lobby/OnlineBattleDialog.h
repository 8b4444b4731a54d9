#pragma once
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/GameObject.h"

// The lobby's battle-result and while-away pop-up. So far it holds its frame and faces and the
// closing the screen's back key uses; the payments and the faces' texts come with the lobby's
// login.
class OnlineBattleDialog : public engine::Component {
 public:
  enum class DIALOG_TYPE { BATTLE_WIN, BATTLE_LOSE, BATTLE_DRAW, BATTLE_LEFT };
  static constexpr int DIALOG_NUM = 4;

  // Set by the screen's builder.
  engine::Ref<engine::GameObject> Frame;
  std::array<engine::Ref<engine::GameObject>, DIALOG_NUM> dialog;
  DIALOG_TYPE dialogType = DIALOG_TYPE::BATTLE_WIN;

  void ShowFrame();
  bool IsShowDialog() const { return Frame && Frame->activeSelf(); }
  // Pops the face out; the dialog stops counting as shown at once.
  void Hide();

 private:
  void HideInvoke();
};
