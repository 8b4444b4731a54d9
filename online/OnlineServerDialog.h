#pragma once
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class RichLabel;
}
class Scene_Online;

// Shown when the screen's clock request finds the application outdated, a server notice, or
// the service stopped. It pushes no layer: while it is up no layer is active and the back key
// does nothing, so the player answers one of its buttons.
class OnlineServerDialog : public engine::Component {
 public:
  enum class DIALOG_TYPE { SERVER_VERSION, SERVER_MESSAGE, SERVER_ERROR };
  static constexpr int DIALOG_NUM = 3;

  // Set by the screen's builder.
  engine::Ref<Scene_Online> sceneOnline;
  std::array<engine::Ref<engine::GameObject>, DIALOG_NUM> dialog;
  engine::Ref<engine::RichLabel> message;
  engine::Ref<engine::RichLabel> error;
  engine::Ref<engine::GameObject> Frame;
  DIALOG_TYPE dialogType = DIALOG_TYPE::SERVER_VERSION;

  void Show(DIALOG_TYPE type, const std::string& text = "");
  void Hide();
  bool IsShow() const { return Frame && Frame->activeSelf(); }

  // Button handlers.
  void ToStart();
  void ToTitle();
  // Opens the platform's store page; the dialog stays open.
  void ToMarket();
  void ClickHide();

 private:
  void ShowInvoke();
  void HideInvoke();
};
