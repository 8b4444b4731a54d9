#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector3.h"

// Arrays in the preference store, each as one text: numbers and truth values joined by "|",
// texts by a separator of the caller's ("\n" by default). Setters write without saving and
// answer false for an empty array or a write the store refused. A stored text with a part that
// is not a number or a truth value reads as absent, with a log line.
class PlayerPrefsCustom {
 public:
  static bool SetIntArray(std::string_view key, const std::vector<int>& array);
  static bool SetFloatArray(std::string_view key, const std::vector<float>& array);
  static bool SetBoolArray(std::string_view key, const std::vector<bool>& array);
  static bool SetVector3(std::string_view key, engine::Vector3 vector);
  static bool SetStringArray(std::string_view key, std::string_view separator, const std::vector<std::string>& stringArray);
  static bool SetStringArray(std::string_view key, const std::vector<std::string>& stringArray);

  static std::vector<int> GetIntArray(std::string_view key);
  static std::vector<int> GetIntArray(std::string_view key, int defaultValue, int defaultSize);
  static std::vector<float> GetFloatArray(std::string_view key);
  static std::vector<float> GetFloatArray(std::string_view key, float defaultValue, int defaultSize);
  static std::vector<bool> GetBoolArray(std::string_view key);
  static std::vector<bool> GetBoolArray(std::string_view key, bool defaultValue, int defaultSize);
  static engine::Vector3 GetVector3(std::string_view key);
  static std::vector<std::string> GetStringArray(std::string_view key, std::string_view separator);
  static std::vector<std::string> GetStringArray(std::string_view key);
  static std::vector<std::string> GetStringArray(std::string_view key, std::string_view separator,
                                                 std::string_view defaultValue, int defaultSize);
  static std::vector<std::string> GetStringArray(std::string_view key, std::string_view defaultValue, int defaultSize);
};
