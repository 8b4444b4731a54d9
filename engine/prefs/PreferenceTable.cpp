/*
 * Applies writes to the in-memory map and notes the touched keys, so that a save can look each one
 * up again: a noted key with a value was written, one without was deleted. Clear replaces that
 * record by a single flag, and later writes add keys on top of it. MarkSaved and Load start the
 * record afresh.
 */
#include "engine/prefs/PreferenceTable.h"

#include <bit>
#include <cstdint>
#include <utility>

namespace engine {
namespace {

// Bit-exact, so that -0.0 replaces 0.0 and a NaN is not rewritten on every set.
bool SameValue(const PreferenceValue& a, const PreferenceValue& b) {
  const float* fa = std::get_if<float>(&a);
  const float* fb = std::get_if<float>(&b);
  if (fa != nullptr && fb != nullptr) {
    return std::bit_cast<uint32_t>(*fa) == std::bit_cast<uint32_t>(*fb);
  }
  // Values of different types are never equal, so int 1 replaces float 1.0.
  return a == b;
}

}  // namespace

const PreferenceValue* PreferenceTable::Find(std::string_view key) const {
  auto found = values_.find(key);
  return found != values_.end() ? &found->second : nullptr;
}

void PreferenceTable::Set(std::string_view key, PreferenceValue value) {
  auto found = values_.find(key);
  if (found != values_.end()) {
    if (SameValue(found->second, value)) return;
    found->second = std::move(value);
  } else {
    values_.emplace(std::string(key), std::move(value));
  }
  changed_.emplace(key);
}

void PreferenceTable::Erase(std::string_view key) {
  auto found = values_.find(key);
  if (found == values_.end()) return;
  values_.erase(found);
  changed_.emplace(key);
}

void PreferenceTable::Clear() {
  values_.clear();
  // The flag covers every earlier change.
  changed_.clear();
  cleared_ = true;
}

void PreferenceTable::MarkSaved() {
  changed_.clear();
  cleared_ = false;
}

void PreferenceTable::Load(Map values) {
  values_ = std::move(values);
  MarkSaved();
}

}  // namespace engine
