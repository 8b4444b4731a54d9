#pragma once
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/prefs/PreferenceStore.h"

namespace engine {

// The values of a preference store in memory, with a record of what changed since the last
// save: the keys written or deleted, and whether everything was deleted first.
class PreferenceTable {
 public:
  using Map = std::map<std::string, PreferenceValue, std::less<>>;
  using KeySet = std::set<std::string, std::less<>>;

  const PreferenceValue* Find(std::string_view key) const;
  template <typename T>
  T Get(std::string_view key, T defaultValue) const {
    const PreferenceValue* value = Find(key);
    const T* typed = value != nullptr ? std::get_if<T>(value) : nullptr;
    return typed != nullptr ? *typed : defaultValue;
  }

  // Writing the value a key already holds changes nothing.
  void Set(std::string_view key, PreferenceValue value);
  void Erase(std::string_view key);
  void Clear();

  const Map& Values() const { return values_; }
  const KeySet& ChangedKeys() const { return changed_; }
  bool WasCleared() const { return cleared_; }
  bool HasChanges() const { return cleared_ || !changed_.empty(); }
  // The changes are now durable.
  void MarkSaved();
  // Replaces every value with what was read back from storage; nothing is pending after it.
  void Load(Map values);

 private:
  Map values_;
  KeySet changed_;
  bool cleared_ = false;
};

}  // namespace engine
