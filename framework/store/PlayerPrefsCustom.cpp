/*
 * Turns arrays into one text per preference key and back again. Number, truth-value and vector
 * setters meet in WriteArray, which joins the parts and hands them to Store; the matching getters
 * meet in ReadArray, which splits the text and parses each part. Text arrays skip the parsing
 * step, since no part of them can be unreadable. No state is kept here: each call asks for the
 * current store anew.
 */
#include "framework/store/PlayerPrefsCustom.h"

#include <charconv>
#include <cmath>
#include <optional>

#include "engine/core/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/Strings.h"

namespace {

constexpr std::string_view kNumberSeparator = "|";
constexpr std::string_view kLineSeparator = "\n";

// Success is judged by reading the key back and comparing it with what was written. The HasKey
// test keeps a missing key from counting as success, whatever GetString answers for it.
bool Store(std::string_view key, const std::string& text) {
  engine::PreferenceStore& store = engine::PreferenceStore::Current();
  store.SetString(key, text);
  return store.HasKey(key) && store.GetString(key) == text;
}

std::optional<int> ReadInt(const std::string& part) {
  auto v = engine::TryParseInt32(part);
  return v ? std::optional<int>(*v) : std::nullopt;
}

// Trims first because from_chars accepts no leading blanks.
std::optional<float> ReadFloat(const std::string& part) {
  std::string t = engine::Trim(part);
  float v = 0.0f;
  auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
  // The number must use up the whole text: "1.5" passes, while "1,5" stops at the comma and is
  // rejected. A value outside the range of float sets ec and is rejected too.
  if (ec != std::errc() || end != t.data() + t.size() || t.empty()) return std::nullopt;
  return v;
}

// Accepts three spellings of each value, among them the "True" and "False" that SetBoolArray
// writes. "1" and "0" are not truth values here.
std::optional<bool> ReadBool(const std::string& part) {
  std::string t = engine::Trim(part);
  if (t == "True" || t == "true" || t == "TRUE") return true;
  if (t == "False" || t == "false" || t == "FALSE") return false;
  return std::nullopt;
}

// All or nothing: the result is either the whole stored array or whenAbsent. With whenAbsent {0,
// 0}, a stored "1|x|3" gives {0, 0} and not {1, 3}.
template <class T, class Parse>
std::vector<T> ReadArray(std::string_view key, Parse parse, std::vector<T> whenAbsent) {
  engine::PreferenceStore& store = engine::PreferenceStore::Current();
  if (!store.HasKey(key)) return whenAbsent;
  std::vector<T> out;
  for (const std::string& part : engine::Split(store.GetString(key), kNumberSeparator)) {
    auto v = parse(part);
    if (!v) {
      engine::Log::Write("PlayerPrefsCustom", "unreadable array under " + std::string(key));
      return whenAbsent;
    }
    out.push_back(*v);
  }
  return out;
}

// Each element goes through the given text function, so {1, 2, 3} is stored as "1|2|3".
template <class T, class Text>
bool WriteArray(std::string_view key, const std::vector<T>& array, Text text) {
  // Leaves before the store is touched, so an older array under the key stays as it was. An array
  // cannot be cleared by setting an empty one.
  if (array.empty()) return false;
  std::vector<std::string> parts;
  for (const T& v : array) parts.push_back(text(v));
  return Store(key, engine::Join(parts, kNumberSeparator));
}

}  // namespace

bool PlayerPrefsCustom::SetIntArray(std::string_view key, const std::vector<int>& array) {
  return WriteArray(key, array, [](int v) { return std::to_string(v); });
}

bool PlayerPrefsCustom::SetFloatArray(std::string_view key, const std::vector<float>& array) {
  return WriteArray(key, array, [](float v) { return engine::Format("{0}", {v}); });
}

bool PlayerPrefsCustom::SetBoolArray(std::string_view key, const std::vector<bool>& array) {
  // The truth values pass through WriteArray as 1 and 0, but the stored text is made of words:
  // {true, false} becomes "True|False".
  std::vector<int> asInts(array.begin(), array.end());
  return WriteArray(key, asInts, [](int v) { return std::string(v ? "True" : "False"); });
}

