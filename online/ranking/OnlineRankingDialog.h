#pragma once
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class RichLabel;
}  // namespace engine

// The ranking's information pop-up. Nothing opens it: `Show` is empty and only the closing
// is bound to a button.
class OnlineRankingDialog : public engine::Component {
 public:
  enum class DIALOG_TYPE { RANKING_OPEN = 0 };
  static constexpr int DIALOG_NUM = 1;
  static constexpr float POP_TIME = 0.2f;
  static constexpr float HIDE_DELAY = 0.3f;

  // Scene data.
  std::array<engine::Ref<engine::GameObject>, DIALOG_NUM> dialog;
  engine::Ref<engine::RichLabel> message;
  engine::Ref<engine::GameObject> Frame;

  DIALOG_TYPE dialogType = DIALOG_TYPE::RANKING_OPEN;

  void Show(DIALOG_TYPE) {}
  void ShowInvoke();
  void ClickHide();
  void Hide();
  void HideInvoke();

 private:
  engine::GameObject* Current() const;
};
