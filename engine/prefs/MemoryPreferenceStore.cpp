/*
 * Reads and writes go to table_, the live values, while saved_ holds the copy taken by the last
 * successful Save. Setters and deletions first pass AcceptWrite, which can refuse them; reads are
 * unaffected by either failure switch. Save copies live to saved, and Restart loads the saved copy
 * back over the live table.
 */
#include "engine/prefs/MemoryPreferenceStore.h"

#include <charconv>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr std::string_view kLogTag = "PreferenceStore";

std::string Describe(const PreferenceValue& value) {
  if (const int* i = std::get_if<int>(&value)) return "int " + std::to_string(*i);
  if (const float* f = std::get_if<float>(&value)) {
    char buffer[32];
    // to_chars writes the shortest text that reads back as the same float and adds no terminator,
    // so the string must stop at end.
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, *f);
    return "float " + std::string(buffer, error == std::errc() ? end : buffer);
  }
  return "string \"" + std::get<std::string>(value) + "\"";
}

}  // namespace

int MemoryPreferenceStore::GetInt(std::string_view key, int defaultValue) const {
  return table_.Get<int>(key, defaultValue);
}

float MemoryPreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
  return table_.Get<float>(key, defaultValue);
}

std::string MemoryPreferenceStore::GetString(std::string_view key,
                                             std::string_view defaultValue) const {
  return table_.Get<std::string>(key, std::string(defaultValue));
}

bool MemoryPreferenceStore::HasKey(std::string_view key) const {
  return table_.Find(key) != nullptr;
}

// Callers change the table only on true, so a refused write leaves the old value readable.
bool MemoryPreferenceStore::AcceptWrite(std::string_view key) const {
  if (!writesFail_) return true;
  Log::Write(kLogTag, "write refused: " + std::string(key));
  return false;
}

void MemoryPreferenceStore::SetInt(std::string_view key, int value) {
  if (AcceptWrite(key)) table_.Set(key, value);
}

void MemoryPreferenceStore::SetFloat(std::string_view key, float value) {
  if (AcceptWrite(key)) table_.Set(key, value);
}

void MemoryPreferenceStore::SetString(std::string_view key, std::string_view value) {
  if (AcceptWrite(key)) table_.Set(key, std::string(value));
}

void MemoryPreferenceStore::DeleteKey(std::string_view key) {
  if (AcceptWrite(key)) table_.Erase(key);
}

void MemoryPreferenceStore::DeleteAll() {
  // The star is just text for the log line, as no single key is meant.
  if (AcceptWrite("*")) table_.Clear();
}

bool MemoryPreferenceStore::Save() {
  // Failing before anything is touched keeps the previous snapshot, the pending changes and the
  // count as they were.
  if (savesFail_) {
    Log::Write(kLogTag, "save failed");
    return false;
  }
  saved_ = table_.Values();
  table_.MarkSaved();
  ++saveCount_;
  return true;
}

// Before the first successful Save the snapshot is empty, so this loads an empty map. The save
// count and failure switches carry over.
void MemoryPreferenceStore::Restart() { table_.Load(saved_); }

std::string MemoryPreferenceStore::Dump() const {
  std::string out;
  for (const auto& [key, value] : table_.Values()) {
    out += key + " = " + Describe(value) + "\n";
  }
  return out;
}

}  // namespace engine