// Stored as a plain float array in the order x, y, z, so GetFloatArray can read the same key.
bool PlayerPrefsCustom::SetVector3(std::string_view key, engine::Vector3 vector) {
  return SetFloatArray(key, {vector.x, vector.y, vector.z});
}

// The separator is not stored and not escaped. An array comes back unchanged only if it is read
// with the same separator and no element contains it.
bool PlayerPrefsCustom::SetStringArray(std::string_view key, std::string_view separator,
                                       const std::vector<std::string>& stringArray) {
  if (stringArray.empty()) return false;
  return Store(key, engine::Join(stringArray, separator));
}

bool PlayerPrefsCustom::SetStringArray(std::string_view key, const std::vector<std::string>& stringArray) {
  return SetStringArray(key, kLineSeparator, stringArray);
}

std::vector<int> PlayerPrefsCustom::GetIntArray(std::string_view key) { return ReadArray<int>(key, ReadInt, {}); }

std::vector<int> PlayerPrefsCustom::GetIntArray(std::string_view key, int defaultValue, int defaultSize) {
  // A negative size becomes 0 before the cast; -1 cast to size_t would ask for an enormous vector.
  // The size matters only for the fallback: a readable stored array keeps its own length.
  return ReadArray<int>(key, ReadInt, std::vector<int>(static_cast<std::size_t>(std::max(defaultSize, 0)), defaultValue));
}

std::vector<float> PlayerPrefsCustom::GetFloatArray(std::string_view key) {
  return ReadArray<float>(key, ReadFloat, {});
}

std::vector<float> PlayerPrefsCustom::GetFloatArray(std::string_view key, float defaultValue, int defaultSize) {
  return ReadArray<float>(key, ReadFloat,
                          std::vector<float>(static_cast<std::size_t>(std::max(defaultSize, 0)), defaultValue));
}

std::vector<bool> PlayerPrefsCustom::GetBoolArray(std::string_view key) { return ReadArray<bool>(key, ReadBool, {}); }

std::vector<bool> PlayerPrefsCustom::GetBoolArray(std::string_view key, bool defaultValue, int defaultSize) {
  return ReadArray<bool>(key, ReadBool,
                         std::vector<bool>(static_cast<std::size_t>(std::max(defaultSize, 0)), defaultValue));
}

engine::Vector3 PlayerPrefsCustom::GetVector3(std::string_view key) {
  std::vector<float> f = GetFloatArray(key);
  // Covers an absent key and an unreadable text, which both arrive as an empty array, as well as a
  // stored array that is too short. Values after the third are ignored.
  if (f.size() < 3) return engine::Vector3::zero();
  return {f[0], f[1], f[2]};
}

std::vector<std::string> PlayerPrefsCustom::GetStringArray(std::string_view key, std::string_view separator) {
  engine::PreferenceStore& store = engine::PreferenceStore::Current();
  if (!store.HasKey(key)) return {};
  return engine::Split(store.GetString(key), separator);
}

std::vector<std::string> PlayerPrefsCustom::GetStringArray(std::string_view key) {
  return GetStringArray(key, kLineSeparator);
}

std::vector<std::string> PlayerPrefsCustom::GetStringArray(std::string_view key, std::string_view separator,
                                                           std::string_view defaultValue, int defaultSize) {
  // The key is tested here because the two-argument getter answers an absent key with an empty
  // array, which would hide the case that needs the defaults.
  if (!engine::PreferenceStore::Current().HasKey(key))
    return std::vector<std::string>(static_cast<std::size_t>(std::max(defaultSize, 0)), std::string(defaultValue));
  return GetStringArray(key, separator);
}

std::vector<std::string> PlayerPrefsCustom::GetStringArray(std::string_view key, std::string_view defaultValue,
                                                           int defaultSize) {
  return GetStringArray(key, kLineSeparator, defaultValue, defaultSize);
}
