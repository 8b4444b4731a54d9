/*
 * Tests how the REST store turns HTTP replies into errors, first through the pure function
 * ReadReply and then over real loopback sockets. MisbehavingServer answers one connection from its
 * own thread with whatever bytes a test gives it, while FindThrough sends a query at it and
 * returns the resulting error. The last test runs the store without its HTTP library and expects
 * the same delayed answers as for a dead connection.
 */
#include "engine/datastore/RestDataStore.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "engine/datastore/DataObject.h"
#include "engine/datastore/DataQuery.h"

namespace engine {
namespace {

TEST(RestDataStoreTest, RepliesThatCannotBeReadAreErrors) {
  struct Case {
    long status;
    const char* headers;
    const char* body;
    bool transportFailed;
    int code;  // 0: no error
  };
  // An error code in the body wins over the status, even with 200 (code 141). Without one, a
  // status outside the success range becomes the code itself, as with 502 or 304. A success status
  // still needs a JSON object as its body: an array or an empty body is malformed.
  const Case cases[] = {
      {200, "", R"({"results":[]})", false, 0},
      {201, "", R"({"objectId":"a"})", false, 0},
      {200, "", "<html>proxy</html>", false, DataErrorCode::kMalformedReply},
      {200, "", "[1,2]", false, DataErrorCode::kMalformedReply},
      {200, "", "", false, DataErrorCode::kMalformedReply},
      {400, "", R"({"code":119,"error":"Permission denied"})", false, 119},
      {502, "", "bad gateway", false, 502},
      {200, "", R"({"code":141,"error":"failed"})", false, 141},
      // A captive portal's redirect with a JSON body is not the server's answer.
      {302, "HTTP/1.1 302 Found\r\nLocation: http://portal.example/login\r\n\r\n", R"({"results":[]})", false, 302},
      {301, "", R"({"result":{}})", false, 301},
      {304, "", "", false, 304},
      {0, "", "", true, DataErrorCode::kConnectionFailed},
  };
  for (const Case& c : cases) {
    auto reply = RestDataStore::ReadReply(c.status, c.headers, c.body, c.transportFailed, "refused");
    if (c.code == 0) {
      EXPECT_FALSE(reply.error) << c.status << " " << c.body;
    } else {
      ASSERT_TRUE(reply.error) << c.status << " " << c.body;
      EXPECT_EQ(reply.error->code, c.code) << c.status << " " << c.body;
    }
  }
  // Here the header name is in lower case and two spaces precede the value: the name must match in
  // either case and the value must be trimmed before it goes into the message.
  auto redirect = RestDataStore::ReadReply(302, "HTTP/1.1 302 Found\r\nlocation:  http://portal.example/\r\n\r\n", "{}",
                                           false, "");
  ASSERT_TRUE(redirect.error);
  EXPECT_EQ(redirect.error->message, "HTTP 302 (a redirect to http://portal.example/)");
}

// A one-connection HTTP server on loopback that answers with `head`, then `body`, then (when
// `endless`) more of the body until the client hangs up or 64 MB have gone.
class MisbehavingServer {
 public:
  MisbehavingServer(std::string head, std::string body, bool endless)
      : head_(std::move(head)), body_(std::move(body)), endless_(endless) {
    // The port is left at zero, so the system picks a free one and getsockname reads it back for
    // Url. Listening starts before the thread does, so a client may connect before accept is
    // reached.
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    listen(listener_, 1);
    socklen_t length = sizeof address;
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { Serve(); });
  }
  ~MisbehavingServer() {
    // Serve must have ended before the listener is closed. It waits in accept until a client
    // connects, so a test that never sends a request would hang here.
    thread_.join();
    close(listener_);
  }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/parse"; }
  size_t Sent() const { return sent_; }

 private:
  void Serve() {
    int client = accept(listener_, nullptr, nullptr);
    if (client < 0) return;
    char buffer[4096];
    std::string request;
    // The request headers are read up to their closing blank line first, as closing a socket with
    // unread input can reset the connection and lose the reply.
    while (request.find("\r\n\r\n") == std::string::npos) {
      ssize_t got = recv(client, buffer, sizeof buffer, 0);
      if (got <= 0) break;
      request.append(buffer, static_cast<size_t>(got));
    }
    bool open = Send(client, head_) && Send(client, body_);
    // This is 67,108,864 bytes, a bound that ends the test even when the client never hangs up.
    constexpr size_t kCap = 64u << 20;
    while (open && endless_ && sent_ < kCap) open = Send(client, body_);
    close(client);
  }
  bool Send(int client, const std::string& data) {
    // Without MSG_NOSIGNAL, writing to a client that has hung up would raise SIGPIPE and end the
    // test process. With it, send returns -1, Send returns false and the loop in Serve stops.
    ssize_t put = send(client, data.data(), data.size(), MSG_NOSIGNAL);
    if (put > 0) sent_ += static_cast<size_t>(put);
    return put == static_cast<ssize_t>(data.size());
  }

