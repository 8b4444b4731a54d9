/*
 * Turns each data store request into one HTTP transfer on curl's multi interface and its reply
 * into a callback. Find, Count, Save and Call check their input, build a path and body, and pass
 * Start a closure that reads the reply's JSON; Start keeps the transfer in transfers_ until
 * Collect, run from Poll, finds it finished. Answers that need no transfer, such as those for bad
 * input, wait in ready_, so no callback runs inside the call that made the request. Destroying the
 * store drops unanswered callbacks without calling them.
 */
#include "engine/datastore/RestDataStore.h"

#include <curl/curl.h>

#include <chrono>
#include <cctype>
#include <string_view>

#include "engine/datastore/CurlLibrary.h"
#include "engine/datastore/DataCodec.h"

namespace engine {
namespace {

using nlohmann::json;

// A bounded buffer for a reply's body or headers: past its limit curl is told to stop.
struct Bounded {
  std::string text;
  size_t limit = 0;
  // Tells Collect that the stop was ours, since curl itself reports only a write error.
  bool overflowed = false;
};

// curl's write callback: returning fewer bytes than were offered makes curl end the transfer. A
// chunk that would pass the limit is dropped whole, so the text never grows beyond it.
size_t Append(char* data, size_t size, size_t count, void* out) {
  auto* buffer = static_cast<Bounded*>(out);
  size_t bytes = size * count;
  if (buffer->text.size() + bytes > buffer->limit) {
    buffer->overflowed = true;
    return 0;
  }
  buffer->text.append(data, bytes);
  return bytes;
}

// Each response's header lines; an interim one (100 Continue) is replaced by the next.
size_t AppendHeader(char* data, size_t size, size_t count, void* out) {
  auto* buffer = static_cast<Bounded*>(out);
  if (size * count >= 5 && std::string_view(data, 5) == "HTTP/") buffer->text.clear();
  return Append(data, size, count, out);
}

// The value of a header (name case-insensitive) in raw header lines; empty when absent.
std::string HeaderValue(const std::string& headers, std::string_view name) {
  size_t start = 0;
  while (start < headers.size()) {
    size_t end = headers.find('\n', start);
    if (end == std::string::npos) end = headers.size();
    std::string_view line(headers.data() + start, end - start);
    start = end + 1;
    // A line no longer than the name has no room for the colon; testing that first keeps the index
    // in range.
    if (line.size() <= name.size() || line[name.size()] != ':') continue;
    bool same = true;
    for (size_t i = 0; i < name.size() && same; ++i) {
      same = std::tolower(static_cast<unsigned char>(line[i])) == std::tolower(static_cast<unsigned char>(name[i]));
    }
    if (!same) continue;
    line.remove_prefix(name.size() + 1);
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) line.remove_suffix(1);
    return std::string(line);
  }
  return {};
}

DataError HttpError(long status, const std::string& headers) {
  std::string message = "HTTP " + std::to_string(status);
  if (status >= 300 && status < 400) {
    // A captive portal or a moved server: say where it pointed, but never follow it.
    std::string location = HeaderValue(headers, "location");
    message += location.empty() ? " (a redirect)" : " (a redirect to " + location.substr(0, 200) + ")";
  }
  return {static_cast<int>(status), message};
}

DataError Malformed(std::string what) { return {DataErrorCode::kMalformedReply, "malformed reply: " + what}; }

}  // namespace

// One request under way, with all that curl points into. The buffers and the error text must keep
// their address until the handle is cleaned up, which is why transfers are held by pointer and
// never moved themselves.
struct RestDataStore::Transfer {
  const CurlLibrary& curl;
  CURL* easy = nullptr;
  curl_slist* requestHeaders = nullptr;
  Bounded response{{}, kMaxReplyBytes};
  Bounded headers{{}, kMaxHeaderBytes};
  std::function<void(Reply)> done;
  char error[CURL_ERROR_SIZE] = {};
  explicit Transfer(const CurlLibrary& library) : curl(library) {}
  ~Transfer() {
    curl.SlistFreeAll(requestHeaders);
    curl.EasyCleanup(easy);
  }
};

RestDataStore::RestDataStore(Options options) : RestDataStore(std::move(options), CurlLibrary::Get()) {}

// Without libcurl, or when MultiInit fails, multi_ stays null, and the other methods test it
// before they touch curl. Trailing slashes are taken off the server URL because each path added to
// it starts with one.
RestDataStore::RestDataStore(Options options, const CurlLibrary* curl) : options_(std::move(options)), curl_(curl) {
  if (curl_) multi_ = curl_->MultiInit();
  while (!options_.serverUrl.empty() && options_.serverUrl.back() == '/') options_.serverUrl.pop_back();
}

