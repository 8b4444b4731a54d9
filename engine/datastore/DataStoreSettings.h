#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace engine {

class DataStore;

// Which data store the game talks to. Read from a JSON file ({"mode": "server",
// "serverUrl": "...", "appId": "..."}) and then from the environment, which wins:
// QUORVEL_DATASTORE_MODE ("embedded" or "server"), QUORVEL_SERVER_URL, QUORVEL_APP_ID.
// Nothing is built in: without settings the game uses the embedded store. A master key in
// the file is never read; the game holds none.
struct DataStoreSettings {
  enum class Mode { Embedded, Server };
  Mode mode = Mode::Embedded;
  std::string serverUrl;
  std::string appId;
  std::string problem;  // why the settings could not be used as given (then embedded)

  static DataStoreSettings Load(const std::optional<std::filesystem::path>& file);
  // The embedded store in `dataFolder`, or the shared server.
  std::unique_ptr<DataStore> MakeStore(const std::filesystem::path& dataFolder) const;
};

}  // namespace engine
