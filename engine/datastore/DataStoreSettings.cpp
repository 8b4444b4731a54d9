/*
 * Gathers the data store settings and creates the store they ask for. Load reads the optional JSON
 * file first and then the environment, whose values win; only after that does it judge the mode,
 * so an address from one source can complete an app id from the other. MakeStore acts on the
 * chosen mode alone.
 */
#include "engine/datastore/DataStoreSettings.h"

#include <cstdlib>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/datastore/RestDataStore.h"
#include "engine/datastore/SqliteDataStore.h"

namespace engine {
namespace {

// An unset variable and an empty one look alike, so an empty variable cannot clear a value from
// the file.
std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

void ReadFile(const std::filesystem::path& file, DataStoreSettings& settings, std::string& mode) {
  std::ifstream in(file);
  if (!in) return;
  // With exceptions switched off, a syntax error gives a discarded value, which is no object and
  // so is reported below like any other wrong content.
  nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
  if (!json.is_object()) {
    settings.problem = "data store settings are not a JSON object: " + file.string();
    return;
  }
  auto text = [&](const char* key, std::string& out) {
    auto it = json.find(key);
    // An absent key or one that is not text leaves the earlier value in place.
    if (it != json.end() && it->is_string()) out = it->get<std::string>();
  };
  text("mode", mode);
  text("serverUrl", settings.serverUrl);
  text("appId", settings.appId);
}

}  // namespace

DataStoreSettings DataStoreSettings::Load(const std::optional<std::filesystem::path>& file) {
  DataStoreSettings settings;
  std::string mode;
  if (file) ReadFile(*file, settings, mode);
  if (!Env("QUORVEL_DATASTORE_MODE").empty()) mode = Env("QUORVEL_DATASTORE_MODE");
  if (!Env("QUORVEL_SERVER_URL").empty()) settings.serverUrl = Env("QUORVEL_SERVER_URL");
  if (!Env("QUORVEL_APP_ID").empty()) settings.appId = Env("QUORVEL_APP_ID");
  if (mode == "server") {
    if (settings.serverUrl.empty() || settings.appId.empty()) {
      settings.problem = "server mode needs a server address and an app id";
    } else {
      settings.mode = Mode::Server;
    }
  } else if (!mode.empty() && mode != "embedded") {
    settings.problem = "unknown data store mode: " + mode;
  }
  if (!settings.problem.empty()) Log::Write("DataStore", settings.problem + "; using the embedded store");
  return settings;
}

std::unique_ptr<DataStore> DataStoreSettings::MakeStore(const std::filesystem::path& dataFolder) const {
  if (mode == Mode::Server) return std::make_unique<RestDataStore>(RestDataStore::Options{serverUrl, appId, "", 15000});
  return std::make_unique<SqliteDataStore>(dataFolder / "datastore.sqlite");
}

}  // namespace engine
