/*
 * Builds a table from a flat run of alternating keys and values and reads it back by type. Writing
 * and lookup put the key through the same lower-casing, so "Time" and "time" reach one entry. The
 * typed readers share one rule: a missing key and a value held as another type both come back
 * empty.
 */
#include "engine/tween/TweenArgs.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"

namespace engine {
namespace {

// The lambda takes unsigned char because std::tolower is undefined for negative values, which a
// plain char can give for bytes above 127.
std::string Lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

}  // namespace

TweenArgs TweenArgs::Hash(std::initializer_list<TweenValue> keysAndValues) {
  TweenArgs args;
  if (keysAndValues.size() % 2 != 0) {
    Log::Write("Tween", kOddCountError);
    args.valid_ = false;
    return args;
  }
  // The even count checked above is what makes it + 1 a valid element on each step of two.
  for (auto it = keysAndValues.begin(); it != keysAndValues.end(); it += 2) {
    const std::string* key = it->As<std::string>();
    if (!key) {
      Log::Write("Tween", "Tween Error: Hash keys must be texts!");
      // Pairs stored before the bad key are dropped too, so a failed table is never half filled.
      args.entries_.clear();
      args.valid_ = false;
      return args;
    }
    args.Set(*key, *(it + 1));
  }
  return args;
}

const TweenValue* TweenArgs::Find(std::string_view key) const {
  auto it = entries_.find(Lower(key));
  return it == entries_.end() ? nullptr : &it->second;
}

// A repeated key overwrites, so the last value given wins.
void TweenArgs::Set(std::string_view key, TweenValue value) { entries_[Lower(key)] = std::move(value); }

// No conversion happens here: 1 is read as 1.0f because it was boxed as a float, while the text
// "1" gives nullopt.
std::optional<float> TweenArgs::Float(std::string_view key) const {
  const TweenValue* v = Find(key);
  if (const float* f = v ? v->As<float>() : nullptr) return *f;
  return std::nullopt;
}

std::optional<bool> TweenArgs::Flag(std::string_view key) const {
  const TweenValue* v = Find(key);
  if (const bool* b = v ? v->As<bool>() : nullptr) return *b;
  return std::nullopt;
}

std::optional<Vector3> TweenArgs::Vector(std::string_view key) const {
  const TweenValue* v = Find(key);
  if (const Vector3* p = v ? v->As<Vector3>() : nullptr) return *p;
  return std::nullopt;
}

std::optional<Color> TweenArgs::ColorValue(std::string_view key) const {
  const TweenValue* v = Find(key);
  if (const Color* c = v ? v->As<Color>() : nullptr) return *c;
  return std::nullopt;
}

std::optional<std::string> TweenArgs::Text(std::string_view key) const {
  const TweenValue* v = Find(key);
  if (const std::string* s = v ? v->As<std::string>() : nullptr) return *s;
  return std::nullopt;
}

// A stored null pointer looks the same as a missing key.
GameObject* TweenArgs::Object(std::string_view key) const {
  const TweenValue* v = Find(key);
  GameObject* const* o = v ? v->As<GameObject*>() : nullptr;
  return o ? *o : nullptr;
}

}  // namespace engine
