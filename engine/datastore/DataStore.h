#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/datastore/DataObject.h"
#include "engine/datastore/DataQuery.h"

namespace engine {

// Error codes as the shared server numbers them, so callers test one set whatever the store.
namespace DataErrorCode {
inline constexpr int kMalformedReply = -1;  // an answer that could not be read
inline constexpr int kConnectionFailed = 100;
inline constexpr int kObjectNotFound = 101;
inline constexpr int kInvalidQuery = 102;
inline constexpr int kInvalidClassName = 103;
inline constexpr int kIncorrectType = 111;
inline constexpr int kOperationForbidden = 119;
inline constexpr int kDuplicateValue = 137;
inline constexpr int kScriptFailed = 141;
inline constexpr int kInvalidSessionToken = 209;
}  // namespace DataErrorCode

struct DataError {
  int code = DataErrorCode::kConnectionFailed;
  std::string message;
};

using FindCallback = std::function<void(std::optional<DataError>, std::vector<DataObject>)>;
using CountCallback = std::function<void(std::optional<DataError>, int64_t)>;
// On success the saved object holds the store's values: its id, the update time and the
// results of its increments.
using SaveCallback = std::function<void(std::optional<DataError>)>;
using CallCallback = std::function<void(std::optional<DataError>, nlohmann::json)>;

// The game's one door to the data store of schemaless object classes. Every answer comes on
// the main thread from Poll, never from inside the call that asked, so a caller always sees
// its answer in a later frame. The DataStoreSystem polls the installed store once a frame.
class DataStore {
 public:
  virtual ~DataStore() = default;

  virtual void Find(const DataQuery& query, FindCallback done) = 0;
  virtual void Count(const DataQuery& query, CountCallback done) = 0;
  // Sends the object's changes (all of its fields for a new object). Its change list is
  // emptied at once; after an error the changes not made again since go back into it.
  virtual void Save(std::shared_ptr<DataObject> object, SaveCallback done) = 0;
  // A server function by name; `params` is a JSON object.
  virtual void Call(const std::string& function, nlohmann::json params, CallCallback done) = 0;

  // Delivers the answers that are ready.
  virtual void Poll() = 0;
  virtual bool HasPending() const = 0;
  // Why what this store records will not outlive the run (its file cannot be used), so the
  // player can be told; empty while it can keep them.
  virtual std::string NotKeptReason() const { return {}; }

  // The installation's credential, sent with every request; empty for none.
  void SetSessionToken(std::string token) { sessionToken_ = std::move(token); }
  const std::string& sessionToken() const { return sessionToken_; }

  // The store the game installed, or nullptr.
  static DataStore* Current();
  // Not owned; the caller keeps it alive while installed.
  static void Install(DataStore* store);

 private:
  std::string sessionToken_;
};

}  // namespace engine
