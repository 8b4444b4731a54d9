#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/serial/BinaryListFormat.h"

// Lists kept in the preference store as Base64 text of their binary object graph.
// Only lists of texts and of date-times are stored this way; anything else under a key,
// or text that does not decode, loads as nothing.
class Serializable {
 public:
  static void SaveData(std::string_view _saveKey, const engine::BinaryListFormat::TextList& _saveData);
  static void SaveData(std::string_view _saveKey, const engine::BinaryListFormat::DateTimeList& _saveData);
  static std::optional<engine::BinaryListFormat::List> Loaddata(std::string_view _saveKey);
  static void SaveComplete();
  // The Base64 text of the last save.
  static const std::string& LastSavedText() { return mString; }

 private:
  static void Store(std::string_view key, const std::vector<uint8_t>& bytes);
  static inline std::string mString;
};
