#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// A stored preference: a 32-bit integer, a single-precision real or a UTF-8 text.
using PreferenceValue = std::variant<int, float, std::string>;

// Small values kept by key across runs. An absent key (or one holding another type) reads
// as the caller's default and getters never write. Writes live in memory until Save makes
// them durable, so a process that dies loses only what it never saved.
//
// Game code reaches the store through PreferenceStore::Current(); start-up installs the
// file-backed store, tests install a MemoryPreferenceStore. Main thread only.
class PreferenceStore {
 public:
  virtual ~PreferenceStore() = default;

  virtual int GetInt(std::string_view key, int defaultValue = 0) const = 0;
  virtual void SetInt(std::string_view key, int value) = 0;
  virtual float GetFloat(std::string_view key, float defaultValue = 0.0f) const = 0;
  virtual void SetFloat(std::string_view key, float value) = 0;
  virtual std::string GetString(std::string_view key, std::string_view defaultValue = "") const = 0;
  virtual void SetString(std::string_view key, std::string_view value) = 0;
  virtual bool HasKey(std::string_view key) const = 0;
  virtual void DeleteKey(std::string_view key) = 0;
  virtual void DeleteAll() = 0;
  // Makes every write since the last Save durable; false (with a log line) when it could
  // not, in which case the writes stay pending for the next Save.
  virtual bool Save() = 0;
  // Why no Save can make writes durable (a read-only file, no usable folder), so the player
  // can be told that progress will not be kept; empty while saves can work.
  virtual std::string NotKeptReason() const { return {}; }

  // The installed store, or a process-wide memory store when none is installed.
  static PreferenceStore& Current();
  // Not owned; nullptr goes back to the process-wide memory store.
  static void Install(PreferenceStore* store);
  // How many installations this run has seen (a Scoped store counts when it comes and when it
  // goes). A cache of the current store's values notes it, to tell when another store has
  // taken that one's place, even one at the same address.
  static uint64_t InstallCount();

  // Installs a store for the lifetime of the object, then puts back what was there.
  class Scoped {
   public:
    explicit Scoped(PreferenceStore& store);
    ~Scoped();
    Scoped(const Scoped&) = delete;
    Scoped& operator=(const Scoped&) = delete;

   private:
    PreferenceStore* previous_;
  };

 private:
  static PreferenceStore*& Installed();
  static uint64_t& Installs();
};

}  // namespace engine
