#pragma once
#include <string>

#include "engine/prefs/PreferenceStore.h"
#include "engine/prefs/PreferenceTable.h"

namespace engine {

// A preference store that lives in memory, for tests and for runs without a data folder.
// It keeps a snapshot of what the last successful Save made durable, counts saves, and can
// be told to refuse writes or saves to show how callers cope.
class MemoryPreferenceStore : public PreferenceStore {
 public:
  int GetInt(std::string_view key, int defaultValue = 0) const override;
  void SetInt(std::string_view key, int value) override;
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const override;
  void SetFloat(std::string_view key, float value) override;
  std::string GetString(std::string_view key, std::string_view defaultValue = "") const override;
  void SetString(std::string_view key, std::string_view value) override;
  bool HasKey(std::string_view key) const override;
  void DeleteKey(std::string_view key) override;
  void DeleteAll() override;
  bool Save() override;

  // What a restarted process would read back.
  const PreferenceTable::Map& SavedValues() const { return saved_; }
  // Successful Save calls, whether or not anything had changed.
  int SaveCount() const { return saveCount_; }
  bool HasUnsavedChanges() const { return table_.HasChanges(); }
  // Every current key with its type and value, one per line in key order:
  // `KEY = int 5`, `KEY = float 0.5`, `KEY = string "text"`.
  std::string Dump() const;

  // While set, writes and deletions are dropped with a log line (a full or broken store).
  void SetWritesFail(bool fail) { writesFail_ = fail; }
  // While set, Save answers false and keeps the writes pending.
  void SetSavesFail(bool fail) { savesFail_ = fail; }
  // Drops the unsaved writes, as a process that died and started again would see it.
  void Restart();

 private:
  bool AcceptWrite(std::string_view key) const;

  PreferenceTable table_;
  PreferenceTable::Map saved_;
  int saveCount_ = 0;
  bool writesFail_ = false;
  bool savesFail_ = false;
};

}  // namespace engine
