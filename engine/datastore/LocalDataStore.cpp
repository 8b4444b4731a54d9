/*
 * Runs requests against the backend and queues closures that later hand the answers to the
 * callers. A request first lets BeforeRequest settle deferred work, then packs its possible
 * courses into an Outcome; Dispatch runs it and Enqueue puts the answer in pending_, where Poll
 * finds it. During the run, CallerUser resolves the session, the Check methods apply the class
 * rules and HideFromClient strips the result. Rules and functions must be registered before the
 * requests that rely on them. Request errors travel as DataError values, whereas the user and
 * session writes throw.
 */
#include "engine/datastore/LocalDataStore.h"

#include <algorithm>
#include <random>
#include <stdexcept>

#include "engine/datetime/DeviceClock.h"

namespace engine {
namespace {

constexpr const char* kUserClass = "_User";
constexpr const char* kSessionClass = "_Session";
// Stamped by RunSave on creation, compared by CheckWrite on update and removed by HideFromClient
// before the answer.
constexpr const char* kOwnerField = "_owner";

bool IsHidden(std::string_view name) { return !name.empty() && name.front() == '_'; }

std::string RandomToken(size_t length) {
  static constexpr char kAlphabet[] = "0123456789abcdefghijklmnopqrstuvwxyz";
  std::random_device device;
  // Both bounds are inclusive. The array has 36 characters and a terminating zero, so sizeof is 37
  // and the last index picked is 35, the 'z'.
  std::uniform_int_distribution<int> pick(0, static_cast<int>(sizeof kAlphabet) - 2);
  std::string token(length, '0');
  for (char& c : token) c = kAlphabet[pick(device)];
  return token;
}

DataError Forbidden(std::string_view action, std::string_view className) {
  return {DataErrorCode::kOperationForbidden,
          "Permission denied for action " + std::string(action) + " on class " + std::string(className) + "."};
}

// Answers both a transaction that did not open and one that did not commit; in either case RunCall
// leaves nothing written.
DataError NotKept() { return {DataErrorCode::kConnectionFailed, "data store: the change could not be kept"}; }

// Users and sessions are written inside a function: a failed write fails the whole function.
void SaveOrThrow(LocalBackend& backend, DataObject& object, DateTime now) {
  // Within a server function RunCall catches this, rolls the transaction back and answers
  // kScriptFailed. Called from elsewhere, the exception reaches the caller.
  if (auto error = backend.Save(object, now)) throw std::runtime_error(error->message);
}

// Integers and reals share one kind, as the backend reports both as Double: a field that first
// took 3 accepts 2.5, but not the text "3".
bool SameKind(DataValue::Type a, DataValue::Type b) {
  auto number = [](DataValue::Type t) { return t == DataValue::Type::Int || t == DataValue::Type::Double; };
  return a == b || (number(a) && number(b));
}

}  // namespace

LocalDataStore::LocalDataStore(std::unique_ptr<LocalBackend> backend) : backend_(std::move(backend)) {
  // With an empty whereField the index covers every session, so a token leads to one user at most.
  backend_->AddUniqueIndex(kSessionClass, UniqueIndex{{"token"}, "", 0});
}

LocalDataStore::~LocalDataStore() = default;

void LocalDataStore::AddRules(ClassRules rules) {
  for (const UniqueIndex& index : rules.uniqueIndexes) backend_->AddUniqueIndex(rules.className, index);
  for (const std::string& field : rules.sortIndexes) backend_->AddSortIndex(rules.className, field);
  // The key is a copy of its own because `rules`, className included, is moved into the map by the
  // same call. Rules added again for a class replace the earlier ones.
  std::string name = rules.className;
  rules_.insert_or_assign(std::move(name), std::move(rules));
}

void LocalDataStore::DeferUntilNeeded(std::function<bool(const CallInfo&)> needs, std::function<void()> work) {
  deferredNeeds_ = std::move(needs);
  deferredWork_ = std::move(work);
}

void LocalDataStore::DoDeferredWork() {
  // Taken out first: the work makes requests of its own, which must not start it again.
  std::function<void()> work = std::move(deferredWork_);
  // A moved-from std::function is not sure to be empty, and BeforeRequest and HasDeferredWork test
  // this member. As it is cleared before the work runs, work that throws is not tried again.
  deferredWork_ = nullptr;
  deferredNeeds_ = nullptr;
  if (work) work();
}

void LocalDataStore::BeforeRequest(const CallInfo& info) {
  // Without a `needs` test, the first request of whatever kind starts the work.
  if (deferredWork_ && (!deferredNeeds_ || deferredNeeds_(info))) DoDeferredWork();
}

void LocalDataStore::AddFunction(std::string name, LocalFunction function) {
  functions_.insert_or_assign(std::move(name), std::move(function));
}

DateTime LocalDataStore::ClockNow() const { return DeviceClock::Current().UtcNow(); }

DateTime LocalDataStore::Now() const {
  // Save times, function times and session writes come from here, so the offset shifts them
  // together. An override of ClockNow replaces the clock but still gets the offset.
  return DateTime(ClockNow().Add(clockOffset_).Ticks(), DateTimeKind::Utc);
}

const ClassRules* LocalDataStore::RulesOf(std::string_view className) const {
  auto it = rules_.find(className);
  return it != rules_.end() ? &it->second : nullptr;
}

std::optional<DataError> LocalDataStore::CheckRead(const std::string& className) const {
  if (master_) return std::nullopt;
  const ClassRules* rules = RulesOf(className);
  // A class without rules is readable unless its name is hidden; CheckWrite, by contrast, refuses
  // such a class.
  if (IsHidden(className) || (rules != nullptr && !rules->clientRead)) return Forbidden("find", className);
  return std::nullopt;
}

// Goes from the class to the fields to the stored object, so the backend is asked only once the
// rules allow the write. Master access skips all of it.
std::optional<DataError> LocalDataStore::CheckWrite(const DataObject& object,
                                                    const std::optional<std::string>& user) {
  if (master_) return std::nullopt;
  const ClassRules* rules = RulesOf(object.className());
  bool create = object.IsNew();
  // Like the shared server with client class creation off: no class appears from a client.
  if (IsHidden(object.className()) || rules == nullptr) return Forbidden(create ? "create" : "update", object.className());
  if (create ? !rules->clientCreate : !rules->clientUpdate) {
    return Forbidden(create ? "create" : "update", object.className());
  }
  // Looks at what the client sent. RunSave adds the owner field only after this check, otherwise
  // every creation by a signed-in user would be refused here.
  for (const auto& [field, change] : object.changes()) {
    if (IsHidden(field)) return DataError{DataErrorCode::kOperationForbidden, "field is not writable: " + field};
  }
  if (!create) {
    auto stored = backend_->Get(object.className(), object.objectId());
    if (!stored) return DataError{DataErrorCode::kObjectNotFound, "Object not found."};
    // Objects carry the creator as owner: public read, owner write.
    if (!user || stored->Get(kOwnerField).AsText() != *user) {
      return DataError{DataErrorCode::kObjectNotFound, "Object not found."};
    }
  }
  return std::nullopt;
}

std::optional<DataError> LocalDataStore::CheckTypes(const DataObject& object) {
  const ClassRules* rules = RulesOf(object.className());
  for (const auto& [field, change] : object.changes()) {
    if (!IsValidDataName(field)) return DataError{DataErrorCode::kInvalidQuery, "bad field name: " + field};
    DataValue::Type type = change.value.type();
    // An increment is tested by RunSave against the stored value, and a missing value has no kind
    // to compare.
    if (change.kind == DataObject::Change::Kind::Increment || type == DataValue::Type::Missing) continue;
    std::optional<DataValue::Type> known;
    if (rules != nullptr) {
      auto declared = rules->fields.find(field);
      if (declared != rules->fields.end()) known = declared->second;
    }
    // A declared kind wins over the one the backend has seen. A field known to neither passes with
    // the kind it brings.
    if (!known) known = backend_->FieldType(object.className(), field);
    if (known && !SameKind(*known, type)) {
      return DataError{DataErrorCode::kIncorrectType, "schema mismatch for " + object.className() + "." + field};
    }
  }
  return std::nullopt;
}

void LocalDataStore::HideFromClient(DataObject& object) const {
  if (master_) return;
  // Names are gathered first so that no field is removed while the fields are being walked.
  std::vector<std::string> hidden;
  for (const auto& [field, value] : object.fields()) {
    if (IsHidden(field)) hidden.push_back(field);
  }
  if (const ClassRules* rules = RulesOf(object.className())) {
    hidden.insert(hidden.end(), rules->protectedFields.begin(), rules->protectedFields.end());
  }
  for (const std::string& field : hidden) object.RemoveStored(field);
}

// Tells two cases apart: no token means an anonymous caller, with no user and no error, while a
// token that matches no session sets `error`. Callers must therefore test `error`, not the missing
// user.
std::optional<std::string> LocalDataStore::CallerUser(std::optional<DataError>& error) {
  if (sessionToken().empty()) return std::nullopt;
  auto user = UserOfSession(sessionToken());
  if (!user) error = DataError{DataErrorCode::kInvalidSessionToken, "Invalid session token"};
  return user;
}

void LocalDataStore::Find(const DataQuery& query, FindCallback done) {
  BeforeRequest({"find", query.className()});
  Outcome outcome;
  outcome.fail = [done](DataError e) { return std::function<void()>([done, e] { done(e, {}); }); };
  outcome.empty = [done] { return std::function<void()>([done] { done(std::nullopt, {}); }); };
  outcome.run = [this, query, done]() -> std::function<void()> {
    std::optional<DataError> error;
    // The user is not needed for a read, but the call still matters: a token that is no longer
    // valid fails even a read open to everyone.
    CallerUser(error);
    if (!error) error = CheckRead(query.className());
    if (auto problem = query.Problem(); !error && problem) error = DataError{DataErrorCode::kInvalidQuery, *problem};
    if (error) return [done, e = *error] { done(e, {}); };
    // A query known to match nothing is answered without asking the backend, yet only after the
    // checks, so a forbidden class still gives an error.
    std::vector<DataObject> found = query.MatchesNothing() ? std::vector<DataObject>{} : backend_->Find(query);
    for (DataObject& object : found) HideFromClient(object);
    // The closure is mutable so that it can move the objects to the callback, which makes it good
    // for one run only.
    return [done, found = std::move(found)]() mutable { done(std::nullopt, std::move(found)); };
  };
  Dispatch({"find", query.className()}, std::move(outcome));
}

void LocalDataStore::Count(const DataQuery& query, CountCallback done) {
  BeforeRequest({"count", query.className()});
  Outcome outcome;
  outcome.fail = [done](DataError e) { return std::function<void()>([done, e] { done(e, 0); }); };
  outcome.empty = [done] { return std::function<void()>([done] { done(std::nullopt, 0); }); };
  outcome.run = [this, query, done]() -> std::function<void()> {
    std::optional<DataError> error;
    CallerUser(error);
    if (!error) error = CheckRead(query.className());
    if (auto problem = query.Problem(); !error && problem) error = DataError{DataErrorCode::kInvalidQuery, *problem};
    if (error) return [done, e = *error] { done(e, 0); };
    // Follows the same order of checks as Find; a bare number has no fields to hide.
    int64_t count = query.MatchesNothing() ? 0 : backend_->Count(query);
    return [done, count] { done(std::nullopt, count); };
  };
  Dispatch({"count", query.className()}, std::move(outcome));
}

std::function<void()> LocalDataStore::RunSave(const std::shared_ptr<DataObject>& object,
                                              const DataObject::Changes& sent, const SaveCallback& done) {
  // Restoring the changes is part of the answer, so the caller's object gets them back when the
  // answer is handed over, just before `done` hears of the error.
  auto failed = [object, sent, done](DataError e) {
    return std::function<void()>([object, sent, done, e] {
      object->RestoreChanges(sent);
      done(e);
    });
  };
  DataObject working = *object;
  // Save has already emptied the object's changes, and the caller may have set new ones since. The
  // copy is cleared and given exactly what was sent, so the checks judge this request alone.
  working.ClearChanges();
  for (const auto& [field, change] : sent) {
    if (change.kind == DataObject::Change::Kind::Increment) {
      working.Increment(field, change.value);
    } else {
      working.Set(field, change.value);
    }
  }
  std::optional<DataError> error;
  auto user = CallerUser(error);
  if (!error) error = CheckWrite(working, user);
  if (!error) error = CheckTypes(working);
  if (error) return failed(*error);
  // What the client sent is applied to the stored copy, not to the client's possibly stale one.
  DataObject stored(working.className());
  if (!working.IsNew()) {
    auto current = backend_->Get(working.className(), working.objectId());
    if (!current) return failed({DataErrorCode::kObjectNotFound, "Object not found."});
    stored = std::move(*current);
  }
  for (const auto& [field, change] : working.changes()) {
    if (change.kind == DataObject::Change::Kind::Increment) {
      // The amount sent is added to the stored value: if the client last read 10, the store now
      // holds 15 and 2 was sent, the result is 17, not 12.
      if (!stored.Increment(field, sent.at(field).value)) {
        return failed({DataErrorCode::kIncorrectType, "cannot increment a field that is not a number: " + field});
      }
    } else {
      stored.Set(field, change.value);
    }
  }
  // Comes after CheckWrite, which would refuse the hidden name. Objects created without a session,
  // or with master access, get no owner here.
  if (stored.IsNew() && user && !master_) stored.Set(kOwnerField, *user);
  if (auto saveError = backend_->Save(stored, Now())) return failed(*saveError);
  // Runs after the save and on the copy alone, so the hidden fields stay in the backend but do not
  // reach the caller's object.
  HideFromClient(stored);
  return [object, stored = std::move(stored), done] {
    // The caller's object changes only when the answer is handed over, taking the id, the times
    // and the visible stored fields, including those written by others.
    object->SetIdentity(stored.objectId(), stored.createdAt(), stored.updatedAt());
    for (const auto& [field, value] : stored.fields()) object->SetStored(field, value);
    done(std::nullopt);
  };
}

void LocalDataStore::Save(std::shared_ptr<DataObject> object, SaveCallback done) {
  BeforeRequest({"save", object->className()});
  // Changes are taken at once, so a field set between this call and its answer belongs to the next
  // save. If this one fails, `sent` is put back.
  DataObject::Changes sent = object->changes();
  object->ClearChanges();
  Outcome outcome;
  outcome.fail = [object, sent, done](DataError e) {
    return std::function<void()>([object, sent, done, e] {
      object->RestoreChanges(sent);
      done(e);
    });
  };
  outcome.empty = [done] { return std::function<void()>([done] { done(std::nullopt); }); };
  outcome.run = [this, object, sent, done] { return RunSave(object, sent, done); };
  Dispatch({"save", object->className()}, std::move(outcome));
}

std::function<void()> LocalDataStore::RunCall(const std::string& function, const nlohmann::json& params,
                                              const CallCallback& done) {
  auto failed = [done](DataError e) { return std::function<void()>([done, e] { done(e, nullptr); }); };
  auto it = functions_.find(function);
  // An unknown function, bad parameters and an invalid session are all answered before Begin, so
  // these exits leave no transaction open.
  if (it == functions_.end()) return failed({DataErrorCode::kScriptFailed, "Invalid function: \"" + function + "\""});
  if (!params.is_object()) return failed({DataErrorCode::kInvalidQuery, "parameters must be an object"});
  std::optional<DataError> error;
  auto user = CallerUser(error);
  if (error) return failed(*error);
  // Holds references to the store, the backend and the parameters, so a function must not keep it
  // beyond the call. The time is read once and stays the same throughout the function.
  FunctionCall call{*this, *backend_, params, user, sessionToken(), master_, Now()};
  FunctionAnswer answer;
  // Without its transaction the function's writes would land one by one: it does not run.
  if (!backend_->Begin()) return failed(NotKept());
  try {
    answer = it->second(call);
  } catch (const std::exception& e) {
    answer = FunctionAnswer::Fail(DataErrorCode::kScriptFailed, e.what());
  }
  // An error the function returns undoes its writes just as a thrown one does.
  if (answer.error) {
    backend_->Rollback();
    return failed(*answer.error);
  }
  if (!backend_->Commit()) return failed(NotKept());
  return [done, result = std::move(answer.result)]() mutable { done(std::nullopt, std::move(result)); };
}

void LocalDataStore::Call(const std::string& function, nlohmann::json params, CallCallback done) {
  BeforeRequest({"call", function});
  Outcome outcome;
  outcome.fail = [done](DataError e) { return std::function<void()>([done, e] { done(e, nullptr); }); };
  outcome.empty = [done] { return std::function<void()>([done] { done(std::nullopt, nullptr); }); };
  outcome.run = [this, function, params = std::move(params), done] { return RunCall(function, params, done); };
  Dispatch({"call", function}, std::move(outcome));
}

void LocalDataStore::CallAtOnce(const std::string& function, const nlohmann::json& params, const CallCallback& done) {
  // The second pair of parentheses runs the answer that RunCall returned. BeforeRequest, Dispatch
  // and pending_ are bypassed, so answers already queued keep their place.
  RunCall(function, params, done)();
}

// The request has taken effect by the time it is queued. `fail` and `empty` go unused here; they
// let an override answer without running the request.
void LocalDataStore::Dispatch(const CallInfo&, Outcome outcome) { Enqueue(outcome.run(), 1, false); }

// `frames` counts Polls: 1 is due at the next one, 3 at the third. A held answer does not count
// down until ReleaseHeld.
void LocalDataStore::Enqueue(std::function<void()> answer, int frames, bool held) {
  pending_.push_back({std::move(answer), std::max(1, frames), held});
}

void LocalDataStore::ReleaseHeld() {
  for (Pending& p : pending_) {
    if (p.held) {
      p.held = false;
      // Whatever count was left is dropped, so released answers all go out at the next Poll.
      p.frames = 1;
    }
  }
}

void LocalDataStore::Poll() {
  std::vector<std::function<void()>> ready;
  std::vector<Pending> waiting;
  for (Pending& p : pending_) {
    if (!p.held && --p.frames <= 0) {
      ready.push_back(std::move(p.answer));
    } else {
      waiting.push_back(std::move(p));
    }
  }
  // Must precede the answers: assigned afterwards, it would wipe out requests they had just
  // queued. Those that are due run in the order they were queued.
  pending_ = std::move(waiting);
  // An answer may ask again: its request joins pending_ and waits for a later Poll.
  for (auto& answer : ready) answer();
}

std::string LocalDataStore::CreateUser() {
  DataObject user(kUserClass);
  user.Set("username", RandomToken(16));
  SaveOrThrow(*backend_, user, Now());
  // The id exists only after the save, which leaves the object as stored.
  return user.objectId();
}

std::string LocalDataStore::IssueSession(std::string_view userId) {
  DataObject session(kSessionClass);
  // The token is 34 characters long, prefix included. It is stored as it is, since UserOfSession
  // looks it up by equality.
  std::string token = "r:" + RandomToken(32);
  session.Set("token", token);
  session.Set("user", std::string(userId));
  SaveOrThrow(*backend_, session, Now());
  return token;
}

std::optional<std::string> LocalDataStore::UserOfSession(std::string_view token) {
  DataQuery query(kSessionClass);
  query.EqualTo("token", std::string(token)).Limit(1);
  // Asks the backend directly: Find would refuse the hidden session class to a client and would
  // answer only at a later Poll.
  auto found = backend_->Find(query);
  if (found.empty()) return std::nullopt;
  return found.front().Get("user").AsText();
}

void LocalDataStore::RevokeSessions(std::string_view userId) {
  DataQuery query(kSessionClass);
  query.EqualTo("user", std::string(userId)).Limit(1000);
  // Find returns a vector of its own, so deleting sessions does not disturb the loop. Requests
  // made later with a deleted token fail in CallerUser.
  for (const DataObject& session : backend_->Find(query)) backend_->Delete(kSessionClass, session.objectId());
}

}  // namespace engine
