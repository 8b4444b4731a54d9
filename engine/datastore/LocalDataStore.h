#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/datastore/ClassRules.h"
#include "engine/datastore/DataStore.h"
#include "engine/datastore/LocalBackend.h"
#include "engine/datetime/TimeSpan.h"

namespace engine {

class LocalDataStore;

// What a server function run in-process sees: the store with full rights, its parameters,
// the caller's user when the request carried a valid session, and the store's time.
struct FunctionCall {
  LocalDataStore& store;
  LocalBackend& db;
  const nlohmann::json& params;
  std::optional<std::string> userId;
  std::string sessionToken;
  bool master = false;
  DateTime now;
};

struct FunctionAnswer {
  std::optional<DataError> error;
  nlohmann::json result;
  static FunctionAnswer Fail(int code, std::string message) {
    return {DataError{code, std::move(message)}, nullptr};
  }
};

using LocalFunction = std::function<FunctionAnswer(FunctionCall&)>;

// The in-process stores' common part: the same access rules as the shared server (per class
// reads and writes, owner-only updates, protected fields hidden, declared field kinds, unique
// indexes), users and sessions, server functions registered by name, and answers handed over
// at the next Poll. Each request takes effect when it is made; only its answer waits.
// Classes whose names start with '_' (users, sessions, server-only records) and fields whose
// names start with '_' (the owner) are never shown to or written by a client.
class LocalDataStore : public DataStore {
 public:
  explicit LocalDataStore(std::unique_ptr<LocalBackend> backend);
  ~LocalDataStore() override;

  // What a request is: "find", "count", "save" or "call", and the class or the function.
  struct CallInfo {
    std::string kind;
    std::string target;
  };

  void AddRules(ClassRules rules);
  void AddFunction(std::string name, LocalFunction function);
  // Work the store owes before it answers some requests (records it is to start with, say),
  // done just before the first request `needs` picks rather than when the store opens, so a
  // start that makes none of those requests never pays for it. Done once; a second call
  // replaces work still owed.
  void DeferUntilNeeded(std::function<bool(const CallInfo&)> needs, std::function<void()> work);
  // Does the work still owed now (for what reads the backend without a request).
  void DoDeferredWork();
  bool HasDeferredWork() const { return static_cast<bool>(deferredWork_); }
  // Runs a function as Call does, but hands its answer to `done` at once instead of at the
  // next Poll: for the store's own preparation, which must not hand over other answers early.
  void CallAtOnce(const std::string& function, const nlohmann::json& params, const CallCallback& done);
  // Every request as the master key would be; for tests and tools, never the game.
  void SetMasterAccess(bool master) { master_ = master; }

  void Find(const DataQuery& query, FindCallback done) override;
  void Count(const DataQuery& query, CountCallback done) override;
  void Save(std::shared_ptr<DataObject> object, SaveCallback done) override;
  void Call(const std::string& function, nlohmann::json params, CallCallback done) override;
  void Poll() override;
  bool HasPending() const override { return !pending_.empty(); }

  // The store's clock: what stamps update times and what the functions see as now.
  DateTime Now() const;
  void SetClockOffset(TimeSpan offset) { clockOffset_ = offset; }
  TimeSpan ClockOffset() const { return clockOffset_; }

  // Users and sessions, for the functions; a write that cannot be kept throws, failing the function.
  std::string CreateUser();
  std::string IssueSession(std::string_view userId);
  std::optional<std::string> UserOfSession(std::string_view token);
  void RevokeSessions(std::string_view userId);

  LocalBackend& backend() { return *backend_; }
  // A type or unique-index problem of a save, checked against the rules and the stored kinds.
  std::optional<DataError> CheckTypes(const DataObject& object);

 protected:
  // One request's three possible courses; each gives the answer to hand over.
  struct Outcome {
    std::function<std::function<void()>()> run;
    std::function<std::function<void()>()> empty;
    std::function<std::function<void()>(DataError)> fail;
  };
  // Runs the request and queues its answer for the next Poll; the double decides otherwise.
  virtual void Dispatch(const CallInfo& info, Outcome outcome);
  virtual DateTime ClockNow() const;
  void Enqueue(std::function<void()> answer, int frames, bool held);
  void ReleaseHeld();

 private:
  struct Pending {
    std::function<void()> answer;
    int frames = 1;
    bool held = false;
  };

  void BeforeRequest(const CallInfo& info);
  const ClassRules* RulesOf(std::string_view className) const;
  std::optional<DataError> CheckRead(const std::string& className) const;
  std::optional<DataError> CheckWrite(const DataObject& object, const std::optional<std::string>& user);
  std::optional<std::string> CallerUser(std::optional<DataError>& error);
  void HideFromClient(DataObject& object) const;
  std::function<void()> RunSave(const std::shared_ptr<DataObject>& object,
                                const DataObject::Changes& sent, const SaveCallback& done);
  std::function<void()> RunCall(const std::string& function, const nlohmann::json& params,
                                const CallCallback& done);

  std::unique_ptr<LocalBackend> backend_;
  std::map<std::string, ClassRules, std::less<>> rules_;
  std::map<std::string, LocalFunction, std::less<>> functions_;
  std::vector<Pending> pending_;
  TimeSpan clockOffset_;
  bool master_ = false;
  std::function<bool(const CallInfo&)> deferredNeeds_;
  std::function<void()> deferredWork_;
};

}  // namespace engine