RestDataStore::~RestDataStore() {
  if (!multi_) return;
  // Handles leave the multi handle before they are cleaned up, and the multi handle itself goes
  // last, the order libcurl asks for.
  for (auto& [easy, transfer] : transfers_) curl_->MultiRemoveHandle(static_cast<CURLM*>(multi_), easy);
  transfers_.clear();
  curl_->MultiCleanup(static_cast<CURLM*>(multi_));
}

// Percent-encodes byte by byte, so a UTF-8 letter of two bytes becomes two escapes. A space is 32:
// 32 >> 4 is 2 and 32 & 15 is 0, which gives %20.
std::string RestDataStore::Escape(const std::string& text) const {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

// The order of the tests decides what is reported: transport failure, redirect, a body that is no
// JSON object, then an error inside the JSON. An HTML page under status 502 gives the code 502,
// while the same page under 200 is a malformed reply.
RestDataStore::Reply RestDataStore::ReadReply(long status, const std::string& headers, const std::string& body,
                                              bool transportFailed, const std::string& transportError) {
  if (transportFailed) return {DataError{DataErrorCode::kConnectionFailed, transportError}, nullptr};
  // Only a 2xx answer is the server's: a redirect with a JSON body is a portal's or a proxy's.
  if (status >= 300 && status < 400) return {HttpError(status, headers), nullptr};
  // The false argument turns exceptions off; bad JSON comes back as a discarded value instead.
  json parsed = json::parse(body, nullptr, false);
  if (parsed.is_discarded() || !parsed.is_object()) {
    if (status < 200 || status >= 300) return {HttpError(status, headers), nullptr};
    return {Malformed("not a JSON object"), nullptr};
  }
  auto error = parsed.find("error");
  // An error key makes even a 200 reply a failure. A 404 whose body has the code 101 is reported
  // as 101; without an integer code the status, 404, is used.
  if (status < 200 || status >= 400 || error != parsed.end()) {
    auto code = parsed.find("code");
    int number = code != parsed.end() && code->is_number_integer() ? code->get<int>() : static_cast<int>(status);
    std::string message = error != parsed.end() && error->is_string() ? error->get<std::string>() : "HTTP error";
    return {DataError{number, message}, nullptr};
  }
  return {std::nullopt, std::move(parsed)};
}

void RestDataStore::Start(const std::string& method, const std::string& path, const std::string& body,
                          std::function<void(Reply)> done) {
  CURL* easy = multi_ ? curl_->EasyInit() : nullptr;
  if (!easy) {
    ready_.push_back([done = std::move(done)] {
      done({DataError{DataErrorCode::kConnectionFailed, "libcurl is not available"}, nullptr});
    });
    return;
  }
  auto transfer = std::make_unique<Transfer>(*curl_);
  transfer->done = std::move(done);
  transfer->easy = easy;
  std::string url = options_.serverUrl + path;
  curl_->EasySetOpt(easy, CURLOPT_URL, url.c_str());
  // Keeps curl to web addresses: a server URL with another scheme, such as file, fails.
  curl_->EasySetOpt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_->EasySetOpt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_->EasySetOpt(easy, CURLOPT_TIMEOUT_MS, options_.timeoutMs);
  curl_->EasySetOpt(easy, CURLOPT_WRITEFUNCTION, Append);
  curl_->EasySetOpt(easy, CURLOPT_WRITEDATA, &transfer->response);
  curl_->EasySetOpt(easy, CURLOPT_HEADERFUNCTION, AppendHeader);
  curl_->EasySetOpt(easy, CURLOPT_HEADERDATA, &transfer->headers);
  // Stops early a reply that announces its length; Append catches those that do not.
  curl_->EasySetOpt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(kMaxReplyBytes));
  curl_->EasySetOpt(easy, CURLOPT_ERRORBUFFER, transfer->error);
  auto header = [&](const std::string& line) {
    transfer->requestHeaders = curl_->SlistAppend(transfer->requestHeaders, line.c_str());
  };
  header("X-Parse-Application-Id: " + options_.appId);
  header("Content-Type: application/json");
  if (!sessionToken().empty()) header("X-Parse-Session-Token: " + sessionToken());
  if (!options_.masterKey.empty()) header("X-Parse-Master-Key: " + options_.masterKey);
  curl_->EasySetOpt(easy, CURLOPT_HTTPHEADER, transfer->requestHeaders);
  if (method != "GET") {
    curl_->EasySetOpt(easy, CURLOPT_CUSTOMREQUEST, method.c_str());
    // The size has to be set first, because COPYPOSTFIELDS copies that many bytes at once. The
    // copy is needed as body may be gone before the transfer runs.
    curl_->EasySetOpt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
    curl_->EasySetOpt(easy, CURLOPT_COPYPOSTFIELDS, body.c_str());
  }
  curl_->MultiAddHandle(static_cast<CURLM*>(multi_), easy);
  transfers_.emplace(easy, std::move(transfer));
}

