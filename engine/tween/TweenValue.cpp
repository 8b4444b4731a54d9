/*
 * Converts at the two ends of a tween argument: a component is stored as its object, and a stored
 * value is unpacked into a std::any for a message.
 */
#include "engine/tween/TweenValue.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {

// A null component is stored as a null object pointer, not as an empty value.
TweenValue::TweenValue(Component* component) : storage_(component ? &component->gameObject() : nullptr) {}

std::any TweenValue::ToAny() const {
  return std::visit(
      [](const auto& v) -> std::any {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::monostate>) {
          return {};
        } else if constexpr (std::is_same_v<T, std::any>) {
          return v;
        } else {
          return std::any(v);
        }
      },
      storage_);
}

}  // namespace engine
