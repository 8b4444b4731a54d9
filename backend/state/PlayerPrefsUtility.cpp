/*
 * Saves and loads lists of texts and of times. Saving packs the list into bytes and sets their
 * Base64 text under the key; loading undoes these steps in reverse and checks that the list has
 * the expected type. The load functions answer damage by logging it and overwriting the key with
 * an empty list, so the next load finds a readable value.
 */
#include "backend/state/PlayerPrefsUtility.h"

#include <optional>
#include <variant>

#include "engine/core/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/serial/Base64.h"
#include "engine/serial/BinaryListFormat.h"

namespace {

using engine::BinaryListFormat;

void Store(std::string_view key, const std::vector<uint8_t>& bytes) {
  engine::PreferenceStore::Current().SetString(key, engine::Base64::Encode(bytes));
}

// The stored list of type L, empty for an absent key; nothing when the text is damaged.
template <class L>
std::optional<L> Read(std::string_view key) {
  engine::PreferenceStore& prefs = engine::PreferenceStore::Current();
  // An absent key is not damage: it gives an empty list, with no log line and nothing written.
  if (!prefs.HasKey(key)) return L{};
  auto bytes = engine::Base64::Decode(prefs.GetString(key, ""));
  auto list = bytes ? BinaryListFormat::Read(*bytes) : std::nullopt;
  if (!list || !std::holds_alternative<L>(*list)) return std::nullopt;
  return std::get<L>(*list);
}

void ReportDamaged(std::string_view key) {
  engine::Log::Write("PlayerPrefsUtility", "damaged list under " + std::string(key) + ": loaded empty");
}

}  // namespace

void PlayerPrefsUtility::SaveList(std::string_view key, const std::vector<std::string>& value) {
  Store(key, BinaryListFormat::Write(BinaryListFormat::TextList(value)));
}

void PlayerPrefsUtility::SaveList(std::string_view key, const std::vector<engine::DateTime>& value) {
  BinaryListFormat::DateTimeList packed;
  packed.reserve(value.size());
  // The raw value is cast to signed for the list format and back to unsigned on loading, which
  // keeps all 64 bits.
  for (const engine::DateTime& time : value) packed.push_back(static_cast<int64_t>(time.ToRawValue()));
  Store(key, BinaryListFormat::Write(packed));
}

std::vector<std::string> PlayerPrefsUtility::LoadTextList(std::string_view key) {
  if (auto list = Read<BinaryListFormat::TextList>(key)) return *list;
  ReportDamaged(key);
  SaveList(key, std::vector<std::string>{});
  return {};
}

std::vector<engine::DateTime> PlayerPrefsUtility::LoadDateTimeList(std::string_view key) {
  auto list = Read<BinaryListFormat::DateTimeList>(key);
  std::vector<engine::DateTime> times;
  bool damaged = !list;
  // When nothing could be read, the empty substitute skips the loop, and damaged is already set.
  for (int64_t packed : list.value_or(BinaryListFormat::DateTimeList{})) {
    auto time = engine::DateTime::FromRawValue(static_cast<uint64_t>(packed));
    if (!time) damaged = true;
    // One value that is no valid time spoils the whole list. The default time only fills the place
    // until the loop ends, since a damaged list is not returned.
    times.push_back(time.value_or(engine::DateTime{}));
  }
  if (!damaged) return times;
  ReportDamaged(key);
  SaveList(key, std::vector<engine::DateTime>{});
  return {};
}
