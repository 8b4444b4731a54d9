#pragma once
#include <concepts>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

// One element of the message dialog's argument list: a key or a value. It holds what the
// callers pass (texts, numbers, flags, vectors, callbacks and lists of texts or callbacks)
// and answers typed reads that fail softly, so a value of the wrong type can be reported.
class DMValue {
 public:
  using CallBack = std::function<void()>;
  using Value = std::variant<std::monostate, std::string, int, double, float, bool, engine::Vector2, engine::Vector3,
                             CallBack, std::vector<CallBack>, std::vector<std::string>>;

  DMValue() = default;
  DMValue(const char* text) : value_(std::string(text)) {}
  DMValue(std::string text) : value_(std::move(text)) {}
  DMValue(int v) : value_(v) {}
  DMValue(double v) : value_(v) {}
  DMValue(float v) : value_(v) {}
  DMValue(bool v) : value_(v) {}
  DMValue(engine::Vector2 v) : value_(v) {}
  DMValue(engine::Vector3 v) : value_(v) {}
  DMValue(CallBack v) : value_(std::move(v)) {}
  DMValue(std::vector<CallBack> v) : value_(std::move(v)) {}
  DMValue(std::vector<std::string> v) : value_(std::move(v)) {}
  // Any parameterless callable (a lambda) is a callback.
  template <class F>
    requires(std::is_invocable_r_v<void, F&> && !std::is_same_v<std::decay_t<F>, CallBack> &&
             !std::is_same_v<std::decay_t<F>, DMValue>)
  DMValue(F f) : value_(CallBack(std::move(f))) {}

  const Value& value() const { return value_; }
  bool IsEmpty() const { return std::holds_alternative<std::monostate>(value_); }

  const std::string* Text() const { return std::get_if<std::string>(&value_); }
  const std::vector<std::string>* TextList() const { return std::get_if<std::vector<std::string>>(&value_); }
  const CallBack* Call() const { return std::get_if<CallBack>(&value_); }
  const std::vector<CallBack>* CallList() const { return std::get_if<std::vector<CallBack>>(&value_); }
  const bool* Flag() const { return std::get_if<bool>(&value_); }
  // Integers and reals alike.
  std::optional<float> Number() const;
  // A 2-vector reads with depth 0.
  std::optional<engine::Vector3> Vector() const;

  // Integers and reals become 32-bit floats; everything else is kept.
  DMValue Cleaned() const;
  // What the log shows for the value.
  std::string ToString() const;

 private:
  Value value_;
};
