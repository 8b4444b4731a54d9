#pragma once
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/tween/TweenValue.h"

namespace engine {

// A tween's arguments as a key/value table, built from alternating keys and values:
//   TweenArgs::Hash({"x", 1, "time", 0.5f, "easetype", EaseType::easeOutBack})
// Keys are stored in lower case. The keys read by the tween launches are "position", "scale",
// "rotation", "amount", "x", "y", "z", "r", "g", "b", "a", "color", "from", "to", "time",
// "speed", "delay", "easetype", "looptype", "islocal", "ignoretimescale", "onstart",
// "onstarttarget", "onstartparams", "onupdate", "onupdatetarget", "onupdateparams",
// "oncomplete", "oncompletetarget" and "oncompleteparams".
class TweenArgs {
 public:
  static constexpr std::string_view kOddCountError = "Tween Error: Hash requires an even number of arguments!";

  TweenArgs() = default;
  // An odd number of elements, or a key that is not a text, logs an error and gives an
  // invalid, empty table.
  static TweenArgs Hash(std::initializer_list<TweenValue> keysAndValues);

  bool valid() const { return valid_; }
  std::size_t size() const { return entries_.size(); }
  bool Has(std::string_view key) const { return Find(key) != nullptr; }
  const TweenValue* Find(std::string_view key) const;
  void Set(std::string_view key, TweenValue value);

  std::optional<float> Float(std::string_view key) const;
  std::optional<bool> Flag(std::string_view key) const;
  std::optional<Vector3> Vector(std::string_view key) const;
  std::optional<Color> ColorValue(std::string_view key) const;
  std::optional<std::string> Text(std::string_view key) const;
  GameObject* Object(std::string_view key) const;

 private:
  std::map<std::string, TweenValue, std::less<>> entries_;
  bool valid_ = true;
};

}  // namespace engine
