#pragma once
#include <functional>
#include <vector>

#include "engine/sprite/ButtonReceiver.h"
#include "engine/math/Color.h"

namespace engine {

// A screen-space button with an interactable state. It sits beside the toolkit `Button` of its
// object (added before it) and is that button's receiver: while interactable the click
// listeners run in the order they were added; while not, the toolkit button is switched off (no
// press, no scale) and a click that still arrives is swallowed. The object's sprite is tinted by
// `disabledTint` while the button is not interactable.
class InterfaceButton : public ButtonReceiver {
 public:
  using Listener = std::function<void()>;

  bool interactable() const { return interactable_; }
  void SetInteractable(bool on);
  Color disabledTint{0.6f, 0.6f, 0.6f, 1.0f};

  void AddListener(Listener listener) { listeners_.push_back(std::move(listener)); }
  void RemoveAllListeners() { listeners_.clear(); }

  void ButtonClick() override;
  void Awake() override;

 private:
  void ApplyTint();

  bool interactable_ = true;
  Color baseColor_ = Color::white();
  std::vector<Listener> listeners_;
};

}  // namespace engine
