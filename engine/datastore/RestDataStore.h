#pragma once
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/datastore/DataStore.h"

namespace engine {

class CurlLibrary;

// The shared server over its REST interface with libcurl. Requests run on curl's multi
// interface, driven by Poll once a frame on the main thread: nothing blocks and no thread is
// started. Without libcurl (CurlLibrary::Get() is null) every request fails as a connection
// failure at the next Poll. A reply that is not the expected JSON is an error (kMalformedReply), never a crash;
// so is one whose body passes kMaxReplyBytes (no answer of the server comes near it), which is
// cut off as it arrives. Only a 2xx status is a success: redirects are not followed.
// The master key is for tests and tools: the game never sets one.
class RestDataStore : public DataStore {
 public:
  struct Options {
    std::string serverUrl;  // "http://127.0.0.1:1337/parse"
    std::string appId;
    std::string masterKey;  // empty in the game
    long timeoutMs = 15000;
  };

  static constexpr size_t kMaxReplyBytes = 4 * 1024 * 1024;
  static constexpr size_t kMaxHeaderBytes = 64 * 1024;

  explicit RestDataStore(Options options);
  // With the given libcurl (null: none).
  RestDataStore(Options options, const CurlLibrary* curl);
  ~RestDataStore() override;
  RestDataStore(const RestDataStore&) = delete;
  RestDataStore& operator=(const RestDataStore&) = delete;

  void Find(const DataQuery& query, FindCallback done) override;
  void Count(const DataQuery& query, CountCallback done) override;
  void Save(std::shared_ptr<DataObject> object, SaveCallback done) override;
  void Call(const std::string& function, nlohmann::json params, CallCallback done) override;
  void Poll() override;
  bool HasPending() const override;

  // Polls until nothing is pending or the time is up; for tools and tests off the frame loop.
  bool Drain(long timeoutMs);

  // Turns one HTTP answer (its status, raw header lines and body) into a result: the JSON body
  // or the error it reports.
  struct Reply {
    std::optional<DataError> error;
    nlohmann::json body;
  };
  static Reply ReadReply(long httpStatus, const std::string& headers, const std::string& body,
                         bool transportFailed, const std::string& transportError);

 private:
  struct Transfer;
  void Start(const std::string& method, const std::string& path, const std::string& body,
             std::function<void(Reply)> done);
  std::string Escape(const std::string& text) const;
  void Collect(std::vector<std::function<void()>>& ready);

  Options options_;
  const CurlLibrary* curl_ = nullptr;
  void* multi_ = nullptr;
  std::map<void*, std::unique_ptr<Transfer>> transfers_;
  std::vector<std::function<void()>> ready_;
};

}  // namespace engine
