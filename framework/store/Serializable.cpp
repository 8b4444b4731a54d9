/*
 * Saves a list by turning it into bytes, then into Base64 text, and loads it by the same steps in
 * reverse. SaveData only sets the text in the store; SaveComplete has to be called afterwards to
 * save the store itself.
 */
#include "framework/store/Serializable.h"

#include "engine/core/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/serial/Base64.h"

void Serializable::Store(std::string_view key, const std::vector<uint8_t>& bytes) {
  // One text is shared by all keys, so each save replaces the one before it.
  mString = engine::Base64::Encode(bytes);
  engine::PreferenceStore::Current().SetString(key, mString);
}

void Serializable::SaveData(std::string_view _saveKey, const engine::BinaryListFormat::TextList& _saveData) {
  Store(_saveKey, engine::BinaryListFormat::Write(_saveData));
}

void Serializable::SaveData(std::string_view _saveKey, const engine::BinaryListFormat::DateTimeList& _saveData) {
  Store(_saveKey, engine::BinaryListFormat::Write(_saveData));
}

std::optional<engine::BinaryListFormat::List> Serializable::Loaddata(std::string_view _saveKey) {
  std::string text = engine::PreferenceStore::Current().GetString(_saveKey, "");
  auto bytes = engine::Base64::Decode(text);
  // Bytes are read only if decoding worked; a failure at either step is logged and returned as
  // nothing.
  auto list = bytes ? engine::BinaryListFormat::Read(*bytes) : std::nullopt;
  if (!list) engine::Log::Write("Serializable", "no readable list under " + std::string(_saveKey));
  return list;
}

void Serializable::SaveComplete() { engine::PreferenceStore::Current().Save(); }
