#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

// The online screen's notice that a request failed: a panel that pops open with a fixed
// message and one close button. Closing either just hides it (NONE) or also leads back to the
// title (TITLE, DISCONNECT); DISCONNECT also stops the game time once the panel is open, and
// the close button starts it again before anything else. It pushes no layer.
class OnlineAccessFailedDialog : public engine::Component {
 public:
  enum class FAILED_TYPE { NONE = 0, TITLE = 1, DISCONNECT = 2 };
  static constexpr float SCALE_TIME = 0.2f;
  static constexpr float SHOW_INVOKE_TIME = 0.2f;
  static constexpr float HIDE_INVOKE_TIME = 0.3f;

  void Show(FAILED_TYPE type);
  // The close button.
  void ClickHide();
  // Closes without the button's sound and without touching the time scale.
  void Hide();
  void ShowInvoke();
  void HideInvoke();
  bool IsOpen() const;

  FAILED_TYPE FailedType = FAILED_TYPE::NONE;
  // The online screen's move to the title (Scene_Online.ToTitle), set by the screen that holds
  // the dialog; unset, closing a TITLE or DISCONNECT dialog only hides it.
  std::function<void()> sceneOnline;
  engine::Ref<engine::GameObject> dialog;
  engine::Ref<engine::GameObject> frame;
};
