#pragma once
#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/tween/ActiveTween.h"
#include "engine/tween/Easing.h"

namespace engine {

class Component;
class GameObject;

// One boxed key or value of a tween argument table. Integers and doubles are kept as floats,
// as the table's numbers are read as floats everywhere.
class TweenValue {
 public:
  using Callback = std::function<void()>;
  using FloatCallback = std::function<void(float)>;
  using Vector3Callback = std::function<void(Vector3)>;
  using ColorCallback = std::function<void(Color)>;
  using Storage = std::variant<std::monostate, bool, float, std::string, Vector3, Color, EaseType, LoopType,
                               GameObject*, Callback, FloatCallback, Vector3Callback, ColorCallback, std::any>;

  TweenValue() = default;
  TweenValue(const char* text) : storage_(std::string(text)) {}
  TweenValue(std::string text) : storage_(std::move(text)) {}
  TweenValue(std::string_view text) : storage_(std::string(text)) {}
  TweenValue(bool flag) : storage_(flag) {}
  TweenValue(int number) : storage_(static_cast<float>(number)) {}
  TweenValue(float number) : storage_(number) {}
  TweenValue(double number) : storage_(static_cast<float>(number)) {}
  TweenValue(Vector3 v) : storage_(v) {}
  TweenValue(Color c) : storage_(c) {}
  TweenValue(EaseType e) : storage_(e) {}
  TweenValue(LoopType l) : storage_(l) {}
  TweenValue(GameObject* object) : storage_(object) {}
  // A component stands for its object (a callback target).
  TweenValue(Component* component);
  // Anything else (callback parameters) is carried as is.
  TweenValue(std::any any) : storage_(std::move(any)) {}
  template <class F, class = std::enable_if_t<std::is_invocable_v<F&> || std::is_invocable_v<F&, float> ||
                                             std::is_invocable_v<F&, Vector3> || std::is_invocable_v<F&, Color>>>
  TweenValue(F f) : storage_(Box(std::move(f))) {}

  const Storage& storage() const { return storage_; }
  template <class T>
  const T* As() const {
    return std::get_if<T>(&storage_);
  }
  // The value as a message argument for a named callback.
  std::any ToAny() const;

 private:
  template <class F>
  static Storage Box(F f) {
    if constexpr (std::is_invocable_v<F&>) {
      return Callback(std::move(f));
    } else if constexpr (std::is_invocable_v<F&, float>) {
      return FloatCallback(std::move(f));
    } else if constexpr (std::is_invocable_v<F&, Vector3>) {
      return Vector3Callback(std::move(f));
    } else {
      return ColorCallback(std::move(f));
    }
  }

  Storage storage_;
};

}  // namespace engine
