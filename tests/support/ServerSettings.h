#pragma once
// The settings file of the server the test command starts: its address, app id and master key.
// Tests and benchmarks read it; the game never does.
#include <cstdlib>
#include "engine/core/BuildPaths.h"
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace quorvel_test {

struct ServerSettings {
  std::string serverUrl;
  std::string appId;
  std::string masterKey;
  bool testMode = false;
  // Every server process on the one database; the first is serverUrl.
  std::vector<std::string> serverUrls;
  nlohmann::json raw;
};

inline std::filesystem::path ServerSettingsPath() {
  if (const char* path = std::getenv("QUORVEL_SERVER_SETTINGS"); path && *path) return path;
  return std::filesystem::path(engine::BuildPaths::SourceDir()) / "build" / "server-data" / "settings.json";
}

inline std::optional<ServerSettings> LoadServerSettings() {
  std::ifstream in(ServerSettingsPath());
  if (!in) return std::nullopt;
  auto json = nlohmann::json::parse(in, nullptr, false);
  if (!json.is_object()) return std::nullopt;
  ServerSettings settings{json.value("serverUrl", ""), json.value("appId", ""), json.value("masterKey", ""),
                          json.value("testMode", 0) == 1, {}, json};
  settings.serverUrls = json.value("serverUrls", std::vector<std::string>{settings.serverUrl});
  return settings;
}

}  // namespace quorvel_test