  std::string head_, body_;
  bool endless_;
  int listener_ = -1;
  int port_ = 0;
  // Atomic because a test reads it through Sent while the server thread may still be adding to it.
  std::atomic<size_t> sent_{0};
  std::thread thread_;
};

std::optional<DataError> FindThrough(MisbehavingServer& server) {
  RestDataStore store({server.Url(), "app", "", 15000});
  // An empty optional means success, so the start value is an error with code -999: a callback
  // that never runs cannot pass for a good answer.
  std::optional<DataError> error{DataError{-999, "no answer"}};
  store.Find(DataQuery("School"), [&](auto e, auto) { error = e; });
  EXPECT_TRUE(store.Drain(20000));
  return error;
}

TEST(RestDataStoreTest, ARedirectWithAJsonBodyIsNoSuccess) {
  // The body carries the fields that several kinds of request look for, so only the 302 status can
  // make the Find fail.
  std::string body = R"({"results":[],"result":{},"count":0,"objectId":"x","updatedAt":"2020-01-01T00:00:00.000Z"})";
  MisbehavingServer server("HTTP/1.1 302 Found\r\nLocation: http://portal.example/\r\nContent-Type: application/json\r\n"
                           "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n",
                           body, false);
  auto error = FindThrough(server);
  ASSERT_TRUE(error);
  EXPECT_EQ(error->code, 302);
}

TEST(RestDataStoreTest, AnOversizedOrEndlessReplyIsCutOffAsItArrives) {
  struct Case {
    const char* what;
    std::string head;
    std::string body;
  };
  const std::string chunk(64 * 1024, ' ');
  char size[16];
  // A chunk size is written in hexadecimal in chunked encoding: 65,536 bytes give "10000".
  std::snprintf(size, sizeof size, "%zx", chunk.size());
  // The filler is spaces, which JSON allows between tokens, so the text never becomes plainly
  // invalid and only its size can make the client stop.
  const Case cases[] = {
      {"announced 2.5 GB", "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 2684354560\r\n\r\n{",
       chunk},
      {"no length, no end", "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\n\r\n{", chunk},
      {"endless chunks", "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nTransfer-Encoding: chunked\r\n\r\n",
       std::string(size) + "\r\n" + chunk + "\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MisbehavingServer server(c.head, c.body, true);
    auto error = FindThrough(server);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->code, DataErrorCode::kMalformedReply);
    // The limit is half of the server's cap, so passing it means that the client hung up and not
    // that the server ran out. Bytes still waiting in socket buffers count as sent, which is why
    // the limit is loose.
    EXPECT_LT(server.Sent(), 32u << 20) << "the client kept reading";
  }
}

// Without libcurl nothing can reach the server: every request fails as a connection failure at
// the next poll, as an unreachable server's would, and a save keeps its changes for a retry.
TEST(RestDataStoreTest, WithoutLibcurlEveryRequestIsAConnectionFailure) {
  // The null second argument stands for the absent library. One request of each kind follows, and
  // all four must wait for a poll.
  RestDataStore store({"http://127.0.0.1:1/parse", "app", "", 15000}, nullptr);
  std::vector<std::optional<DataError>> errors;
  store.Find(DataQuery("School"), [&](auto e, auto found) {
    errors.push_back(e);
    EXPECT_TRUE(found.empty());
  });
  store.Count(DataQuery("School"), [&](auto e, auto) { errors.push_back(e); });
  auto object = std::make_shared<DataObject>("School");
  object->Set("name", "north");
  store.Save(object, [&](auto e) { errors.push_back(e); });
  store.Call("hello", nlohmann::json::object(), [&](auto e, auto) { errors.push_back(e); });
  EXPECT_TRUE(errors.empty()) << "answers come at the next poll, never inside the call";
  EXPECT_TRUE(store.HasPending());
  EXPECT_TRUE(store.Drain(1000));
  ASSERT_EQ(errors.size(), 4u);
  for (const auto& error : errors) {
    ASSERT_TRUE(error);
    EXPECT_EQ(error->code, DataErrorCode::kConnectionFailed);
  }
  // The failed save must not mark the object as stored or clear its changes, or a later retry
  // would have nothing to send.
  EXPECT_TRUE(object->IsNew());
  EXPECT_TRUE(object->HasChanges());
}

}  // namespace
}  // namespace engine
