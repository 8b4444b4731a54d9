/*
 * Formats dates as text and treats a comma-separated text as a list. Entries are not escaped, so
 * one that contains a comma comes back from a split as two.
 */
#include "backend/state/NetworkText.h"

#include <algorithm>

std::string NetworkText::MonthToString(engine::DateTime dateTime, bool today) {
  // With today false the day before counts, so 2024/03/01 gives "2024/02".
  return (today ? dateTime : dateTime.AddDays(-1)).Format("yyyy/MM");
}

std::string NetworkText::DateToString(engine::DateTime dateTime, bool today) {
  return (today ? dateTime : dateTime.AddDays(-1)).Format("yyyy/MM/dd");
}

int NetworkText::DayToString(engine::DateTime dateTime, bool today) {
  return (today ? dateTime : dateTime.AddDays(-1)).Day();
}

std::vector<std::string> NetworkText::SplitString(const std::string& text) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t comma; (comma = text.find(',', start)) != std::string::npos; start = comma + 1) {
    parts.push_back(text.substr(start, comma - start));
  }
  // The rest after the last comma is added even when empty: "a,,b" gives three parts, and an empty
  // text gives one empty part.
  parts.push_back(text.substr(start));
  return parts;
}

std::string NetworkText::JoinString(const std::vector<std::string>& array) {
  std::string joined;
  for (std::size_t i = 0; i < array.size(); ++i) joined += (i ? "," : "") + array[i];
  return joined;
}

std::string NetworkText::AddString(const std::string& text, const std::string& id) {
  return text.empty() ? id : text + "," + id;
}

std::string NetworkText::RemoveString(const std::string& text, const std::string& id) {
  if (text.empty()) return {};
  std::vector<std::string> parts = SplitString(text);
  // Only the first match is removed: taking a from "a,b,a" leaves "b,a". An id that is not found
  // leaves the text unchanged.
  if (auto found = std::find(parts.begin(), parts.end(), id); found != parts.end()) parts.erase(found);
  return JoinString(parts);
}
