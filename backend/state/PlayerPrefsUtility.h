#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/datetime/DateTime.h"

// Lists kept in the preference store as the Base64 text of their binary object graph (the
// format the original stores hold, read by engine/serial). A text that does not decode, or a
// graph of another list's type, loads as an empty list and is written back as one, so a
// damaged value can never stop the client from starting. Saves are not flushed.
class PlayerPrefsUtility {
 public:
  static void SaveList(std::string_view key, const std::vector<std::string>& value);
  static void SaveList(std::string_view key, const std::vector<engine::DateTime>& value);
  static std::vector<std::string> LoadTextList(std::string_view key);
  static std::vector<engine::DateTime> LoadDateTimeList(std::string_view key);

  PlayerPrefsUtility() = delete;
};