void RestDataStore::Find(const DataQuery& query, FindCallback done) {
  if (auto problem = query.Problem()) {
    ready_.push_back([done, e = DataError{DataErrorCode::kInvalidQuery, *problem}] { done(e, {}); });
    return;
  }
  if (query.MatchesNothing()) {
    ready_.push_back([done] { done(std::nullopt, {}); });
    return;
  }
  std::string path = "/classes/" + query.className() + "?where=" + Escape(DataCodec::EncodeWhere(query).dump()) +
                     "&limit=" + std::to_string(query.limit());
  // Sort keys are left out beside a near condition, whose order by distance they would override.
  if (!query.near() && !query.sortKeys().empty()) path += "&order=" + Escape(DataCodec::EncodeOrder(query));
  Start("GET", path, "", [done, className = query.className()](Reply reply) {
    if (reply.error) return done(reply.error, {});
    auto results = reply.body.find("results");
    if (results == reply.body.end() || !results->is_array()) return done(Malformed("no results"), {});
    std::vector<DataObject> found;
    for (const json& item : *results) {
      auto object = DataCodec::DecodeObject(className, item);
      // One unreadable object fails the whole answer, so a caller never takes part of the list for
      // all of it.
      if (!object) return done(Malformed("an object without an id"), {});
      found.push_back(std::move(*object));
    }
    done(std::nullopt, std::move(found));
  });
}

void RestDataStore::Count(const DataQuery& query, CountCallback done) {
  if (auto problem = query.Problem()) {
    ready_.push_back([done, e = DataError{DataErrorCode::kInvalidQuery, *problem}] { done(e, 0); });
    return;
  }
  if (query.MatchesNothing()) {
    ready_.push_back([done] { done(std::nullopt, 0); });
    return;
  }
  std::string path = "/classes/" + query.className() + "?where=" + Escape(DataCodec::EncodeWhere(query).dump()) +
                     "&count=1&limit=0";
  Start("GET", path, "", [done](Reply reply) {
    if (reply.error) return done(reply.error, 0);
    auto count = reply.body.find("count");
    if (count == reply.body.end() || !count->is_number_integer()) return done(Malformed("no count"), 0);
    done(std::nullopt, count->get<int64_t>());
  });
}

// Sends only the changes, creating with POST and updating with PUT. They are taken off the object
// before the request goes out, so edits made while it is under way gather as new changes; every
// failure puts the sent ones back with RestoreChanges.
void RestDataStore::Save(std::shared_ptr<DataObject> object, SaveCallback done) {
  DataObject::Changes sent = object->changes();
  object->ClearChanges();
  bool isNew = object->IsNew();
  // The class name goes into the path unescaped, hence the check. The changes are already off the
  // object here, so this failure has to restore them too.
  if (!IsValidDataName(object->className())) {
    ready_.push_back([object, sent, done] {
      object->RestoreChanges(sent);
      done(DataError{DataErrorCode::kInvalidClassName, "bad class name"});
    });
    return;
  }
  std::string path = "/classes/" + object->className() + (isNew ? "" : "/" + Escape(object->objectId()));
  std::string body = DataCodec::EncodeChanges(sent).dump();
  Start(isNew ? "POST" : "PUT", path, body, [object, sent, done, isNew](Reply reply) {
    auto fail = [&](DataError e) {
      object->RestoreChanges(sent);
      done(e);
    };
    if (reply.error) return fail(*reply.error);
    auto id = reply.body.find("objectId");
    std::string objectId = object->objectId();
    if (isNew) {
      if (id == reply.body.end() || !id->is_string()) return fail(Malformed("no object id"));
      objectId = id->get<std::string>();
    }
    auto time = [&](const char* key) -> std::optional<DateTime> {
      auto it = reply.body.find(key);
      return it != reply.body.end() && it->is_string() ? DataCodec::ParseIso(it->get<std::string>()) : std::nullopt;
    };
    auto created = isNew ? time("createdAt") : object->createdAt();
    // A new object's update time is its creation time; an update keeps the creation time it had.
    auto updated = isNew ? created : time("updatedAt");
    if (!updated) return fail(Malformed("no update time"));
    object->SetIdentity(objectId, created, updated);
    // The server answers the results of increments with the fields' new values.
    for (const auto& [field, value] : reply.body.items()) {
      // These three are handled above and are not fields. Another value that does not decode is
      // passed over without failing the save, which the server has already made.
      if (field == "objectId" || field == "createdAt" || field == "updatedAt") continue;
      if (auto decoded = DataCodec::DecodeValue(value); decoded && !decoded->IsMissing()) object->SetStored(field, *decoded);
    }
    done(std::nullopt);
  });
}

