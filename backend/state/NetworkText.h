#pragma once
#include <string>
#include <vector>

#include "engine/datetime/DateTime.h"

// The backend's date texts and its comma-separated lists; the client carries them as its own.
struct NetworkText {
  static std::string MonthToString(engine::DateTime dateTime, bool today = true);
  static std::string DateToString(engine::DateTime dateTime, bool today = true);
  static int DayToString(engine::DateTime dateTime, bool today = true);
  static std::vector<std::string> SplitString(const std::string& text);
  static std::string JoinString(const std::vector<std::string>& array);
  static std::string AddString(const std::string& text, const std::string& id);
  static std::string RemoveString(const std::string& text, const std::string& id);
};