// The function name goes into the path unescaped, so it must pass IsValidDataName first.
void RestDataStore::Call(const std::string& function, nlohmann::json params, CallCallback done) {
  if (!IsValidDataName(function) || !params.is_object()) {
    ready_.push_back([done] { done(DataError{DataErrorCode::kInvalidQuery, "bad function call"}, nullptr); });
    return;
  }
  Start("POST", "/functions/" + function, params.dump(), [done](Reply reply) {
    if (reply.error) return done(reply.error, nullptr);
    auto result = reply.body.find("result");
    // A result that is null is still an answer; only a missing key is an error.
    if (result == reply.body.end()) return done(Malformed("no result"), nullptr);
    done(std::nullopt, std::move(*result));
  });
}

// The queue is taken over before any answer runs. A callback may make another request that puts an
// answer on ready_; that one waits for the next Poll instead of changing the list being walked.
// Answers already queued go ahead of those Collect adds.
void RestDataStore::Poll() {
  std::vector<std::function<void()>> ready = std::move(ready_);
  ready_.clear();
  if (multi_) Collect(ready);
  for (auto& answer : ready) answer();
}

// Moves the finished transfers' answers onto `ready`.
void RestDataStore::Collect(std::vector<std::function<void()>>& ready) {
  int running = 0;
  CURLM* multi = static_cast<CURLM*>(multi_);
  curl_->MultiPerform(multi, &running);
  int left = 0;
  while (CURLMsg* message = curl_->MultiInfoRead(multi, &left)) {
    if (message->msg != CURLMSG_DONE) continue;
    auto it = transfers_.find(message->easy_handle);
    if (it == transfers_.end()) continue;
    std::unique_ptr<Transfer> transfer = std::move(it->second);
    transfers_.erase(it);
    curl_->MultiRemoveHandle(multi, transfer->easy);
    long status = 0;
    curl_->EasyGetInfo(transfer->easy, CURLINFO_RESPONSE_CODE, &status);
    CURLcode result = message->data.result;
    Reply reply;
    // The size limits are tested before the result code: a stop by Append ends in a write error,
    // which ReadReply would report as a failed connection.
    if (transfer->response.overflowed || transfer->headers.overflowed || result == CURLE_FILESIZE_EXCEEDED) {
      reply.error = Malformed("the reply passes its size limit");
    } else {
      std::string why = transfer->error[0] != '\0' ? transfer->error : curl_->EasyStrError(result);
      reply = ReadReply(status, transfer->headers.text, transfer->response.text, result != CURLE_OK, why);
    }
    // std::function needs a closure that can be copied, so the unique_ptr becomes a shared_ptr.
    // The reply is moved out when the answer runs, so it can run only once.
    ready.push_back([transfer = std::shared_ptr<Transfer>(std::move(transfer)), reply = std::move(reply)]() mutable {
      transfer->done(std::move(reply));
    });
  }
}

bool RestDataStore::HasPending() const { return !transfers_.empty() || !ready_.empty(); }

// Each round waits at most 5 ms for traffic and then polls, so callbacks run inside this call.
// Requests they make count as pending too and prolong the wait. False means that something was
// still unanswered when the time ran out.
bool RestDataStore::Drain(long timeoutMs) {
  auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  while (HasPending()) {
    if (std::chrono::steady_clock::now() > end) return false;
    int ignored = 0;
    if (multi_) curl_->MultiPoll(static_cast<CURLM*>(multi_), nullptr, 0, 5, &ignored);
    Poll();
  }
  return true;
}

}  // namespace engine
